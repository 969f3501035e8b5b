#pragma once

#include "Project.h"
#include "RunLog.h"
#include "ScriptEngine.h"

#include <mutex>

namespace Ox {

enum class TRunResult { Succeeded, Failed, Stopped };

/// Whether the run is under the CI server, which reads service lines in the log.
bool IsUnderTremmix();

/// Runs a project once: its steps in order, up to the first failure.
class TProjectRunner {
public:
    TProjectRunner(TProject& project, IMessageLog& log);
    ~TProjectRunner();

    /// Makes the project's folder the current one.
    TRunResult Run();
    /// From any thread, at any time.
    void Stop();

    // For the steps.

    TRunLog& Log() { return FLog; }
    const std::atomic<bool>& StopFlag() const { return FStopped; }
    TScriptEngine& Scripts();
    /// The current folder when the runner was made, before a run moved to the project's folder.
    const QString& StartFolder() const { return FStartFolder; }

private:
    bool RunChildren(const TOxAction& parent);
    bool RunStep(TOxAction& step);
    bool ExecuteWithChildren(TOxAction& step);
    bool ExecuteLocked(TOxAction& step);
    /// The one place where an exception becomes an error line and a failure.
    bool Guarded(const std::function<bool()>& work);

    TProject& FProject;
    TRunLog FLog;
    std::atomic<bool> FStopped = false;
    /// Guards what `Stop` reaches.
    std::mutex FMutex;
    std::vector<TOxAction*> FActiveSteps;
    std::unique_ptr<TScriptEngine> FScripts;
    QString FStartFolder;
};

} // namespace Ox
