/*
 * Logs the values of variables, either all of the project's or those in a list, one message for
 * each. Execute picks LogAll or LogListed, and both pass their names to LogValue, which turns a
 * value into text. The list can also be read and set as a single text, and follows when variables
 * are renamed.
 */
#include "OxLogVariableValues.h"

#include "Host/Values.h"
#include "VariableNames.h"

#include <QStringBuilder>

namespace Ox {

QString TOxLogVariablesAction::GetStorageString() const {
    return JoinLines(VariablesToLog);
}

// Replaces the whole list rather than adding to it.
void TOxLogVariablesAction::SetStorageString(const QString& text) {
    VariablesToLog = SplitLines(text);
}

// Each step of this kind is described and logs its values as it runs, so the texts are joined in one allocation and
// the fixed ones are never converted.
QString TOxLogVariablesAction::GetFormattedDescription() const {
    if (LogAllVariables)
        return GetActionName() % u" [All Variables]";
    return GetActionName() % u" [Variables: " % VariablesToLog.join(u',') % u']';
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
    // An undefined name can end LogListed with EFailAction, and then the success message is not
    // sent.
    LogAllVariables ? LogAll() : LogListed();
    SendMessage(QStringLiteral("Success"), stSuccess);
    return true;
}

void TOxLogVariablesAction::LogAll() const {
    SendMessage(QStringLiteral("All variable values : "));
    for (const QString& name : SortedNames(GetVariablesList()))
        LogValue(name, u"(Cannot be represented as a string)");
}

// Entries are handled in order. With FailIfNotDefined, the first undefined name stops the step:
// the values before it are already logged, and those after it are not.
void TOxLogVariablesAction::LogListed() const {
    SendMessage(QStringLiteral("Current variable values : "));
    for (const QString& line : VariablesToLog) {
        // A line may contain variable references itself, so the name is known only after
        // expansion. One that comes out empty is passed over without a warning.
        const QString name = Expand(QStringLiteral("Variable to Log"), line);
        if (name.isEmpty())
            continue;
        if (IsVariableDefined(name))
            LogValue(name, u"(Cannot be represented as string)");
        else if (const QString message = "Variable " + name + " not defined."; FailIfNotDefined)
            throw EFailAction(message);
        else
            SendMessage(message, stWarning);
    }
}

void TOxLogVariablesAction::LogValue(const QString& name, QStringView whenNoText) const {
    // A script can put an object into a variant.
    const QVariant value = GetVariableValue(name);
    // Lists are asked for separately, because a QStringList of several entries does not convert to
    // a QString.
    const bool hasText = value.canConvert<QString>() || value.canConvert<QStringList>();
    if (hasText)
        SendMessage(name % u" = " % ValueToString(value));
    else
        SendMessage(name % u" = " % whenNoText);
}

void TOxLogVariablesAction::RenameVariableReference(const QStringList& renames) {
    RenameVariables(VariablesToLog, renames);
    // Compared after the list has been renamed, so it is the description with the new names that
    // counts. If the step's own description is the same as the generated one, it is cleared; a
    // different one is kept.
    if (StepInfo.Description() == GetFormattedDescription())
        StepInfo.SetDescription({});
}

} // namespace Ox

#include "moc_OxLogVariableValues.cpp"
