/*
 * Parses the output of msbuild.exe and passes it to the action as messages and groups, counting
 * warnings and errors on the way. ProcessLine splits a tagged line and ProcessEvent acts on the
 * tag, while CountSummary serves the plain log. Start must come before a run, because both ways
 * add to the same two counters.
 */
#include "OxMSBuildStructuredOuput.h"

#include "Host/Action.h"
#include "Platform/System/Numbers.h"

namespace Ox {
namespace {

/// Lower tags are not for the log. Where several mean the same here, they stand for different kinds of event.
enum TTag {
    Message = 10,
    Warning = 11,
    Error = 12,
    ProjectStarted = 13,
    TargetStarted = 14,
    TaskStarted = 15,
    GroupSucceeded = 16,
    GroupFailed = 17,
    TargetFailed = 18,
    TargetSucceeded = 19,
    TaskSucceeded = 20,
    TaskFailed = 21,
    // FirstNote to LastNote is a range of plain messages. LastNote is also the highest tag that
    // ProcessLine accepts.
    FirstNote = 22,
    LastNote = 24,
};

// In "|11|text" the bars are at 0 and 3, so the text begins at 4.
constexpr qsizetype TextStart = 4;

int NumberBefore(QStringView line, QStringView word) {
    // In "3 Warning(s)" the word is at 2, and the part before the space is "3". A line without the
    // word, or with no number there, gives 0.
    const qsizetype position = line.indexOf(word);
    return position > 0 ? TryStrToInt(line.first(position - 1)).value_or(0) : 0;
}

} // namespace

QString TOxMSBuildStructuredOutputHelper::GetLoggerAssembly(TMSBuildVersion version) {
    using enum TMSBuildVersion;
    if (version == vUnknown)
        return {};
    // v2.0 and v3.0 share a logger, v3.5 has its own, and v4.0 and later use the v4.0 one.
    return QString("Oxmaster.MSBuild.Logging.%1.dll").arg(version <= v3 ? "v2.0" : version == v35 ? "v3.5" : "v4.0");
}

void TOxMSBuildStructuredOutputHelper::ProcessLine(const QString& line) {
    // The size is tested first, so the two bars can be looked up. A line that is not tagged is
    // logged as it stands.
    if (line.size() < TextStart || line[0] != '|' || line[TextStart - 1] != '|')
        return FAction.SendMessage(line);

    const QString digits = line.sliced(1, 2), text = line.sliced(TextStart);
    // A tag that is not a number becomes 0 and, like one above 24, is reported as unknown. Its
    // text is still shown, but not counted.
    const int tag = TryStrToInt(digits).value_or(0);
    if (tag != 0 && tag <= LastNote)
        return ProcessEvent(tag, text);
    FAction.SendMessage("WARNING : This message was marked with unknown logging tag " + digits, stWarning);
    FAction.SendMessage(text, stWarning);
}

void TOxMSBuildStructuredOutputHelper::ProcessEvent(int tag, const QString& text) {
    switch (tag) {
    case Warning:
        ++FWarningCount;
        return FAction.SendMessage(text, stWarning);
    case Error:
        ++FErrorCount;
        return FAction.SendMessage(text, stError);
    case ProjectStarted:
    case TargetStarted:
    case TaskStarted:
        return FAction.StartMessageGroup(text);
    case GroupSucceeded:
        return FAction.EndMessageGroup(stSuccess);
    case GroupFailed:
        return FAction.EndMessageGroup(stError);
    case TargetFailed:
    case TaskFailed:
        // A failure sends its text even when empty; a success does so only when there is some.
        FAction.SendMessage(text);
        return FAction.EndMessageGroup(stError);
    case TargetSucceeded:
    case TaskSucceeded:
        if (!text.isEmpty())
            FAction.SendMessage(text);
        return FAction.EndMessageGroup(stSuccess);
    // Tags below Message end here and are dropped.
    default:
        if (tag == Message || tag >= FirstNote)
            FAction.SendMessage(text);
    }
}

void TOxMSBuildStructuredOutputHelper::CountSummary(const QString& line) {
    FWarningCount += NumberBefore(line, u"Warning(s)");
    FErrorCount += NumberBefore(line, u"Error(s)");
}

} // namespace Ox
