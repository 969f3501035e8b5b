/*
 * Ties the palette, the step tree, the tables, the inspector and the log to one project. Changes
 * to it end in ProjectChanged, which compares the formatted project with FSavedText to see whether
 * there is something to save, and in UpdateCommands, which asks the rule of each command again. A
 * run works on a copy and is polled by FNewsTimer through ShowNews until it has an outcome; the
 * window counts as running for as long as FRun is set. The panes show objects that FProject owns,
 * so they must let go of these before they are destroyed.
 */
#include "DesignerWindow.h"

#include "ActionPalette.h"
#include "CellDelegate.h"
#include "DesktopDialogs.h"
#include "Host/ProjectFile.h"
#include "Inspector.h"
#include "LogView.h"
#include "OptionsDialog.h"
#include "Platform/System/Paths.h"
#include "StepDialog.h"
#include "StepTree.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

namespace Ox {
namespace {

using namespace std::chrono_literals;

const QString ProgramName = "Corbello Designer";
const QString ProjectFiles = "Projects (*.yaml)|*.yaml;*.yml|" + AllFiles;

// The sizes are those at the start; later room goes to the pane with the index growingPane. That
// index counts panes already added, so the loop has to come first.
QSplitter* Split(Qt::Orientation orientation, const QWidgetList& panes, const QList<int>& sizes, int growingPane) {
    auto* splitter = new QSplitter(orientation);
    for (QWidget* pane : panes)
        splitter->addWidget(pane);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(growingPane, 1);
    splitter->setSizes(sizes);
    return splitter;
}

/// A cell's editor hands over what was typed only when it loses the focus, which a shortcut does not take.
void CommitCellEditor(const QWidget& window) {
    // The editor is a descendant of its table, so the walk up from the focus finds the table, and
    // focusing that takes the focus from the editor. Without a table above the focus nothing
    // happens.
    for (QWidget* each = window.focusWidget(); each; each = each->parentWidget())
        if (qobject_cast<QAbstractItemView*>(each))
            return each->setFocus();
}

} // namespace

// A menu entry as data, which AddMenu turns into a QAction.
struct TDesignerWindow::TCommand {
    QString Name;
    QString Caption;
    QKeySequence Shortcut;
    /// A command with an icon is also on the tool bar.
    std::optional<QStyle::StandardPixmap> Icon;
    // May throw, since AddMenu runs it inside ShowingErrors.
    std::function<void()> Execute;
    // Asked at every UpdateCommands, in whatever state the window is then.
    std::function<bool()> IsEnabled = [] { return true; };
};

// The drop-down's function looks up FProject at each call, and so follows a change of project.
TDesignerWindow::TDesignerWindow()
    : FVariableDropDown([this] { return FProject->Variables.Names(false); }), FPalette(new TActionPalette),
      FTabs(new QTabWidget), FSteps(new TStepTree), FInspector(new TInspector), FLog(new TLogView), FStatus(new QLabel),
      FProgress(new QProgressBar) {
    // The panes come before the connections below: adding the first tab changes the current one,
    // and UpdateCommands cannot do without a project, which is null until SetProject.
    CreatePanes();
    CreateMenus();
    resize(QSize(1280, 800).boundedTo(screen()->availableSize()));

    connect(FPalette, &TActionPalette::ActionChosen, this, &TDesignerWindow::AddStep);
    connect(FSteps, &QTreeWidget::itemActivated, this, &TDesignerWindow::EditStep);
    connect(FSteps, &TStepTree::StepsChanged, this, &TDesignerWindow::ProjectChanged);
    connect(FSteps, &QTreeWidget::currentItemChanged, this, [this] {
        FInspector->ShowStep(FSteps->SelectedStep());
        UpdateCommands();
    });
    connect(FTabs, &QTabWidget::currentChanged, this, &TDesignerWindow::UpdateCommands);
    connect(FInspector, &TInspector::StepChanged, this, &TDesignerWindow::ProjectChanged);
    connect(FLog, &TLogView::StepChosen, this, [this](const QString& number) {
        FTabs->setCurrentWidget(FSteps);
        FSteps->SelectStep(number);
    });
    connect(&FNewsTimer, &QTimer::timeout, this, &TDesignerWindow::ShowNews);

    SetProject(std::make_unique<TProject>());
    FSteps->setFocus();
}

TDesignerWindow::~TDesignerWindow() {
    // The panes go first, and in silence, because they show what the members own.
    for (QObject* sender : QObjectList{FSteps, FTabs, FInspector})
        sender->disconnect(this);
    // Left to the base class, they would be deleted only after FProject and FTables are gone.
    delete centralWidget();
}

void TDesignerWindow::CreatePanes() {
    FTabs->setDocumentMode(true);
    FTabs->addTab(FSteps, "Steps");
    AddTable(NewVariablesTable(), "Variables", "Refer to a variable as $(Name). F4 in any field lists them.");
    AddTable(NewFileSetsTable(), "File Sets", "Separate patterns with \";\". \"**\" stands for any number of folders.");
    AddTable(NewPropertySetsTable(), "Property Sets", "The template says which values a set has.");

    QSplitter* middle = Split(Qt::Vertical, {FTabs, FLog}, {440, 280}, 0);
    QSplitter* all = Split(Qt::Horizontal, {FPalette, middle, FInspector}, {250, 640, 390}, 1);
    all->setContentsMargins(6, 4, 6, 0);
    setCentralWidget(all);

    FStatus->setObjectName("lblStatus");
    FStatus->setTextFormat(Qt::PlainText);
    // Lets a long text be cut off, where it would otherwise force the window to be wider.
    FStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FProgress->setFixedSize(220, fontMetrics().height());
    statusBar()->addWidget(FStatus, 1);
    statusBar()->addPermanentWidget(FProgress);
    FProgress->hide();
}

void TDesignerWindow::AddTable(std::unique_ptr<TProjectTable> table, const QString& title, const QString& note) {
    QWidget* editor = NewTableEditor(*table, note);
    // "Property Sets" gets the object name "PropertySets".
    editor->setObjectName(QString(title).remove(' '));
    FTabs->addTab(editor, title);
    connect(table.get(), &TProjectTable::ProjectChanged, this, [this] {
        FInspector->ShowStep(FSteps->SelectedStep());
        ProjectChanged();
    });
    // Only the ownership moves. The table stays at its address, which the editor and the
    // connection refer to.
    FTables.push_back(std::move(table));
}

void TDesignerWindow::AddMenu(const QString& title, QToolBar& toolBar, const std::vector<TCommand>& commands) {
    QMenu* menu = menuBar()->addMenu(title);
    for (const TCommand& command : commands) {
        // The function is copied, because the list of commands is gone once the menus are built.
        // Committing the cell first lets a command such as Save see what was just typed.
        QAction* action = menu->addAction(command.Caption, command.Shortcut, this, [this, execute = command.Execute] {
            CommitCellEditor(*this);
            ShowingErrors(execute);
        });
        action->setObjectName("act" + command.Name);
        // Kept for UpdateCommands, which has no other way to know a command's rule.
        FEnableRules.emplace_back(action, command.IsEnabled);
        if (command.Icon) {
            action->setIcon(style()->standardIcon(*command.Icon));
            toolBar.addAction(action);
        }
    }
}

void TDesignerWindow::CreateMenus() {
    QToolBar* toolBar = addToolBar("Commands");
    toolBar->setMovable(false);
    toolBar->setIconSize({16, 16});
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->toggleViewAction()->setVisible(false);

    const auto isIdle = [this] { return !IsRunning(); };
    AddMenu("&File", *toolBar, FileCommands());
    toolBar->addSeparator();
    AddMenu("&Step", *toolBar, StepCommands());
    toolBar->addSeparator();
    // Stop uses FRun unchecked, and relies on being enabled only during a run.
    AddMenu("&Run", *toolBar,
            {{"Run", "&Run", Qt::Key_F9, QStyle::SP_MediaPlay, [this] { StartRun(); }, isIdle},
             {"Stop", "&Stop", Qt::SHIFT | Qt::Key_F9, QStyle::SP_MediaStop, [this] { FRun->Stop(); },
              std::not_fn(isIdle)}});
    // A run reads the options on its own thread.
    AddMenu("&Tools", *toolBar, {{"Options", "&Options...", {}, {}, [] { TOptionsDialog().ShowModal(); }, isIdle}});

    // The second menu is "Step", by the order of the AddMenu calls above. Its actions also become
    // the context menu of the tree.
    const QMenu* stepMenu = menuBar()->actions()[1]->menu();
    FSteps->addActions(stepMenu->actions());
    FSteps->setContextMenuPolicy(Qt::ActionsContextMenu);
}

std::vector<TDesignerWindow::TCommand> TDesignerWindow::FileCommands() {
    const auto startAnew = [this] {
        if (ConfirmClosing())
            SetProject(std::make_unique<TProject>());
    };
    // The first save moves the current folder, from under a run's relative paths.
    const auto isIdle = [this] { return !IsRunning(); };
    const auto canSave = [this] { return !IsRunning() || !FProject->FileName().isEmpty(); };
    return {{"New", "&New", QKeySequence::New, QStyle::SP_FileIcon, startAnew},
            {"Open", "&Open...", QKeySequence::Open, QStyle::SP_DialogOpenButton, [this] { AskToOpen(); }},
            {"Save", "&Save", QKeySequence::Save, QStyle::SP_DialogSaveButton, [this] { Save(false); }, canSave},
            {"SaveAs", "Save &As...", Qt::CTRL | Qt::SHIFT | Qt::Key_S, {}, [this] { Save(true); }, isIdle},
            {"Quit", "&Quit", Qt::CTRL | Qt::Key_Q, {}, [this] { close(); }}};
}

std::vector<TDesignerWindow::TCommand> TDesignerWindow::StepCommands() {
    using enum TStepTree::TMove;
    // The commands that use this rule may count on a selected step, and do not check for it again.
    const auto hasStep = [this] { return FTabs->currentWidget() == FSteps && FSteps->SelectedStep(); };
    // This helper refers to local variables, as it is called only below. The functions it returns
    // live on, and therefore copy the move and hasStep.
    const auto moving = [&](const QString& name, const QString& caption, Qt::Key key, QStyle::StandardPixmap icon,
                            TStepTree::TMove move) {
        return TCommand{name,
                        caption,
                        Qt::ALT | key,
                        icon,
                        [this, move] { FSteps->MoveSelected(move); },
                        [this, move, hasStep] { return hasStep() && FSteps->CanMoveSelected(move); }};
    };
    return {
        {"Find", "&Find Action to Add", QKeySequence::Find, {}, [this] { FPalette->StartSearch(); }},
        {"Add", "&Add Selected Action", Qt::Key_Insert, {}, [this] { FPalette->ChooseSelected(); }},
        {"Edit", "&Edit...", Qt::CTRL | Qt::Key_E, QStyle::SP_FileDialogDetailedView, [this] { EditStep(); }, hasStep},
        {"Remove", "&Remove", QKeySequence::Delete, QStyle::SP_TrashIcon, [this] { RemoveStep(); }, hasStep},
        moving("MoveUp", "Move &Up", Qt::Key_Up, QStyle::SP_ArrowUp, Up),
        moving("MoveDown", "Move &Down", Qt::Key_Down, QStyle::SP_ArrowDown, Down),
        moving("Outdent", "&Outdent", Qt::Key_Left, QStyle::SP_ArrowLeft, Out),
        moving("Indent", "&Indent", Qt::Key_Right, QStyle::SP_ArrowRight, In)};
}

void TDesignerWindow::OpenProject(const QString& fileName) {
    // The file is loaded before SetProject begins, so a failure there leaves everything as it was.
    ShowingErrors([&] { SetProject(LoadProject(fileName)); });
}

void TDesignerWindow::SetProject(std::unique_ptr<TProject> project) {
    // So that pages and browsers take relative paths as a run does.
    SetCurrentDir(project->Folder());
    // Taken from the new project before the swap. If formatting throws, the old project and its
    // saved text are still in place.
    FSavedText = FormatProject(*project);
    // The old project lives until nothing shows it any more.
    std::swap(FProject, project);
    FInspector->ShowStep(nullptr);
    FSteps->ShowProject(*FProject);
    for (const auto& table : FTables)
        table->ShowProject(*FProject);
    FLog->Clear();
    FStatus->clear();
    UpdateCommands();
    setWindowModified(false);
}

QString TDesignerWindow::ProjectName() const {
    return FProject->FileName().isEmpty() ? "Untitled" : Printable(ExtractFileName(FProject->FileName()));
}

// To be called after every change to the project. Because whole texts are compared, a value
// changed from 1 to 2 and back to 1 leaves nothing to save.
void TDesignerWindow::ProjectChanged() {
    FSteps->viewport()->update();
    UpdateCommands();
    setWindowModified(FormatProject(*FProject) != FSavedText);
}

void TDesignerWindow::UpdateCommands() {
    // Qt shows "[*]" as an asterisk while the window is marked as modified, and otherwise as
    // nothing.
    setWindowTitle(ProjectName() + "[*]" + (IsRunning() ? " (running)" : "") + " - " + ProgramName);
    for (const auto& [action, isEnabled] : FEnableRules)
        action->setEnabled(isEnabled());
}

bool TDesignerWindow::ConfirmClosing() {
    if (IsRunning()) {
        if (!UserDialogs().MessageDlg("The project is running. Stop it?", TMessageKind::Confirmation))
            return false;
        // It may have ended while the question was open.
        if (IsRunning())
            EndRun("Stopped");
    }
    // Changes are asked about only after the run has been dealt with, and not at all if there are
    // none.
    if (FormatProject(*FProject) == FSavedText)
        return true;
    const TAnswer answer = UserDialogs().AskYesNoCancel(ProgramName, "Save the changes to " + ProjectName() + '?');
    // Yes counts only if the save succeeds. When it fails, or its file dialog is cancelled, the
    // project stays open.
    return answer == TAnswer::No || (answer == TAnswer::Yes && Save(false));
}

void TDesignerWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    // What is still in a cell's editor has to reach the project before ConfirmClosing looks for
    // changes.
    CommitCellEditor(*this);
    event->setAccepted(ConfirmClosing());
}

