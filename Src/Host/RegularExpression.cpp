#include "RegularExpression.h"

#include "Platform/System/Strings.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Ox {
namespace {

const QString AnyLineBreak = "(*ANYCRLF)";

QString PatternError(const QString& pattern, const QString& message, qsizetype offset) {
    return QString("Bad regular expression \"%1\": %2 at position %3")
        .arg(pattern, message, QString::number(offset - AnyLineBreak.size()));
}

QString GaveUpError(const QString& pattern, bool validText) {
    return "The regular expression \"" + pattern +
           "\" cannot be matched: " + (validText ? "it needs too much backtracking" : "the text is not valid Unicode");
}

/// What QRegularExpression asks of the engine for these options.
uint32_t EngineOptions(QRegularExpression::PatternOptions options) {
    using enum QRegularExpression::PatternOption;
    const std::pair<QRegularExpression::PatternOption, uint32_t> flags[] = {
        {CaseInsensitiveOption, PCRE2_CASELESS},    {DotMatchesEverythingOption, PCRE2_DOTALL},
        {MultilineOption, PCRE2_MULTILINE},         {ExtendedPatternSyntaxOption, PCRE2_EXTENDED},
        {InvertedGreedinessOption, PCRE2_UNGREEDY}, {DontCaptureOption, PCRE2_NO_AUTO_CAPTURE},
        {UseUnicodePropertiesOption, PCRE2_UCP},
    };
    uint32_t result = PCRE2_UTF;
    for (const auto& [option, flag] : flags)
        if (options.testFlag(option))
            result |= flag;
    return result;
}

QString EngineMessage(int error) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    return QString::fromUtf8(reinterpret_cast<const char*>(message));
}

uint32_t PatternInfo(const pcre2_code* code, uint32_t what) {
    uint32_t value = 0;
    pcre2_pattern_info(code, what, &value);
    return value;
}

} // namespace

TRegularExpression::TRegularExpression(const QString& pattern, QRegularExpression::PatternOptions options)
    : FExpression(AnyLineBreak + pattern, options) {
    if (!FExpression.isValid())
        throw ERegularExpressionError(
            PatternError(pattern, FExpression.errorString(), FExpression.patternErrorOffset()));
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
    throw ERegularExpressionError(GaveUpError(FExpression.pattern().sliced(AnyLineBreak.size()), text.isValidUtf16()));
}

QString TUtf8Match::Captured(int group) const {
    if (Start(group) < 0)
        return {};
    return FromUtf8(QByteArrayView(FText).sliced(Start(group) - FTextStart, End(group) - Start(group)));
}

/// The part of the text that a search may still look at, with what the engine needs for searching it.
class TUtf8RegularExpression::TWindow {
public:
    TWindow(const TUtf8RegularExpression& expression, const TReader& read, bool countUtf16)
        : FExpression(expression), FRead(read), FCountUtf16(countUtf16),
          FMatchData(pcre2_match_data_create_from_pattern(expression.FCode, nullptr)),
          FContext(pcre2_match_context_create(nullptr)),
          FStack(pcre2_jit_stack_create(32 * 1024, 512 * 1024, nullptr)) {
        if (!FMatchData || !FContext || !FStack)
            throw std::bad_alloc();
        pcre2_jit_stack_assign(FContext, nullptr, FStack);
    }
    ~TWindow() {
        pcre2_jit_stack_free(FStack);
        pcre2_match_context_free(FContext);
        pcre2_match_data_free(FMatchData);
    }
    Q_DISABLE_COPY_MOVE(TWindow)

    qsizetype End() const { return FBase + FData.size(); }
    bool IsAfterCr(qsizetype position) const { return position > FBase && FData[position - FBase - 1] == '\r'; }
    bool AtEnd() const { return FAtEnd; }

    void ReadMore() {
        bool last = false;
        const QByteArrayView piece = FRead(last);
        FData.append(piece);
        FAtEnd = last || piece.isEmpty();
    }

