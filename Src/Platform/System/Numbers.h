#pragma once

#include <QString>

#include <optional>

// Numbers and Booleans as settings files and the registry spell them. Blanks around the text are ignored.

namespace Ox {

/// Decimal, or hexadecimal after "0x".
std::optional<qint64> TryStrToInt64(QStringView text);
/// The same in 32 bits. A hexadecimal number is their pattern, so "0xFFFFFFFF" is -1.
std::optional<int> TryStrToInt(QStringView text);
/// "true" and "false" in any case, or a number, which is true unless it is 0.
std::optional<bool> TryStrToBool(QStringView text);

// These throw EOxError where the above give nothing.

qint64 StrToInt64(const QString& text);
int StrToInt(const QString& text);
bool StrToBool(const QString& text);

} // namespace Ox
