#pragma once

#include <QDateTime>
#include <QVariant>

#include <optional>

// Conversions of the values of variables and properties. They throw EOxError instead of guessing.

namespace Ox {

/// Booleans are "True" and "False", and dates are in ISO 8601.
QString ValueToString(const QVariant& value);
bool ValueToBoolean(const QVariant& value);
qint64 ValueToInteger(const QVariant& value);
double ValueToReal(const QVariant& value);
QDateTime ValueToDateTime(const QVariant& value);
/// What to say of a local date and time, in ISO 8601 form, that the clocks of the time zone skip.
QString SkippedTimeMessage(const QString& time, const QString& zone);
/// Why a text in ISO 8601 form is no local date and time, when it names one that the clocks skip.
std::optional<QString> WhySkippedTime(const QString& text);

/// A text that nobody gave a type: a plain integer, "true" and "false" become what they look like.
QVariant GuessValue(const QString& text);

} // namespace Ox
