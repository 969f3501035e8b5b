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
        if (const QString file = source.trimmed(); !file.isEmpty())
            builder.AddValue(file);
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

QStringList TOxMSILAssemblerAction::GetPropertyHelp() const {
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{
               "SourceFile=The IL source files to assemble, one on each line.",
               "OverrideFileAlignment=Give the file alignment FileAlignment instead of that of the source "
               "(/alignment).",
               "FileAlignment=The file alignment in bytes, with OverrideFileAlignment.",
               "OverrideImageBase=Give the image base ImageBase instead of that of the source (/base).",
               "ImageBase=The address at which to load the image, with OverrideImageBase.",
               "OverrideImageFlags=Give the flags ImageFlags instead of those of the source (/flags).",
               "ImageFlags=The image's runtime flags, such as 1 for IL only, with OverrideImageFlags.",
               "OverrideImageSubsystem=Give the subsystem ImageSubsystem instead of that of the source (/subsystem).",
               "ImageSubsystem=The subsystem, such as 2 for a windowed program or 3 for a console one, with "
               "OverrideImageSubsystem.",
               "UseKey=Give the output a strong name with Key (/key).",
               "Key=The key file, or @ and the name of a key container, with UseKey.",
               "ResourceFile=A native resource file to add (/res).",
               "OutputFile=The file to write (/output). Empty names it after the first source.",
               "BuildDLL=Make a library (/dll) instead of a program (/exe).",
               "Debug=Write debug information (/debug).",
               "Quiet=Leave out the progress messages (/quiet)."};
}

} // namespace Ox

#include "moc_OxMSILAssembler.cpp"