void TDesignerWindow::AskToOpen() {
    if (!ConfirmClosing())
        return;
    if (const auto fileName = UserDialogs().Browse({TBrowseRequest::TKind::OpenFile, "Open Project", ProjectFiles}))
        OpenProject(*fileName);
}

bool TDesignerWindow::Save(bool askForName) {
    // Has a value even for a project without a file, so it is empty only when the user cancels the
    // dialog below.
    std::optional<QString> fileName = FProject->FileName();
    if (askForName || fileName->isEmpty())
        fileName =
            UserDialogs().Browse({TBrowseRequest::TKind::SaveFile, "Save Project", ProjectFiles, *fileName, "yaml"});
    // The order matters: if SaveProject throws, FSavedText keeps the old text and the project
    // still counts as changed. ProjectChanged needs the new FSavedText to clear the mark.
    return fileName && ShowingErrors([&] {
               SaveProject(*FProject, *fileName);
               FSavedText = FormatProject(*FProject);
               ProjectChanged();
               SetCurrentDir(FProject->Folder());
           });
}

void TDesignerWindow::AddStep(const TActionClass& actionClass) {
    // Belongs to this method until InsertStep takes it, so a cancelled dialog simply drops it.
    std::unique_ptr<TOxAction> step = FProject->CreateAction(actionClass);
    if (!TStepDialog(*step).ShowModal())
        return;
    FTabs->setCurrentWidget(FSteps);
    FSteps->InsertStep(std::move(step));
    FSteps->setFocus();
}

