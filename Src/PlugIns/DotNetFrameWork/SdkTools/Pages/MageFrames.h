#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"

namespace Ox {

class TOxMageActionFrame : public TDotNetToolBaseFrame {
public:
    TOxMageActionFrame();
};

class TOxMageModeFrame : public TPropertyPage {
public:
    TOxMageModeFrame();

private:
    /// The radio button of a mode, and below it the rows that are enabled with it.
    TRows Mode(const QString& name, const QString& caption, int mode, const TRows& rows);
};

} // namespace Ox
