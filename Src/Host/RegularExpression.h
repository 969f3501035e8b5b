#pragma once

#include "Platform/System/Errors.h"

#include <QRegularExpression>

namespace Ox {

class ERegularExpressionError : public EOxError {
    using EOxError::EOxError;
};

/// A Perl-compatible pattern for which CR, LF and CRLF all end a line. A bad pattern throws ERegularExpressionError,
/// and so does a search that the engine gives up, which QRegularExpression would pass off as "no match".
class TRegularExpression {
public:
    explicit TRegularExpression(const QString& pattern, QRegularExpression::PatternOptions options = {});

    QRegularExpressionMatch Match(const QString& text) const;
    bool IsMatch(const QString& text) const { return Match(text).hasMatch(); }
    /// Visits the matches in order, in linear time, until `visit` returns false.
    void ForEachMatch(const QString& text, const std::function<bool(const QRegularExpressionMatch&)>& visit) const;

private:
    [[noreturn]] void ThrowGaveUp(const QString& text) const;

    QRegularExpression FExpression;
};

} // namespace Ox