    /// Lets go of the text before a position, once that is worth moving the rest for.
    void Forget(qsizetype position) {
        qsizetype cut = position - FBase;
        if (cut < std::max<qsizetype>(FData.size() / 2, 1 << 16))
            return;
        while ((FData[cut] & 0xC0) == 0x80)
            --cut;
        if (FCountUtf16 && FCounted < FBase + cut)
            Utf16At(FBase + cut);
        FData.remove(0, cut);
        FBase += cut;
    }

    /// Where the character after the one at `position` begins, the LF of a CRLF included where that is one line
    /// break; -1 at the end.
    qsizetype NextCharacter(qsizetype position, bool crLfIsOne) {
        while (End() < position + 4 && !FAtEnd)
            ReadMore();
        if (position >= End())
            return -1;
        const auto at = [&](qsizetype i) { return FData[i - FBase]; };
        if (crLfIsOne && at(position) == '\r' && position + 1 < End() && at(position + 1) == '\n')
            return position + 2;
        qsizetype next = position + 1;
        while (next < End() && (at(next) & 0xC0) == 0x80)
            ++next;
        return next;
    }

    /// How many QChars come before a position, which is never before the one asked about last.
    qsizetype Utf16At(qsizetype position) {
        FUtf16 += Utf16Length(QByteArrayView(FData).sliced(FCounted - FBase, position - FCounted));
        FCounted = position;
        return FUtf16;
    }

    /// The engine's answer from `position` on; PCRE2_ERROR_PARTIAL where only more text can tell.
    int Match(qsizetype position, uint32_t options) {
        // Before the window, the text goes on; after it, too, until the reader says that it ends.
        options |= PCRE2_NO_UTF_CHECK | (FAtEnd ? 0 : PCRE2_PARTIAL_HARD) | (FBase > 0 ? PCRE2_NOTBOL : 0);
        return pcre2_match(FExpression.FCode, reinterpret_cast<PCRE2_SPTR>(FData.constData()), FData.size(),
                           position - FBase, options, FMatchData, FContext);
    }

    /// The offsets of the last match or partial match, from the start of the text.
    qsizetype Offset(int index) const {
        const PCRE2_SIZE offset = pcre2_get_ovector_pointer(FMatchData)[index];
        return offset == PCRE2_UNSET ? -1 : FBase + qsizetype(offset);
    }

    TUtf8Match LastMatch() const {
        TUtf8Match match;
        match.FExpression = &FExpression;
        qsizetype first = End(), last = FBase;
        for (int index = 0; index < 2 * (FExpression.FCaptureCount + 1); ++index) {
            match.FOffsets.append(Offset(index));
            if (match.FOffsets.back() >= 0) {
                first = std::min(first, match.FOffsets.back());
                last = std::max(last, match.FOffsets.back());
            }
        }
        match.FTextStart = first;
        match.FText = FData.sliced(first - FBase, std::max<qsizetype>(last - first, 0));
        return match;
    }

private:
    const TUtf8RegularExpression& FExpression;
    const TReader& FRead;
    const bool FCountUtf16;
    QByteArray FData;
    qsizetype FBase = 0;
    bool FAtEnd = false;
    qsizetype FCounted = 0;
    qsizetype FUtf16 = 0;
    pcre2_match_data* FMatchData;
    pcre2_match_context* FContext;
    pcre2_jit_stack* FStack;
};

