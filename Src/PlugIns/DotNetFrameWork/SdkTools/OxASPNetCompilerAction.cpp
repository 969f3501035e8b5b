#include "OxASPNetCompilerAction.h"

namespace Ox {

QString TASPNetCompilerAction::GetFormattedDescription() const {
    return Describe(UsePathSpecifier == apMetabase ? PhysicalDirPath : VirtualDirPath);
}

bool TASPNetCompilerAction::GetCommandLine(ICommandLineBuilder& builder) {
    AddApplication(builder);
    AddTarget(builder);
    builder.AddSwitchIf(ErrorStack, "-errorstack");
    AddStrongName(builder);
    return true;
}

void TASPNetCompilerAction::AddApplication(ICommandLineBuilder& builder) const {
    if (UsePathSpecifier == apMetabase)
        return AddRequired(builder, "-m", "Full IIS Metabase Path", FullMetabasePath);
    AddRequired(builder, "-v", "Virtual Directory Path", VirtualDirPath);
    if (UsePathSpecifier == apVirtualPhysical)
        AddRequired(builder, "-p", "Physical Directory Path", PhysicalDirPath);
}

void TASPNetCompilerAction::AddTarget(ICommandLineBuilder& builder) const {
    if (!UseTargetDir)
        return builder.AddSwitchIf(FullRebuild, "-c");
    builder.AddSwitchIf(MakeUpdatable, "-u");
    builder.AddSwitchIf(Overwrite, "-f");
    builder.AddSwitchIf(Debug, "-d");
    AddRequired(builder, {}, "Target Directory Path", TargetDirPath);
    builder.AddSwitchIf(FixedNames, "-fixednames");
}

void TASPNetCompilerAction::AddStrongName(ICommandLineBuilder& builder) const {
    if (UseStrongName == snKeyFile)
        AddRequired(builder, "-keyfile", "Key File Path", KeyFilePath);
    if (UseStrongName == snKeyContainer) {
        AddRequired(builder, "-keycontainer", "Key Container Name", KeyContainerName);
        builder.AddSwitchIf(AllowPartiallyTrusted, "-aptca");
        builder.AddSwitchIf(DelaySigning, "-delaySign");
    }
}

void TASPNetCompilerAction::BeforeExecute(ICommandLineBuilder& builder) {
    SendMessage("Command Line: " + GetDotNetTool() + ' ' + builder.CommandLineText());
}

QString TASPNetCompilerAction::GetStartingDir(const QString&) {
    return TryExpandExpression("Starting Directory", StartingDirectory, false).value_or(QString());
}

} // namespace Ox

#include "moc_OxASPNetCompilerAction.cpp"
