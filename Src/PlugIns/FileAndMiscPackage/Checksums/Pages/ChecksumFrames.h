/*
 * Declares the property pages for the checksum and file compare actions; the CRC and MD5 pages
 * differ from their shared base in the names passed to it.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TFileChecksumFrame : public TPropertyPage {
protected:
    /// The action's properties carry the short name.
    TFileChecksumFrame(const QString& name, const QString& shortName);
};

class TFileCRCFrame : public TFileChecksumFrame {
public:
    TFileCRCFrame();
};

class TFileMD5Frame : public TFileChecksumFrame {
public:
    TFileMD5Frame() : TFileChecksumFrame("MD5", "MD5") {}
};

class TFileCompareFrame : public TPropertyPage {
public:
    TFileCompareFrame();

private:
    void AddBehaviourGroup();
};

} // namespace Ox
