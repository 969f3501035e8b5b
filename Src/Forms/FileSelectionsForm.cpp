/*
 * Runs the dialog that picks files and folders in a shell browser and collects them, with
 * destinations, in a list. A choice in the browser or the list goes through FillEdits into the
 * edit fields, and EditedSelection reads them back for the commands. FSelections holds the data,
 * FRows finds the row for a text and destination, and FFilled keeps what the fields last received,
 * so that UpdateActions can tell an edit from a mere choice. The commands rely on the button
 * states that UpdateActions sets. Removing, updating and loading change FSelections first and then
 * rebuild the rows from it.
 */
#include "FileSelectionsForm.h"

#include "Platform/Registry/Registry.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

#include <QActionGroup>
#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>

namespace Ox {
namespace {

// The order must match the header labels in SetUpSelectionList and the texts that AddRow passes to
// a new row.
enum TColumn { TypeColumn, RecurseColumn, SelectionColumn, DestinationColumn };

const QString OptionsKey = R"(\Software\Tolvik\Oxmaster\8.0\Options\CDBurner)";
const QString LastPathValue = "LastPath";
const QString TextFiles = "Text (*.txt)|*.txt";

// The last folder is a convenience, which is not worth a message when the registry cannot be used.

QString ReadLastPath() {
    try {
        return TRegistry(TRegistryRoot::CurrentUser).ReadString(OptionsKey, LastPathValue);
    } catch (const EOxError&) {
        return {};
    }
}

void WriteLastPath(const QString& folder) {
    try {
        TRegistry(TRegistryRoot::CurrentUser).WriteString(OptionsKey, LastPathValue, folder);
    } catch (const EOxError&) {
    }
}

/// The browser's paths all start at "/", so without their drive part they differ only in their delimiters.
QString DestinationFor(const QString& folder) {
    return WithDelimiter(folder, '\\');
}

TFileSelection SelectionOf(const TFileEntry& entry) {
    TFileSelection selection;
    selection.FPath = entry.Path;
    selection.FSize = TShellList::SizeText(entry);
    // A folder starts out recursive; for a file both flags are false.
    selection.FIsFolder = selection.FRecurse = entry.IsDirectory;
    if (entry.IsDirectory)
        selection.FDestination = DestinationFor(entry.Path);
    return selection;
}

/// Adds a selection for each file in the folder, with a destination that mirrors its place.
void CollectFiles(std::vector<TFileSelection>& selections, const QString& root, bool recurse) {
    // The callback gives the same answer for each folder, so without `recurse` the walk stays in
    // the root.
    WalkFolders(root, {}, [&](const TFolder& folder) {
        // The mask is fixed, so the check box for hidden files has no say in what is collected.
        for (const TFileEntry& file : folder.Matching("*", faHidden | faSysFile)) {
            TFileSelection& selection = selections.emplace_back(SelectionOf(file));
            // Whole kilobytes, rounded down: 2047 bytes show as "1KB" and 1023 as "0KB". This
            // replaces the text that SelectionOf has set.
            selection.FSize = QString::number(file.Size / 1024) + "KB";
            // The file's own folder counts, not the root, so a file from a subfolder keeps that
            // subfolder in its destination.
            selection.FDestination = DestinationFor(ExtractFilePath(file.Path));
        }
        return recurse;
    });
}

/// Empty for a good one.
QString FaultOfDestination(const QString& destination) {
    // The backslash is the only delimiter a destination may use, which is why "/" is on this list.
    // "\Music\Live" passes, "\a:b" fails here, and "C:\Music" already fails the test for the
    // leading backslash.
    const QString forbidden = R"(/:*?"<>|)";
    if (!destination.startsWith('\\'))
        return R"(The destination must start with a "\")";
    if (std::ranges::any_of(destination, [&](QChar c) { return forbidden.contains(c); }))
        return "The destination directory can't contain the following characters:  " +
               forbidden.split(QString(), Qt::SkipEmptyParts).join(' ');
    return {};
}

/// Does the work, and shows what goes wrong after `leadIn`.
void Attempt(const QString& leadIn, const std::function<void()>& work) {
    // Only EOxError ends here; other exceptions travel on. What `work` changed before it threw
    // stays changed, so the callers do the steps that may fail first.
    try {
        work();
    } catch (const EOxError& error) {
        UserDialogs().MessageDlg(leadIn + MessageOf(error), TMessageKind::Error);
    }
}

} // namespace

