#pragma once

#include "Host/Ui/Form.h"

namespace Ox {

/// Named options as check boxes. A default is "Name=Caption|1" or "Name=Caption|0"; a change is "Name=1" or "Name=0".
class TOxCheckListDialog : public TDialogForm {
public:
    TOxCheckListDialog(const QString& caption, const QStringList& defaults);

    /// Passes over unknown names. A value that is no Boolean inverts the option.
    void ApplyChanges(const QStringList& changes);
    /// The options that differ from their defaults.
    QStringList GetChanges() const;
    /// All options as they are now, in the form of the defaults.
    QStringList GetList() const;

private:
    void LoadDefaults();
    bool IsChecked(int index) const { return lstOptions->item(index)->checkState() == Qt::Checked; }

    QStringList FDefaults;
    QListWidget* lstOptions = Adopt(new QListWidget, "lstOptions");
};

/// Whether the user chose OK, which replaces `changes`.
bool DisplayCheckListForm(const QString& caption, int helpContext, const QStringList& defaults, QStringList& changes);

} // namespace Ox
