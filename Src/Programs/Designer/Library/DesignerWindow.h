#pragma once

#include "BackgroundRun.h"
#include "ProjectTables.h"
#include "VariableDropDown.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

class QLabel;
class QProgressBar;
class QTabWidget;

namespace Ox {

class TActionPalette;
class TInspector;
class TLogView;
class TStepTree;

/// The designer's main window, which holds one project. Its commands are QActions named "act<Command>".
class TDesignerWindow : public QMainWindow {
public:
    TDesignerWindow();
    ~TDesignerWindow() override;

    /// Replaces the project without asking. One that does not load is reported, and changes nothing.
    void OpenProject(const QString& fileName);
    const TProject& Project() const { return *FProject; }
    bool IsRunning() const { return FRun != nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct TCommand;

    // Building the window.
    void CreatePanes();
    void AddTable(std::unique_ptr<TProjectTable> table, const QString& title, const QString& note);
    void AddMenu(const QString& title, QToolBar& toolBar, const std::vector<TCommand>& commands);
    void CreateMenus();
    std::vector<TCommand> FileCommands();
    std::vector<TCommand> StepCommands();

    // The project and its file.
    void SetProject(std::unique_ptr<TProject> project);
    QString ProjectName() const;
    void ProjectChanged();
    void UpdateCommands();
    /// Whether the project may go, which the user is asked when it is running or not saved.
    bool ConfirmClosing();
    void AskToOpen();
    bool Save(bool askForName);

    // Steps.
    void AddStep(const TActionClass& actionClass);
    void EditStep();
    void RemoveStep();

    // Running.
    void StartRun();
    void ShowNews();
    void EndRun(const QString& status);

    std::unique_ptr<TProject> FProject;
    /// The project as it was loaded or saved. It has changes when it now formats to something else.
    QByteArray FSavedText;
    std::vector<std::unique_ptr<TProjectTable>> FTables;
    std::vector<std::pair<QAction*, std::function<bool()>>> FEnableRules;
    TVariableDropDown FVariableDropDown;

    std::unique_ptr<TBackgroundRun> FRun;
    QTimer FNewsTimer;
    QElapsedTimer FRunTime;

    TActionPalette* FPalette;
    QTabWidget* FTabs;
    TStepTree* FSteps;
    TInspector* FInspector;
    TLogView* FLog;
    QLabel* FStatus;
    QProgressBar* FProgress;
};

} // namespace Ox
