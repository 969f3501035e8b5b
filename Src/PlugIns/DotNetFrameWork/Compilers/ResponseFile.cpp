/*
 * Builds the lines of a compiler response file and writes them out. The Add functions append to a
 * list owned by the caller, and SaveResponseFile stores it at the end. Line breaks inside a value
 * become blanks, because a break would start a new switch.
 */
#include "ResponseFile.h"

#include "Host/Action.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

namespace Ox {
namespace {

QString OnOneLine(const QString& value) {
    return SplitLines(value).join(' ');
}

} // namespace

QString Quoted(const QString& value) {
    return DoubleQuoteString(OnOneLine(value));
}

QString AsOneArgument(const QString& value) {
    const QString line = OnOneLine(value);
    // A text such as a b would split in two, and an unclosed quote would swallow what follows, so
    // both get quoted. A value already written as "a b" counts as one argument and is left alone.
    return SplitCommandLine(line).size() > 1 || EndsInsideQuotes(line) ? Quoted(line) : line;
}

QStringList SplitList(const QString& text, const QString& separators) {
    if (text.isEmpty())
        return {};
    QString joined = SplitLines(text).join('\n');
    for (const QChar separator : separators)
        joined.replace(separator, '\n');
    // Empty items are kept: "a;;b" with ";" gives three, the second empty. Separators count inside
    // quotes too, since quotes are stripped only after the split.
    QStringList items = joined.split('\n');
    for (QString& item : items)
        item = StripQuotes(item.trimmed());
    return items;
}

void AddOptionToResponseFile(QStringList& lines, const QString& option, const QString& value) {
    if (const QString trimmed = value.trimmed(); !trimmed.isEmpty())
        lines << option + ':' + AsOneArgument(trimmed);
}

void AddMultiplePathsToResponseFile(QStringList& lines, const QString& option, const QStringList& paths) {
    for (const QString& path : paths)
        lines << option + ':' + Quoted(path);
}

void AddSwitchIf(QStringList& lines, bool condition, const QString& option) {
    if (condition)
        lines << option;
}

void SaveResponseFile(const QString& path, const QStringList& lines, const QString& kind) {
    // Deleting first keeps a link of that name from leading the new content to some other file.
    try {
        // The query lets a first save pass, when there is nothing to delete. Only errors from
        // these two calls are reworded; those from Save reach the caller as they are.
        if (QueryFile(path))
            DeleteFile(path);
    } catch (const EOSError&) {
        throw EFailAction("Could not create the " + kind + " file: " + path);
    }
    TTextFile{JoinLines(lines), TEncoding::UTF8(), true}.Save(path);
}

} // namespace Ox
