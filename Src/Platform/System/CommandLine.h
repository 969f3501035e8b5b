#pragma once

#include <QStringList>

// Command lines as one text, by the rules of the Windows C runtime.

namespace Ox {

/// The value in double quotes, escaped so that it is split off as exactly that value.
QString DoubleQuoteString(const QString& value);
/// Like DoubleQuoteString, but a value that needs no quotes gets none.
QString QuoteIfNeeded(const QString& value);

QStringList SplitCommandLine(QStringView text);
/// Whether the text leaves a double quote open, which would swallow whatever is appended to it.
bool EndsInsideQuotes(QStringView text);

} // namespace Ox
