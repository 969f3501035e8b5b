#include "Crc32.h"

#include "Platform/System/LazyLibrary.h"

#include <libdeflate.h>

namespace Ox {
namespace {

/// Loaded when a sum is first computed.
struct TDeflate {
    const TLazyLibrary Library{OX_DEFLATE};
    OX_LAZY_FUNCTION(libdeflate_crc32);
};

} // namespace

void TCrc32::Update(QByteArrayView bytes) {
    // The same CRC-32 as zlib's, at several times its speed.
    FValue = Loaded<TDeflate>().libdeflate_crc32(FValue, bytes.data(), size_t(bytes.size()));
}

QString TCrc32::Text() const {
    return QString::asprintf("0x%08X", FValue);
}

} // namespace Ox
