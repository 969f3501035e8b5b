/*
 * Shows named options as check boxes and reduces the user's choices to the differences from the
 * defaults. Item i of the list stands for FDefaults[i] throughout, and nothing else links a box to
 * its name. Changes go in after the defaults are loaded, and GetChanges compares the boxes with
 * those defaults again.
 */
#include "OxCheckListForm.h"

#include "Host/Values.h"
#include "Platform/System/Errors.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

/// Of "|1" and "|0".
constexpr int MarkLength = 2;

QString WithoutMark(QString text) {
    text.chop(MarkLength);
    return text;
}

bool IsOnByDefault(const QString& line) {
    return line.endsWith("|1");
}

// The fallback serves both an empty text and one that cannot be converted.
bool ToBoolean(const QString& text, bool fallback) {
    try {
        return text.isEmpty() ? fallback : ValueToBoolean(text);
    } catch (const EOxError&) {
        return fallback;
    }
}

} // namespace

TOxCheckListDialog::TOxCheckListDialog(const QString& caption, const QStringList& defaults)
    : TDialogForm(caption), FDefaults(defaults) {
    Add({WithButtons(lstOptions, {Button("btnDefaults", "&Defaults", [this] { LoadDefaults(); })})});
    LoadDefaults();
}

void TOxCheckListDialog::LoadDefaults() {
    lstOptions->clear();
    for (const QString& line : FDefaults) {
        // "Name=Caption|1" splits into the value "Caption|1", which shows as "Caption".
        auto* item = new QListWidgetItem(WithoutMark(SplitNameValue(line).Value), lstOptions);
        item->setCheckState(IsOnByDefault(line) ? Qt::Checked : Qt::Unchecked);
    }
}

void TOxCheckListDialog::ApplyChanges(const QStringList& changes) {
    for (const QString& change : changes) {
        const auto [name, value] = SplitNameValue(change);
        for (int i = 0; i < FDefaults.size(); ++i)
            if (!name.isEmpty() && SameText(SplitNameValue(FDefaults[i]).Name, name))
                lstOptions->item(i)->setCheckState(ToBoolean(value, !IsChecked(i)) ? Qt::Checked : Qt::Unchecked);
    }
}

QStringList TOxCheckListDialog::GetChanges() const {
    QStringList changes;
    for (int i = 0; i < FDefaults.size(); ++i)
        if (IsChecked(i) != IsOnByDefault(FDefaults[i]))
            changes << SplitNameValue(FDefaults[i]).Name + (IsChecked(i) ? "=1" : "=0");
    return changes;
}

QStringList TOxCheckListDialog::GetList() const {
    QStringList lines;
    for (int i = 0; i < FDefaults.size(); ++i)
        lines << WithoutMark(FDefaults[i]) + (IsChecked(i) ? "|1" : "|0");
    return lines;
}

bool DisplayCheckListForm(const QString& caption, int helpContext, const QStringList& defaults, QStringList& changes) {
    TOxCheckListDialog dialog(caption, defaults);
    dialog.HelpContext = helpContext;
    dialog.ApplyChanges(changes);
    if (!dialog.ShowModal())
        return false;
    // Built from the known options only, so a change with an unknown name is gone after OK.
    changes = dialog.GetChanges();
    return true;
}

} // namespace Ox
