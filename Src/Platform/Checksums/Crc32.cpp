#include "Crc32.h"

#include <libdeflate.h>

namespace Ox {

void TCrc32::Update(QByteArrayView bytes) {
    // The same CRC-32 as zlib's, at several times its speed.
    FValue = libdeflate_crc32(FValue, bytes.data(), size_t(bytes.size()));
}

QString TCrc32::Text() const {
    return QString::asprintf("0x%08X", FValue);
}

} // namespace Ox
