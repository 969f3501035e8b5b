/*
 * Declares the strong-name pages, whose constructors do the layout.
 */
#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"

namespace Ox {

class TSNGenerateKeyPairFrame : public TDotNetToolBaseFrame {
public:
    TSNGenerateKeyPairFrame();

    bool Validate() override;

private:
    // Kept as a member because Validate reads it long after the constructor has placed it on the
    // page.
    QLineEdit* txtFile;
};

class TSNVerifySNFrame : public TDotNetToolBaseFrame {
public:
    TSNVerifySNFrame();
};

class TSNInstallKeyPairFrame : public TDotNetToolBaseFrame {
public:
    TSNInstallKeyPairFrame();
};

class TSNExtractKeyFrame : public TDotNetToolBaseFrame {
public:
    TSNExtractKeyFrame();
};

class TSNResignFrame : public TDotNetToolBaseFrame {
public:
    TSNResignFrame();
};

} // namespace Ox
