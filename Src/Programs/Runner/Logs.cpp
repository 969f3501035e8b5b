#include "Logs.h"

#include "Host/Action.h"
#include "Host/Values.h"
#include "Platform/System/Console.h"
#include "Platform/System/Strings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace Ox {

using namespace std::chrono_literals;

namespace {

constexpr const char* Bold = "\x1b[1m";
constexpr const char* Faint = "\x1b[2m";
constexpr const char* Normal = "\x1b[0m";
constexpr const char* LevelColours[] = {nullptr, "\x1b[32m", "\x1b[33m", "\x1b[31m"};
/// Without colour, these alone tell the levels apart.
constexpr const char* LevelLeads[] = {"", "", "warning: ", "error: "};
constexpr int BarWidth = 20;
/// How much of a message of many lines is put together before it is written.
constexpr size_t WrittenInPiecesFrom = 1 << 16;

/// Appends a text of printable ASCII as it is; false, with nothing appended, for any other.
bool AppendPrintableAscii(std::string& line, QStringView text) {
    const size_t start = line.size();
    line.resize(start + text.size());
    char* end = line.data() + start;
    for (const QChar unit : text) {
        if (char16_t(unit.unicode() - ' ') > '~' - ' ') {
            line.resize(start);
            return false;
        }
        *end++ = char(unit.unicode());
    }
    return true;
}

void WriteEvent(const char* event, QJsonObject fields) {
    fields["event"] = event;
    WriteStdOut(QJsonDocument(fields).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace

TTextLog::TTextLog()
    : FIsTerminal(TerminalWidth() > 0 && qgetenv("TERM") != "dumb"),
      FHasColour(FIsTerminal && qEnvironmentVariableIsEmpty("NO_COLOR")) {}

void TTextLog::StepStarted(const TOxAction&, const QString& description) {
    // A heading is one line of the log, so that it cannot pass for other lines.
    Write(LineBreaksAsRawBytes(description), Bold);
    ++FDepth;
}

void TTextLog::StepFinished(const TOxAction&, bool) {
    --FDepth;
    if (FBarIsShown)
        WriteStdOut(EraseBar());
}

void TTextLog::GroupStarted(const QString& title) {
    Write(LineBreaksAsRawBytes(title), nullptr);
    ++FDepth;
}

void TTextLog::GroupEnded(TStatusTag) {
    --FDepth;
}

void TTextLog::Message(const QString& text, TStatusTag level) {
    Write(text, LevelColours[level], LevelLeads[level]);
}

void TTextLog::Progress(const QString& text, int percent) {
    if (!FIsTerminal || Clock::Now() - FLastBar < 100ms)
        return;
    const QString filled(percent * BarWidth / 100, '#');
    const QString bar = QString("[%1] %2% ").arg(filled, -BarWidth).arg(percent, 3) + EscapeControls(text.simplified());
    WriteStdOut(EraseBar() + bar.left(TerminalWidth() - 1));
    FBarIsShown = true;
    FLastBar = Clock::Now();
}

void TTextLog::Metric(const QString& group, const QString& name, const QVariant& value) {
    Write(group + '.' + name + " = " + ValueToString(value), Faint);
}

void TTextLog::Write(const QString& text, const char* style, const char* lead) {
    const bool coloured = FHasColour && style;
    // The line is put together in a buffer that lives as long as the log, so that writing it allocates nothing.
    FLine.assign(EraseBar()).append(coloured ? style : "").append(2 * FDepth, ' ').append(lead);
    // Most lines are printable ASCII, which needs neither an encoder nor a second look at each character.
    if (!AppendPrintableAscii(FLine, text))
        AppendEscaped(text);
    FLine.append(coloured ? Normal : "").push_back('\n');
    WriteStdOutUtf8(FLine);
}

void TTextLog::AppendEscaped(const QString& text) {
    if (IsPlainLine(text)) {
        const size_t start = FLine.size();
        FLine.resize(start + FEncoder.requiredSpace(text.size()));
        FLine.resize(FEncoder.appendToBuffer(FLine.data() + start, text) - FLine.data());
        return;
    }
    // Names and program output must not pass for lines or styles of the log. Line by line, as a long text would
    // otherwise be copied several times over.
    const std::string indent(2 * FDepth, ' ');
    bool first = true;
    ForEachLine(text, [&](QStringView line) {
        if (!std::exchange(first, false))
            FLine.append("\n").append(indent);
        FLine.append(EscapeControls(line.toString()).toStdString());
        if (FLine.size() >= WrittenInPiecesFrom) {
            WriteStdOutUtf8(FLine);
            FLine.clear();
        }
    });
}

const char* TTextLog::EraseBar() {
    return std::exchange(FBarIsShown, false) ? "\r\x1b[K" : "";
}

void TJsonLog::StepStarted(const TOxAction& step, const QString& description) {
    WriteEvent("step", {{"status", "started"},
                        {"type", step.GetTypeName()},
                        {"line", step.StepInfo.Line},
                        {"description", Printable(description)}});
}

void TJsonLog::StepFinished(const TOxAction& step, bool succeeded) {
    WriteEvent(
        "step",
        {{"status", succeeded ? "succeeded" : "failed"}, {"type", step.GetTypeName()}, {"line", step.StepInfo.Line}});
}

void TJsonLog::GroupStarted(const QString& title) {
    WriteEvent("group", {{"status", "started"}, {"title", Printable(title)}});
}

void TJsonLog::GroupEnded(TStatusTag status) {
    WriteEvent("group", {{"status", "ended"}, {"level", int(status)}});
}

void TJsonLog::Message(const QString& text, TStatusTag level) {
    WriteEvent("message", {{"level", int(level)}, {"text", Printable(text)}});
}

void TJsonLog::Progress(const QString& text, int percent) {
    WriteEvent("progress", {{"percent", percent}, {"text", Printable(text)}});
}

void TJsonLog::Metric(const QString& group, const QString& name, const QVariant& value) {
    const QVariant shown = value.typeId() == QMetaType::QString ? Printable(value.toString()) : value;
    WriteEvent("metric",
               {{"group", Printable(group)}, {"name", Printable(name)}, {"value", QJsonValue::fromVariant(shown)}});
}

} // namespace Ox
