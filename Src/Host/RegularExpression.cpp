#include "RegularExpression.h"

namespace Ox {
namespace {

const QString AnyLineBreak = "(*ANYCRLF)";

} // namespace

TRegularExpression::TRegularExpression(const QString& pattern, QRegularExpression::PatternOptions options)
    : FExpression(AnyLineBreak + pattern, options) {
    if (!FExpression.isValid())
        throw ERegularExpressionError(
            QString("Bad regular expression \"%1\": %2 at position %3")
                .arg(pattern, FExpression.errorString(),
                     QString::number(FExpression.patternErrorOffset() - AnyLineBreak.size())));
}

QRegularExpressionMatch TRegularExpression::Match(const QString& text) const {
    QRegularExpressionMatch match = FExpression.match(text);
    if (!match.isValid())
        ThrowGaveUp(text);
    return match;
}

void TRegularExpression::ForEachMatch(const QString& text,
                                      const std::function<bool(const QRegularExpressionMatch&)>& visit) const {
    QRegularExpressionMatchIterator matches = FExpression.globalMatch(text);
    bool emptyAtEnd = false;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (!visit(match))
            return;
        emptyAtEnd = match.capturedStart() == text.size();
    }
    // After an empty match at the very end, the iterator would search beyond the end, and says that it cannot.
    if (!matches.isValid() && !emptyAtEnd)
        ThrowGaveUp(text);
}

void TRegularExpression::ThrowGaveUp(const QString& text) const {
    const QString reason = text.isValidUtf16() ? "it needs too much backtracking" : "the text is not valid Unicode";
    throw ERegularExpressionError("The regular expression \"" + FExpression.pattern().sliced(AnyLineBreak.size()) +
                                  "\" cannot be matched: " + reason);
}

} // namespace Ox
