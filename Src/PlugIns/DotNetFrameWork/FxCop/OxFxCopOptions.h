#pragma once

#include "ExternalTools/OxToolOptions.h"

namespace Ox {

/// Stands for the analyser's folder in the paths of a step. It is no project variable.
inline const QString FxCopDirReference = "$(FxCopDir)";

class TOxFxCopOptions : public TToolOptions {
    Q_OBJECT
    Q_PROPERTY(QString FxCopExe READ GetFxCopExe WRITE SetFxCopExe)

public:
    TOxFxCopOptions();

    QString GetFxCopExe() { return GetLocation(0); }
    void SetFxCopExe(const QString& path) { SetLocation(0, path); }

    QString GetName() const override { return "FxCop"; }
};

inline TOxFxCopOptions* FxCopOptions() {
    return OptionsService().GetOptions<TOxFxCopOptions>();
}

/// The text with the folder of `fxCopExe` for each FxCopDirReference, in any letter case.
QString ReplaceFxCopDir(QString text, const QString& fxCopExe);

} // namespace Ox
