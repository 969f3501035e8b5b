/*
 * Replaces text or variable references in a file and saves the result over it or under a new name.
 * Execute expands the settings, and ProcessFile loads the text, sends it either line by line or as
 * a whole through the search, and saves it. Both searches pass their finds to OfferReplacement,
 * where a script may change or refuse each one, and collect the edits in a splicer that is applied
 * at the end. FMatches and FReplacements run through the whole file and decide the limit, the
 * messages and the final check.
 */
#include "OxTextReplaceAction.h"

#include "Host/RegularExpression.h"
#include "Host/Values.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"
#include "TextSplicer.h"

namespace Ox {
namespace {

const QString OnFindText = "OnFindText";
const QString OnProcessLine = "OnProcessLine";
// Besides these characters, the two ends of a line delimit a word. Tabs, hyphens and underscores
// are not in the set, so "cat" is no whole word in "cat-flap".
constexpr QStringView WordDelimiters = uR"( "'(),./:;[\])";

/// Ends the step after a script has failed, which the host has logged.
struct EScriptFailed : std::exception {};

} // namespace

TCustomTextReplaceAction::TCustomTextReplaceAction() {
    // The names must match the keys of the argument maps that OfferReplacement and ReplaceInLine
    // fill and read back.
    AddScript(OnFindText, {"Count", "FoundText", "ReplaceText", "DoReplace"});
    AddScript(OnProcessLine, {"LineText"});
}

QStringList TCustomTextReplaceAction::GetPropertyHelp() const {
    return {"Filename=The file to work on. Variables are expanded.",
            "SearchText=The text to find. Variables are expanded.",
            "ReplaceText=The text that takes its place. Variables are expanded.",
            "DoRepeat=The most replacements to make in the whole file. 0 sets no limit.",
            "DoReplaceText=Replace SearchText with ReplaceText. Off, no text is replaced.",
            "DoReplaceVariables=First replace the references to project variables in the whole file with their "
            "values.",
            "CaseSensitive=Tell upper from lower case, unless MatchRegularExpression is set.",
            "NewFileName=Write the result to this file instead of over Filename.",
            "WholeWordsOnly=Replace only whole words, between blanks, quotes, brackets and the marks , . / : ; \\.",
            "MatchRegularExpression=SearchText is a regular expression, matched across lines and ignoring case.",
            "FailOnFewReplacements=Fail when fewer than FailMinimumCount replacements were made.",
            "FailMinimumCount=The fewest replacements that pass, with FailOnFewReplacements.",
            "WriteBOM=Begin the file that MatchRegularExpression writes, in UTF-8, with a byte-order mark."};
}

QStringList TCustomTextReplaceAction::GetPropertyAlias() const {
    return {"[Replace Options]",
            "DoReplaceVariables=Replace Variables?",
            "DoReplaceText=Replace Explicit Text?",
            "Filename=Filename",
            "NewFilename=NewFilename",
            "SearchText=Search Text",
            "ReplaceText=Replace Text",
            "DoRepeat=Repeat Replace?",
            "CaseSensitive=Case Sensitive",
            "WholeWordsOnly=Replace whole words only"};
}

void TCustomTextReplaceAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(Filename, "Filename", "A filename has not been specified");
}

bool TCustomTextReplaceAction::Execute() {
    // The counters are members, so a second run of the same action would otherwise continue from
    // the old totals and use up DoRepeat too early.
    FMatches = FReplacements = 0;
    const QString path = Expand("FileName", Filename);
    const QString newPath = Expand("NewFileName", NewFileName);
    if (!FileExists(path))
        return FailWith("File does not exist: " + path);
    if (DoReplaceText) {
        // The expanded texts go into separate fields, so the settings keep their references and
        // are expanded afresh on the next run.
        FSearchText = Expand("SearchText", SearchText);
        FReplaceText = Expand("ReplaceText", ReplaceText);
    }

    try {
        ProcessFile(path, newPath);
    } catch (const EScriptFailed&) {
        return false;
    } catch (const EOxError& error) {
        return FailWith("Error: " + MessageOf(error));
    }

    if (DoReplaceVariables)
        SendMessage("Variables replaced in file : " + path);
    if (DoReplaceText)
        SendMessage(QString("%1 matches found, %2 replaced in file : ").arg(FMatches).arg(FReplacements) + path);
    // This comes after saving, so a step that fails here leaves the written file in place.
    // Expanded variables do not add to FReplacements.
    if (FailOnFewReplacements && FReplacements < FailMinimumCount)
        return FailWith(QString("Failing because less than %1 replacements were made.").arg(FailMinimumCount));
    return true;
}

void TCustomTextReplaceAction::ProcessFile(const QString& path, const QString& newPath) {
    TTextFile file = TTextFile::Load(path);
    // Runs before the text search, so SearchText can also match inside the values that were just
    // filled in.
    if (DoReplaceVariables)
        file.Text = ExpandExpression(file.Text);
    if (DoReplaceText) {
        // The line search never sees the breaks, so such a text could not match there. The check
        // covers regular expressions too, but an escape typed as a backslash and a letter passes,
        // as it contains no actual line break.
        if (FSearchText.contains('\r') || FSearchText.contains('\n'))
            throw EOxError("Cannot search for text containing CR/LF characters");
        if (MatchRegularExpression)
            file = {ReplaceMatches(std::move(file.Text)), TEncoding::UTF8(), WriteBOM};
        else
            file.Text = ReplaceInLines(file.Text);
    }
    // A stop ends the search loops early with the text half done. Throwing here, before either
    // Save, keeps that text out of the file.
    if (GetStopSignalled())
        throw EOxError("Terminated.");
    // A new file is written even when nothing was replaced, so that it exists afterwards. The
    // original is rewritten only after a replacement or when variables were to be expanded.
    if (!newPath.isEmpty())
        file.Save(newPath);
    else if (FReplacements > 0 || DoReplaceVariables)
        file.Save(path);
}

