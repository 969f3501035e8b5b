#include "ProjectCompiler.h"

#include "ProjectDocument.h"

namespace Ox {

void LoadCommonSettings(TOxManagedCompilerAction& action, TXmlNode settings) {
    action.OutputFile = AttributeOf(settings, "AssemblyName");
    LoadTarget(action, AttributeOf(settings, "OutputType"), {"Exe", "Library", "Module", "WinExe"});
}

void LoadCommonConfig(TOxManagedCompilerAction& action, TXmlNode config) {
    action.BaseAddress = AttributeOf(config, "BaseAddress");
    action.Defines = AttributeOf(config, "DefineConstants");
    action.Debug = GetAttributeValueBoolean(config, "DebugSymbols") ? TOxManagedCompilerAction::DebugFull
                                                                    : TOxManagedCompilerAction::DebugOff;
    action.SupressWarnings = AttributeOf(config, "NoWarn");
    action.Optimize = GetAttributeValueBoolean(config, "Optimize");
    action.WarnAsError = GetAttributeValueBoolean(config, "TreatWarningsAsErrors");
}

void LoadTarget(TOxManagedCompilerAction& action, const QString& text, const QStringList& names) {
    if (const qsizetype index = names.indexOf(text); index >= 0)
        action.Target = TOxManagedCompilerAction::TDotNetTarget(index);
}

TOxManagedCompilerAction::TDotNetWarningLevels ToWarningLevel(const QString& text) {
    return TOxManagedCompilerAction::TDotNetWarningLevels(QStringList{"1", "2", "3", "4"}.indexOf(text) + 1);
}

} // namespace Ox
