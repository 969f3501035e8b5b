#pragma once

#include "Host/Types.h"
#include "Platform/System/TextFile.h"

namespace Ox {

/// The text as a file in the encoding that the user chose. ANSI has no byte-order mark, even where it means UTF-8.
inline TTextFile NewTextFile(const QString& text, TEncodingType encoding, bool writeBOM) {
    return {text, EncodingOf(encoding), writeBOM && encoding != TEncodingType::Ansi};
}

} // namespace Ox
