/*
 * Supplies the list, edits and buttons from which the pages of the external tools are put
 * together. The widgets work on each other through captured pointers: an edit appends to a memo,
 * and buttons edit or delete what is selected in a list.
 */
#include "ToolPages.h"

#include "Platform/System/Paths.h"

#include <QMenu>
#include <QStyle>

namespace Ox {

void TItemList::SetLines(const QStringList& lines) {
    clear();
    addItems(lines);
}

QListWidgetItem* TItemList::AddAndSelect(const QString& text) {
    auto* item = new QListWidgetItem(text);
    addItem(item);
    Select(item);
    return item;
}

QLineEdit* TToolPage::AppendingFileEdit(const QString& name, const QString& filter, TMemo* memo) {
    QLineEdit* edit = FileEdit(name, {}, "Select File", filter);
    edit->setPlaceholderText("A file to add to the list");
    QAction* accept = AddEditButton(*edit, name + "Accept", TEditButtonIcon::Other, "Add to the list", [=] {
        if (!edit->text().isEmpty())
            memo->SetLines(memo->Lines() << edit->text());
        // Clearing the edit makes it ready for the next file.
        edit->clear();
    });
    accept->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    connect(edit, &QLineEdit::returnPressed, accept, &QAction::trigger);
    return edit;
}

QPushButton* TToolPage::MenuButton(const QString& name, const QString& caption,
                                   const std::vector<TMenuEntry>& entries) {
    // The click handler is empty because the button only opens the menu set below.
    QPushButton* button = Button(name, caption, [] {});
    auto* menu = new QMenu(button);
    for (const TMenuEntry& entry : entries) {
        if (entry.Caption.isEmpty())
            menu->addSeparator();
        else
            menu->addAction(entry.Caption, this, entry.OnClick)->setObjectName(entry.Name);
    }
    button->setMenu(menu);
    return button;
}

QWidget* TToolPage::ListWithButtons(TItemList* list, QPushButton* add,
                                    const std::function<void(QListWidgetItem&)>& edit) {
    // `Selected()` is dereferenced unchecked, which relies on the button being disabled while
    // nothing is selected.
    auto* btnEdit = Button(list->objectName() + "Edit", "&Edit...", [=] { edit(*list->Selected()); });
    // Deleting an item also takes it out of the list widget. `selectedItems()` returns a separate
    // list, so the loop isn't disturbed by that.
    auto* btnDelete = Button(list->objectName() + "Delete", "&Delete", [=] { qDeleteAll(list->selectedItems()); });
    // The double click goes through the button, so it does nothing while the button is disabled.
    connect(list, &QListWidget::itemDoubleClicked, btnEdit, &QPushButton::click);
    EnableWhen({btnEdit, btnDelete}, [=] { return list->Selected() != nullptr; });
    return WithButtons(list, {add, btnEdit, btnDelete});
}

QLineEdit* TToolOptionsPage::LocationEdit(const QString& name, const QString& property, const QString& filter) {
    return BrowseEdit(name, property, [filter](const QString& text) {
        // The folder is taken from the edit's text at the time of browsing.
        return TBrowseRequest{TBrowseRequest::TKind::OpenFile, "Select File", filter, ExtractFilePath(text)};
    });
}

} // namespace Ox
