#include "CommandLine.h"

#include <optional>

namespace Ox {
namespace {

bool IsSeparator(QChar c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

struct TSplitResult {
    QStringList Arguments;
    bool InQuotes = false;
};

TSplitResult Split(QStringView text) {
    TSplitResult result;
    bool inArgument = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!result.InQuotes && IsSeparator(text[i])) {
            inArgument = false;
            continue;
        }
        if (!std::exchange(inArgument, true))
            result.Arguments.emplace_back();
        QString& argument = result.Arguments.back();

        if (text[i] == '\\') {
            // Backslashes escape only when a quote follows them: then each pair is one, and an odd one takes the quote.
            const qsizetype count =
                std::find_if(text.begin() + i, text.end(), [](QChar c) { return c != '\\'; }) - (text.begin() + i);
            const bool beforeQuote = text.sliced(i + count).startsWith('"');
            argument += QString(beforeQuote ? count / 2 : count, '\\');
            i += count - 1;
            if (beforeQuote && count % 2 != 0)
                argument += text[++i];
        } else if (text[i] != '"') {
            argument += text[i];
        } else if (result.InQuotes && text.sliced(i + 1).startsWith('"')) {
            argument += text[++i];
        } else {
            result.InQuotes = !result.InQuotes;
        }
    }
    return result;
}

} // namespace

QString DoubleQuoteString(const QString& value) {
    QString quoted = "\"";
    qsizetype backslashes = 0;
    for (const QChar c : value) {
        if (c == '"')
            quoted += QString(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    return quoted + QString(backslashes, '\\') + '"';
}

QString QuoteIfNeeded(const QString& value) {
    const bool needed = value.isEmpty() || value.contains('"') || std::ranges::any_of(value, IsSeparator);
    return needed ? DoubleQuoteString(value) : value;
}

QStringList SplitCommandLine(QStringView text) {
    return Split(text).Arguments;
}

bool EndsInsideQuotes(QStringView text) {
    return Split(text).InQuotes;
}

} // namespace Ox
