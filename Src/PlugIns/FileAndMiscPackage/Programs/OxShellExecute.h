#pragma once

#include "Host/Action.h"

namespace Ox {

/// Hands a file to the desktop, to be opened or printed.
class TOxShellExecute : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.shell.execute")
    Q_PROPERTY(QString FileSpec MEMBER FileSpec WRITE SetFileSpec)
    Q_PROPERTY(QString Action MEMBER Action)
    Q_PROPERTY(QString Parameters MEMBER Parameters)
    Q_PROPERTY(QString WorkingDir MEMBER WorkingDir)
    Q_PROPERTY(bool WaitForCompletion MEMBER WaitForCompletion)

public:
    QString FileSpec;
    /// The verb.
    QString Action = "print";
    QString Parameters;
    QString WorkingDir;
    bool WaitForCompletion = false;

    TOxShellExecute() { SetCanTerminate(true); }

    /// Tells the user when the text has a wildcard, and then gives false.
    static bool CheckFileSpec(const QString& value);
    void SetFileSpec(const QString& value);

    QString GetActionName() const override { return "Shell Execute"; }
    QStringList GetPropertyHelp() const override;
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 3200; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ShellExecute.html"; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;
};

} // namespace Ox
