/*
 * Walks a project's tree of steps depth first on the calling thread and logs through a TRunLog.
 * Run goes down by RunChildren, RunStep, ExecuteWithChildren and ExecuteLocked, and the first step
 * that fails ends the walk at each level above it. Stop may come from another thread, so FMutex
 * guards the list of active steps and the script engine that both sides use.
 */
#include "Runner.h"

#include "Platform/System/FileLock.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"

#include <QUrl>

namespace Ox {

using namespace std::chrono_literals;

bool IsUnderTremmix() {
    return qgetenv("TREMMIX_CI") == "1";
}

TProjectRunner::TProjectRunner(TProject& project, IMessageLog& log)
    : FProject(project), FLog(log), FStartFolder(GetCurrentDir()) {
    FProject.FRunner = this;
}

TProjectRunner::~TProjectRunner() {
    FProject.FRunner = nullptr;
}

TRunResult TProjectRunner::Run() {
    const bool succeeded = Guarded([&] {
        SetCurrentDir(FProject.Folder());
        FProject.ForEachStep([](TOxAction& step) {
            step.Terminated = false;
            step.ResetBuildStatus();
        });
        return RunChildren(FProject.Root());
    });
    FProject.ForEachStep(&TOxAction::ProjectRunEnded);

    // The engine belongs to this thread. It ends outside the lock, so that a stop meanwhile need not wait for it.
    std::unique_ptr<TScriptEngine> scripts;
    {
        const std::scoped_lock lock(FMutex);
        scripts = std::move(FScripts);
    }
    scripts.reset();
    // A stop outweighs the outcome, even if the last step still succeeded.
    return FStopped ? TRunResult::Stopped : succeeded ? TRunResult::Succeeded : TRunResult::Failed;
}

void TProjectRunner::Stop() {
    const std::scoped_lock lock(FMutex);
    if (FStopped.exchange(true))
        return;
    if (FScripts)
        FScripts->Interrupt();
    // FMutex is held here, so RunStep cannot take a step off the list meanwhile. The step's
    // handlers must not call Scripts(), which locks the same mutex.
    for (TOxAction* step : FActiveSteps) {
        step->Terminated = step->GetCanTerminate();
        step->StopSignalled();
        step->TerminateAction();
    }
}

TScriptEngine& TProjectRunner::Scripts() {
    const std::scoped_lock lock(FMutex);
    if (!FScripts) {
        FScripts = TScriptEngine::Create(FProject.Variables);
        // A stop that came before the engine existed had nothing to interrupt, so the new engine
        // is interrupted at once.
        if (FStopped)
            FScripts->Interrupt();
    }
    return *FScripts;
}

bool TProjectRunner::RunChildren(const TOxAction& parent) {
    return !FStopped && std::ranges::all_of(parent.GetChildren(), [&](const auto& child) { return RunStep(*child); });
}

bool TProjectRunner::RunStep(TOxAction& step) {
    const QString description = step.GetStepDescription();
    {
        const std::scoped_lock lock(FMutex);
        // Checked under the lock that Stop takes: either Stop finds this step in the list, or the
        // step sees the flag and does not start.
        if (FStopped)
            return false;
        FActiveSteps.push_back(&step);
    }
    FLog.StepStarted(step, description);
    const bool succeeded = Guarded([&] { return ExecuteWithChildren(step); });
    if (!succeeded) {
        const QString line = step.StepInfo.Line > 0 ? QString(" (line %1)").arg(step.StepInfo.Line) : QString();
        FLog.Message("Step " + StepNumber(step) + line + (FStopped ? " was stopped" : " failed"), stError);
    }
    FLog.StepFinished(step, succeeded);

    const std::scoped_lock lock(FMutex);
    // Steps nest, so the last one in the list is this one; its children have already left.
    FActiveSteps.pop_back();
    return succeeded;
}

bool TProjectRunner::ExecuteWithChildren(TOxAction& step) {
    if (!ExecuteLocked(step))
        return false;
    FLog.CloseGroups(stInformation);
    // The step is asked again after each pass over its children. One that answers RunChildren
    // three times runs them three times and is asked a fourth time.
    for (auto state = TActionState::Executed; step.GetNextActionSource(state) == TOxNextAction::RunChildren;
         state = TActionState::ChildrenDone)
        if (!RunChildren(step))
            return false;
    return true;
}

bool TProjectRunner::ExecuteLocked(TOxAction& step) {
    // A step that reaches path after path deep in a tree reaches each from the folders that it shares with the last.
    const TLongPathScope longPaths;
    const QString name = step.GetObjectLockID();
    if (name.isEmpty())
        return step.Execute();

    const QString path = JoinPath(ForceSettingsFolder("locks"), QUrl::toPercentEncoding(name) + ".lock");
    std::unique_ptr<TFileLock> lock = TFileLock::TryAcquire(path, {.Private = true});
    if (!lock)
        step.SendMessage("Waiting for another run that is using " + name + "...");
    // Tries again every 50 ms until Sleep returns false; the lock is then still null and the step
    // fails without executing. A lock that was taken is held until Execute returns, not while the
    // children run.
    while (!lock && step.Sleep(50ms))
        lock = TFileLock::TryAcquire(path, {.Private = true});
    return lock && step.Execute();
}

bool TProjectRunner::Guarded(const std::function<bool()>& work) {
    try {
        const bool succeeded = work();
        FLog.CloseGroups(succeeded ? stInformation : stError);
        return succeeded;
    } catch (const std::exception& error) {
        // Closes the groups first, so that the error line stands outside them.
        FLog.CloseGroups(stError);
        FLog.Message(MessageOf(error), stError);
        return false;
    }
}

} // namespace Ox