// Needs a selected step, since its pointer is used unchecked.
void TDesignerWindow::EditStep() {
    TOxAction* step = FSteps->SelectedStep();
    TStepDialog(*step).ShowModal();
    // The dialog changed the step without the inspector's knowledge, so it is shown anew. Calling
    // ProjectChanged needs no look at the dialog's answer, because it compares texts.
    FInspector->ShowStep(step);
    ProjectChanged();
}

void TDesignerWindow::RemoveStep() {
    // Refers to the step that RemoveSelected takes away, so it must not be used after that call.
    const TOxAction& step = *FSteps->SelectedStep();
    const QString question =
        QString("Remove \"%1\"%2?")
            .arg(OnOneLine(step.GetStepDescription()), step.GetChildren().empty() ? "" : " and the steps in it");
    if (!UserDialogs().MessageDlg(question, TMessageKind::Confirmation))
        return;
    // The inspector lets go of the step before it is removed, and then shows whichever step is
    // selected next.
    FInspector->ShowStep(nullptr);
    FSteps->RemoveSelected();
    FInspector->ShowStep(FSteps->SelectedStep());
}

void TDesignerWindow::StartRun() {
    FLog->Clear();
    FRunTime.start();
    // IsRunning is true from here on, so UpdateCommands below disables Run and enables Stop.
    FRun = std::make_unique<TBackgroundRun>(*FProject);
    FNewsTimer.start(40ms);
    FProgress->show();
    UpdateCommands();
}

