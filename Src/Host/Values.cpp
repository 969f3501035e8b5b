#include "Values.h"

#include "Platform/System/Errors.h"
#include "Platform/System/Strings.h"

#include <QTimeZone>

#include <cmath>

namespace Ox {
namespace {

/// Up to here a double, which is all that scripts have, holds every integer.
constexpr double LargestExactInteger = 9007199254740992.0;

[[noreturn]] void ThrowNot(const QString& text, const QString& expected) {
    throw EOxError('"' + text + "\" is not " + expected);
}

} // namespace

QString ValueToString(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? "True" : "False";
    case QMetaType::Double:
        if (const double real = value.toDouble(); real == std::trunc(real) && std::abs(real) <= LargestExactInteger)
            return QString::number(qint64(real));
        return value.toString();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(value.toDateTime().time().msec() != 0 ? Qt::ISODateWithMs : Qt::ISODate);
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return value.toStringList().join(',');
    default:
        return value.toString();
    }
}

bool ValueToBoolean(const QVariant& value) {
    const QString text = ValueToString(value).trimmed();
    if (SameText(text, u"true") || text == "1")
        return true;
    if (SameText(text, u"false") || text == "0")
        return false;
    ThrowNot(text, "true or false");
}

qint64 ValueToInteger(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = ValueToString(value).trimmed();
    bool isInteger = false;
    const qint64 number = text.toLongLong(&isInteger, text.startsWith("0x", Qt::CaseInsensitive) ? 16 : 10);
    if (!isInteger)
        ThrowNot(text, "an integer");
    return number;
}

double ValueToReal(const QVariant& value) {
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        ThrowNot(ValueToString(value), "a number");
    return number;
}

QDateTime ValueToDateTime(const QVariant& value) {
    const QDateTime time = value.toDateTime();
    if (time.isValid())
        return time;
    const QString text = ValueToString(value);
    if (const auto why = WhySkippedTime(text))
        throw EOxError(*why);
    ThrowNot(text, "a date and time in ISO 8601 form");
}

QString SkippedTimeMessage(const QString& time, const QString& zone) {
    return "The local time " + time + " does not exist in the time zone " + zone + ", whose clocks skip it";
}

std::optional<QString> WhySkippedTime(const QString& text) {
    // In UTC, where the clocks skip nothing, the same text without an offset is a date and time.
    if (!QDateTime::fromString(text.trimmed() + 'Z', Qt::ISODate).isValid())
        return std::nullopt;
    return SkippedTimeMessage(text.trimmed(), QString::fromUtf8(QTimeZone::systemTimeZoneId()));
}

QVariant GuessValue(const QString& text) {
    if (text == "true" || text == "false")
        return text == "true";
    // "007" stays a text, and so does a number that a script could not hold.
    const qint64 number = text.toLongLong();
    const bool isInteger = QString::number(number) == text && std::abs(double(number)) < LargestExactInteger;
    return isInteger ? QVariant(number) : QVariant(text);
}

} // namespace Ox
