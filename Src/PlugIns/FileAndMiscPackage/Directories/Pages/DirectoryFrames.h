#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TFileOrDirFrame : public TPropertyPage {
protected:
    TFileOrDirFrame() : TPropertyPage("Details") {}

    QLineEdit* txtFileOrDir = FolderEdit("txtFileOrDir", "FileOrDirectory");
};

class TCreateDirectoryFrame : public TFileOrDirFrame {
public:
    TCreateDirectoryFrame();
};

class TDeleteDirFrame : public TFileOrDirFrame {
public:
    TDeleteDirFrame();
};

class TCleanDirectoryFrame : public TPropertyPage {
public:
    TCleanDirectoryFrame();
};

class TMoveDirectoryFrame : public TPropertyPage {
public:
    TMoveDirectoryFrame();
};

class TRenameDirFrame : public TPropertyPage {
public:
    TRenameDirFrame();
};

} // namespace Ox
