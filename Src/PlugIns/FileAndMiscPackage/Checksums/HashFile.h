#pragma once

#include "Files/FileActionTools.h"
#include "Platform/System/FileIO.h"

namespace Ox {

/// Feeds a file to a new hash. Throws EOSError, and fails the step when the run is stopped meanwhile.
template <class THash>
THash HashFile(const TOxAction& action, const QString& file) {
    THash hash;
    TInputFile(file).ForEachBlock([&](QByteArrayView block) {
        ThrowIfStopped(action);
        hash.Update(block);
    });
    return hash;
}

} // namespace Ox
