/*
 * Provides a property page whose list of file specifications is filled from file dialogs, a folder
 * dialog or typed text. Chosen files and typed entries pass through AddChecked and the overridable
 * CheckFileName, while folders go straight into the list with a wildcard behind them. The binding
 * made in the constructor moves the lines between the list and the property.
 */
#include "OxFileAndDirListFrame.h"

#include "Platform/System/Paths.h"

#include <QMenu>

namespace Ox {

TFilesAndDirListFrame::TFilesAndDirListFrame(const QString& pageName, const QString& property)
    : TPropertyPage(pageName) {
    auto* btnEdit = Button("btnEdit", "&Edit", [this] { EditEntry(); });
    // Deleting an item also takes it out of the widget. The loop is unharmed, as selectedItems
    // returns a list of its own.
    auto* btnDelete = Button("btnDelete", "&Delete", [this] { qDeleteAll(lbFiles->selectedItems()); });
    lblHeading = Group(pageName, {WithButtons(lbFiles, {CreateAddButton(), btnEdit, btnDelete})});
    lblHeading->setObjectName("lblHeading");
    lbFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A click on a disabled button does nothing, so a double click obeys the same rule as the
    // button.
    connect(lbFiles, &QListWidget::itemDoubleClicked, btnEdit, &QPushButton::click);
    EnableWhen({btnEdit, btnDelete}, [this] { return !lbFiles->selectedItems().isEmpty(); });

    const auto show = [this](const QVariant& lines) {
        lbFiles->clear();
        lbFiles->addItems(lines.toStringList());
    };
    Bind(lbFiles, property, show, [this] { return ItemsOf(*lbFiles); });
}

QPushButton* TFilesAndDirListFrame::CreateAddButton() {
    auto* menu = new QMenu(this);
    const auto addCommand = [&](const QString& name, const QString& caption, auto command) {
        QAction* action = menu->addAction(caption, this, command);
        action->setObjectName(name);
        return action;
    };
    menuFiles = addCommand("menuFiles", "Files...", &TFilesAndDirListFrame::AddFiles);
    QAction* menuFolder = addCommand("menuFolder", "Folder...", &TFilesAndDirListFrame::AddFolder);
    QAction* menuOther = addCommand("menuOther", "Other...", &TFilesAndDirListFrame::AddOther);

    QPushButton* btnAdd = Adopt(new QPushButton("&Add"), "btnAdd");
    btnAdd->setAutoDefault(false);
    // The flags are public and may change after construction, so they are applied at each click
    // and not when the menu is built.
    connect(btnAdd, &QPushButton::clicked, menu, [=, this] {
        menuFiles->setEnabled(AllowFiles);
        menuFolder->setEnabled(AllowFolders);
        menuOther->setEnabled(AllowOther);
        menu->popup(btnAdd->mapToGlobal(QPoint(0, btnAdd->height())));
    });
    return btnAdd;
}

void TFilesAndDirListFrame::SetupDialog(const QString& heading, const QString& defaultOtherWildCard,
                                        const QString& defaultFolderWildCard) {
    SetHeading(heading);
    DefOtherWld = defaultOtherWildCard;
    DefFolderWld = defaultFolderWildCard;
}

bool TFilesAndDirListFrame::IsListed(const QString& entry) const {
    return ItemsOf(*lbFiles).contains(entry);
}

// Taken by value, because CheckFileName may rewrite the entry before it is added. The cheap tests
// come first, so that CheckFileName is not asked about an empty or listed entry.
void TFilesAndDirListFrame::AddChecked(QString entry) {
    if (!entry.isEmpty() && !IsListed(entry) && CheckFileName(entry))
        lbFiles->addItem(entry);
}

void TFilesAndDirListFrame::AddFiles() {
    const TBrowseRequest request{TBrowseRequest::TKind::OpenFile, "Open", FFileSpec};
    for (const QString& file : UserDialogs().BrowseFiles(request))
        AddChecked(file);
}

void TFilesAndDirListFrame::AddFolder() {
    const auto folder = TUIFunctions::ActionBrowseForDirectory(Action, {}, "Select a folder");
    if (!folder)
        return;
    if (const QString entry = IncludeTrailingPathDelimiter(*folder) + DefFolderWld; !IsListed(entry))
        lbFiles->addItem(entry);
}

void TFilesAndDirListFrame::AddOther() {
    if (const auto entry = UserDialogs().InputQuery("Other Filespec", "Filespec:", DefOtherWld))
        AddChecked(*entry);
}

void TFilesAndDirListFrame::EditEntry() {
    const QListWidgetItem* item = lbFiles->currentItem();
    if (!item)
        return;
    auto entry = UserDialogs().InputQuery("Edit value", "New value:", item->text());
    if (!entry || !CheckFileName(*entry))
        return;
    // The text was read for the query above, so the item can go now. The new text is added at the
    // end, which is harmless in an unordered list, and an empty one simply removes the entry.
    delete item;
    if (!entry->isEmpty()) {
        lbFiles->addItem(*entry);
        lbFiles->setCurrentRow(lbFiles->count() - 1, QItemSelectionModel::ClearAndSelect);
    }
}

} // namespace Ox
