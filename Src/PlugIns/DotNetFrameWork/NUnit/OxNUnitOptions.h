#pragma once

#include "ExternalTools/OxToolOptions.h"
#include "OxNUnitUtils.h"

namespace Ox {

/// Its locations are counted by TNUnitVersion.
class TOxNUnitOptions : public TToolOptions {
    Q_OBJECT
    Q_PROPERTY(QString NUnitLocation READ GetNUnitLocation WRITE SetNUnitLocation)
    Q_PROPERTY(QString NUnit30Location READ GetNUnit30Location WRITE SetNUnit30Location)

public:
    TOxNUnitOptions();

    QString GetNUnitLocation() { return GetLocation(TNUnitUtils::Version26); }
    void SetNUnitLocation(const QString& path) { SetLocation(TNUnitUtils::Version26, path); }
    QString GetNUnit30Location() { return GetLocation(TNUnitUtils::Version30); }
    void SetNUnit30Location(const QString& path) { SetLocation(TNUnitUtils::Version30, path); }

    QString GetName() const override { return "NUnit"; }
    QString GetCategory() const override { return "Unit Testing"; }
    /// A 2.6 runner that is neither set nor found is our launcher for the system's.
    QString GetLocation(int index) override;
    void SetLocation(int index, const QString& path) override;
};

inline TOxNUnitOptions* NUnitOptions() {
    return OptionsService().GetOptions<TOxNUnitOptions>();
}

} // namespace Ox
