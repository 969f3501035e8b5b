#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

/// A list in which several items can be selected.
class TItemList : public QListWidget {
public:
    TItemList() { setSelectionMode(ExtendedSelection); }

    void SetLines(const QStringList& lines);
    bool Has(const QString& text) const { return !findItems(text, Qt::MatchFixedString).isEmpty(); }
    /// The first of the selected items; null when there is none.
    QListWidgetItem* Selected() const { return selectedItems().value(0); }
    void Select(QListWidgetItem* item) { setCurrentItem(item, QItemSelectionModel::ClearAndSelect); }
    QListWidgetItem* AddAndSelect(const QString& text);

    QSize sizeHint() const override { return {300, 100}; }
};

/// What the pages of the external tools have in common.
class TToolPage : public TPropertyPage {
protected:
    using TPropertyPage::TPropertyPage;

    /// An entry without a caption is a separator.
    struct TMenuEntry {
        QString Name;
        QString Caption;
        std::function<void()> OnClick;
    };

    /// A file edit whose button "<name>Accept", or Enter, moves its text to the end of the memo.
    QLineEdit* AppendingFileEdit(const QString& name, const QString& filter, TMemo* memo);
    QPushButton* MenuButton(const QString& name, const QString& caption, const std::vector<TMenuEntry>& entries);
    /// The list with `add` and the buttons "<list>Edit" and "<list>Delete", which work on its selection.
    QWidget* ListWithButtons(TItemList* list, QPushButton* add, const std::function<void(QListWidgetItem&)>& edit);
};

class TToolOptionsPage : public TOptionsPage {
protected:
    using TOptionsPage::TOptionsPage;

    /// An edit for the path of a program, which browses from that program's folder.
    QLineEdit* LocationEdit(const QString& name, const QString& property, const QString& filter);
};

} // namespace Ox
