/*
 * Declares the step that logs variable values, with its settings as Qt properties.
 * VariableStorageString is a second way into VariablesToLog, so it is hidden and marked as not
 * stored, and the list itself remains the one place where the names are kept.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

class TOxLogVariablesAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.variables.logvalues")
    Q_PROPERTY(QStringList VariablesToLog MEMBER VariablesToLog)
    Q_PROPERTY(QString VariableStorageString READ GetStorageString WRITE SetStorageString STORED false)
    Q_PROPERTY(bool FailIfNotDefined MEMBER FailIfNotDefined)
    Q_PROPERTY(bool LogAllVariables MEMBER LogAllVariables)

public:
    // One name for each entry. The entries are expanded at run time and are not used when
    // LogAllVariables is set.
    QStringList VariablesToLog;
    // On by default, so a misspelt name fails the step instead of only leaving a warning.
    bool FailIfNotDefined = true;
    bool LogAllVariables = false;

    /// `VariablesToLog` as one text.
    QString GetStorageString() const;
    void SetStorageString(const QString& text);

    QString GetActionName() const override { return QStringLiteral("Log Variable Values"); }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 6170; }
    QString GetQuickHelpFilename() const override { return "Plugins\\LogVariableValues.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"VariableStorageString"}; }
    bool Execute() override;
    void RenameVariableReference(const QStringList& renames) override;

private:
    void LogAll() const;
    void LogListed() const;
    void LogValue(const QString& name, QStringView whenNoText) const;
};

} // namespace Ox
