#include "Shell.h"

#include "CommandLine.h"
#include "Paths.h"
#include "Posix.h"
#include "Strings.h"

namespace Ox {
namespace {

const QString Opener = "xdg-open";
const QString Printer = "lp";

[[noreturn]] void ThrowNoHandler(const QString& verb, const QString& reason = {}) {
    throw EOSError(TErrorCode::NotSupported, {}, "No application is associated with \"" + verb + '"' + reason);
}

/// A batch file is started itself, and so run by the command interpreter as Execute Program runs it, whether or not it
/// has the execute bit.
bool IsBatchFile(const QString& file) {
    return file.endsWith(".bat", Qt::CaseInsensitive) || file.endsWith(".cmd", Qt::CaseInsensitive);
}

QString HandlerOf(const QString& verb, const QString& file) {
    if (SameText(verb, u"print"))
        return Printer;
    if (!verb.isEmpty() && !SameText(verb, u"open"))
        ThrowNoHandler(verb);
    return IsBatchFile(file) || access(ToNativePath(file), X_OK) == 0 ? QString() : Opener;
}

} // namespace

TShellExecution::TShellExecution(const QString& verb, const QString& file, const QString& parameters,
                                 const QString& folder)
    : FHandler(HandlerOf(verb, file)), FStarted(FHandler.isEmpty() ? ExtractFileName(file) : FHandler) {
    // An absolute path is found from any start folder, and is never taken for a switch or a URL.
    const QString path = IsAbsolutePath(file) ? file : JoinPath(GetCurrentDir(), file);
    // What the desktop was handed is its own: neither a stop nor the end of this process ends it.
    TProcessStart start{.Executable = path, .Parameters = parameters, .StartFolder = folder, .EndsWithUs = false};
    if (!FHandler.isEmpty()) {
        if (!FindExecutable(FHandler))
            ThrowNoHandler(verb, ": " + FHandler + " is not installed");
        // xdg-open takes nothing but the file.
        QStringList arguments = FHandler == Printer ? SplitCommandLine(parameters) : QStringList();
        arguments << FromBytes(ToNativePath(path));
        std::ranges::transform(arguments, arguments.begin(), DoubleQuoteString);
        start = {.Executable = FHandler, .Parameters = arguments.join(' '), .StartFolder = folder, .EndsWithUs = false};
    }
    FProcess = std::make_unique<TChildProcess>(start);
}

bool TShellExecution::Wait(const std::function<bool()>& shouldStop) {
    const std::optional<quint32> exitCode = FProcess->Wait({}, shouldStop);
    // The handler fails as the program that was started itself fails: by its exit code, or by a signal that ended it.
    if (exitCode.value_or(0) != 0)
        throw EOSError(TErrorCode::GeneralFailure, {}, FStarted + " ended with code " + QString::number(*exitCode));
    return exitCode.has_value();
}

} // namespace Ox
