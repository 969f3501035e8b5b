#pragma once

#include "Platform/System/Errors.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <functional>
#include <optional>

struct pcre2_real_code_8;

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

class TUtf8RegularExpression;

/// A match in UTF-8 text, with its own copy of what it matched. Its texts are those of the same match in the decoded
/// text.
class TUtf8Match {
public:
    /// In bytes from the start of the text; -1 for a group that took no part.
    qsizetype Start(int group = 0) const { return FOffsets[2 * group]; }
    qsizetype End(int group = 0) const { return FOffsets[2 * group + 1]; }
    QString Captured(int group = 0) const;
    /// In QChars, for those who count in them; only where the search was asked to count.
    qsizetype Utf16Start() const { return FUtf16Start; }
    const TUtf8RegularExpression& Expression() const { return *FExpression; }

private:
    friend class TUtf8RegularExpression;

    const TUtf8RegularExpression* FExpression = nullptr;
    QVarLengthArray<qsizetype, 8> FOffsets;
    /// The bytes from the first group's start to the last one's end.
    QByteArray FText;
    qsizetype FTextStart = 0;
    qsizetype FUtf16Start = -1;
};

/// The same as TRegularExpression, for UTF-8 that it reads piece by piece and forgets behind itself, so that a text
/// far larger than any match need not be in memory at once.
class TUtf8RegularExpression {
public:
    explicit TUtf8RegularExpression(const QString& pattern, QRegularExpression::PatternOptions options = {});
    ~TUtf8RegularExpression();
    Q_DISABLE_COPY_MOVE(TUtf8RegularExpression)

    int CaptureCount() const { return FCaptureCount; }
    /// As QRegularExpression gives them: one for each group, empty for a group without a name.
    const QStringList& NamedCaptureGroups() const { return FNames; }

    /// Gives the next piece of the text, ending where a character ends, and says whether it is the last; at the end
    /// an empty one will do. Knowing where the text ends lets the engine search as it searches a whole text.
    using TReader = std::function<QByteArrayView(bool& last)>;
    /// Visits the matches in order, as TRegularExpression does, until `visit` returns false. No match takes in what is
    /// not valid UTF-8.
    void ForEachMatch(const TReader& read, const std::function<bool(const TUtf8Match&)>& visit,
                      bool countUtf16 = false) const;

private:
    class TWindow;
    std::optional<TUtf8Match> Search(TWindow& window, qsizetype position, uint32_t options) const;
    [[noreturn]] void ThrowGaveUp() const;

    QString FPattern;
    pcre2_real_code_8* FCode = nullptr;
    int FCaptureCount = 0;
    QStringList FNames;
    /// How many bytes before a position a match may look at.
    qsizetype FLookBehind = 0;
    /// Whether an empty match is followed by a search after the CR and the LF of a CRLF together.
    bool FCrLfIsOne = false;
    /// \G matches where the search started, which a search that moves on over text it has read would miss.
    bool FNeedsWholeText = false;
};

} // namespace Ox
