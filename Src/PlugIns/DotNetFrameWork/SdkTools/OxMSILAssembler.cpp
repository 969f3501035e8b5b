#include "OxMSILAssembler.h"

#include "Platform/System/Strings.h"

namespace Ox {

using enum TQuoteMode;

void TOxMSILAssemblerAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(SourceFile, "Source File(s)", "No source file specified.");
}

bool TOxMSILAssemblerAction::GetCommandLine(ICommandLineBuilder& builder) {
    AddDirectiveOverrides(builder);
    builder.AddSwitchIf(Debug, "/debug");
    builder.AddSwitch(BuildDLL ? "/dll" : "/exe");
    builder.AddSwitchIf(Quiet, "/quiet");

    builder.SetSeparator(":");
    if (UseKey)
        AddRequired(builder, "/key", "Key File/Key Source", Key, IfNeeded);
    AddOptional(builder, "/res", "Resource File", ResourceFile, IfNeeded);
    AddOptional(builder, "/output", "Output file name", OutputFile, IfNeeded);
    for (const QString& source : SplitLines(ExpandRequired("Source file", SourceFile)))
        builder.AddValue(source);
    return true;
}

void TOxMSILAssemblerAction::AddDirectiveOverrides(ICommandLineBuilder& builder) const {
    builder.AddSwitchIf(OverrideFileAlignment, "/alignment=" + QString::number(FileAlignment));
    builder.AddSwitchIf(OverrideImageBase, "/base=" + QString::number(ImageBase));
    builder.AddSwitchIf(OverrideImageSubsystem, "/subsystem=" + QString::number(ImageSubsystem));
    builder.AddSwitchIf(OverrideImageFlags, "/flags=" + QString::number(ImageFlags));
}

void TOxMSILAssemblerAction::BeforeExecute(ICommandLineBuilder& builder) {
    SendMessage("Command line : ilasm " + builder.CommandLineText());
}

} // namespace Ox

#include "moc_OxMSILAssembler.cpp"
