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

} // namespace Ox

#include "moc_OxResgenAction.cpp"
