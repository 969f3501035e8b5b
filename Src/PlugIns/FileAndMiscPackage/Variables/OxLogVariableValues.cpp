#include "OxLogVariableValues.h"

#include "Host/Values.h"
#include "VariableNames.h"

namespace Ox {

QString TOxLogVariablesAction::GetStorageString() const {
    return JoinLines(VariablesToLog);
}

void TOxLogVariablesAction::SetStorageString(const QString& text) {
    VariablesToLog = SplitLines(text);
}

QString TOxLogVariablesAction::GetFormattedDescription() const {
    return GetActionName() + (LogAllVariables ? " [All Variables]" : " [Variables: " + VariablesToLog.join(',') + ']');
}

QStringList TOxLogVariablesAction::GetPropertyAlias() const {
    return {"[Log Variable Values]", "VariablesToLog=Variables To Log", "FailIfNotDefined=Fail If Not Defined",
            "LogAllVariables=Log All Variables"};
}

QStringList TOxLogVariablesAction::GetPropertyHelp() const {
    return {"VariablesToLog=The names of the variables, one on each line.",
            "FailIfNotDefined=Fail, instead of warning, when a listed variable is not defined.",
            "LogAllVariables=Log every variable of the project instead of the listed ones.",
            "VariableStorageString=VariablesToLog as one text, a line for each name. Kept for older projects."};
}

bool TOxLogVariablesAction::Execute() {
    LogAllVariables ? LogAll() : LogListed();
    SendMessage("Success", stSuccess);
    return true;
}

void TOxLogVariablesAction::LogAll() const {
    SendMessage("All variable values : ");
    for (const QString& name : SortedNames(GetVariablesList()))
        LogValue(name, "(Cannot be represented as a string)");
}

void TOxLogVariablesAction::LogListed() const {
    SendMessage("Current variable values : ");
    for (const QString& line : VariablesToLog) {
        const QString name = Expand("Variable to Log", line);
        if (name.isEmpty())
            continue;
        if (IsVariableDefined(name))
            LogValue(name, "(Cannot be represented as string)");
        else if (const QString message = "Variable " + name + " not defined."; FailIfNotDefined)
            throw EFailAction(message);
        else
            SendMessage(message, stWarning);
    }
}

void TOxLogVariablesAction::LogValue(const QString& name, const QString& whenNoText) const {
    // A script can put an object into a variant.
    const QVariant value = GetVariableValue(name);
    const bool hasText = value.canConvert<QString>() || value.canConvert<QStringList>();
    SendMessage(name + " = " + (hasText ? ValueToString(value) : whenNoText));
}

void TOxLogVariablesAction::RenameVariableReference(const QStringList& renames) {
    RenameVariables(VariablesToLog, renames);
    if (StepInfo.Description == GetFormattedDescription())
        StepInfo.Description.clear();
}

} // namespace Ox

#include "moc_OxLogVariableValues.cpp"
