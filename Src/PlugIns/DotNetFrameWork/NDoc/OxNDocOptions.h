#pragma once

#include "ExternalTools/OxToolOptions.h"

namespace Ox {

/// Its locations are counted by TNDocVersion.
class TOxNDocOptions : public TToolOptions {
    Q_OBJECT
    Q_PROPERTY(TNDocVersion DefaultNDocVer READ GetDefaultNDocVer WRITE SetDefaultNDocVer)
    Q_PROPERTY(QString NDocLocation READ GetNDocLocation WRITE SetNDocLocation)
    Q_PROPERTY(QString NDoc13Location READ GetNDoc13Location WRITE SetNDoc13Location)

public:
    enum TNDocVersion { NDoc12, NDoc13 };
    Q_ENUM(TNDocVersion)

    TOxNDocOptions();

    QString GetNDocLocation() { return GetLocation(NDoc12); }
    void SetNDocLocation(const QString& path) { SetLocation(NDoc12, path); }
    QString GetNDoc13Location() { return GetLocation(NDoc13); }
    void SetNDoc13Location(const QString& path) { SetLocation(NDoc13, path); }
    TNDocVersion GetDefaultNDocVer() const { return FDefaultVersion; }
    void SetDefaultNDocVer(TNDocVersion version) { Assign(FDefaultVersion, version); }

    QString GetName() const override { return "NDoc"; }
    QString GetCategory() const override { return "Help Compilers"; }
    void LoadOptions(const IOxOptionsReader& reader) override;
    void SaveOptions(IOxOptionsWriter& writer) const override;

private:
    TNDocVersion FDefaultVersion = NDoc12;
};

inline TOxNDocOptions* NDocOptions() {
    return OptionsService().GetOptions<TOxNDocOptions>();
}

} // namespace Ox
