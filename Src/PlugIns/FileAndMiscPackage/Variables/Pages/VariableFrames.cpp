/*
 * Builds the property pages for saving, loading, logging and replacing variables. Most controls
 * are tied to a property of the action by its name, in the constructors. The table on the page
 * shared by saving and loading is filled and read back in ReadActionData and WriteActionData
 * instead, because its ticked rows supply two parallel lists, the names and their types. The lists
 * of variables filled here pass through NamesToShow, and a stored name finds its row without
 * regard to case.
 */
#include "VariableFrames.h"

#include "Text/Pages/VariableChoice.h"
#include "Variables/OxReplaceVariablesAction.h"
#include "Variables/OxVariablesSaveLoadAction.h"

#include <QHeaderView>

namespace Ox {
namespace {

/// A listed name that is not offered, such as one of the environment, is shown too, so that OK does not lose it.
QStringList NamesToShow(QStringList offered, const QStringList& listed) {
    // Additions go to the end, and each is checked against the list as it grows, so a repeated
    // name is added once. Offered A and B with listed b, PATH and an empty name give A, B, PATH.
    for (const QString& name : listed)
        if (!name.isEmpty() && !offered.contains(name, Qt::CaseInsensitive))
            offered << name;
    return offered;
}

qsizetype IndexOfName(const QStringList& names, const QString& name) {
    const auto found =
        std::ranges::find_if(names, [&](const QString& each) { return each.compare(name, Qt::CaseInsensitive) == 0; });
    // The first match counts. The result indexes the list that was passed in, and -1 means that
    // the name is not there.
    return found == names.end() ? -1 : found - names.begin();
}

} // namespace

TVariablesSaveLoadForm::TVariablesSaveLoadForm() : TPropertyPage("Details") {
    // The labels follow the order of TColumn, so a change to the enum has to be made here too.
    gvVars->setHorizontalHeaderLabels({QString(), "Variable", "Type"});
    gvVars->horizontalHeader()->setSectionResizeMode(CheckColumn, QHeaderView::ResizeToContents);
    gvVars->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    gvVars->verticalHeader()->hide();
    gvVars->setSelectionMode(QAbstractItemView::NoSelection);
    gvVars->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QLabel* lblSelected = Label({}, "lblSelected");

    Group("INI file", {FileEdit("txtIniFile", "INIFile", "Select File", "Ini Files (*.ini)|*.INI")});
    // Both actions use this page but only the saving one has a SaveAll property, hence IfPublished
    // around its check box.
    Group("Variables", {IfPublished(Check("chkSaveAll", "Save all", "SaveAll")), gvVars, lblSelected});
    Rule([=, this] { lblSelected->setText(QString("%1 variables selected").arg(Ticked(NameColumn).size())); });
}

void TVariablesSaveLoadForm::ReadActionData(TOxAction& action) {
    TPropertyPage::ReadActionData(action);
    // The cast is unchecked, so this page may serve only actions derived from
    // TOxVariablesSaveLoadAction.
    const QStringList& listed = static_cast<TOxVariablesSaveLoadAction&>(action).Variables;
    // Null for the saving action, which has no types. The checks of this pointer below are what
    // tell the two uses of the page apart.
    const auto* load = qobject_cast<TOxVariablesLoadAction*>(&action);
    Load([&] {
        // Emptied first, or reading an action again would add its rows to the old ones.
        gvVars->setRowCount(0);
        gvVars->setColumnHidden(TypeColumn, !load);
        for (const QString& name : NamesToShow(action.GetVariablesList(load != nullptr), listed)) {
            const qsizetype index = IndexOfName(listed, name);
            // QList::value gives an empty string for an index out of range, so a name that is not
            // listed, or has no type line, reaches AddRow without a type and shows as String.
            AddRow(name, index >= 0, load ? load->VariableTypes.value(index) : QString());
        }
    });
}

void TVariablesSaveLoadForm::WriteActionData(TOxAction& action) {
    TPropertyPage::WriteActionData(action);
    // The names are stored in the order of the table, not in the order they had before.
    static_cast<TOxVariablesSaveLoadAction&>(action).Variables = Ticked(NameColumn);
    // Read from the same ticked rows in the same order as the names, which keeps type and name at
    // the same index, as loading requires.
    if (auto* load = qobject_cast<TOxVariablesLoadAction*>(&action))
        load->VariableTypes = Ticked(TypeColumn);
}

void TVariablesSaveLoadForm::AddRow(const QString& name, bool isTicked, const QString& type) {
    const int row = gvVars->rowCount();
    gvVars->insertRow(row);
    gvVars->setItem(row, CheckColumn, new QTableWidgetItem);
    gvVars->item(row, CheckColumn)->setCheckState(isTicked ? Qt::Checked : Qt::Unchecked);
    gvVars->setItem(row, NameColumn, new QTableWidgetItem(name));

    // Created for the saving action as well, where the whole column is hidden.
    auto* types = new QComboBox;
    types->addItems({"String", "Integer", "Boolean"});
    // This match ignores case, so "boolean" selects Boolean. For an empty or unknown type findText
    // gives -1, which is raised to 0, the String entry.
    types->setCurrentIndex(std::max(0, types->findText(type, Qt::MatchFixedString)));
    gvVars->setCellWidget(row, TypeColumn, types);
}

QStringList TVariablesSaveLoadForm::Ticked(TColumn column) const {
    QStringList texts;
    for (int row = 0; row < gvVars->rowCount(); ++row) {
        if (gvVars->item(row, CheckColumn)->checkState() != Qt::Checked)
            continue;
        // A type cell holds a combo box and no item, while a name cell holds an item and no
        // widget. The widget has to be tested first, as item() is null for a type cell.
        const auto* combo = qobject_cast<QComboBox*>(gvVars->cellWidget(row, column));
        texts << (combo ? combo->currentText() : gvVars->item(row, column)->text());
    }
    return texts;
}

TVariablesSaveOptionsFrame::TVariablesSaveOptionsFrame() : TPropertyPage("Save Options") {
    Group("INI file section name",
          {Edit("txtSectionName", "SectionName"), Check("chkErase", "Erase section before saving", "EraseSection")});
    // Tied to Cookie, the property that is saved, and not to EncryptionKey, which is declared
    // STORED false.
    Group("Encryption Key (leave blank to save unencrypted)", {PasswordEdit("txtEncryptionKey", "Cookie")});
}

TVariablesLoadOptionsFrame::TVariablesLoadOptionsFrame() : TPropertyPage("Load Options") {
    auto* chkFailIfNoFile = Check("chkFailIfNoFile", "Fail if INI file not found");
    auto* rbIgnore = Radio("rbIgnore", "Ignore");
    auto* rbFail = Radio("rbFail", "Fail action");
    auto* rbWrite = Radio("rbWrite", "Write variable to INI");

    Group("INI file section name", {Edit("txtSectionName", "SectionName")});
    Group("Options",
          {Check("chkFailIfNotDefined", "Fail if variable not defined", "FailIfVariableNotDefined"), chkFailIfNoFile});
    Group("If variable not in INI file", {rbIgnore, rbFail, rbWrite});
    Group("Encryption Key (leave blank if not encrypted) ", {PasswordEdit("txtEncryptionKey", "Cookie")});

    // The box states the opposite of the property, so both directions invert it:
    // IgnoreFileNotFound true shows as unticked, and an unticked box is written as true.
    const auto showIgnoreFile = [=](const QVariant& on) { chkFailIfNoFile->setChecked(!on.toBool()); };
    Bind(chkFailIfNoFile, "IgnoreFileNotFound", showIgnoreFile, [=] { return !chkFailIfNoFile->isChecked(); });

    // With both properties set a run fails, so "Fail action" is read last and wins.
    const auto showWrite = [=](const QVariant& on) { (on.toBool() ? rbWrite : rbIgnore)->setChecked(true); };
    // showWrite has already chosen Write or Ignore, so a false here changes nothing. With both
    // properties true, Write is chosen and then replaced by Fail, and the page writes back true
    // for failing and false for creating.
    const auto showFail = [=](const QVariant& on) { rbFail->setChecked(on.toBool()); };
    // Ignore has no property of its own: it is the state in which this one and the next are both
    // false.
    Bind(rbWrite, "CreateVarInINIifNotExists", showWrite, [=] { return rbWrite->isChecked(); });
    Bind(rbFail, "FailIfVariableNotInIniFile", showFail, [=] { return rbFail->isChecked(); });
}

TLogVarFrame::TLogVarFrame() : TPropertyPage("Log Variables") {
    // This button and rbAll share the property LogAllVariables, here for its value false and there
    // for true.
    auto* rbSelected = Radio("rbSelected", "Log selected variables", "LogAllVariables", false);
    auto* btnCheckAll = Button("btnCheckAll", "Check All", [this] { SetAll(Qt::Checked); });
    auto* btnUncheckAll = Button("btnUncheckAll", "Uncheck All", [this] { SetAll(Qt::Unchecked); });
    auto* chkFail = Check("chkFail", "Fail if any variables do not exist at runtime", "FailIfNotDefined");

    Add({rbSelected, Radio("rbAll", "Log all defined variables", "LogAllVariables", true)});
    Group("Variables to log", {WithButtons(lbVars, {btnCheckAll, btnUncheckAll}), chkFail});

    const auto show = [this](const QVariant& names) { ShowVariables(names.toStringList()); };
    Bind(lbVars, "VariablesToLog", show, [this] { return Ticked(); });
    EnableWhen({lbVars, btnCheckAll, btnUncheckAll, chkFail}, rbSelected);
}

// Starts from an empty list, as it can be called again for other names. Each item is constructed
// with lbVars as its parent, which inserts it and makes the list its owner.
void TLogVarFrame::ShowVariables(const QStringList& ticked) {
    lbVars->clear();
    for (const QString& name : NamesToShow(Action->GetVariablesList(), ticked))
        (new QListWidgetItem(name, lbVars))
            ->setCheckState(ticked.contains(name, Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
}

// The names come back in the order of the list, so those that the project does not offer come
// last, whatever their stored order.
QStringList TLogVarFrame::Ticked() const {
    QStringList names;
    for (int row = 0; row < lbVars->count(); ++row)
        if (lbVars->item(row)->checkState() == Qt::Checked)
            names << lbVars->item(row)->text();
    return names;
}

void TLogVarFrame::SetAll(Qt::CheckState state) {
    for (int row = 0; row < lbVars->count(); ++row)
        lbVars->item(row)->setCheckState(state);
}

TReplaceVariablesFrame::TReplaceVariablesFrame() : TPropertyPage("Replace Variables") {
    // Unlike the destination, the source may be a variable that cannot be set.
    auto* edtSourceVariable = Choice("edtSourceVariable", {}, {});
    const auto showSource = [=, this](const QVariant& name) {
        OfferVariables(*edtSourceVariable, NamesToShow(Action->GetVariablesList(), {name.toString()}));
        // The choices have to be in place before the name is looked up. When none matches, the
        // first entry is chosen.
        edtSourceVariable->setCurrentIndex(
            std::max(0, edtSourceVariable->findText(name.toString(), Qt::MatchFixedString)));
    };
    Bind(edtSourceVariable, "SourceVariable", showSource, [=] { return edtSourceVariable->currentText(); });
    auto* chkWriteBack = Check("chkWriteBack", "Write back to source", "WriteBackToSource");
    QWidget* pnlDest = Panel("pnlDest", FileOrVariable("Dest", "Save To", VariableCombo("edtDestVar", "DestVariable")));

    Group("Source Data", FileOrVariable("Source", "Load From", edtSourceVariable));
    Group("Variable Replacement", {Check("chkFail", "Fail if any variables do not exist", "FailOnVariableErrors"),
                                   Check("chkWriteToLog", "Write the replaced data to the log", "WriteToLog")});
    Group("Destination Output", {chkWriteBack, pnlDest});
    // Writing back to the source makes a separate destination pointless, so the whole panel is
    // disabled, not just its fields.
    EnableWhen({pnlDest}, [=] { return !chkWriteBack->isChecked(); });
}

TRows TReplaceVariablesFrame::FileOrVariable(const QString& side, const QString& captionLead, QComboBox* variable) {
    using enum TOxReplaceVariablesAction::TOxReplaceDataType;
    // Property and control names are put together from the side: "Source" gives SourceType,
    // SourceFile and rbSourceFile. The action has to name its properties after the same pattern
    // for both sides.
    auto* rbFile = Radio("rb" + side + "File", captionLead + " File", side + "Type", rfFile);
    auto* rbVariable = Radio("rb" + side + "Variable", captionLead + " Variable", side + "Type", rfVariable);
    auto* file = FileEdit("edt" + side + "File", side + "File");
    EnableWhen({file}, rbFile);
    EnableWhen({variable}, rbVariable);
    return {rbFile, Indented(file), rbVariable, Indented(variable)};
}

} // namespace Ox
