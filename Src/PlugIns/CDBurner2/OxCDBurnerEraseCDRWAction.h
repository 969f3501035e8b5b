#pragma once

#include "OxCDBurnerBaseAction.h"

namespace Ox {

/// Erases a rewritable disc. A drive cannot be interrupted in this, so a stop has to wait.
class TOxCDEraseCDRWAction : public TOxCDBurnerBaseAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.cd-dvd.erase")
    Q_PROPERTY(bool EjectAfter MEMBER EjectAfter)
    Q_PROPERTY(QString CDBurner MEMBER CDBurner)
    Q_PROPERTY(bool QuickErase MEMBER QuickErase)

public:
    bool QuickErase = false;

    TOxCDEraseCDRWAction() { SetCanTerminate(false); }

    QString GetActionName() const override { return "Erase CD/DVD RW disc"; }
    int GetHelpTopicID() const override { return 2170; }
    QString GetQuickHelpFilename() const override { return "Plugins\\EraseCDRW.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;

protected:
    bool DoAction() override;

private:
    void EraseUpdate(int percent);

    int FShownPercent = -1;
};

} // namespace Ox
