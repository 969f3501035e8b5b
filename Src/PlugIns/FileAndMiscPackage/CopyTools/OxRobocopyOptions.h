#pragma once

#include "Host/Options.h"

namespace Ox {

class TOxRobocopyOptions : public TOxOptionsObject {
    Q_OBJECT
    Q_PROPERTY(QString RobocopyPath READ GetRobocopyPath WRITE SetRobocopyPath)

public:
    const QString& GetRobocopyPath() const { return FRobocopyPath; }
    void SetRobocopyPath(const QString& path) { Assign(FRobocopyPath, path); }

    QString GetName() const override { return "Robocopy"; }
    QString GetCategory() const override { return "Archivers"; }
    void LoadOptions(const IOxOptionsReader& reader) override;
    void SaveOptions(IOxOptionsWriter& writer) const override { writer.WriteString("Location", FRobocopyPath); }

private:
    QString FRobocopyPath;
};

/// They are registered together with the actions that ask for them.
TOxRobocopyOptions& RobocopyOptions();

} // namespace Ox
