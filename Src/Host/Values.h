#pragma once

#include <QDateTime>
#include <QVariant>

// Conversions of the values of variables and properties. They throw EOxError instead of guessing.

namespace Ox {

/// Booleans are "True" and "False", and dates are in ISO 8601.
QString ValueToString(const QVariant& value);
bool ValueToBoolean(const QVariant& value);
qint64 ValueToInteger(const QVariant& value);
double ValueToReal(const QVariant& value);
QDateTime ValueToDateTime(const QVariant& value);

/// A text that nobody gave a type: a plain integer, "true" and "false" become what they look like.
QVariant GuessValue(const QString& text);

} // namespace Ox