QString TCustomTextReplaceAction::ReplaceInLines(const QString& text) {
    // Each line keeps its own break, so a file with mixed line ends keeps them when the lines are
    // joined.
    TTextLines lines = SplitKeepingBreaks(text);
    for (auto line = lines.begin(); line != lines.end() && HasBudget() && !GetStopSignalled(); ++line)
        line->Text = ReplaceInLine(std::move(line->Text));
    return JoinLines(lines);
}

QString TCustomTextReplaceAction::ReplaceInLine(QString line) {
    qsizetype position = FindInLine(line, 0);
    // A script for whole lines takes over from the search and replace of single finds, and
    // OnFindText is not raised for that line. It runs only for lines that contain the search text.
    if (position >= 0 && !GetScriptByName(OnProcessLine).IsEmpty()) {
        ++FMatches;
        QVariantMap arguments{{"LineText", line}};
        Raise(OnProcessLine, arguments);
        const QString processed = ValueToString(arguments["LineText"]);
        // The comparison adds 1 or 0, so a changed line counts as one replacement, however many
        // finds it holds.
        FReplacements += processed != line;
        return processed;
    }

    TTextSplicer output;
    // The search goes on behind the find, so finds do not overlap: "aa" in "aaa" is found at 0,
    // and the next search from 2 gives -1. The line stays unchanged during the loop, which keeps
    // the positions valid and replacement text from being searched.
    for (; position >= 0 && HasBudget(); position = FindInLine(line, position + FSearchText.size())) {
        // Count is passed before it is raised here, so the script sees 0 for the first find; in
        // ReplaceMatches it sees 1.
        OfferReplacement(output, position, FSearchText);
        ++FMatches;
    }
    output.ApplyTo(line);
    return line;
}

QString TCustomTextReplaceAction::ReplaceMatches(QString text) {
    TTextSplicer output;
    try {
        const TRegularExpression expression(FSearchText, QRegularExpression::CaseInsensitiveOption |
                                                             QRegularExpression::MultilineOption |
                                                             QRegularExpression::UseUnicodePropertiesOption);
        // The callback tests the budget only after a match, so a DoRepeat below 0, which allows no
        // replacement, has to be caught beforehand.
        if (HasBudget())
            expression.ForEachMatch(text, [&](const QRegularExpressionMatch& match) {
                ++FMatches;
                OfferReplacement(output, match.capturedStart(), match.captured());
                // Returning false ends the matching once the limit is reached or a stop is
                // signalled.
                return HasBudget() && !GetStopSignalled();
            });
    } catch (const EOxError& error) {
        // EScriptFailed is not an EOxError, so a failed script passes this handler and reaches
        // Execute without being reported as a matching error.
        throw EOxError("An error occurred matching the regular expression : " + CRLF + MessageOf(error));
    }
    output.ApplyTo(text);
    return text;
}

qsizetype TCustomTextReplaceAction::FindInLine(const QString& line, qsizetype from) const {
    // An empty text would be found at every position, and the loop in ReplaceInLine, which moves
    // on by its length, would never advance.
    if (FSearchText.isEmpty())
        return -1;
    const Qt::CaseSensitivity sensitivity = CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype position = line.indexOf(FSearchText, from, sensitivity);
    // A find inside a longer word is skipped by one character, not by its length, so an
    // overlapping one is not missed. Looking for "cat" in "concat, cat" gives 3 first, where "n"
    // stands before it, and then 8, between a blank and the end of the line.
    while (position >= 0 && WholeWordsOnly && !IsWordFound(position, line))
        position = line.indexOf(FSearchText, position + 1, sensitivity);
    return position;
}

bool TCustomTextReplaceAction::IsWordFound(qsizetype position, const QString& line) const {
    const auto delimits = [&](qsizetype at) {
        // The range tests come first, so line[at] is not evaluated outside the line.
        return at < 0 || at >= line.size() || WordDelimiters.contains(line[at]);
    };
    return delimits(position - 1) && delimits(position + FSearchText.size());
}

void TCustomTextReplaceAction::OfferReplacement(TTextSplicer& output, qsizetype position, const QString& foundText) {
    QVariantMap arguments{
        {"Count", FMatches}, {"FoundText", foundText}, {"ReplaceText", FReplaceText}, {"DoReplace", true}};
    Raise(OnFindText, arguments);
    // The map is read again because the script may have altered it. A refused find does not use up
    // the limit: with DoRepeat at 2 and the first of three finds refused, the other two are still
    // replaced.
    if (ValueToBoolean(arguments["DoReplace"])) {
        output.Replace(position, foundText.size(), ValueToString(arguments["ReplaceText"]));
        ++FReplacements;
    }
}

void TCustomTextReplaceAction::Raise(const QString& event, QVariantMap& arguments) {
    if (!ExecuteScript(event, arguments))
        throw EScriptFailed();
}

} // namespace Ox

#include "moc_OxTextReplaceAction.cpp"