// Runs at every tick of the timer, and needs FRun, which EndRun therefore clears only after
// stopping the timer.
void TDesignerWindow::ShowNews() {
    TBackgroundRun::TNews news = FRun->TakeNews();
    FLog->Append(std::move(news.Events));
    FStatus->setText(OnOneLine(news.ProgressText));
    // With a maximum of 0 the bar only shows that something is going on. So -1 gives a busy bar,
    // and 40 gives 40 of 100.
    FProgress->setMaximum(news.Percent < 0 ? 0 : 100);
    FProgress->setValue(std::max(news.Percent, 0));
    if (!news.Outcome)
        return;
    // 2345 ms become "2.3 s".
    const QString time = QString::number(double(FRunTime.elapsed()) / 1000, 'f', 1) + " s";
    // In the order of TOutcome, whose value is the index.
    const QString statuses[] = {"Succeeded in " + time, "Failed after " + time, "Stopped after " + time,
                                "Nothing ran, because of the errors in the log. Double-click one to go to its step."};
    // The last events came with the outcome and are already in the log, so the run can go.
    EndRun(statuses[int(*news.Outcome)]);
}

// Destroying the run stops it and waits for its thread, so this can block when ConfirmClosing
// calls it in the middle of a run. Events not fetched by then are lost. UpdateCommands comes last,
// when IsRunning is already false.
void TDesignerWindow::EndRun(const QString& status) {
    FNewsTimer.stop();
    FRun.reset();
    FProgress->hide();
    FStatus->setText(status);
    UpdateCommands();
}

} // namespace Ox
