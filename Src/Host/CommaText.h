#pragma once

#include <QStringList>

namespace Ox {

/// The fields of a text in which commas or blanks separate, and double quotes protect.
QStringList SplitCommaText(QStringView text);
/// The fields separated by commas, in quotes where they need them.
QString JoinCommaText(const QStringList& fields);
/// The text between double quotes, with its own doubled.
QString QuotedField(QString text);

} // namespace Ox