TFrmFileSelections::TFrmFileSelections() : TDialogForm("File Selection") {
    auto* btnLoad = Button("btnLoad", "&Load Selection from File", [this] { LoadFromFile(); });
    RzCheckBoxShowHidden->setChecked(true);
    // What these commands do depends on where the focus is, so they must not take it.
    for (QWidget* button : {btnAdd, btnRemove, btnUpdate})
        button->setFocusPolicy(Qt::NoFocus);
    SetUpSelectionList();

    Add({Line(CreateViewButtons() << btnLoad << btnSave << RzCheckBoxShowHidden),
         ShellBrowser(PTShellTree1, PTShellList1),
         {"File/folder:", edtCurrDir},
         {"File spec:", {edtFileSpec, chkRecurse, chkRegExpr}},
         {"Destination:", edtDestination},
         Line({btnAdd, btnRemove, btnUpdate}),
         lvSelections});

    // The handlers are connected before the first path is selected, so that a signal sent by that
    // selection reaches the edit fields.
    ConnectControls();
    // The working directory is the fallback: Initialise moves on to the remembered folder when
    // there is one.
    PTShellTree1->SelectPath(GetCurrentDir());
    Initialise({});
}

QWidgetList TFrmFileSelections::CreateViewButtons() {
    using enum TShellList::TViewStyle;
    const std::tuple<TShellList::TViewStyle, QString, QStyle::StandardPixmap> views[] = {
        {Icon, "Icon View", QStyle::SP_FileDialogContentsView},
        {SmallIcon, "Small Icon View", QStyle::SP_FileDialogInfoView},
        {Report, "Report View", QStyle::SP_FileDialogDetailedView},
        {List, "List View", QStyle::SP_FileDialogListView}};

    // A group is exclusive by default, so one view is checked at a time. The tool buttons and the
    // context menu share these actions and therefore show the same state.
    auto* group = new QActionGroup(this);
    QWidgetList buttons;
    for (const auto& [view, caption, icon] : views) {
        QAction* action = group->addAction(style()->standardIcon(icon), caption);
        // "Small Icon View" gives the object name "actSmallIconView".
        action->setObjectName("act" + QString(caption).remove(' '));
        action->setCheckable(true);
        // Checking an action from code does not send `triggered`, so this marks the button without
        // setting the view. The mark has to agree with the view in which the list starts.
        action->setChecked(view == List);
        connect(action, &QAction::triggered, this, [this, view] { PTShellList1->SetViewStyle(view); });
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        buttons << button;
    }

    auto* popup = new QMenu(this);
    popup->addMenu("View")->addActions(group->actions());
    // Without this policy the widget would not send customContextMenuRequested.
    PTShellList1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PTShellList1, &QWidget::customContextMenuRequested, popup, [popup] { popup->popup(QCursor::pos()); });
    return buttons;
}

void TFrmFileSelections::SetUpSelectionList() {
    lvSelections->setHeaderLabels({"Type", "Recurse", "File/Folder", "Destination"});
    lvSelections->setRootIsDecorated(false);
    lvSelections->setUniformRowHeights(true);
    lvSelections->setTextElideMode(Qt::ElideMiddle);
    lvSelections->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list is still empty here, so these two columns take their widths from their headers.
    lvSelections->resizeColumnToContents(TypeColumn);
    lvSelections->resizeColumnToContents(RecurseColumn);
    lvSelections->header()->setSectionResizeMode(SelectionColumn, QHeaderView::Stretch);
    // An item view receives its drag events at the viewport, so both the permission and the event
    // filter belong there.
    lvSelections->viewport()->setAcceptDrops(true);
    lvSelections->viewport()->installEventFilter(this);
}

