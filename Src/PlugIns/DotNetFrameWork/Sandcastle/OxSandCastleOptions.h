#pragma once

#include "ExternalTools/OxToolOptions.h"

namespace Ox {

class TOxSandCastleOptions : public TToolOptions {
    Q_OBJECT
    Q_PROPERTY(QString MRefBuilderPath READ GetMRefBuilderPath WRITE SetMRefBuilderPath)
    Q_PROPERTY(QString BuildAssemblerPath READ GetBuildAssemblerPath WRITE SetBuildAssemblerPath)
    Q_PROPERTY(QString XslTransformPath READ GetXslTransformPath WRITE SetXslTransformPath)

public:
    enum TProgram { BuildAssembler, MRefBuilder, XslTransform };

    TOxSandCastleOptions();

    QString GetMRefBuilderPath() { return GetLocation(MRefBuilder); }
    void SetMRefBuilderPath(const QString& path) { SetLocation(MRefBuilder, path); }
    QString GetBuildAssemblerPath() { return GetLocation(BuildAssembler); }
    void SetBuildAssemblerPath(const QString& path) { SetLocation(BuildAssembler, path); }
    QString GetXslTransformPath() { return GetLocation(XslTransform); }
    void SetXslTransformPath(const QString& path) { SetLocation(XslTransform, path); }

    QString GetName() const override { return "SandCastle"; }
};

inline TOxSandCastleOptions* SandCastleOptions() {
    return OptionsService().GetOptions<TOxSandCastleOptions>();
}

} // namespace Ox
