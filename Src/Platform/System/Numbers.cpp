/*
 * Parses integers and Booleans from text; the Try functions give nothing for unreadable input, and
 * the throwing ones wrap them through `Required`, which quotes the text as it was given.
 */
#include "Numbers.h"

#include "Errors.h"
#include "Strings.h"

#include <cmath>
#include <utility>

namespace Ox {
namespace {

// Trims for itself, as callers pass the text with its blanks. A sign before "0x" makes the text
// decimal, so "-0x1" is refused.
bool IsHexadecimal(QStringView text) {
    return text.trimmed().startsWith(u"0x", Qt::CaseInsensitive);
}

template <class TValue>
TValue Required(std::optional<TValue> value, const QString& text, const QString& expected) {
    if (!value)
        throw EOxError('"' + text + "\" is not " + expected);
    return *value;
}

} // namespace

std::optional<qint64> TryStrToInt64(QStringView text) {
    bool isNumber = false;
    const qint64 number = text.trimmed().toLongLong(&isNumber, IsHexadecimal(text) ? 16 : 10);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<int> TryStrToInt(QStringView text) {
    const std::optional<qint64> number = TryStrToInt64(text);
    // "0x80000000" fits quint32 and wraps to -2147483648, while decimal 2147483648 is out of range
    // and gives nothing.
    if (number && (IsHexadecimal(text) ? std::in_range<quint32>(*number) : std::in_range<int>(*number)))
        return int(*number);
    return std::nullopt;
}

std::optional<bool> TryStrToBool(QStringView text) {
    text = text.trimmed();
    if (SameText(text, u"true") || SameText(text, u"false"))
        return SameText(text, u"true");
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number != 0) : std::nullopt;
}

qint64 StrToInt64(const QString& text) {
    return Required(TryStrToInt64(text), text, "an integer");
}

int StrToInt(const QString& text) {
    return Required(TryStrToInt(text), text, "a 32-bit integer");
}

bool StrToBool(const QString& text) {
    return Required(TryStrToBool(text), text, "true, false or a number");
}

} // namespace Ox
