#pragma once

#include "ProjectCompiler.h"

namespace Ox {

/// What the steps of one load of a project share.
struct TProjectBuild {
    TOxManagedCompilerAction& Action;
    IProjectCompiler& Language;
    QString ProjectFolder;
    QString OutputFolder;
    /// With a trailing delimiter.
    QString IntermediateFolder;
    /// The name of the assembly's file.
    QString AssemblyFile;
    /// What interop assemblies are signed with, if anything.
    QString KeyFile;

    /// The absolute form of a path in the project file.
    QString Resolve(const QString& path) const;
    QString InOutputFolder(const QString& name) const;

    /// The path of a tool of the action's SDK, whether or not it is there.
    QString SdkTool(const QString& name) const;
    /// Runs a helper of the compiler, logging its output, and gives its exit code. Throws when it does not start.
    quint32 RunTool(const QString& executable, const TCommandLineBuilder& arguments, const QString& startFolder) const;
};

} // namespace Ox
