#pragma once

#include "Platform/System/Listing.h"

#include <QStackedWidget>
#include <QTreeWidget>

class QListView;
class QStandardItemModel;

// Browsers of the file system. They list through the platform layer, so that their names, and what counts as hidden,
// are those that the actions see.

namespace Ox {

/// The folders from the root down, each read when it is first opened.
class TShellTree : public QTreeWidget {
    Q_OBJECT

public:
    TShellTree();

    QString SelectedPath() const;
    /// Goes as far towards the folder as the tree can.
    void SelectPath(const QString& folder);
    void SetShowHidden(bool showHidden);

signals:
    /// The user has clicked a folder, moved to one, or come into the tree.
    void FolderChosen(const QString& path);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void StartAtRoot();
    void ReadSubfolders(QTreeWidgetItem* item);

    bool FShowHidden = true;
};

/// What one folder holds, folders first. Its entries can be dragged.
class TShellList : public QStackedWidget {
    Q_OBJECT

public:
    enum class TViewStyle { Icon, SmallIcon, Report, List };

    /// The format of what is dragged. It carries nothing: the target asks for the selected entries.
    static inline const QString DragFormat = "application/x-corbello-selected-files";

    /// Shows the folder that is selected in the tree, and opens folders there.
    explicit TShellList(TShellTree& tree);

    void SetViewStyle(TViewStyle style);
    void SetShowHidden(bool showHidden);
    /// Wildcards for the files, separated by ";".
    void SetFileFilter(const QString& patterns);

    /// In the order shown.
    TFileEntries SelectedEntries() const;
    /// The view of the current style.
    QAbstractItemView& View() const;
    /// Empty for a folder.
    static QString SizeText(const TFileEntry& entry);

signals:
    /// An entry was clicked, or the selection has changed.
    void EntriesChosen();

private:
    void SetUpView(QAbstractItemView& view);
    void Refresh();

    TShellTree& FTree;
    QStandardItemModel* FModel;
    QListView* FIcons;
    QTreeView* FReport;
    TFileEntries FEntries;
    QStringList FPatterns = {"*"};
    bool FShowHidden = true;
};

/// The tree and the list side by side.
QWidget* ShellBrowser(TShellTree* tree, TShellList* list);

/// The icon of a folder or of a file.
QIcon EntryIcon(bool isFolder);

} // namespace Ox
