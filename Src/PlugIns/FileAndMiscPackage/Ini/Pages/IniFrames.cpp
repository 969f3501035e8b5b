/*
 * Builds the property pages for reading, writing and erasing in INI files and for iterating over
 * them. TIniValueFrame keeps a text box, a check box and an integer box for one value property,
 * shows the one that matches the chosen type and converts the content when the type changes.
 * ShowValue fills the three editors together and records the type in FLastType, from which
 * ConvertValue learns what it converts from.
 */
#include "IniFrames.h"

#include "Host/Values.h"
#include "Ini/OxIniFileIteratorAction.h"
#include "Platform/System/Numbers.h"

#include <QRegularExpressionValidator>

namespace Ox {
namespace {

TBrowseRequest IniFileRequest(const QString& start) {
    return {TBrowseRequest::TKind::OpenFile, "Select Ini File", "Configuration Files(*.ini)|*.ini|All Files|*.*", start,
            "*.ini"};
}

} // namespace

TIniValueFrame::TIniValueFrame(const QString& textEditName, const QString& valueProperty)
    : TPropertyPage("Details"), txtString(Edit(textEditName)) {
    // An empty box and a lone minus sign also match, so a negative number can be typed from its
    // first character: -12 is accepted, 1.5 is not. As its parent, txtInteger deletes the
    // validator.
    txtInteger->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), txtInteger));
    const auto show = [this](const QVariant& value) { ShowValue(value.toString()); };
    // The property is bound to the text box but read through ValueText, so it receives the content
    // of whichever editor belongs to the chosen type.
    Bind(txtString, valueProperty, show, [this] { return ValueText(ChosenType()); });
    IfPublished(txtString);

    const std::pair<QRadioButton*, QWidget*> editors[] = {
        {rbString, txtString}, {rbBoolean, chkBoolean}, {rbInteger, txtInteger}};
    for (const auto& [radio, editor] : editors) {
        OnChange(IfPublished(radio), [this] { ConvertValue(); });
        ShowWhen({editor}, std::bind_front(&QRadioButton::isChecked, radio));
    }
    Rule([this] { chkBoolean->setText(ValueText(TType::vtBool)); });
}

TIniValueFrame::TType TIniValueFrame::ChosenType() const {
    return rbBoolean->isChecked() ? TType::vtBool : rbInteger->isChecked() ? TType::vtInteger : TType::vtString;
}

// The type is an argument because ConvertValue has to read the editor of the previous type after
// the buttons have changed.
QString TIniValueFrame::ValueText(TType type) const {
    if (type == TType::vtBool)
        return ValueToString(chkBoolean->isChecked());
    return (type == TType::vtInteger ? txtInteger : txtString)->text();
}

// Sets the hidden editors too. The check box is ticked only for the word true, in any case, so a
// text of 1 leaves it unticked.
void TIniValueFrame::ShowValue(const QString& text) {
    FLastType = ChosenType();
    txtString->setText(text);
    chkBoolean->setChecked(SameText(text.trimmed(), u"true"));
    txtInteger->setText(text);
}

// From Boolean to integer, a ticked box gives 1; from integer to Boolean, 5 gives a ticked box and
// 0 an unticked one; from string to integer, a text that is no number gives 0. Other changes pass
// the text on to ShowValue. The editors are overwritten, so going from string to integer and back
// with such a text shows 0.
void TIniValueFrame::ConvertValue() {
    const TType from = FLastType, to = ChosenType();
    // One switch can call this twice, for the button turned off and the one turned on. The first
    // call updates FLastType through ShowValue, so the second stops here.
    if (from == to)
        return;
    const QString text = ValueText(from);
    const int number = from == TType::vtBool ? chkBoolean->isChecked() : TryStrToInt(text).value_or(0);
    if (to == TType::vtInteger)
        ShowValue(QString::number(number));
    else if (to == TType::vtBool && from == TType::vtInteger)
        ShowValue(ValueToString(number > 0));
    else
        ShowValue(text);
}

TReadIniFrame::TReadIniFrame() : TIniValueFrame("txtDefaultValue", "DefaultValue") {
    auto* chkExpand = Check("chkExpand", "Expand variables in value");
    Group("IniFile options", {{"Ini file:", BrowseEdit("txtIniFile", "IniFile", IniFileRequest)},
                              {"Section:", Edit("txtSection", "Section")},
                              {"Value name:", Edit("txtValueName", "ValueName")},
                              TypeRow(),
                              {"variable:", VariableCombo("cboVariables", "VariableName")},
                              {"Default value:", ValueEditors()},
                              chkExpand});

    const auto show = [=](const QVariant& on) { chkExpand->setChecked(on.toBool()); };
    // Gives false for a type other than string even while the disabled box is still ticked, in
    // line with SetValueType of the read action.
    Bind(chkExpand, "ExpandVariablesInValue", show, [=, this] { return IsString() && chkExpand->isChecked(); });
    EnableWhen({chkExpand}, [this] { return IsString(); });
}

TWriteIniFrame::TWriteIniFrame() : TIniValueFrame("txtNewValue", "NewValue") {
    QWidget* pnlWriteOptions =
        Panel("pnlWriteOptions", {{"Value name:", IfPublished(Edit("txtValueName", "ValueName"))},
                                  TypeRow(),
                                  {"New value:", ValueEditors()},
                                  IfPublished(Check("chkAllowCreate", "Allow file creation", "AllowCreate")),
                                  IfPublished(Check("chkDeleteIfBlank", "Delete entry if blank", "DeleteIfBlank"))});
    Group("INI file options", {{"INI file:", BrowseEdit("txtIniFile", "IniFile", IniFileRequest)},
                               {"Section :", Edit("txtSection", "Section")},
                               pnlWriteOptions});
    // The page also serves the erase action, which needs just the file and the section. The cast
    // matches derived classes such as TEraseIniFileSectionAction as well.
    ShowWhen({pnlWriteOptions}, [this] { return !qobject_cast<TCustomEraseIniSectionAction*>(Action); });
}

TIniFileIteratorFrame::TIniFileIteratorFrame() : TPropertyPage("Details") {
    Group("Ini file", {BrowseEdit("edtIni", "IniFilename", IniFileRequest)});
    // Both buttons write IteratorMode, each with its own enumerator, and the indented rows below a
    // button hold the settings which that mode uses.
    Group("Items", {Radio("rbSections", "Iterate sections", "IteratorMode", TIniFileIterator::iiSections),
                    Indented({"Variable:", VariableCombo("cbSectVar", "SectionsVar")}),
                    Radio("rbValues", "Iterate section values", "IteratorMode", TIniFileIterator::iiValues),
                    Indented({"Section:", Edit("edtSection", "SectionName")}),
                    Indented({"Variable for name:", VariableCombo("cbVarForName", "NameVariable")}),
                    Indented({"Variable for value:", VariableCombo("cbVarForValue", "ValueVariable")})});
}

} // namespace Ox
