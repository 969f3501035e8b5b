#include "Crc32.h"

#include <zlib.h>

namespace Ox {

void TCrc32::Update(QByteArrayView bytes) {
    // zlib takes a null pointer for a request to start anew.
    if (!bytes.isEmpty())
        FValue = quint32(crc32_z(FValue, reinterpret_cast<const Bytef*>(bytes.data()), size_t(bytes.size())));
}

QString TCrc32::Text() const {
    return QString::asprintf("0x%08X", FValue);
}

} // namespace Ox
