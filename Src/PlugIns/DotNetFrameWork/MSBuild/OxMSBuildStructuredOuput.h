#pragma once

#include "Tolvik.MSBuild.Locator.h"

namespace Ox {

class TOxAction;

/// Reads what msbuild.exe writes: the "|tag|text" lines of our logger assembly, or else the summary of its own log.
class TOxMSBuildStructuredOutputHelper {
public:
    explicit TOxMSBuildStructuredOutputHelper(const TOxAction& action) : FAction(action) {}

    /// The file name of the logger that this version can load; empty for `vUnknown`.
    static QString GetLoggerAssembly(TMSBuildVersion version);

    void Start() { FWarningCount = FErrorCount = 0; }
    /// Turns a line of the logger into a message, or the start or end of a group.
    void ProcessLine(const QString& line);
    /// Takes the counts from a line such as "3 Warning(s)".
    void CountSummary(const QString& line);

    qint64 WarningCount() const { return FWarningCount; }
    qint64 ErrorCount() const { return FErrorCount; }

private:
    void ProcessEvent(int tag, const QString& text);

    const TOxAction& FAction;
    qint64 FWarningCount = 0;
    qint64 FErrorCount = 0;
};

} // namespace Ox
