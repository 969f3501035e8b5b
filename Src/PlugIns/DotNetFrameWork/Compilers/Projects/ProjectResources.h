#pragma once

#include "ProjectBuild.h"

namespace Ox {

/// Compiles a project's resources and licence lists into its intermediate folder, and has the action embed them.
/// Everything here throws on failure.
class TProjectResources {
public:
    /// Fails without the SDK's resource compiler.
    explicit TProjectResources(const TProjectBuild& build);

    void ProcessResx(const QString& source) const;
    /// The resources of a form are named after the class in `formSource`.
    void ProcessFormResx(const QString& source, const QString& formSource) const;
    void ProcessLicx(const QString& licx) const;

private:
    QString GetResgenPath() const;
    QString ChooseResourceCompiler() const;
    void CompileResx(const QString& source, const QString& resourceName) const;
    QStringList ReadLicensedModules(const QString& licx) const;
    quint32 RunLicenseCompiler(const QString& compiler, const TCommandLineBuilder& arguments) const;

    const TProjectBuild& FBuild;
    TOxManagedCompilerAction& FAction;
    QString FResGen;
};

} // namespace Ox
