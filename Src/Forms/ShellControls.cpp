/*
 * Builds two linked browsers of the file system: a tree that reads folders as they are opened, and
 * a list of what the tree's current folder holds. A change of the tree's current item makes the
 * list rebuild its rows, and a double click on a folder in the list goes back through the tree, so
 * both show the same place. The list finds entries by row number, so FEntries and the model's rows
 * must keep the same order.
 */
#include "ShellControls.h"

#include "Platform/System/Errors.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QListView>
#include <QMimeData>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>

namespace Ox {
namespace {

constexpr int PathRole = Qt::UserRole;

/// A folder that cannot be listed is shown as empty.
TFileEntries VisibleEntries(const QString& folder, bool showHidden) {
    try {
        return ListDirectory(folder, "*", showHidden ? faAnyFile : faDirectory);
    } catch (const EOSError&) {
        return {};
    }
}

QTreeWidgetItem* NewFolderItem(const QString& name, const QString& path) {
    auto* item = new QTreeWidgetItem({Printable(name)});
    item->setIcon(0, EntryIcon(true));
    item->setData(0, PathRole, path);
    // Doubles as the mark of a folder not read yet: ReadSubfolders acts only on items with this
    // policy.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

QString PathOf(const QTreeWidgetItem& item) {
    return item.data(0, PathRole).toString();
}

QTreeWidgetItem* FindSubfolder(const QTreeWidgetItem& parent, const QString& name) {
    const QString path = JoinPath(PathOf(parent), name);
    for (int i = 0; i < parent.childCount(); ++i)
        if (PathOf(*parent.child(i)) == path)
            return parent.child(i);
    return nullptr;
}

/// The names that lead from the root to a folder; none for one on an unknown drive.
QStringList NamesTowards(const QString& folder) {
    try {
        // The native path "/usr/lib" gives "usr" and "lib"; "/" gives no names, which leads
        // SelectPath to the root itself.
        return FromNativePath(ToNativePath(ExpandFileName(folder))).split('/', Qt::SkipEmptyParts);
    } catch (const EOSError&) {
        return {};
    }
}

class TEntryModel final : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    // Copy only: after a move Qt's views remove the dragged rows, and then the rows would no
    // longer match FEntries.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    QMimeData* mimeData(const QModelIndexList&) const override {
        auto* dragged = new QMimeData;
        dragged->setData(TShellList::DragFormat, {});
        return dragged;
    }
};

} // namespace

QIcon EntryIcon(bool isFolder) {
    static const QIcon folder = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    static const QIcon file = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return isFolder ? folder : file;
}

TShellTree::TShellTree() {
    setHeaderHidden(true);
    setIndentation(14);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemExpanded, this, &TShellTree::ReadSubfolders);
    connect(this, &QTreeWidget::itemClicked, this, [this] { emit FolderChosen(SelectedPath()); });
    // Covers the keyboard. Without the focus the signal stays quiet, so a SelectPath from the
    // program or from a double click in the list does not count as the user's choice in the tree.
    connect(this, &QTreeWidget::currentItemChanged, this, [this] {
        if (hasFocus())
            emit FolderChosen(SelectedPath());
    });
    StartAtRoot();
}

QString TShellTree::SelectedPath() const {
    return currentItem() ? PathOf(*currentItem()) : QString();
}

// Walks down from the root, reading and opening each folder on the way. For "/usr/lib" it opens
// "/", then "usr", and makes "lib" current without opening it; if "usr" has no "lib", "usr"
// becomes current.
void TShellTree::SelectPath(const QString& folder) {
    QTreeWidgetItem* item = topLevelItem(0);
    for (const QString& name : NamesTowards(folder)) {
        ReadSubfolders(item);
        item->setExpanded(true);
        QTreeWidgetItem* subfolder = FindSubfolder(*item, name);
        if (!subfolder)
            break;
        item = subfolder;
    }
    setCurrentItem(item);
}

void TShellTree::SetShowHidden(bool showHidden) {
    // Taken first, since StartAtRoot deletes the items. A folder that is no longer listed gives
    // way to its nearest listed parent.
    const QString selected = SelectedPath();
    FShowHidden = showHidden;
    StartAtRoot();
    SelectPath(selected);
}

void TShellTree::focusInEvent(QFocusEvent* event) {
    // The base class goes first, as Qt may make an item current there. Mouse focus emits nothing
    // here, because the click on an item does it.
    QTreeWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit FolderChosen(SelectedPath());
}

void TShellTree::showEvent(QShowEvent* event) {
    QTreeWidget::showEvent(event);
    scrollToItem(currentItem(), PositionAtCenter);
    horizontalScrollBar()->setValue(0);
}

void TShellTree::StartAtRoot() {
    clear();
    addTopLevelItem(NewFolderItem("/", "/"));
}

