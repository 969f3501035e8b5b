/*
 * Declares the step that expands variable references, with its source, destination and error
 * handling as Qt properties. Execute runs the private helpers in turn: LoadSource, Replace and one
 * of the two Write methods.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

// Declared only by name, which is enough for the signatures below. Code that calls them needs the
// full type.
struct TTextFile;

/// Expands the variable references in a file or a variable.
class TOxReplaceVariablesAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.variable.replace")
    Q_PROPERTY(TOxReplaceDataType SourceType MEMBER SourceType)
    Q_PROPERTY(QString SourceFile MEMBER SourceFile)
    Q_PROPERTY(TVariableName SourceVariable MEMBER SourceVariable)
    Q_PROPERTY(bool WriteBackToSource MEMBER WriteBackToSource)
    Q_PROPERTY(TOxReplaceDataType DestType MEMBER DestType)
    Q_PROPERTY(QString DestFile MEMBER DestFile)
    Q_PROPERTY(TVariableName DestVariable MEMBER DestVariable)
    Q_PROPERTY(bool FailOnVariableErrors MEMBER FailOnVariableErrors)
    Q_PROPERTY(bool WriteToLog MEMBER WriteToLog)

public:
    enum TOxReplaceDataType { rfVariable, rfFile };
    Q_ENUM(TOxReplaceDataType)

    TOxReplaceDataType SourceType = rfFile;
    QString SourceFile;
    TVariableName SourceVariable;
    // With the defaults, the step rewrites its source file in place. While this is set, DestType,
    // DestFile and DestVariable are ignored.
    bool WriteBackToSource = true;
    TOxReplaceDataType DestType = rfFile;
    QString DestFile;
    TVariableName DestVariable;
    bool FailOnVariableErrors = true;
    bool WriteToLog = false;

    QString GetActionName() const override { return "Replace Variables"; }
    QString GetFormattedDescription() const override;
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 7770; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ReplaceVars.html"; }
    bool Execute() override;

private:
    TTextFile LoadSource(const QString& path) const;
    /// Gives whole lines: the last one ends in a line break too.
    QString Replace(const QString& text) const;
    void WriteToFile(const QString& path, const TTextFile& result) const;
    // Expects the text without the final line break that Replace adds, so that a one-line value
    // stays a plain value.
    void WriteToVariable(const QString& result) const;
};

} // namespace Ox
