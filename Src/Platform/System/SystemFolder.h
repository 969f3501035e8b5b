#pragma once

#include "Paths.h"
#include "Settings.h"

namespace Ox {

/// The folder of the programs that stand in for those of the Windows system folder.
inline QString SystemFolder() {
    return JoinPath(LibraryFolder(), "system");
}

} // namespace Ox