void TFrmFileSelections::ConnectControls() {
    // FReceiver is declared last in the class and so is destroyed first, which cuts these
    // connections before the members that the handlers use are gone.
    connect(PTShellTree1, &TShellTree::FolderChosen, &FReceiver,
            [this](const QString& path) { FillEditsFromFolder(path); });
    connect(PTShellList1, &TShellList::EntriesChosen, &FReceiver, [this] { FillEditsFromFileList(); });
    // A click on a row that is already selected changes no selection, yet it must bring the row
    // back into the edit fields after the user has browsed elsewhere. Hence both signals are
    // needed.
    connect(lvSelections, &QTreeWidget::itemClicked, &FReceiver, [this] { FillEditsFromRow(); });
    connect(lvSelections, &QTreeWidget::itemSelectionChanged, &FReceiver, [this] { FillEditsFromRow(); });
    // The button states depend on which control has the focus, so a change of focus alone must
    // update them.
    connect(qApp, &QApplication::focusChanged, &FReceiver, [this] { UpdateActions(); });
    OnChange(RzCheckBoxShowHidden, [this] {
        PTShellList1->SetShowHidden(RzCheckBoxShowHidden->isChecked());
        PTShellTree1->SetShowHidden(RzCheckBoxShowHidden->isChecked());
    });
    Rule([this] { UpdateActions(); });
}

bool TFrmFileSelections::eventFilter(QObject*, QEvent* event) {
    // Drag enter and drag move events derive from QDropEvent, so the cast catches them along with
    // the drop itself. Other events give null and go on to the viewport.
    auto* drag = dynamic_cast<QDropEvent*>(event);
    if (!drag || !drag->mimeData()->hasFormat(TShellList::DragFormat))
        return false;
    // The action is fixed to a copy whatever keys are held, because Ctrl and Shift have their own
    // meaning in AddFromFileList.
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    // The format only identifies the source. The entries come from the file list's current
    // selection, not from the dropped data.
    if (event->type() == QEvent::Drop)
        AddFromFileList(drag->modifiers());
    return true;
}

void TFrmFileSelections::Initialise(const TFileSelectionList& list) {
    FSelections = list.Clone();
    ShowSelections();
    if (const QString lastPath = ReadLastPath(); !lastPath.isEmpty())
        PTShellTree1->SelectPath(lastPath);
}

bool TFrmFileSelections::Validate() {
    WriteLastPath(PTShellTree1->SelectedPath());
    return true;
}

void TFrmFileSelections::ShowSelections() {
    Load([this] {
        lvSelections->clear();
        // Clearing the widget deletes its items, so the map must drop its pointers to them at the
        // same time.
        FRows.clear();
        for (const TFileSelection& selection : FSelections)
            AddRow(selection);
    });
    // Selecting the first row also fills the edit fields through FillEditsFromRow. For an empty
    // list the item is null and no row becomes current.
    lvSelections->setCurrentItem(lvSelections->topLevelItem(0));
}

// Returns null, and adds nothing, for an empty text or for a text and destination that already
// have a row. It leaves FSelections alone: AddSelections uses the result to decide what to store,
// while ShowSelections shows what is stored already.
QTreeWidgetItem* TFrmFileSelections::AddRow(const TFileSelection& selection) {
    const TKey key{selection.GetSelection(), selection.FDestination};
    if (key.first.isEmpty() || FRows.contains(key))
        return nullptr;
    const QString recurse = !selection.FIsFolder ? "" : selection.FRecurse ? "Yes" : "No";
    auto* row = new QTreeWidgetItem({QString(), recurse, key.first, key.second});
    row->setIcon(TypeColumn, EntryIcon(selection.FIsFolder));
    // The tree takes ownership of the row; FRows only points to it.
    lvSelections->addTopLevelItem(row);
    return FRows[key] = row;
}

// Null when nothing is selected, and the first of several selected rows otherwise.
QTreeWidgetItem* TFrmFileSelections::SelectedRow() const {
    return lvSelections->selectedItems().value(0);
}

// Works because AddRow puts the two key parts unchanged into these columns. Shortening or
// decorating the texts there would break each lookup in FSelections and FRows.
TFrmFileSelections::TKey TFrmFileSelections::KeyOf(const QTreeWidgetItem& row) {
    return {row.text(SelectionColumn), row.text(DestinationColumn)};
}