TUtf8RegularExpression::TUtf8RegularExpression(const QString& pattern, QRegularExpression::PatternOptions options)
    : FPattern(pattern) {
    const QByteArray full = (AnyLineBreak + pattern).toUtf8();
    int error = 0;
    PCRE2_SIZE offset = 0;
    // A lone surrogate of UTF-16 comes as the UTF-8 that it would have (see ToUtf8), which is not valid: no match
    // takes it in, and the text around it is searched as usual.
    FCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(full.constData()), full.size(),
                          EngineOptions(options) | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
    if (!FCode)
        throw ERegularExpressionError(
            PatternError(pattern, EngineMessage(error), QString::fromUtf8(full.first(offset)).size()));
    // Where the system has no compiler for patterns, the engine interprets them, to the same result.
    pcre2_jit_compile(FCode, PCRE2_JIT_COMPLETE | PCRE2_JIT_PARTIAL_HARD);

    FCaptureCount = int(PatternInfo(FCode, PCRE2_INFO_CAPTURECOUNT));
    FNames = QStringList(FCaptureCount + 1);
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(FCode, PCRE2_INFO_NAMETABLE, &table);
    const uint32_t entrySize = PatternInfo(FCode, PCRE2_INFO_NAMEENTRYSIZE);
    for (uint32_t name = 0; name < PatternInfo(FCode, PCRE2_INFO_NAMECOUNT); ++name) {
        const auto entry = reinterpret_cast<const char*>(table + name * entrySize);
        FNames[uchar(entry[0]) << 8 | uchar(entry[1])] = QString::fromUtf8(entry + 2);
    }
    // Four bytes to a character, and one character more for what ^, $ and \b look at.
    FLookBehind = 4 * (qsizetype(PatternInfo(FCode, PCRE2_INFO_MAXLOOKBEHIND)) + 2);
    const uint32_t newline = PatternInfo(FCode, PCRE2_INFO_NEWLINE);
    FCrLfIsOne = newline == PCRE2_NEWLINE_CRLF || newline == PCRE2_NEWLINE_ANY || newline == PCRE2_NEWLINE_ANYCRLF;
    FNeedsWholeText = pattern.contains("\\G");
}

TUtf8RegularExpression::~TUtf8RegularExpression() {
    pcre2_code_free(FCode);
}

void TUtf8RegularExpression::ForEachMatch(const TReader& read, const std::function<bool(const TUtf8Match&)>& visit,
                                          bool countUtf16) const {
    TWindow window(*this, read, countUtf16);
    window.ReadMore();
    while (FNeedsWholeText && !window.AtEnd())
        window.ReadMore();
    // As QRegularExpression goes on after a match: after an empty one, first a longer one at the same place.
    qsizetype position = 0;
    bool afterEmpty = false;
    while (true) {
        std::optional<TUtf8Match> match;
        if (afterEmpty) {
            match = Search(window, position, PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED);
            if (!match && (position = window.NextCharacter(position, FCrLfIsOne)) >= 0)
                match = Search(window, position, 0);
        } else {
            match = Search(window, position, 0);
        }
        if (!match)
            return;
        if (countUtf16)
            match->FUtf16Start = window.Utf16At(match->Start());
        if (!visit(*match))
            return;
        afterEmpty = match->Start() == match->End();
        position = match->End();
    }
}

std::optional<TUtf8Match> TUtf8RegularExpression::Search(TWindow& window, qsizetype position, uint32_t options) const {
    while (true) {
        if (!FNeedsWholeText)
            window.Forget(position - FLookBehind);
        const int result = window.Match(position, options);
        // Past a stretch that is not valid UTF-8, the engine tries the next one, even where it is to match only here.
        if ((options & PCRE2_ANCHORED) && (result >= 0 || result == PCRE2_ERROR_PARTIAL) && window.Offset(0) > position)
            return std::nullopt;
        if (result >= 0)
            return window.LastMatch();
        if (result != PCRE2_ERROR_NOMATCH && result != PCRE2_ERROR_PARTIAL)
            ThrowGaveUp();
        if (result == PCRE2_ERROR_NOMATCH && (window.AtEnd() || (options & PCRE2_ANCHORED)))
            return std::nullopt;
        // Nothing that starts before the partial match, or in what has been read, can match however the text goes on.
        qsizetype next = result == PCRE2_ERROR_PARTIAL ? window.Offset(0) : window.End();
        // The engine never starts between the CR and the LF of a line break, but a search that starts after the CR
        // cannot know that a LF follows. From the CR on, it knows.
        if (next > position && window.IsAfterCr(next))
            --next;
        if (next > position) {
            position = next;
            // An empty match is ruled out only where the search began.
            options &= ~PCRE2_NOTEMPTY_ATSTART;
        }
        window.ReadMore();
    }
}

void TUtf8RegularExpression::ThrowGaveUp() const {
    throw ERegularExpressionError(GaveUpError(FPattern, true));
}

} // namespace Ox
