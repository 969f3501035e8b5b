#pragma once

#include "Host/Action.h"

namespace Ox {

/// Reads a file into a variable, or line by line into a script.
class TOxReadTextFileAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.textfile.read")
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(TVariableName OxVariable MEMBER OxVariable)
    Q_PROPERTY(bool PutContentsInVar MEMBER PutContentsInVar)
    Q_PROPERTY(bool EscapeVariables MEMBER EscapeVariables)
    Q_PROPERTY(bool AllowSharedReading MEMBER AllowSharedReading)

public:
    QString FileName;
    TVariableName OxVariable;
    bool PutContentsInVar = false;
    bool EscapeVariables = true;
    /// Makes no difference on Linux, where a file that others have open can always be read.
    bool AllowSharedReading = false;

    TOxReadTextFileAction();

    QString GetActionName() const override { return "Read Text File"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 3260; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ReadTextFile.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    QString ForVariable(QString text) const;
    bool RaiseReadLine(const QString& text);
};

} // namespace Ox
