#pragma once

#include "Host/Options.h"

namespace Ox {

/// The names under which projects know this installation's recorders.
class TOxCDOptions : public TOxOptionsObject {
    Q_OBJECT
    Q_PROPERTY(bool CaptureAllDebugMsgs READ GetCaptureAllDebugMsgs WRITE SetCaptureAllDebugMsgs)
    Q_PROPERTY(QStringList BurnerAliases READ GetBurnerAliases WRITE SetBurnerAliases)
    Q_PROPERTY(QStringList BurnerList READ GetBurnerList WRITE SetBurnerList)
    Q_PROPERTY(int DefaultMaxImageSize READ GetDefaultMaxImageSize WRITE SetDefaultMaxImageSize)

public:
    QString GetName() const override { return "CD/DVD Burning"; }
    QString GetCategory() const override { return "Other"; }
    QString GetOptionKey() const override { return "CDBurning"; }
    void LoadOptions(const IOxOptionsReader& reader) override;
    void SaveOptions(IOxOptionsWriter& writer) const override;

    const QStringList& GetBurnerAliases() const { return FBurnerAliases; }
    void SetBurnerAliases(const QStringList& aliases);
    /// For each alias, its burner text.
    const QStringList& GetBurnerList() const { return FBurnerList; }
    void SetBurnerList(const QStringList& burners);
    bool GetCaptureAllDebugMsgs() const { return FCaptureAllDebugMsgs; }
    void SetCaptureAllDebugMsgs(bool value) { Assign(FCaptureAllDebugMsgs, value); }
    /// In MB.
    int GetDefaultMaxImageSize() const { return FDefaultMaxImageSize; }
    void SetDefaultMaxImageSize(int value) { Assign(FDefaultMaxImageSize, value); }

private:
    QStringList FBurnerAliases;
    QStringList FBurnerList;
    bool FCaptureAllDebugMsgs = false;
    int FDefaultMaxImageSize = 0;
    /// How many aliases the store may still hold.
    qsizetype FMostAliases = 0;
};

/// The package's own registration sees to it that they exist.
TOxCDOptions& CDOptions();
void RegisterOptions();

} // namespace Ox
