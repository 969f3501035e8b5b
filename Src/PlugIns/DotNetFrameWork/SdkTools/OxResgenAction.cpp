#include "OxResgenAction.h"

#include "Platform/System/Strings.h"

namespace Ox {

QString TOxResGenAction::GetFormattedDescription() const {
    if (InputFiles.isEmpty())
        return GetActionName();
    return Describe(InputFiles.size() == 1 ? InputFiles.front() : "Input Files: " + QString::number(InputFiles.size()));
}

void TOxResGenAction::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    errors.Require(InputFiles, "Input files", "The input file(s) need to be specified");
    if (CreateClassFile && InputFiles.size() > 1)
        errors.AddError("Input Files", "Creating Strongly-Typed Class Files is only allowed with a single input file");
}

bool TOxResGenAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (CreateClassFile)
        builder.AddValue(ClassArgument());
    builder.AddSwitchIf(IsPublicClass, "/publicClass");
    builder.SetSeparator(":");
    AddOptional(builder, "/r", "Type Assembly File Name", TypeAssemblyFileName);
    if (!InputFiles.isEmpty())
        AddFiles(builder);
    return true;
}

QString TOxResGenAction::ClassArgument() const {
    QStringList fields{"/str:" + ClassLanguage, Expand("Namespace", Namespace), Expand("Class", StrongClassName),
                       StripQuotes(Expand("Class Filename", ClassFileName))};
    fields.removeAll(QString());
    return fields.join(',');
}

void TOxResGenAction::AddFiles(ICommandLineBuilder& builder) const {
    const bool toolTakesSeveral = VersionToBigInt(GetSDKVersion()) > VersionToBigInt("v1.1");
    if (InputFiles.size() == 1 || !toolTakesSeveral) {
        AddRequired(builder, {}, "InputFiles", InputFiles.front());
        AddOptional(builder, {}, "OutputFile", OutputFile);
        return;
    }
    builder.AddSwitch("/compile");
    for (const QString& input : InputFiles)
        builder.AddValue(Expand("InputFiles", input), TQuoteMode::Always);
}

QStringList TOxResGenAction::GetPropertyHelp() const {
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{
               "InputFiles=The resource files to compile, such as .resx or .txt files, one on each line. Several go "
               "together with /compile, where the tool is newer than v1.1.",
               "OutputFile=The .resources file to write from a single input file. Empty names it after the input.",
               "TypeFile=Kept for older projects; it has no effect.",
               "CreateClassFile=Also write a strongly typed class for the resources, from a single input file (/str).",
               "ClassLanguage=The language of that class, such as cs or vb.",
               "IsPublicClass=Make the class public instead of internal (/publicClass).",
               "Namespace=The namespace of the class.",
               "StrongClassName=The name of the class; empty names it after the input.",
               "ClassFileName=The source file of the class; empty names it after the class.",
               "TypeAssemblyFileName=An assembly that the resources' types come from (/r).",
               "WorkingDirectory=The folder in which the tool starts."};
}

} // namespace Ox

#include "moc_OxResgenAction.cpp"
