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
    while (matches.hasNext())
        if (!visit(matches.next()))
            return;
    if (!matches.isValid())
        ThrowGaveUp(text);
}

void TRegularExpression::ThrowGaveUp(const QString& text) const {
    const QString reason = text.isValidUtf16() ? "it needs too much backtracking" : "the text is not valid Unicode";
    throw ERegularExpressionError("The regular expression \"" + FExpression.pattern().sliced(AnyLineBreak.size()) +
                                  "\" cannot be matched: " + reason);
}

} // namespace Ox
