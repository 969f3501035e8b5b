#pragma once

#include <QDateTime>

namespace Ox {

/// What ":" and "/" in a date pattern stand for.
enum class TDateSeparators { OfLocale, Literal };

/// Writes a date and time as the pattern says, in the words of the default locale. Letters ignore case.
///
///     d dd ddd dddd     day and weekday           h hh, n nn, s ss    hour, minute, second
///     ddddd dddddd      short and long date       z zzz               millisecond
///     m mm mmm mmmm     month                     t tt                short and long time
///     yy yyyy           year                      am/pm a/p ampm      half of the day; the hour before it counts to 12
///     c                 short date and long time  "text" 'text'       as it stands, like any other character
///
/// Right after an hour, m and mm are the minute. Throws EOxError for an invalid date.
QString FormatDateTime(QStringView pattern, const QDateTime& moment,
                       TDateSeparators separators = TDateSeparators::OfLocale);

} // namespace Ox
