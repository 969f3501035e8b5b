#pragma once

#include "Host/Action.h"
#include "Platform/Discs/Recorders/DiscRecorder.h"

namespace Ox {

/// The base of the disc actions. It holds the recorder of the chosen alias while `DoAction` runs, and the settings
/// that several actions have; each publishes those that it uses.
class TOxCDBurnerBaseAction : public TOxAction {
    Q_OBJECT

public:
    enum class TIMAPI2BurnVerificationLevel { None, Quick, Full };
    Q_ENUM(TIMAPI2BurnVerificationLevel)

    /// An alias from the options.
    QString CDBurner;
    bool CloseDisc = false;
    bool TestWrite = false;
    bool EjectAfter = false;
    TIMAPI2BurnVerificationLevel BurnVerificationLevel = TIMAPI2BurnVerificationLevel::None;

    TOxCDBurnerBaseAction() { SetCanTerminate(true); }

    QString GetFormattedDescription() const override { return Describe(CDBurner); }
    QStringList GetReadOnlyProperties() const override { return {"CDBurner"}; }
    void Validate(IOxActionValidationError& errors) const override;
    QString GetObjectLockID() const override { return "VoravADAvavor"; }
    bool Execute() override;

protected:
    virtual bool UseDrive() const { return true; }
    virtual bool DoAction() = 0;

    static QString BurnerHelp();
    /// The help lines of the settings that `Burn` heeds.
    static QStringList BurnHelp();

    TDiscRecorder& Recorder() const { return *FRecorder; }
    /// Whether the run has been stopped. The first yes is logged here, because the log belongs to this thread.
    bool Aborting();
    /// Logs the medium, and fails the step unless the recorder writes and the medium is `suitable`.
    TMedium RequireMedium(bool (TMedium::*suitable)() const) const;
    void LogMedium(const TMedium& medium, TStatusTag level) const;
    /// Writes the image as `CloseDisc`, `TestWrite`, `EjectAfter` and `BurnVerificationLevel` say.
    bool Burn(IImageStream& image);

private:
    bool InitBurner();
    bool DiscFormatDataUpdate(TWritePhase phase, int percent);
    void EjectBurntDisc();

    std::unique_ptr<TDiscRecorder> FRecorder;
    bool FAborting = false;
    TWritePhase FLastPhase = TWritePhase::Verifying;
    int FLastPercent = 0;
};

} // namespace Ox
