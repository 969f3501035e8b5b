#pragma once

#include "Platform/System/Files.h"

namespace Ox {

/// What a tool prints. Lines are gathered, because a write for each would cost as much as copying a small file.
class TReport {
public:
    /// Sends the lines to a file from now on. Throws EOSError.
    void OpenLog(const QString& path, bool append, bool alsoToConsole);
    bool IsLog(const TFileInfo& file) const { return file.Identity == FLogIdentity; }

    void Line(const QString& text);
    /// Throws EOSError when the log cannot be written.
    void Flush();
    /// Gets the last lines out wherever that is still possible.
    void Fatal(const QString& message);

private:
    QString FPending;
    QString FLogPath;
    std::optional<TFileIdentity> FLogIdentity;
    bool FToConsole = true;
};

} // namespace Ox
