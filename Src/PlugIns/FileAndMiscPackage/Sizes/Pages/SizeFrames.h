/*
 * Declares two property pages that add only a constructor to their base classes.
 */
#pragma once

#include "Files/Pages/FileFrames.h"

namespace Ox {

class TGetFileSizeFrame : public TFileOrFolderPage {
public:
    TGetFileSizeFrame();
};

class TDiskFreeSpaceFrame : public TPropertyPage {
public:
    TDiskFreeSpaceFrame();
};

} // namespace Ox
