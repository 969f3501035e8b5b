#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"

namespace Ox {

class TResGenFrame : public TDotNetToolBaseFrame {
public:
    TResGenFrame();

private:
    void AddClassGroup();
};

class TResGenInputFrame : public TPropertyPage {
public:
    TResGenInputFrame();

    void WriteActionData(TOxAction& action) override;

private:
    /// Moves the edit's text into the list, and says whether there was one.
    bool TakeTypedFile();
    void AddFile();

    QLineEdit* txtInputFiles;
    QListWidget* RzListBoxFiles = Adopt(new QListWidget, "RzListBoxFiles");
};

} // namespace Ox
