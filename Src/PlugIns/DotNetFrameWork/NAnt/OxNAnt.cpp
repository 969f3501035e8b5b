#include "OxNAnt.h"

#include "Platform/System/Files.h"
#include "Platform/System/Strings.h"
#include "Platform/System/VersionInfo.h"

namespace Ox {
namespace {

/// "<major>.<minor>" as a decimal number; 0 when the program has no version that can be read.
double ToolVersion(const QString& executable) {
    try {
        const auto info = TVersionInfo::Read(executable);
        return info ? info->FixedFileVersion().section('.', 0, 1).toDouble() : 0;
    } catch (const EOSError&) {
        return 0;
    }
}

QString FrameworkSwitch(const QString& executable) {
    constexpr double firstWithTargetFramework = 0.85;
    return ToolVersion(executable) >= firstWithTargetFramework ? "-targetframework:" : "-defaultframework:";
}

} // namespace

void TNAntAction::Validate(IOxActionValidationError& errors) const {
    RequireLocation(errors, "NAnt Options", "Path to nant.exe not defined");
    errors.Require(BuildFile, "Build File", "Build file has not been set");
}

bool TNAntAction::GetCommandLine(ICommandLineBuilder& builder) {
    const QString executable = GetExecutable();
    if (!FileExists(executable))
        return FailWith('[' + executable + "] not found, check location in Options");
    const QString buildFile = StripQuotes(ExpandRequired("Build File", BuildFile));
    if (!FileExists(buildFile))
        return FailWith("Build file does not exist : " + buildFile);

    builder.SetSeparator({});
    builder.AddSwitch(QStringList{"-quiet", "", "-verbose", "-debug"}[LogLevel]);
    builder.AddArgument("-buildfile:", ToolPath(buildFile));
    builder.AddIfSet(FrameworkSwitch(executable), Expand("Target Framework", Framework), TQuoteMode::KeepQuotes);
    AddProperties(builder);
    if (OutputToLog)
        builder.AddArgument("-logfile:", ToolPath(ExpandRequired("Logfile", LogFile)));
    builder.AddSwitchIf(NoLogo, "-nologo");
    if (IndentLevel != iDefault)
        builder.AddArgument("-indent:", QString::number(IndentLevel - i0));
    builder.AddSwitch(Expand("Targets", Targets));
    return true;
}

void TNAntAction::AddProperties(ICommandLineBuilder& builder) const {
    QHash<QString, QString> firstValues;
    for (const QString& line : Properties) {
        const auto [name, value] = SplitNameValue(line);
        if (name.trimmed().isEmpty())
            continue;
        if (!firstValues.contains(name))
            firstValues[name] = value;
        const QString expandedName = ExpandRequired("Property", name);
        builder.AddArgument("-D:", expandedName + '=' + ExpandRequired("Value", firstValues[name]));
    }
}

QStringList TNAntAction::GetPropertyHelp() const {
    return TExternalToolAction::GetPropertyHelp() +
           QStringList{"BuildFile=The NAnt build file. NAnt starts in its folder.",
                       "Properties=Properties to define, one name=value on each line (-D:).",
                       "PropFile=Kept for older projects; it has no effect.",
                       "LogLevel=How much NAnt tells: llQuiet (-quiet), llNormal, llVerbose (-verbose) or llDebug "
                       "(-debug).",
                       "OutputToLog=Also write NAnt's output to LogFile (-logfile:).",
                       "LogFile=The file for NAnt's output, with OutputToLog.",
                       "Targets=The targets to build, separated by blanks. Empty builds the default one.",
                       "IndentLevel=How far NAnt indents its output (-indent:); iDefault leaves it to NAnt.",
                       "NoLogo=Leave out NAnt's banner (-nologo).",
                       "Framework=The framework to build for, such as net-4.0 (-targetframework:)."};
}

} // namespace Ox

#include "moc_OxNAnt.cpp"
