#pragma once

#include <QString>

namespace Ox {

/// An exit code as the obfuscators' actions log it: "$000000FF".
inline QString HexReturnValue(quint32 exitCode) {
    return QString::asprintf("$%08X", exitCode);
}

} // namespace Ox
