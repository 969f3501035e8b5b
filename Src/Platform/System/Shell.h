#pragma once

#include "ChildProcess.h"

namespace Ox {

/// A file handed to the desktop with a verb. "open" starts an executable file or a batch file itself and gives any
/// other to xdg-open; "print" gives it to lp. What was started runs on after this object is gone.
class TShellExecution {
public:
    /// Throws EOSError when the verb has no handler, or that cannot be started.
    TShellExecution(const QString& verb, const QString& file, const QString& parameters, const QString& folder);
    ~TShellExecution() { FProcess->Detach(); }

    /// Says whether the program ended before `shouldStop` said so. Throws EOSError when it failed: when it ended with
    /// an exit code other than 0 (128 + the signal that killed it), be it the file itself, xdg-open or lp.
    bool Wait(const std::function<bool()>& shouldStop);

private:
    /// Empty when the file itself was started.
    QString FHandler;
    /// The name of what was started, for the message of its failure.
    QString FStarted;
    std::unique_ptr<TChildProcess> FProcess;
};

} // namespace Ox
