#pragma once

#include "ExternalTools/Pages/ToolPages.h"

namespace Ox {

class TXenoCodeFrame : public TPropertyPage {
public:
    TXenoCodeFrame();

private:
    void AddFilesGroup();
    int ChosenVersion() const;

    QList<QRadioButton*> FVersions;
};

class TXenoCodeOptFrame : public TToolPage {
public:
    TXenoCodeOptFrame();

private:
    QComboBox* PresetChoice();
    QWidget* WatermarkList();
};

class TXenoCodeOptionsFrame : public TOptionsPage {
public:
    TXenoCodeOptionsFrame();
};

} // namespace Ox
