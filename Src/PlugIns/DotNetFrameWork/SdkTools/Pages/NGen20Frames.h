#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"

namespace Ox {

class TNGen20AssemblyFrame : public TDotNetToolBaseFrame {
public:
    TNGen20AssemblyFrame();
};

class TNGen20OptionsFrame : public TPropertyPage {
public:
    TNGen20OptionsFrame();

private:
    void AddConfiguration();
    /// An edit whose browse button also checks `box`.
    QLineEdit* EditFor(QCheckBox* box, const QString& name, const QString& property, const TBrowseRequest& request);
    QComboBox* PriorityChoice();
};

class TNGen20UpdateFrame : public TDotNetToolBaseFrame {
public:
    TNGen20UpdateFrame();
};

} // namespace Ox