TFileSelection TFrmFileSelections::EditedSelection() const {
    TFileSelection selection;
    selection.FPath = edtCurrDir->text();
    selection.FRegExprPattern = edtFileSpec->text();
    // No control shows whether the selection is a folder; FillEdits keeps that in the enabled
    // state of the file spec.
    selection.FIsFolder = edtFileSpec->isEnabled();
    selection.FRecurse = chkRecurse->isChecked();
    selection.FIsRegExpr = chkRegExpr->isChecked();
    selection.FDestination = edtDestination->text();
    return selection;
}

void TFrmFileSelections::FillEdits(const TFileSelection& selection) {
    // Stored before the fields change, so that a comparison made while they are being filled
    // already uses the new values.
    FFilled = selection;
    edtCurrDir->setText(selection.FPath);
    edtFileSpec->setText(selection.GetRegExprPattern());
    edtDestination->setText(selection.FDestination);
    chkRecurse->setChecked(selection.FRecurse);
    chkRegExpr->setChecked(selection.FIsRegExpr);
    for (QWidget* control : QWidgetList{edtFileSpec, chkRecurse, chkRegExpr})
        control->setEnabled(selection.FIsFolder);
    // A field that is set to the value it already has sends no change signal, so the buttons are
    // updated explicitly.
    UpdateActions();
}

void TFrmFileSelections::FillEditsFromFolder(const QString& folder) {
    TFileSelection selection;
    selection.FPath = folder;
    selection.FIsFolder = true;
    // The user's choice for recursion survives a walk through the folders; the other properties
    // start from their defaults.
    selection.FRecurse = chkRecurse->isChecked();
    FillEdits(selection);
}

// With several entries selected the fields show the first, but adding from the file list takes
// them all.
void TFrmFileSelections::FillEditsFromFileList() {
    if (const TFileEntries entries = PTShellList1->SelectedEntries(); !entries.empty())
        FillEdits(SelectionOf(entries.front()));
}

void TFrmFileSelections::FillEditsFromRow() {
    if (const QTreeWidgetItem* row = SelectedRow()) {
        const auto [text, destination] = KeyOf(*row);
        if (const TFileSelection* selection = FSelections.FindSelection(text, destination))
            FillEdits(*selection);
    }
}

// An empty destination becomes "\" in the field itself, so callers must check before they read the
// fields with EditedSelection.
bool TFrmFileSelections::CheckDestination() {
    if (edtDestination->text().isEmpty())
        edtDestination->setText("\\");
    const QString fault = FaultOfDestination(edtDestination->text());
    if (!fault.isEmpty())
        UserDialogs().MessageDlg("Unable to add/modify selection: \n\n" + fault, TMessageKind::Error);
    return fault.isEmpty();
}

void TFrmFileSelections::UpdateActions() {
    const TFileSelection edited = EditedSelection();
    const QList<QTreeWidgetItem*> rows = lvSelections->selectedItems();
    const bool isInFileList = PTShellList1->isAncestorOf(focusWidget());
    const bool hasPath = !edited.FPath.isEmpty();
    // Compares the text only, so a row still counts as shown while its destination is being
    // edited.
    const bool showsRow = !rows.isEmpty() && KeyOf(*rows.front()).first == edited.GetSelection();
    const bool textsChanged =
        edited.GetSelection() != FFilled.GetSelection() || edited.FDestination != FFilled.FDestination;
    const bool checksChanged = edited.FRecurse != FFilled.FRecurse || edited.FIsRegExpr != FFilled.FIsRegExpr;

    // The key test keeps out a text and destination that already have a row.
    btnAdd->setEnabled(hasPath && focusWidget() != lvSelections &&
                       !FRows.contains({edited.GetSelection(), edited.FDestination}));
    btnRemove->setEnabled(!isInFileList && showsRow);
    // UpdateSelected dereferences the selected row and so depends on there being exactly one.
    // Changed check marks count only while the fields show that row: after browsing from a
    // selected row to another folder, ticking Recurse describes the folder and must not enable an
    // update of the row.
    btnUpdate->setEnabled(!isInFileList && rows.size() == 1 && hasPath &&
                          (textsChanged || (showsRow && checksChanged)));
    btnSave->setEnabled(FSelections.GetSelectionCount() > 0);
}

