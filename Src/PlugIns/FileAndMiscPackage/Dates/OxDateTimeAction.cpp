/*
 * Works out a date and time and puts it into a variable, as a date or as formatted text. Execute
 * checks the variable and the format, takes the date from the clock, a fixed value or another
 * variable, moves it by the chosen period, and stores it according to the type of the target.
 * Periods are counted on the wall clock: the date is lifted out of its zone, moved, and put back.
 * Problems end the action either through FailWith or through an EFailAction thrown by a helper.
 */
#include "OxDateTimeAction.h"

#include "Host/ErrorHeading.h"
#include "Host/Values.h"
#include "Platform/System/DateFormat.h"
#include "Platform/System/Numbers.h"

#include <QTimeZone>

namespace Ox {
namespace {

/// A unit is a number of elapsed seconds, or of the calendar's days or months.
struct TUnit {
    const char* Word;
    const char* ShortWord;
    // Exactly one of these three is not zero. Moved tests Seconds, then Days, and takes the rest
    // for Months.
    int Seconds;
    int Days;
    int Months;
};

// The table is indexed by the enum's value, so its rows must keep the order of TManipulationUnit.
const TUnit& UnitOf(TCustomDateTimeAction::TManipulationUnit unit) {
    static constexpr TUnit units[] = {{"seconds", "sec", 1, 0, 0},  {"minutes", "min", 60, 0, 0},
                                      {"hours", "hrs", 3600, 0, 0}, {"days", "days", 0, 1, 0},
                                      {"weeks", "weeks", 0, 7, 0},  {"months", "months", 0, 0, 1},
                                      {"years", "years", 0, 0, 12}};
    return units[int(unit)];
}

/// The date as its clock reads, in a zone whose clocks are never put forward or back.
QDateTime OnTheWallClock(const QDateTime& date) {
    // UTC serves only as a zone without clock changes; the result is not the same instant as the
    // date given.
    return QDateTime(date.date(), date.time(), Qt::UTC);
}

/// The date whose clock reads as `wall` in the zone of `like`.
QDateTime FromTheWallClock(const QDateTime& wall, const QDateTime& like) {
    // A named zone has to be handed over as such, since its rules decide the offset on the new
    // day. For the other kinds the time spec is enough, with the offset counting only for a fixed
    // one.
    return like.timeSpec() == Qt::TimeZone ? QDateTime(wall.date(), wall.time(), like.timeZone())
                                           : QDateTime(wall.date(), wall.time(), like.timeSpec(), like.offsetFromUtc());
}

/// Moves the date as the clock on the wall moves: 24 hours after noon is noon, also across a change of summer time.
QDateTime Moved(const QDateTime& date, const TUnit& unit, qint64 count) {
    constexpr int lastYear = 9999;
    // Any more months than these are out of range too, and might overflow.
    const int months = int(std::clamp<qint64>(count * unit.Months, -12 * lastYear, 12 * lastYear));
    // Seconds, days and months are all moved on this zoneless copy. Qt keeps months within the
    // calendar: 31 January plus 1 month is the last day of February.
    const QDateTime wall = OnTheWallClock(date);
    const QDateTime movedWall = unit.Seconds ? wall.addSecs(count * unit.Seconds)
                                : unit.Days  ? wall.addDays(count * unit.Days)
                                             : wall.addMonths(months);
    // Has to come before the return to the zone, so that a date out of range gets this message and
    // not the one about a skipped time.
    if (!movedWall.isValid() || movedWall.date().year() < 1 || movedWall.date().year() > lastYear)
        throw EFailAction("The resulting date is outside the years 1 to 9999");
    const QDateTime moved = FromTheWallClock(movedWall, date);
    // The moved reading may not exist in the zone: where clocks jump from 02:00 to 03:00, a result
    // of 02:30 falls into the gap.
    if (!moved.isValid())
        throw EFailAction(SkippedTimeMessage(movedWall.toString("yyyy-MM-ddTHH:mm:ss"),
                                             date.timeSpec() == Qt::TimeZone
                                                 ? QString::fromUtf8(date.timeZone().id())
                                                 : QString::fromUtf8(QTimeZone::systemTimeZoneId())));
    return moved;
}

} // namespace

QString TCustomDateTimeAction::GetFormattedDescription() const {
    // In the order of TDateSource, whose value is the index below.
    const QStringList sources = {"current", "specified", "input variable " + InputVariable};
    const QString sign = ManipulationType == TManipulationType::Add ? "(+ " : "(- ";
    // Shows the value as it was entered, before expansion: adding 3 days gives "(+ 3 days) ".
    // Without a value this part is left out.
    const QString change = sign + ManipulationValue + ' ' + UnitOf(ManipulationUnit).ShortWord + ") ";
    return "Put " + sources[int(DateSource)] + " date/time " + (ManipulationValue.isEmpty() ? "" : change) +
           "into variable " + OxVariable;
}

QStringList TCustomDateTimeAction::GetPropertyAlias() const {
    return {"[DateTime]",
            "InputVariable=Input Variable",
            "OxVariable=Output Variable",
            "DateFormat=Date Format",
            "TheDate=The Date",
            "UseNow=Use Now",
            "ForceSeparators=ForceSeparators",
            "ManipulationType=Manipulation Type",
            "ManipulationUnit=Manipulation Unit",
            "ManipulationValue=Manipulation Value"};
}

QStringList TCustomDateTimeAction::GetPropertyHelp() const {
    return {"InputVariable=The variable that holds the date, for UseInputVariable.",
            "OxVariable=The variable to set. A datetime variable receives the date itself, any other its text.",
            "DateFormat=The pattern of the text, such as yyyy-mm-dd hh:nn:ss.",
            "TheDate=The date, for UseSpecified.",
            "UseNow=Use the current date and time, instead of the specified one.",
            "ForceSeparators=Write : and / as they stand, instead of the locale's separators.",
            "ManipulationType=Whether the period is added to the date or subtracted from it.",
            "ManipulationUnit=The unit of the period.",
            "ManipulationValue=The period, as a whole number of units. Empty leaves the date as it is.",
            "DateSource=Where the date comes from: UseCurrent the clock, UseSpecified TheDate, UseInputVariable the "
            "variable InputVariable."};
}

// The target must already exist; it is not created here. The format is required for a datetime
// variable too, although only text makes use of it.
bool TCustomDateTimeAction::Execute() {
    const QString name = ExpandOrFail(*this, OxVariable, "Error Expanding String property (Variable) : ").trimmed();
    if (name.isEmpty())
        return FailWith("Variable name must be specified!");
    if (!IsVariableDefined(name))
        return FailWith("Variable : " + name + " - does not exist!");
    const QString format = ExpandOrFail(*this, DateFormat, "Error Expanding String property (DateFormat) : ");
    if (format.trimmed().isEmpty())
        return FailWith("A Date Format must be specified!");

    // Source and period are settled before the target is written, so a failure in either leaves
    // its old value in place.
    const QDateTime date = Manipulated(SourceDate());
    const QString text =
        GetVariableType(name) == TVariableType::DateTime ? StoreAsDate(name, date) : StoreAsText(name, date, format);
    SendMessage("Set Variable \"" + name + "\" to \"" + text + '"', stSuccess);
    return true;
}

QDateTime TCustomDateTimeAction::SourceDate() const {
    if (DateSource == TDateSource::UseCurrent)
        return QDateTime::currentDateTime();
    if (DateSource == TDateSource::UseSpecified)
        return ValueToDateTime(TheDate);
    try {
        return ValueToDateTime(GetVariableValue(InputVariable));
    } catch (const EOxError& error) {
        // Turned into EFailAction with a message that says which step failed, as the conversion
        // error alone would not name the input variable.
        throw EFailAction("Error getting datetime from input variable : " + MessageOf(error));
    }
}

// Expands the value first, so it may come from a variable. Empty text returns the date untouched
// and logs nothing; text that is no whole number fails the action.
QDateTime TCustomDateTimeAction::Manipulated(const QDateTime& date) const {
    const QString value = Expand("Manipulation Value", ManipulationValue);
    if (value.isEmpty())
        return date;
    const std::optional<int> amount = TryStrToInt(value);
    if (!amount)
        throw EFailAction("Error converting manipulation value to integer: " + value);

    // Widened before the sign is turned, because the smallest int has no positive counterpart:
    // subtracting -2147483648 needs 2147483648. A negative value is allowed, so adding -2 moves
    // back by 2 units.
    const qint64 count = ManipulationType == TManipulationType::Subtract ? -qint64(*amount) : *amount;
    const TUnit& unit = UnitOf(ManipulationUnit);
    const QDateTime moved = Moved(date, unit, count);
    // Logged after the move, so a period that leads out of range is not reported as done.
    LogManipulation(unit.Word, count);
    return moved;
}

void TCustomDateTimeAction::LogManipulation(const QString& unit, qint64 count) const {
    // The count carries the sign of the move, which the word already expresses: subtracting 3 days
    // arrives as -3 and reads "Subtracted 3 days".
    if (ManipulationType == TManipulationType::Subtract)
        SendMessage("Subtracted " + QString::number(std::abs(count)) + ' ' + unit);
    else
        SendMessage("Added " + QString::number(count) + ' ' + unit);
}

QString TCustomDateTimeAction::StoreAsDate(const QString& name, const QDateTime& date) const {
    SetVariable(name, date);
    // Read back from the variable, so the success message shows the date the way the variable
    // itself renders it.
    return GetVariableAsString(name);
}

QString TCustomDateTimeAction::StoreAsText(const QString& name, const QDateTime& date, const QString& format) const {
    const QString text =
        FormatDateTime(format, date, ForceSeparators ? TDateSeparators::Literal : TDateSeparators::OfLocale);
    try {
        // A target that is not a string may refuse the text. The error then quotes the text, the
        // variable and the reason, since the format is the likely thing to change.
        SetVariable(name, text);
    } catch (const EVariableError& error) {
        throw EFailAction(
            QString("Error converting date time formatted string [%1] to variable [%2]. Reported error [%3].")
                .arg(text, name, MessageOf(error)));
    }
    return text;
}

} // namespace Ox

#include "moc_OxDateTimeAction.cpp"
