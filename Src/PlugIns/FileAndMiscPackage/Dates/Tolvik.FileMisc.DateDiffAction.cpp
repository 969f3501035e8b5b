/*
 * Measures the span between two dates and stores it in a variable, either as text in one of
 * several styles or as a whole number of units. Execute reads both ends, checks that the target
 * can hold the result, and takes the difference of their wall clock readings in milliseconds. Text
 * styles first split that span into hours, minutes, seconds and milliseconds; numbers come from
 * dividing it by the length of the unit.
 */
#include "Tolvik.FileMisc.DateDiffAction.h"

#include "Host/Values.h"

namespace Ox {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

/// The parts of a span, each with its sign.
struct TSpanParts {
    // Each remainder strips the larger units before the division: 183784005 ms gives 51 hours, 3
    // minutes, 4 seconds and 5 milliseconds. Hours are not cut at 24, so days must be taken from
    // them where wanted.
    explicit TSpanParts(milliseconds span)
        : TotalHours(span / 1h), Minutes(span % 1h / 1min), Seconds(span % 1min / 1s), Millis(span % 1s / 1ms) {}

    long long TotalHours, Minutes, Seconds, Millis;
};

QString PluralUnit(const QString& label, qint64 value) {
    return value == 1 ? label : label + 's';
}

/// At most `limit` parts, from the largest that the span has.
QString InWords(const TSpanParts& span, qsizetype limit) {
    // Days are split off here: 51 hours become 2 days and 3 hours.
    const std::pair<qint64, const char*> parts[] = {
        {span.TotalHours / 24, " day"}, {span.TotalHours % 24, " hour"}, {span.Minutes, " minute"},
        {span.Seconds, " second"},      {span.Millis, " millisecond"},
    };
    QStringList words;
    // Skips parts until one is above zero, then keeps all that follow, zeros included: 2 hours and
    // 5 seconds has "0 minutes" in between. The last part is taken in any case, so an empty span
    // still gives a text. The loop needs a reference, as the address of the part tells whether it
    // is the last.
    for (const auto& part : parts)
        if (!words.isEmpty() || part.first > 0 || &part == std::end(parts) - 1)
            words << QString::number(part.first) + PluralUnit(part.second, part.first);
    // Only milliseconds can stand alone, since a larger part brings the smaller ones with it; that
    // text ends in a space. Otherwise the limit cuts off the small end: with 2, the span above
    // reads "2 days, 3 hours".
    return words.size() == 1 ? words.front() + ' ' : words.mid(0, limit).join(", ");
}

/// The local clock's reading, counted as if its clocks were never put forward or back.
qint64 WallClockMSecs(const QDateTime& time) {
    // Both ends are brought to the same zone first, so that a start held in UTC can be compared
    // with an end from the local clock.
    const QDateTime local = time.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch();
}

// Shows the largest unit present and the one below it, and drops the rest: 51h 3m 4s reads "51h
// 3m", and 5023 ms reads "5s 23ms".
QString ShortAbbreviated(const TSpanParts& span) {
    if (span.TotalHours > 0)
        return QString::asprintf("%lldh %lldm", span.TotalHours, span.Minutes);
    if (span.Minutes > 0)
        return QString::asprintf("%lldm %llds", span.Minutes, span.Seconds);
    return QString::asprintf("%llds %lldms", span.Seconds, span.Millis);
}

QString WithColons(const TSpanParts& span, bool padded) {
    // The width is handed to printf through the asterisk. Milliseconds have three digits in both
    // styles, as they follow a decimal point: 5 ms must read .005.
    const int width = padded ? 2 : 1;
    QString text = QString::asprintf("%0*lld.%03lld", width, span.Seconds, span.Millis);
    // Minutes are written even at zero once there are hours, or 2:0:5.000 would read as 2 minutes.
    if (span.TotalHours > 0 || span.Minutes > 0)
        text.prepend(QString::asprintf("%0*lld:", width, span.Minutes));
    // Padded hours get three digits: 051:03:04.005 against 51:3:4.005.
    if (span.TotalHours > 0)
        text.prepend(QString::asprintf("%0*lld:", padded ? 3 : 1, span.TotalHours));
    return text;
}

QString FullTimeAbbreviated(const TSpanParts& span) {
    QString text;
    // Leading units that are zero are left out, but not those after the first one shown: 2 hours
    // and 5 seconds gives "2h 0m 5s 0ms".
    for (const auto& [value, unit] : {std::pair{span.TotalHours, "h "}, {span.Minutes, "m "}, {span.Seconds, "s "}})
        if (!text.isEmpty() || value > 0)
            text += QString::number(value) + unit;
    return text + QString::number(span.Millis) + "ms";
}

} // namespace