// The focus decides the source: the entries selected in the file list, or else the edit fields.
// This works because the buttons do not take the focus when clicked.
void TFrmFileSelections::AddSelected() {
    if (PTShellList1->isAncestorOf(focusWidget()))
        AddFromFileList(QGuiApplication::keyboardModifiers());
    else if (CheckDestination())
        AddSelections({EditedSelection()});
}

void TFrmFileSelections::AddFromFileList(Qt::KeyboardModifiers modifiers) {
    Attempt("Unable to add/modify selection: \n\n", [&] {
        std::vector<TFileSelection> selections;
        // Take a folder that holds x.txt and sub/y.txt. Plainly added, it becomes one folder
        // selection. With Ctrl it becomes a selection for each of the two files, and with Ctrl and
        // Shift one for x.txt alone.
        for (const TFileEntry& entry : PTShellList1->SelectedEntries()) {
            if (entry.IsDirectory && modifiers.testFlag(Qt::ControlModifier))
                CollectFiles(selections, entry.Path, !modifiers.testFlag(Qt::ShiftModifier));
            else
                selections.push_back(SelectionOf(entry));
        }
        // Added only after everything is collected, so an error during a walk leaves the list as
        // it was.
        AddSelections(selections);
    });
}

void TFrmFileSelections::AddSelections(const std::vector<TFileSelection>& selections) {
    QTreeWidgetItem* last = nullptr;
    Load([&] {
        for (const TFileSelection& selection : selections) {
            if (QTreeWidgetItem* row = AddRow(selection)) {
                FSelections.AddSelection() = selection;
                last = row;
            }
        }
    });
    // Only the last new row is selected. When nothing was new, the selection stays as it is.
    if (last)
        lvSelections->setCurrentItem(last, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFrmFileSelections::RemoveSelected() {
    for (const QTreeWidgetItem* row : lvSelections->selectedItems()) {
        // A loaded list may hold a selection several times, for which there is one row.
        const auto [text, destination] = KeyOf(*row);
        while (FSelections.DoesSelectionExist(text, destination))
            FSelections.DeleteSelection(text, destination);
    }
    // Rebuilt after the loop, since this deletes the rows that the loop goes through.
    ShowSelections();
}

void TFrmFileSelections::UpdateSelected() {
    if (!CheckDestination())
        return;
    const TFileSelection edited = EditedSelection();
    // The old key is read before ShowSelections deletes the row that holds it.
    const auto [text, destination] = KeyOf(*SelectedRow());
    *FSelections.FindSelection(text, destination) = edited;
    ShowSelections();
    // The row is new, so it is found by the edited key. If the edit made the selection equal to
    // another one, both share a single row, and that row is found.
    lvSelections->setCurrentItem(FRows.value({edited.GetSelection(), edited.FDestination}), 0,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFrmFileSelections::LoadFromFile() {
    const auto file = UserDialogs().Browse({TBrowseRequest::TKind::OpenFile, "Load Selection from File", TextFiles});
    if (!file)
        return;
    Attempt("Error loading selections: ", [&] {
        // The file is read before Initialise runs, so an error in reading keeps the present list.
        // A successful load replaces the list and does not add to it.
        Initialise(TFileSelectionList::LoadFromFile(*file));
        UserDialogs().MessageDlg("Selections Loaded.", TMessageKind::Information);
    });
}

void TFrmFileSelections::SaveToFile() {
    const auto file =
        UserDialogs().Browse({TBrowseRequest::TKind::SaveFile, "Save Selection to File", TextFiles, {}, "*.txt"});
    if (!file)
        return;
    Attempt("Error saving selections: ", [&] {
        FSelections.SaveSelectionsToFile(*file);
        UserDialogs().MessageDlg("Selections Saved.", TMessageKind::Information);
    });
}

bool EditFileSelections(TFileSelectionList& list) {
    TFrmFileSelections form;
    // The constructor has already initialised the form with an empty list; this puts the caller's
    // in its place.
    form.Initialise(list);
    if (!form.ShowModal())
        return false;
    list = form.GetFileSelections();
    return true;
}

} // namespace Ox
