/*
 * Finds the recorder behind an alias, runs the action of a derived class with it, and writes an
 * image while reporting progress. Execute sets up the recorder, calls DoAction and releases the
 * recorder afterwards. Burn hands the image to the recorder, which calls back into
 * DiscFormatDataUpdate; the answer there tells it whether to go on. Both share FAborting, which
 * stays set for the rest of the run once a stop has been seen.
 */
#include "OxCDBurnerBaseAction.h"

#include "Host/RegularExpression.h"
#include "IMAPI2Utils.h"
#include "OxCDBurnerUtils.h"
#include "Platform/System/Strings.h"

namespace Ox {

using namespace std::chrono_literals;

namespace {

TVerification GetBurnVerificationLevel(TOxCDBurnerBaseAction::TIMAPI2BurnVerificationLevel level) {
    using enum TOxCDBurnerBaseAction::TIMAPI2BurnVerificationLevel;
    return level == Quick ? TVerification::Quick : level == Full ? TVerification::Full : TVerification::None;
}

} // namespace

QString TOxCDBurnerBaseAction::BurnerHelp() {
    return "CDBurner=The recorder, by an alias from the CD/DVD Burning options.";
}

QStringList TOxCDBurnerBaseAction::BurnHelp() {
    return {BurnerHelp(), "CloseDisc=Finalize the disc, so that it takes no further session.",
            "TestWrite=Do everything but write to the disc.", "EjectAfter=Eject the disc after a successful burn.",
            "BurnVerificationLevel=How much to read back and compare: nothing, samples, or everything."};
}

void TOxCDBurnerBaseAction::Validate(IOxActionValidationError& errors) const {
    if (UseDrive())
        errors.Require(CDBurner, "CD/DVD Burner", "A CD/DVD Burner has not been selected");
}

bool TOxCDBurnerBaseAction::Execute() {
    FAborting = false;
    // Releases the recorder on every way out, exceptions included. An action that uses no drive
    // skips InitBurner, so it must not call Recorder().
    const auto doneWithBurner = qScopeGuard([this] { FRecorder.reset(); });
    return (!UseDrive() || InitBurner()) && DoAction();
}

bool TOxCDBurnerBaseAction::InitBurner() {
    const QString burner = AliasToBurner(CDBurner);
    const QRegularExpressionMatch match = TRegularExpression(R"(([A-Za-z]{1}\:\\)\s(.*))").Match(burner);
    if (!match.hasMatch())
        return FailWith("Error : invalid Burner Alias format - please redefine your alias");

    TDiscRecorders recorders;
    try {
        recorders = FindRecorders();
    } catch (const EOxError& error) {
        SendMessage(MessageOf(error), stError);
        return FailWith("Error creating IMAPI2 objects - check the help for info on IMAP2 support!");
    }
    // Both drive and product must agree, so a different recorder that now has the same drive
    // letter is not taken.
    const auto found = std::ranges::find_if(recorders, [&](const auto& recorder) {
        return SameText(recorder->VolumePath(), match.captured(1)) &&
               SameText(recorder->ProductId(), match.captured(2).trimmed());
    });
    if (found == recorders.end())
        return FailWith("Unabled to match Burner Alias : [" + CDBurner +
                        "] to a burner on this machine! Check your configured burner aliases in the options.");
    FRecorder = std::move(*found);
    SendMessage("Using burner [" + burner + ']');
    return true;
}

bool TOxCDBurnerBaseAction::Aborting() {
    // Once set, the flag answers without asking again, so the message is logged once in a run.
    if (!FAborting && GetStopSignalled()) {
        FAborting = true;
        SendMessage("Waiting to abort...");
    }
    return FAborting;
}

TMedium TOxCDBurnerBaseAction::RequireMedium(bool (TMedium::*suitable)() const) const {
    if (!Recorder().CanWrite())
        throw EFailAction("Selected recorder is not supported by IMAPI2!");
    const TMedium medium = Recorder().CurrentMedium();
    if (!(medium.*suitable)())
        throw EFailAction("No supported media loaded in drive!");
    LogMedium(medium, stInformation);
    return medium;
}

void TOxCDBurnerBaseAction::LogMedium(const TMedium& medium, TStatusTag level) const {
    SendMessage("Media in drive is : [" + TIMAPI2Utils::GetMediaTypeString(medium.Type) + ']', level);
}

bool TOxCDBurnerBaseAction::Burn(IImageStream& image) {
    // Makes the first phase reported count as new and be logged, as long as it is not Verifying
    // itself.
    FLastPhase = TWritePhase::Verifying;
    SendProgress("Starting Burn...", 0);
    SendMessage("Starting Burn....");
    try {
        const auto onUpdate = [this](TWritePhase phase, int percent) { return DiscFormatDataUpdate(phase, percent); };
        // With TestWrite the recorder is not called at all, but the steps below still run,
        // including the success message and the eject.
        if (TestWrite)
            SendMessage("Test Write mode active.. not actually burning.");
        else
            Recorder().Write(image, {CloseDisc, GetBurnVerificationLevel(BurnVerificationLevel), onUpdate});
    } catch (const EOxError& error) {
        return FailWith("Error burning : " + MessageOf(error));
    }
    // Write may return normally after the callback has told it to stop, so this keeps a stopped
    // burn from being reported as successful.
    if (Aborting())
        return FailWith("Aborted.");
    SendProgress("Burn successful.", 100);
    SendMessage("Burn successful.", stSuccess);
    if (EjectAfter)
        EjectBurntDisc();
    return true;
}

bool TOxCDBurnerBaseAction::DiscFormatDataUpdate(TWritePhase phase, int percent) {
    if (Aborting()) {
        SendMessage("Aborting burn", stWarning);
        return false;
    }
    const QString text = TIMAPI2Utils::FormatDataWriteActionToString(phase);
    const bool isNewPhase = std::exchange(FLastPhase, phase) != phase;
    // The exchange stands first because || skips its right side: the other way round, a new phase
    // would leave the old percentage stored. Updates of 10, 10 and 11 percent in one new phase
    // send progress twice and log the status once.
    if (std::exchange(FLastPercent, percent) != percent || isNewPhase)
        SendProgress(text, percent);
    if (isNewPhase)
        SendMessage("STATUS : " + text);
    return true;
}

/// The disc is good whether or not it comes out, so a failure here does not fail the step.
void TOxCDBurnerBaseAction::EjectBurntDisc() {
    Sleep(2s);
    SendMessage("Ejecting media...");
    try {
        Recorder().EjectMedia();
        SendMessage("Media Ejected.", stSuccess);
    } catch (const EOxError& error) {
        SendMessage("Error ejecting media : " + TIMAPI2Utils::GetIMAPIErrorString(error), stError);
    }
}

} // namespace Ox

#include "moc_OxCDBurnerBaseAction.cpp"
