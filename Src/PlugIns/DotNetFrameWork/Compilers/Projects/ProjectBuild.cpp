#include "ProjectBuild.h"

#include "Platform/System/Paths.h"

namespace Ox {

QString TProjectBuild::Resolve(const QString& path) const {
    return ExpandFileName(path, ProjectFolder);
}

QString TProjectBuild::InOutputFolder(const QString& name) const {
    return JoinPath(OutputFolder, name);
}

QString TProjectBuild::SdkTool(const QString& name) const {
    const auto version = DotNetFrameWorkInfoService().FindVersion(Action.GetSDKVersion());
    return version ? version->LocateTool(name, TOxDotNetToolType::SDK, Action.Architecture) : QString();
}

quint32 TProjectBuild::RunTool(const QString& executable, const TCommandLineBuilder& arguments,
                               const QString& startFolder) const {
    TProcess process(Action);
    process.Executable = executable;
    process.SetCommandLine(arguments);
    process.StartFolder = startFolder;
    process.KeepOutput = false;
    if (Action.EnableTimeout)
        process.Timeout = std::chrono::minutes(Action.TimeoutLength);
    process.OnLine = [this](TOutputChannel, const QString& line) { Action.SendMessage(line); };
    return process.Run();
}

} // namespace Ox
