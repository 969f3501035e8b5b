/*
 * Finds text in a variable, a file or a file set, counts the matches and can write the text back
 * with replacements. Both the single and the file-set path run ForEachSelectedMatch over a
 * TUtf8Text, and its callback runs the scripts and hands replacements to a TUtf8Splicer.
 * FMatchCount is shared by the search, the messages, the scripts and the verdict, so it must be
 * reset at the right moments. The verdict on the count comes before the write, except for one
 * total over a file set, which is judged after the files are written.
 */
#include "OxTextFind.h"

#include "Host/ErrorHeading.h"
#include "Host/PatternText.h"
#include "Host/Project.h"
#include "Host/RegularExpression.h"
#include "Host/Values.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"
#include "TextSplicer.h"

#include <QElapsedTimer>

namespace Ox {

using enum TOxTextFindAction::TTextFindBehaviour;
using enum TOxTextFindAction::TOxReplaceMode;
using enum TOxTextFindAction::TMatchType;

namespace {

const QString OnFindText = "OnFindText";
const QString OnMatchGroup = "OnMatchGroup";

// Shows only the first line, and an empty string if there is none. Ten characters stay whole,
// while longer lines are cut to eight: "configuration" becomes "configur...".
QString ShortenForDescription(const QString& text) {
    const QString line = SplitLines(text).value(0);
    return line.size() > 10 ? line.first(8) + "..." : line;
}

QString NotBlank(QString text, const char* message) {
    if (text.isEmpty())
        throw EOxError(message);
    return text;
}

// Access denied counts as a refused overwrite only if the file is there. Otherwise the caller
// reports the error in its general form.
bool RefusedToReplace(const EOSError& error, const QString& path) {
    return error.Code() == TErrorCode::AccessDenied && FileExists(path);
}

} // namespace

TOxTextFindAction::TOxTextFindAction() {
    // These names must match the argument keys in RaiseFindText and RaiseMatchGroups.
    AddScript(OnFindText, {"Count", "FoundText", "ReplaceText", "Offset"});
    AddScript(OnMatchGroup, {"Text", "MatchIndex", "GroupIndex"});
    SetCanTerminate(true);
}

QStringList TOxTextFindAction::GetPropertyHelp() const {
    return {"UseVariable=Search the value of the variable OxVariable instead of a file.",
            "OxVariable=The variable to search, with UseVariable.",
            "SourcePath=The file to search, unless UseVariable or UseFileSet is set. Variables are expanded.",
            "SearchString=The text, wildcard pattern or regular expression to find. Variables are expanded.",
            "MatchRegExpr=SearchString is a regular expression, taken as it stands. ^ and $ match at every line.",
            "CaseSensitive=Tell upper from lower case. Off, (?i) is put in front of the pattern.",
            "WholeWords=Match only whole words, unless MatchRegExpr is set.",
            "TextFindBehaviour=What the count of matches decides: tfDontFail never fails, tfFailOnLess fails on "
            "fewer than FailMatchCount, tfFailOnMore on more than FailOnMoreMatchCount, and tfPutIntoVar puts the "
            "count into the variable PutCountIntoVar.",
            "FailMatchCount=The fewest matches that pass, with tfFailOnLess.",
            "FailOnMoreMatchCount=The most matches that pass, with tfFailOnMore.",
            "PutCountIntoVar=The variable that receives the count of matches, with tfPutIntoVar.",
            "MatchWildcards=Unless MatchRegExpr is set, * and ? in SearchString are wildcards, whose matches "
            "Substitute offers as $1, $2 and so on.",
            "ReplacementMode=Whether and where the replaced text goes: trNone only counts the matches and changes "
            "nothing, trOriginalFile writes it back to the source, trDestinationFile to DestinationFile and "
            "trDestinationVariable to DestinationVariable.",
            "DestinationFile=The file that receives the replaced text, with trDestinationFile.",
            "DestinationVariable=The variable that receives the replaced text, with trDestinationVariable.",
            "WholeLinesOnly=Match only whole lines, unless MatchRegExpr or WholeWords is set.",
            "Substitute=ReplacementText is a template applied to each match: $0 or $& is the match, $1, $2 and so on "
            "its groups or wildcards.",
            "ExpandVarsWhenReplacing=Expand the variables in ReplacementText before it is used.",
            "ReplacementText=The text that takes the place of each match, with a ReplacementMode other than "
            "trNone.",
            "UseFileSet=Search every file of the file set FileSetName. A replace writes each file back to itself.",
            "FileSetName=The project's file set to search, with UseFileSet.",
            "FileSetCountAllMatches=With a file set, judge one count over all files instead of a count for each "
            "file.",
            "MatchType=Which matches count and are replaced: mtAll, mtFirstOnly or mtLastOnly.",
            "WriteBOM=Always write a byte-order mark. Off, a written file keeps the source's."};
}

QString TOxTextFindAction::GetFormattedDescription() const {
    const QString search = "[ " + ShortenForDescription(SearchString) + " ] ";
    const QString job = IsReplacing()
                            ? "Text Replace " + search + "with [ " + ShortenForDescription(ReplacementText) + " ] "
                            : "Text Find " + search;
    if (UseVariable)
        return job + " in [ " + OxVariable + " ]";
    return job + (UseFileSet ? " in FileSet [ " + FileSetName : " in [ " + ExtractFileName(SourcePath)) + " ]";
}

bool TOxTextFindAction::Execute() {
    // Another run of the same action must not add to the count of the previous one.
    FMatchCount = 0;
    try {
        CheckSettings();
        if (UseFileSet)
            ExecuteFileSetFindReplace();
        else
            ExecuteSingleFindReplace();
        return true;
    } catch (const EFindReplaceException& error) {
        // The action's own errors are reported by their message alone; others get a heading line
        // first.
        return FailWith(MessageOf(error));
    } catch (const std::exception& error) {
        SendMessage("An error occurred:", stError);
        return FailWith(MessageOf(error));
    }
}

void TOxTextFindAction::CheckSettings() const {
    if (UseVariable && UseFileSet)
        throw EFindReplaceException(R"(Error: Both "Use Variable" and "Use FileSet" are enabled.)");
    if (UseVariable && OxVariable.isEmpty())
        throw EFindReplaceException("Error: Output variable not set.");
    // Many files would compete for one destination, so this is refused before any of them is read.
    if (UseFileSet && (ReplacementMode == trDestinationFile || ReplacementMode == trDestinationVariable))
        throw EFindReplaceException(QString("Error: Action is configured to search across a FileSet but output to a "
                                            "single destination %1. Invalid combination.")
                                        .arg(ReplacementMode == trDestinationFile ? "file" : "variable"));
}

void TOxTextFindAction::ExecuteSingleFindReplace() {
    // A variable has no file encoding of its own, so ANSI is named here for a destination file
    // made from it.
    TUtf8Text source = UseVariable ? TUtf8Text::FromText(GetVariableAsString(OxVariable), TEncoding::Ansi())
                                   : TUtf8Text::FromFile(ExpandSourcePath());
    TUtf8Splicer output(source, ReplacedTextFor(source));
    SearchInsideSourceString(source, output);
    // From here to the writes the order matters: a count that fails the verdict throws before the
    // target is written.
    SendMatchCount();
    CheckActionResult();

    // A destination is written even if nothing was replaced, and then receives the text unchanged.
    // The source is written back only after a replacement, which also keeps trNone from writing,
    // as the search then never calls Replace.
    if (ReplacementMode == trDestinationFile)
        WriteToFile(output);
    else if (ReplacementMode == trDestinationVariable)
        WriteToVariable(DestinationVariable, output);
    else if (output.HasReplaced() && UseVariable)
        WriteToVariable(OxVariable, output);
    else if (output.HasReplaced())
        WriteToFile(output);
    SendProgress(FoundMatches(), 100);
    SendMessage(FoundMatches(), stSuccess);
}

void TOxTextFindAction::ExecuteFileSetFindReplace() {
    TFileSet* set = FindFileSet(FileSetName);
    if (!set)
        throw EFindReplaceException("FileSet " + FileSetName + " not found.");

    const QStringList& paths = set->Files(*this);
    for (qsizetype index = 0; index < paths.size(); ++index) {
        const QString& path = paths[index];
        SendMessage((IsReplacing() ? "Replacing inside file " : "Searching inside file ") + path + "...");
        TUtf8Text file = TUtf8Text::FromFile(path);
        // The target is the file itself, since CheckSettings has ruled out the destinations. In a
        // mere search nothing is replaced, so it is never committed.
        TUtf8Splicer output(file, TReplacedText::ToFile(path, file.Encoding(), file.HasBOM() || WriteBOM));
        SearchInsideSourceString(file, output);

        // The division is by at least one, because the loop does not run for an empty set.
        SendProgress((FileSetCountAllMatches ? FoundMatches() : "Searched") + QString(" in %1 files").arg(index),
                     int(index * 100 / paths.size()));
        // Each file is judged on its own before its commit. A failing verdict leaves this file as
        // it was, but files handled earlier keep their replacements. With tfPutIntoVar each file
        // overwrites the variable, so the last file's count remains.
        if (!FileSetCountAllMatches) {
            SendMatchCount();
            CheckActionResult();
            FMatchCount = 0;
        }
        try {
            if (output.HasReplaced())
                output.Finish().Commit();
        } catch (const EOSError& error) {
            if (RefusedToReplace(error, path))
                throw EFindReplaceException("File " + path + " could not be overwritten.");
            throw;
        }
        // A stop noticed here comes after the commit, so this file is complete and the following
        // ones are not touched.
        CheckStop();
    }
    // The total is known only after the last file. A failure here undoes none of the replacements
    // already committed.
    if (FileSetCountAllMatches) {
        SendMatchCount();
        CheckActionResult();
    }
}

// Prepares the target before the search begins. Only replacements that go to a file need one; a
// search without replacing and a result meant for a variable get a default TReplacedText.
TReplacedText TOxTextFindAction::ReplacedTextFor(const TUtf8Text& source) const {
    const bool toFile = ReplacementMode == trDestinationFile || (ReplacementMode == trOriginalFile && !UseVariable);
    if (!toFile)
        return {};
    try {
        const QString path =
            ReplacementMode == trDestinationFile
                ? NotBlank(ExpandOrFail(*this, DestinationFile, "Unable to expand destination file : "),
                           "Output filename is blank.")
                : ExpandSourcePath();
        return TReplacedText::ToFile(path, source.Encoding(), source.HasBOM() || WriteBOM);
    } catch (const EOxError&) {
        // It fails in its turn, after the verdict on the count.
        return TReplacedText::Failed(std::current_exception());
    }
}

void TOxTextFindAction::SearchInsideSourceString(TUtf8Text& text, TUtf8Splicer& output) {
    // Also decides whether UTF-16 offsets are counted during the search, since only OnFindText is
    // given one.
    const bool raisesFindText = !GetScriptByName(OnFindText).IsEmpty();
    const bool raisesMatchGroup = MatchRegExpr && !GetScriptByName(OnMatchGroup).IsEmpty();
    ForEachSelectedMatch(text, raisesFindText, [&](const TUtf8Match& match) {
        QString replacement = IsReplacing() ? ReplacementFor(match) : QString();
        // The script is shown the proposed replacement and its answer takes over. In a mere search
        // the answer is dropped.
        if (raisesFindText)
            replacement = RaiseFindText(match, replacement);
        if (raisesMatchGroup)
            RaiseMatchGroups(match);
        if (IsReplacing())
            output.Replace(match.Start(), match.End(), replacement);
    });
    // A stop merely ends the match loop early. Throwing here keeps the callers from writing a text
    // that was only partly searched.
    CheckStop();
}

// Reads the text piece by piece, counts the matches and passes those that MatchType selects to
// process. An exception from process ends the search as well.
void TOxTextFindAction::ForEachSelectedMatch(TUtf8Text& text, bool countUtf16,
                                             const std::function<void(const TUtf8Match&)>& process) {
    const QString pattern = BuildPattern();
    SendMessage("Expression to Match is : " + pattern);
    // A regular expression leaves BuildPattern without (?i), so for it the option below is what
    // ignores case.
    auto options = QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    const TUtf8RegularExpression expression(pattern,
                                            options.setFlag(QRegularExpression::CaseInsensitiveOption, !CaseSensitive));
    QElapsedTimer timer;
    timer.start();
    const auto sendTime = [&] { SendLogMessage("Match took :" + QString::number(timer.elapsed())); };

    std::optional<TUtf8Match> last;
    int lastPercent = -1;
    // At least 1, because an empty text can still match, for example with ^$, and the percentage
    // divides by this.
    const qint64 size = std::max<qint64>(text.Size(), 1);
    try {
        expression.ForEachMatch(
            [&](bool& last) {
                // AtEnd is asked after Next, so it speaks of the piece just fetched. The flag set
                // here is the callback's parameter, which hides the optional match of the same
                // name.
                const QByteArrayView piece = text.Next();
                last = text.AtEnd();
                return piece;
            },
            [&](const TUtf8Match& match) {
                // Logs the time to the first match only; a search without matches logs its whole
                // time below.
                if (!last)
                    sendTime();
                last = match;
                // In a text of size 200, a match at 49 gives 50 * 100 / 200 = 25. The cap is for
                // an empty match at the very end: at 10 in a text of size 10 it would give 110.
                const int percent = int(std::min<qint64>((match.Start() + 1) * 100 / size, 100));
                // Sends progress only when the percentage changes, so that many close matches do
                // not flood the host. The start value of -1 lets the first match through. A file
                // set reports its progress by file instead.
                if (!UseFileSet && std::exchange(lastPercent, percent) != percent)
                    SendProgress(FoundMatches(), percent);
                // Raised before process runs, so the scripts see the first match as number 1.
                ++FMatchCount;
                // Which match is the last is known only when the search is over, so with
                // mtLastOnly it is kept and processed after the loop.
                if (MatchType != mtLastOnly)
                    process(match);
                // False ends the search.
                return MatchType != mtFirstOnly && !Terminated;
            },
            countUtf16);
        if (!last)
            sendTime();
        else if (MatchType == mtLastOnly && !Terminated)
            process(*last);
    } catch (const EOxError& error) {
        CheckStop(); // A script event that a stop interrupted has failed because of the stop.
        throw EFindReplaceException((MatchRegExpr ? "A syntax error occurred parsing the Regular Expression : "
                                                  : "An internal error occurred parsing the input string : ") +
                                    MessageOf(error));
    }
}

QString TOxTextFindAction::BuildPattern() const {
    // A blank search is refused because an empty pattern would match at every position.
    const QString search =
        NotBlank(ExpandOrFail(*this, SearchString, "Could not expand search string : "), "Search string is blank");
    if (MatchRegExpr)
        return search;
    QString pattern = EscapePattern(search, MatchWildcards);
    // WholeWords wins if both options are set. With case ignored, cat becomes (?i)\bcat\b for
    // whole words and (?i)^cat$ for whole lines.
    if (WholeWords)
        pattern = "\\b" + pattern + "\\b";
    else if (WholeLinesOnly)
        pattern = '^' + pattern + '$';
    return CaseSensitive ? pattern : "(?i)" + pattern;
}

QString TOxTextFindAction::ReplacementFor(const TUtf8Match& match) const {
    // For each match anew, because a script may have changed a variable.
    const QString text = ExpandVarsWhenReplacing
                             ? ExpandOrFail(*this, ReplacementText, "Could not expand replacement string: ")
                             : ReplacementText;
    // Groups are put in after the variables are expanded, so a reference inside the matched text
    // is not expanded here.
    return Substitute ? SubstituteGroups(match, text, !MatchRegExpr) : text;
}

QString TOxTextFindAction::RaiseFindText(const TUtf8Match& match, const QString& replacement) {
    QVariantMap arguments{{"Count", FMatchCount},
                          {"FoundText", match.Captured()},
                          {"ReplaceText", replacement},
                          {"Offset", match.Utf16Start()}};
    if (!ExecuteScript(OnFindText, arguments))
        throw EOxError("OnFindText failed.");
    // Read back from the map, where the script may have changed it; otherwise it is the
    // replacement passed in.
    return ValueToString(arguments["ReplaceText"]);
}

void TOxTextFindAction::RaiseMatchGroups(const TUtf8Match& match) {
    // Group 0 is the whole match, hence the inclusive bound: (\w+)=(\d+) raises the event three
    // times for each match, with GroupIndex 0, 1 and 2 and the same MatchIndex.
    for (int group = 0; group <= match.Expression().CaptureCount(); ++group) {
        QVariantMap arguments{{"Text", match.Captured(group)}, {"MatchIndex", FMatchCount}, {"GroupIndex", group}};
        if (!ExecuteScript(OnMatchGroup, arguments))
            throw EOxError("OnMatchGroup failed.");
    }
}

QString TOxTextFindAction::FoundMatches() const {
    return QString("Found %1 matches").arg(FMatchCount);
}

void TOxTextFindAction::SendMatchCount() const {
    if (FMatchCount == 0)
        SendMessage("No matches were found.");
    else
        SendMessage(FMatchCount == 1 ? "Found 1 match." : FoundMatches() + '.');
}

// Both limits themselves pass: with FailMatchCount 3, two matches fail and three pass; with
// FailOnMoreMatchCount 3, four fail. An empty PutCountIntoVar skips the store without an error.
void TOxTextFindAction::CheckActionResult() const {
    if (TextFindBehaviour == tfFailOnLess && FMatchCount < FailMatchCount)
        throw EFindReplaceException("Failing due to insufficient matches.");
    if (TextFindBehaviour == tfFailOnMore && FMatchCount > FailOnMoreMatchCount)
        throw EFindReplaceException("Failing due to too many matches.");
    if (TextFindBehaviour == tfPutIntoVar && !PutCountIntoVar.isEmpty())
        SetVariable(PutCountIntoVar, FMatchCount);
}

// Turns a stop request into an exception, which leaves all loops at once and makes Execute report
// failure.
void TOxTextFindAction::CheckStop() const {
    if (Terminated)
        throw EFindReplaceException("Terminated.");
}

void TOxTextFindAction::WriteToFile(TUtf8Splicer& output) const {
    // Finish returns a reference, so output must outlive its use here. An error that
    // ReplacedTextFor held back is due at this stage, once the count has passed.
    TReplacedText& file = output.Finish();
    const QString path = file.Path();
    SendMessage("Writing replaced data to file " + path);
    try {
        file.Commit();
    } catch (const EOSError& error) {
        throw EOxError(RefusedToReplace(error, path) ? "Unable to delete destination file."
                                                     : "Unable to write to:" + path + CRLF + error.SystemMessage());
    }
}

void TOxTextFindAction::WriteToVariable(const QString& name, TUtf8Splicer& output) const {
    SendMessage("Writing replaced data to variable " + name + "...");
    // References count in the result only where they counted in the source.
    TVariables& variables = GetProject().Variables;
    // Text from a file is stored as a literal, so a percent sign in it starts no reference. Text
    // from a variable takes over that variable's flag, which is read before Set runs and so is
    // still the old one when name is OxVariable itself.
    variables.Set(name, output.Finish().Text(), !UseVariable || variables.Get(OxVariable).IsLiteral);
}

// Called once to read the file and again to name the target of a write-back. Both calls come
// before the search raises its first script, so a variable changed there cannot redirect the
// write.
QString TOxTextFindAction::ExpandSourcePath() const {
    return NotBlank(ExpandOrFail(*this, SourcePath, "Could not expand source file path: "),
                    "Source file path is blank.");
}

} // namespace Ox

#include "moc_OxTextFind.cpp"
