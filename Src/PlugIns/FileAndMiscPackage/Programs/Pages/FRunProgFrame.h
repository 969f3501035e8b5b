#pragma once

#include "Host/Ui/PropertyEditors.h"
#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TRunProgramFrame : public TPropertyPage {
public:
    TRunProgramFrame();

protected:
    /// Leaves it to the subclass to say what is run, and then to call `AddOptions`.
    explicit TRunProgramFrame(const QString& pageName) : TPropertyPage(pageName) {}

    TRow StartFolderRow();
    void AddOptions();

private:
    TRow CodePageRow();
};

class TRunDosCmdFrame : public TRunProgramFrame {
public:
    TRunDosCmdFrame();
};

class TRunDOSReadme : public TPropertyPage {
public:
    TRunDOSReadme();
};

class TRunProgEditor : public TFileNameEdit {
public:
    TRunProgEditor() {
        Title = "Select Program File";
        Filter = "Program Files (*.exe)|*.exe|All Files (*.*)|*.*";
        DefaultExt = ".exe";
    }
};

class TStartDirectoryEditor : public TSelectDirectoryEditor {
public:
    TStartDirectoryEditor() { Title = "Select Start Directory"; }
};

} // namespace Ox
