#include "OxASPNetCompilerAction.h"

namespace Ox {

QString TASPNetCompilerAction::GetFormattedDescription() const {
    return Describe(UsePathSpecifier == apMetabase ? PhysicalDirPath : VirtualDirPath);
}

QStringList TASPNetCompilerAction::GetPropertyHelp() const {
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{
               "UsePathSpecifier=How the application is named: apVirtual by VirtualDirPath (-v), apMetabase by "
               "FullMetabasePath (-m), apVirtualPhysical by VirtualDirPath and PhysicalDirPath (-v and -p).",
               "FullMetabasePath=The application's full IIS metabase path, such as /LM/W3SVC/1/Root/app, with "
               "apMetabase.",
               "VirtualDirPath=The application's virtual path, such as /app.",
               "PhysicalDirPath=The folder that holds the application, with apVirtualPhysical.",
               "MakeUpdatable=With UseTargetDir, leave the pages so that they can still be changed (-u).",
               "Overwrite=With UseTargetDir, overwrite the target folder (-f).",
               "Debug=With UseTargetDir, write debug information (-d).",
               "UseTargetDir=Write the compiled application to TargetDirPath instead of compiling it in place.",
               "TargetDirPath=The folder that receives the compiled application, with UseTargetDir.",
               "FullRebuild=Without UseTargetDir, compile everything anew (-c).",
               "UseStrongName=Give the assemblies a strong name: snNone not, snKeyFile from KeyFilePath, "
               "snKeyContainer from KeyContainerName.",
               "KeyFilePath=The key file, with snKeyFile (-keyfile).",
               "KeyContainerName=The key container, with snKeyContainer (-keycontainer).",
               "AllowPartiallyTrusted=With snKeyContainer, let partly trusted callers use the assemblies (-aptca).",
               "DelaySigning=With snKeyContainer, sign the assemblies only partly (-delaySign).",
               "FixedNames=With UseTargetDir, give the assemblies fixed names (-fixednames).",
               "ErrorStack=Log the full stack of an error (-errorstack).",
               "StartingDirectory=The folder in which the compiler starts."};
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
