#include "DateFormat.h"

#include "Errors.h"

#include <QLocale>
#include <QRegularExpression>

#include <span>

namespace Ox {
namespace {

/// The field of "am/pm" and its kin, and that of whatever is written as it stands.
constexpr char HalfOfDay = 'a';
constexpr char Literal = 0;

struct TToken {
    /// The letter in lower case, or the separator.
    char Field;
    QStringView Text;
};

TToken TakeToken(QStringView& pattern) {
    const auto take = [&](qsizetype count) { return std::exchange(pattern, pattern.mid(count)).left(count); };
    const QChar first = pattern.front().toLower();
    if (first == u'"' || first == u'\'') {
        const qsizetype close = pattern.indexOf(first, 1);
        return {Literal, close < 0 ? take(pattern.size()).sliced(1) : take(close + 1).sliced(1, close - 1)};
    }
    for (const QStringView word : {QStringView(u"am/pm"), QStringView(u"a/p"), QStringView(u"ampm")})
        if (pattern.startsWith(word, Qt::CaseInsensitive))
            return {HalfOfDay, take(word.size())};
    if (first == u':' || first == u'/')
        return {first.toLatin1(), take(1)};
    if (!QStringView(u"cdmyhnszt").contains(first))
        return {Literal, take(1)};
    const auto end = std::ranges::find_if(pattern, [&](QChar c) { return c.toLower() != first; });
    return {first.toLatin1(), take(end - pattern.begin())};
}

std::vector<TToken> Parse(QStringView pattern) {
    std::vector<TToken> tokens;
    char lastLetter = Literal;
    while (!pattern.isEmpty()) {
        TToken& token = tokens.emplace_back(TakeToken(pattern));
        if (token.Field == 'm' && lastLetter == 'h' && token.Text.size() <= 2)
            token.Field = 'n';
        if (QChar::isLetter(char32_t(token.Field)))
            lastLetter = token.Field;
    }
    return tokens;
}

QString Digits(int number, qsizetype width) {
    return QString::number(number).rightJustified(width, '0');
}

/// The first of the candidates that one of the locale's own patterns uses; without any, the first of them.
QString SeparatorIn(const QString& localePattern, QStringView candidates) {
    const auto found = std::ranges::find_first_of(localePattern, candidates);
    return found == localePattern.end() ? candidates.front() : *found;
}

class TFormatter {
public:
    TFormatter(const QDateTime& moment, TDateSeparators separators)
        : FDate(moment.date()), FTime(moment.time()), FKeepsSeparators(separators == TDateSeparators::Literal) {}

    QString Format(const TToken& token, std::span<const TToken> following) const {
        const qsizetype count = token.Text.size();
        const qsizetype width = std::min<qsizetype>(count, 2);
        switch (token.Field) {
        case 'c':
            return FTime == QTime(0, 0) ? ShortDate() : ShortDate() + ' ' + LongTime();
        case 'd':
            return Day(count);
        case 'm':
            return count <= 2 ? Digits(FDate.month(), count) : FLocale.monthName(FDate.month(), NameLength(count));
        case 'y':
            return count <= 2 ? Digits(FDate.year() % 100, 2) : Digits(FDate.year(), 4);
        case 'h':
            return Digits(Hour(following), width);
        case 'n':
            return Digits(FTime.minute(), width);
        case 's':
            return Digits(FTime.second(), width);
        case 'z':
            return Digits(FTime.msec(), std::min<qsizetype>(count, 3));
        case 't':
            return count == 1 ? ShortTime() : LongTime();
        case HalfOfDay:
            return Half(token.Text.toString());
        case ':':
            return FKeepsSeparators ? ":" : SeparatorIn(FLocale.timeFormat(QLocale::ShortFormat), u":.");
        case '/':
            return FKeepsSeparators ? "/" : SeparatorIn(FLocale.dateFormat(QLocale::ShortFormat), u"/.-");
        default:
            return token.Text.toString();
        }
    }

private:
    static QLocale::FormatType NameLength(qsizetype count) {
        return count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    }

    QString Day(qsizetype count) const {
        if (count <= 2)
            return Digits(FDate.day(), count);
        if (count <= 4)
            return FLocale.dayName(FDate.dayOfWeek(), NameLength(count));
        return count == 5 ? ShortDate() : FLocale.toString(FDate, QLocale::LongFormat);
    }

    int Hour(std::span<const TToken> following) const {
        const auto next = std::ranges::find_if(
            following, [](const TToken& token) { return token.Field == 'h' || token.Field == HalfOfDay; });
        return next != following.end() && next->Field == HalfOfDay ? (FTime.hour() + 11) % 12 + 1 : FTime.hour();
    }

    /// "am/pm" and "a/p" give one of their own halves, in the case that it was written in.
    QString Half(const QString& word) const {
        const bool isAfternoon = FTime.hour() >= 12;
        if (word.contains('/'))
            return word.section('/', isAfternoon, isAfternoon);
        return isAfternoon ? FLocale.pmText() : FLocale.amText();
    }

    QString ShortDate() const { return FLocale.toString(FDate, QLocale::ShortFormat); }

    QString ShortTime() const {
        // The C locale has seconds even here.
        static const QRegularExpression seconds("[:.]ss");
        return FLocale.toString(FTime, FLocale.timeFormat(QLocale::ShortFormat).remove(seconds));
    }

    QString LongTime() const {
        static const QRegularExpression timeZone(R"([(\[]?\bt+\b[)\]]?)");
        return FLocale.toString(FTime, FLocale.timeFormat(QLocale::LongFormat).remove(timeZone).trimmed());
    }

    QLocale FLocale;
    QDate FDate;
    QTime FTime;
    bool FKeepsSeparators;
};

} // namespace

QString FormatDateTime(QStringView pattern, const QDateTime& moment, TDateSeparators separators) {
    if (!moment.isValid())
        throw EOxError("The date is not valid");
    const TFormatter formatter(moment, separators);
    const std::vector<TToken> tokens = Parse(pattern);
    QString text;
    for (auto token = tokens.begin(); token != tokens.end(); ++token)
        text += formatter.Format(*token, {token + 1, tokens.end()});
    return text;
}

} // namespace Ox