// Formatted needs a string and the other results an integer; a variant takes either. The dialog
// page filters its list with this too.
bool TDateDiffAction::Accepts(TVariableType type, TResultType result) {
    return type == TVariableType::Variant ||
           type == (result == TResultType::Formatted ? TVariableType::String : TVariableType::Integer);
}

bool TDateDiffAction::Execute() {
    const QDateTime start =
        ValueToDateTime(GetVariableValue(ExpandRequired("StartDateVariableName", StartDateVariableName)));
    const QDateTime end = EndDate();
    const QString name = ExpandRequired("ResultVariableName", ResultVariableName);
    const bool isText = ResultType == TResultType::Formatted;
    // Checked before the result is worked out, so a variable of the wrong type is left untouched.
    if (!Accepts(GetVariableType(name), ResultType))
        return FailWith("Variable [" + name + "] type is not " + (isText ? "String" : "Integer") + " or Variant");

    // As the clock on the wall shows it: from noon to noon is 24 hours, also when summer time begins in between.
    const milliseconds span(WallClockMSecs(end) - WallClockMSecs(start));
    const QVariant result = isText ? GetFormattedResult(span) : QVariant(WholeUnitsBetween(span));
    SetVariable(name, result);
    SendLogMessage("Variable [" + name + "] set to [" + ValueToString(result) + "].", stSuccess);
    return true;
}

// With dsNow the end variable is not looked at, so its name may be empty or out of date. With
// dsVariable the variable must be declared as DateTime; text that reads as a date is not accepted.
QDateTime TDateDiffAction::EndDate() const {
    if (EndDateSource == TEndDateSource::dsNow)
        return QDateTime::currentDateTime();
    const QString name = Expand("EndDateVariableName", EndDateVariableName);
    if (GetVariableType(name) != TVariableType::DateTime)
        throw EFailAction("Variable [" + name + "] type is not DateTime");
    return ValueToDateTime(GetVariableValue(name));
}

QStringList TDateDiffAction::GetPropertyHelp() const {
    return {"StartDateVariableName=The datetime variable that holds the start.",
            "EndDateVariableName=The datetime variable that holds the end, with dsVariable.",
            "EndDateSource=Where the end comes from: dsNow the clock, dsVariable the variable EndDateVariableName.",
            "ResultVariableName=The variable that receives the difference: a string for Formatted, an integer for "
            "the other result types.",
            "ResultType=Formatted gives a text in TimeFormat; the others a whole number of years, months, days, hours, "
            "minutes, seconds or milliseconds.",
            "TimeFormat=The text of a Formatted result: Default 2 days, 3 hours; Full every part down to "
            "milliseconds; ShortAbbreviated 51h 3m; ShortColon 51:3:4.005; ShortColonPadded 051:03:04.005; "
            "FullTimeAbbreviated 51h 3m 4s 5ms."};
}

// Zero and negative spans are caught here for the short styles: ShortAbbreviated gives "0 ms", and
// the two colon styles handled under default give an empty text.
QString TDateDiffAction::GetFormattedResult(milliseconds span) const {
    const TSpanParts parts(span);
    switch (TimeFormat) {
    case TTimeFormat::Default:
        return InWords(parts, 2);
    case TTimeFormat::Full:
        return InWords(parts, 5);
    case TTimeFormat::ShortAbbreviated:
        return span > 0ms ? ShortAbbreviated(parts) : "0 ms";
    case TTimeFormat::FullTimeAbbreviated:
        return FullTimeAbbreviated(parts);
    default:
        return span > 0ms ? WithColons(parts, TimeFormat == TTimeFormat::ShortColonPadded) : QString();
    }
}

// Gives the size of the span without its sign, rounded down. Must not be called for Formatted,
// which has no length in the table.
qint64 TDateDiffAction::WholeUnitsBetween(milliseconds span) const {
    // An average year of 365.25 days, and a twelfth of it, 30.4375 days, for a month. A span of
    // 365 days therefore counts as 0 years or 11 months.
    constexpr milliseconds year = 365 * 24h + 6h;
    constexpr milliseconds lengths[] = {year, year / 12, 24h, 1h, 1min, 1s, 1ms};
    // The table starts at Years, so that value is subtracted to get the index: Days is entry 2, 24
    // hours. The order must match TResultType.
    return std::chrono::abs(span) / lengths[int(ResultType) - int(TResultType::Years)];
}

} // namespace Ox

#include "moc_Tolvik.FileMisc.DateDiffAction.cpp"
