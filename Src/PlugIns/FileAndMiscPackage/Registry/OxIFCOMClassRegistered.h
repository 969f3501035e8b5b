#pragma once

#include "Host/Action.h"

namespace Ox {

/// Runs its children when a COM class can be created, or when it cannot.
class TOxIfCOMClassRegistered : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.comclass.registered")
    Q_PROPERTY(QString CLSID MEMBER CLSID)
    Q_PROPERTY(QString ProgID MEMBER ProgID)
    Q_PROPERTY(bool UseProgID MEMBER UseProgID)
    Q_PROPERTY(bool Invert MEMBER Invert)
    Q_PROPERTY(bool FailIfNotRegistered MEMBER FailIfNotRegistered)

public:
    QString CLSID;
    QString ProgID;
    bool UseProgID = true;
    bool Invert = false;
    bool FailIfNotRegistered = false;

    /// Adds the braces to a class ID that has neither.
    static QString WithBraces(const QString& classID);
    bool TestResult() const { return FRegistered != Invert; }

    QString GetActionName() const override { return "If COM Class Registered"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 5080; }
    QString GetQuickHelpFilename() const override { return "Plugins\\IfCOMReg.html"; }
    bool Execute() override;
    TOxNextAction GetNextActionSource(TActionState state) override;

private:
    QString ExpandIdentifier() const;

    bool FRegistered = false;
};

} // namespace Ox
