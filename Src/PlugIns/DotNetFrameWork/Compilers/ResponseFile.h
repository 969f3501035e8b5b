#pragma once

#include <QStringList>

// A compiler's response file has one switch or file on each line. A value stays one argument whatever it holds.

namespace Ox {

/// The value in double quotes, with blanks for its line breaks.
QString Quoted(const QString& value);
/// Like `Quoted`, but a value that is one argument already stays as it is, with any quotes of its own.
QString AsOneArgument(const QString& value);

/// The trimmed items of a list, without quotes around them. A line break separates too. An empty text has none.
QStringList SplitList(const QString& text, const QString& separators);

/// Adds "<option>:<value>", unless the value is empty.
void AddOptionToResponseFile(QStringList& lines, const QString& option, const QString& value);
/// Adds <option>:"<path>" for each path.
void AddMultiplePathsToResponseFile(QStringList& lines, const QString& option, const QStringList& paths);
void AddSwitchIf(QStringList& lines, bool condition, const QString& option);

/// Replaces the file, in UTF-8 with its mark. `kind` names it in the error when the old one cannot be deleted.
void SaveResponseFile(const QString& path, const QStringList& lines, const QString& kind);

} // namespace Ox
