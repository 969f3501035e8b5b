#include "Process.h"

#include "Action.h"
#include "Platform/System/Clock.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

/// The most bytes that a line of output is held for until its line feed comes. What follows is a further line, so that
/// output without line feeds, such as a progress display that a tool draws with carriage returns, is never gathered
/// whole.
constexpr qsizetype LongestPendingLine = 1 << 20;

/// Turns the pieces in which output arrives into whole lines.
class TLineDecoder {
public:
    explicit TLineDecoder(TEncoding encoding) : FEncoding(encoding), FLineFeed(encoding.Encode(u"\n")) {}

    QStringList Add(QByteArrayView bytes) {
        const qsizetype unit = FLineFeed.size();
        const qsizetype searched = FPending.size() / unit * unit;
        FPending += bytes;
        qsizetype end = FPending.size() / unit * unit;
        while (end > searched && !QByteArrayView(FPending).first(end).endsWith(FLineFeed))
            end -= unit;
        QStringList lines = end > searched ? Take(end) : QStringList();
        while (FPending.size() > LongestPendingLine)
            lines += Take(CharacterBoundaryBefore(LongestPendingLine));
        return lines;
    }

    QStringList Finish() { return Take(FPending.size()); }

private:
    /// The last place at or before `position` where no character is cut in two, so that a long line is split between
    /// characters. Those of the code pages of several bytes other than UTF-8 and UTF-16 may still be cut.
    qsizetype CharacterBoundaryBefore(qsizetype position) const {
        const auto isContinuation = [&](qsizetype at) {
            if (FEncoding == TEncoding::UTF8())
                return (FPending[at] & 0xC0) == 0x80;
            if (FEncoding == TEncoding::UTF16() || FEncoding == TEncoding::UTF16BigEndian()) {
                const qsizetype high = FEncoding == TEncoding::UTF16() ? at + 1 : at;
                return at % 2 != 0 || (FPending[high] & 0xFC) == 0xDC;
            }
            return false;
        };
        qsizetype boundary = position;
        // A character takes at most four bytes.
        while (boundary > position - 4 && isContinuation(boundary))
            --boundary;
        return boundary;
    }

    QStringList Take(qsizetype length) {
        const QString text = FEncoding.Decode(QByteArrayView(FPending).first(length));
        FPending.remove(0, length);
        return SplitLines(text);
    }

    TEncoding FEncoding;
    QByteArray FLineFeed;
    QByteArray FPending;
};

} // namespace

void TProcess::SetCommandLine(const TCommandLineBuilder& builder) {
    Parameters = builder.UnmaskedText();
    for (const QString& secret : builder.Secrets())
        FAction.HideSecret(secret);
}

quint32 TProcess::Run() {
    FOutput.clear();
    FTimedOut = false;
    const bool capture = WaitForCompletion && CaptureOutput;
    TStdErrTarget stdErr = TStdErrTarget::Nowhere;
    if (capture && StdErrApart)
        stdErr = TStdErrTarget::OwnPipe;
    else if (capture && RedirectStdErr)
        stdErr = TStdErrTarget::StdOut;
    TLineDecoder out(OutputEncoding), err(OutputEncoding);
    TChildProcess child({.Executable = Executable,
                         .Parameters = Parameters,
                         .StartFolder = StartFolder,
                         .InputFile = InputFile,
                         .CaptureStdOut = capture,
                         .StdErr = stdErr,
                         .EndsWithUs = WaitForCompletion}); // One that is not waited for runs on by itself.

    if (OnStarted)
        OnStarted(child.Id());
    if (!WaitForCompletion) {
        child.Detach();
        return StillActiveExitCode;
    }

    const Clock::TTime start = Clock::Now();
    const auto onOutput = [&](TOutputChannel channel, QByteArrayView bytes) {
        Deliver(channel, (channel == TOutputChannel::StdOut ? out : err).Add(bytes));
    };
    const std::optional<quint32> exitCode = child.Wait(onOutput, [&] {
        FTimedOut = Timeout && std::chrono::floor<std::chrono::milliseconds>(Clock::Now() - start) > *Timeout;
        return FTimedOut || FAction.GetStopSignalled();
    });
    child.Terminate(onOutput);
    Deliver(TOutputChannel::StdOut, out.Finish());
    Deliver(TOutputChannel::StdErr, err.Finish());
    return exitCode.value_or(TerminatedExitCode);
}

void TProcess::Deliver(TOutputChannel channel, const QStringList& lines) {
    if (KeepOutput)
        FOutput += lines;
    if (OnLine)
        for (const QString& line : lines)
            OnLine(channel, line);
}

} // namespace Ox
