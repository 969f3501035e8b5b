#include "OxBorlandCSBuilderProjCompilerAction.h"

#include "ProjectDocument.h"

namespace Ox {

void TOxBorlandCSBuilderProjCompilerAction::LoadConfigCompilerOptionsFromProjFile(TXmlNode optionsSet) {
    WarningLevel = ToWarningLevel(GetOptionValueString(optionsSet, "Warning"));
    Incremental = GetOptionValueBoolean(optionsSet, "Incremental");
    DocFile = GetOptionValueString(optionsSet, "DocumentationFile");
    RootNameSpace = GetOptionValueString(optionsSet, "DefaultNamespace");
    Debug = GetAttributeValueBoolean(optionsSet, "DebugInformation") ? DebugFull : DebugOff;
    Optimize = GetOptionValueBoolean(optionsSet, "Optimization");
    Checked = GetOptionValueBoolean(optionsSet, "Overflow");
    CompileUnsafe = GetOptionValueBoolean(optionsSet, "ivUnsafe");
    WarnAsError = GetOptionValueBoolean(optionsSet, "WarningAsError");
    Defines = GetOptionValueString(optionsSet, "Defines");
    OutputFile = GetOptionValueString(optionsSet, "TargetName");
    LoadTarget(*this, GetOptionValueString(optionsSet, "TargetType"), {"Console", "Assembly", "Module", "Windows"});
    MainClass = GetOptionValueString(optionsSet, "Main");
    BaseAddress = AttributeOf(optionsSet, "BaseAddress");
}

} // namespace Ox

#include "moc_OxBorlandCSBuilderProjCompilerAction.cpp"
