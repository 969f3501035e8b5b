#include "Types.h"

namespace Ox {

TEncoding EncodingOf(TEncodingType type) {
    switch (type) {
    case TEncodingType::UTF8:
        return TEncoding::UTF8();
    case TEncodingType::UTF16:
        return TEncoding::UTF16();
    case TEncodingType::UTF16BigEndian:
        return TEncoding::UTF16BigEndian();
    default:
        return TEncoding::Ansi();
    }
}

} // namespace Ox

#include "moc_Types.cpp"