void TShellTree::ReadSubfolders(QTreeWidgetItem* item) {
    if (item->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return;
    QList<QTreeWidgetItem*> subfolders;
    for (const TFileEntry& entry : VisibleEntries(PathOf(*item), FShowHidden))
        if (entry.IsDirectory)
            subfolders << NewFolderItem(entry.Name, entry.Path);
    item->addChildren(subfolders);
    // Marks the folder as read, and takes away the arrow when it has no subfolders.
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

TShellList::TShellList(TShellTree& tree)
    : FTree(tree), FModel(new TEntryModel(this)), FIcons(new QListView), FReport(new QTreeView) {
    FModel->setHorizontalHeaderLabels({"Name", "Size", "Modified"});
    SetUpView(*FIcons);
    SetUpView(*FReport);
    // One selection for both views, so that it outlives a change of style and one connection is
    // enough. It must follow SetUpView, because setModel gives a view a selection model of its
    // own.
    FReport->setSelectionModel(FIcons->selectionModel());
    FReport->setRootIsDecorated(false);
    FReport->setUniformRowHeights(true);
    FReport->header()->setStretchLastSection(false);
    FReport->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FReport->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    SetViewStyle(TViewStyle::List);

    connect(FIcons->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TShellList::EntriesChosen);
    connect(&tree, &QTreeWidget::currentItemChanged, this, &TShellList::Refresh);
}

void TShellList::SetUpView(QAbstractItemView& view) {
    addWidget(&view);
    view.setModel(FModel);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click on an entry that is already selected may change no selection, yet it counts as a
    // choice. A click that does change it emits twice.
    connect(&view, &QAbstractItemView::clicked, this, &TShellList::EntriesChosen);
    connect(&view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // A copy, because SelectPath makes the list refresh and so replaces FEntries while the
        // path is still in use.
        if (const TFileEntry entry = FEntries[index.row()]; entry.IsDirectory)
            FTree.SelectPath(entry.Path);
    });
}

void TShellList::SetViewStyle(TViewStyle style) {
    const bool isLarge = style == TViewStyle::Icon;
    FIcons->setViewMode(isLarge ? QListView::IconMode : QListView::ListMode);
    FIcons->setIconSize(isLarge ? QSize(32, 32) : QSize(16, 16));
    FIcons->setGridSize(isLarge ? QSize(96, 72) : style == TViewStyle::SmallIcon ? QSize(150, 22) : QSize());
    FIcons->setFlow(style == TViewStyle::List ? QListView::TopToBottom : QListView::LeftToRight);
    FIcons->setWrapping(true);
    FIcons->setResizeMode(QListView::Adjust);
    FIcons->setMovement(QListView::Static);
    // Must come before the call of View, which returns the current page.
    setCurrentWidget(style == TViewStyle::Report ? static_cast<QWidget*>(FReport) : FIcons);
    // Last, because a change of the view mode switches it off.
    View().setDragDropMode(QAbstractItemView::DragOnly);
}

void TShellList::SetShowHidden(bool showHidden) {
    FShowHidden = showHidden;
    Refresh();
}

void TShellList::SetFileFilter(const QString& patterns) {
    FPatterns = patterns.isEmpty() ? QStringList("*") : patterns.split(';');
    Refresh();
}

TFileEntries TShellList::SelectedEntries() const {
    QModelIndexList cells = FIcons->selectionModel()->selectedIndexes();
    // Puts the cells in row order, whatever the order of selection. A row is selected with all its
    // columns, so only column 0 counts.
    std::sort(cells.begin(), cells.end());
    TFileEntries entries;
    for (const QModelIndex& cell : cells)
        if (cell.column() == 0)
            entries.push_back(FEntries[cell.row()]);
    return entries;
}

QAbstractItemView& TShellList::View() const {
    return static_cast<QAbstractItemView&>(*currentWidget());
}

QString TShellList::SizeText(const TFileEntry& entry) {
    // Steps of 1024 in the C locale: 1536 bytes give "1.5 kB", whatever the system's language.
    return entry.IsDirectory ? QString()
                             : QLocale::c().formattedDataSize(entry.Size, 1, QLocale::DataSizeTraditionalFormat);
}

void TShellList::Refresh() {
    // Clears the selection without a signal, so that EntriesChosen does not reach a receiver while
    // the rows and FEntries differ.
    FIcons->selectionModel()->reset();
    FModel->setRowCount(0);
    const QString folder = FTree.SelectedPath();
    FEntries = folder.isEmpty() ? TFileEntries() : VisibleEntries(folder, FShowHidden);
    std::erase_if(FEntries, [this](const TFileEntry& entry) {
        const auto matches = [&](const QString& pattern) { return MatchesWildcard(entry.Name, pattern); };
        // With "*.txt", "a.txt" and the folder "docs" stay and "b.log" goes; folders are kept so
        // that they can still be opened.
        return !entry.IsDirectory && std::ranges::none_of(FPatterns, matches);
    });
    // Keeps the order of the listing within the folders and within the files. The rows are
    // appended in the same order, so row 3 shows FEntries[3].
    std::ranges::stable_partition(FEntries, &TFileEntry::IsDirectory);
    for (const TFileEntry& entry : FEntries)
        FModel->appendRow({new QStandardItem(EntryIcon(entry.IsDirectory), Printable(entry.Name)),
                           new QStandardItem(SizeText(entry)),
                           new QStandardItem(ToDateTime(entry.LastWriteTime).toString("yyyy-MM-dd hh:mm"))});
}

QWidget* ShellBrowser(TShellTree* tree, TShellList* list) {
    auto* splitter = new QSplitter;
    splitter->addWidget(tree);
    splitter->addWidget(list);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({240, 460});
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return splitter;
}

} // namespace Ox

#include "moc_ShellControls.cpp"
