#pragma once

#include "ChildProcess.h"

namespace Ox {

/// A file handed to the desktop with a verb. "open" starts an executable file itself and gives any other to xdg-open;
/// "print" gives it to lp. What was started runs on after this object is gone.
class TShellExecution {
public:
    /// Throws EOSError when the verb has no handler, or that cannot be started.
    TShellExecution(const QString& verb, const QString& file, const QString& parameters, const QString& folder);
    ~TShellExecution() { FProcess->Detach(); }

    /// Says whether the program ended before `shouldStop` said so. Throws EOSError when xdg-open or lp reports that
    /// it could not do its job; the exit code of an executable file is its own affair.
    bool Wait(const std::function<bool()>& shouldStop);

private:
    /// Empty when the file itself was started.
    QString FHandler;
    std::unique_ptr<TChildProcess> FProcess;
};

} // namespace Ox
