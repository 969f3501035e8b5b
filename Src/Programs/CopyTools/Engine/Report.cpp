/*
 * Gathers text in memory and hands it in batches to the console, the log file or both; until a log
 * is opened, it goes to the console.
 */
#include "Report.h"

#include "Platform/System/Console.h"
#include "Platform/System/Errors.h"
#include "Platform/System/FileAppend.h"
#include "Platform/System/FileIO.h"
#include "Platform/System/Strings.h"

namespace Ox {

void TReport::OpenLog(const QString& path, bool append, bool alsoToConsole) {
    if (!append || !FileExists(path))
        WriteFileBytes(path, {});
    // The file exists by now, so there is an identity for IsLog to compare.
    FLogIdentity = GetFileInfo(path).Identity;
    FLogPath = path;
    FToConsole = alsoToConsole;
}

void TReport::Line(const QString& text) {
    constexpr qsizetype mostPending = 16 * 1024;
    FPending += text + '\n';
    if (FPending.size() > mostPending)
        Flush();
}

void TReport::Flush() {
    // Emptied before writing, so lines that fail to be written are dropped and Fatal does not
    // repeat them.
    const QString text = std::exchange(FPending, {});
    if (FToConsole)
        WriteStdOut(text);
    if (!FLogPath.isEmpty() && !text.isEmpty())
        AppendFileBytes(FLogPath, Printable(text).toUtf8());
}

void TReport::Fatal(const QString& message) {
    FToConsole = true;
    try {
        Line("ERROR: " + message);
        Flush();
    } catch (const EOSError& error) {
        WriteStdErr("ERROR: " + MessageOf(error) + '\n');
    }
}

} // namespace Ox
