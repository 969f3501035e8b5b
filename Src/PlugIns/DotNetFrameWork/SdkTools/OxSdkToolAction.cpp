#include "OxSdkToolAction.h"

#include "Platform/System/Strings.h"

namespace Ox {

void TSdkToolAction::AddRequired(ICommandLineBuilder& builder, const QString& name, const QString& caption,
                                 const QString& expression, TQuoteMode mode) const {
    builder.AddArgument(name, ExpandRequired(caption, expression), mode);
}

void TSdkToolAction::AddOptional(ICommandLineBuilder& builder, const QString& name, const QString& caption,
                                 const QString& expression, TQuoteMode mode) const {
    builder.AddIfSet(name, Expand(caption, expression), mode);
}

QString TSdkToolAction::ExpandWorkingDirectory(const QString& expression) const {
    const auto folder = TryExpandExpression("Working Directory", expression, true);
    if (!folder)
        SendMessage("Warning: working directory is blank", stWarning);
    return folder.value_or(QString());
}

QStringList TFreeOptionsToolAction::GetPropertyHelp() const {
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{"Options=The tool's command line, as it stands after its variables are expanded.",
                       "StartDir=The folder in which the tool starts."};
}

void TFreeOptionsToolAction::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    errors.Require(StartDir, "Working folder", "Working folder has not been set");
}

bool TFreeOptionsToolAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.AddSwitch(Expand("Options", Options));
    return true;
}

} // namespace Ox

#include "moc_OxSdkToolAction.cpp"
