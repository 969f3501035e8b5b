#pragma once

#include "ExternalTools/Pages/ToolPages.h"

namespace Ox {

class TNUnitActionFrame : public TToolPage {
public:
    TNUnitActionFrame();

private:
    void AddTremmixGroup();
};

class TNUnitActionOptionFrame : public TPropertyPage {
public:
    TNUnitActionOptionFrame();

private:
    TRow FrameworkRow();
    QWidget* CategoriesGroup();
};

class TNUnitOptionsFrame : public TOptionsPage {
public:
    TNUnitOptionsFrame();
};

} // namespace Ox
