#include "DiscPages.h"

#include "OxCDBurnerCheckDiscAction.h"
#include "OxCDBurnerOptions.h"

namespace Ox {
namespace {

const QString IsoFiles = "ISO Image Files (*.iso)|*.ISO|All Files (*.*)|*.*";

} // namespace

QComboBox* TDiscPage::BurnerCombo() {
    QComboBox* combo = TextChoice("cbBurner", "CDBurner", CDOptions().GetBurnerAliases());
    combo->setMinimumContentsLength(24);
    return Hint(combo, "CD Burner Alias");
}

QLabel* TDiscPage::AliasNote(const QString& menu) {
    return Note("Set up burner aliases in " + menu + " menu");
}

QComboBox* TDiscPage::VerificationCombo() {
    return Choice("cboBurnVerification", "BurnVerificationLevel", {"None", "Quick", "Full"});
}

QWidgetList TDiscPage::WriteChecks() {
    return {Check("chkCloseDisc", "Close disc (finalize)", "CloseDisc"),
            Check("chkTestWrite", "Test write", "TestWrite"),
            Check("chkEjectAfterWrite", "Eject after write", "EjectAfter")};
}

QWidgetList TDiscPage::FileSystemChecks() {
    return {Check("chkJoliet", "Joliet file system", "JolietFS"), Check("chkUDF", "UDF file system", "UDFFS")};
}

TRow TDiscPage::SizeLimit() {
    return Line({Check("chkFailIfTooBig", "Fail if image size greater than:", "FailIfBigImage"),
                 Spin("spinMaxImageSize", "MaxImageSize", 1, 10000), Label("MB")});
}

/// Only read, so the browser asks for an existing file, of any name.
QLineEdit* TDiscPage::BootImageEdit() {
    return FileEdit("txtBootImage", "BootImage", "Bootable Image File", "All Files(*.*)|*.*");
}

QCheckBox* TDiscPage::PreserveTimesCheck() {
    return Check("chkPreserveDateTime", "Preserve file creation && modification DateTimes", "PreserveFileDateTime");
}

TBurnCDFrame::TBurnCDFrame() : TDiscPage("Burn CD/DVD") {
    Group("Burn to CD/DVD", {{"Burner", BurnerCombo()}, AliasNote("Tools | Options")});
    Group("Burn options", {{"Volume label", Edit("txtVolumeLabel", "VolumeLabel")},
                           {"Burn verification level", VerificationCombo()},
                           Columns(WriteChecks() + FileSystemChecks()),
                           PreserveTimesCheck(),
                           SizeLimit()});
    Group("Session import", {Columns({Radio("rbImport", "Import last session", "ImportSession", true),
                                      Radio("rbNoImport", "Do not import last session", "ImportSession", false)})});
    Group("Bootable image file", {BootImageEdit()});
}

TCreateISOFrame::TCreateISOFrame() : TDiscPage("Create ISO Image") {
    Group("ISO file", {SaveFileEdit("edtFilename", "ISOFile", "Select File", IsoFiles, ".iso")});
    Group("ISO options", {{"Volume label", Edit("edtVolumeLabel", "VolumeLabel")},
                          Columns(FileSystemChecks()),
                          PreserveTimesCheck(),
                          SizeLimit()});
    Group("Bootable image file", {BootImageEdit()});
}

TBurnISOFrame::TBurnISOFrame() : TDiscPage("Burn ISO Image") {
    auto* edtFilename = BrowseEdit("edtFilename", "ISOFile", [](const QString& text) {
        return TBrowseRequest{TBrowseRequest::TKind::OpenFile, "Select File", IsoFiles, text, ".iso"};
    });
    Group("ISO file", {{"Filename", Hint(edtFilename, "Select an ISO file to be burnt to CDR/RW")}});
    Group("Burn to CD/DVD", {{"Burner", BurnerCombo()},
                             AliasNote(),
                             {"Burn verification level", VerificationCombo()},
                             Columns(WriteChecks(), 1)});
}

TCheckDiscFrame::TCheckDiscFrame() : TDiscPage("Check Disc") {
    const QStringList steps = {"Nothing",
                               "Eject disc",
                               "Load disc",
                               "Pause 5 seconds",
                               "Pause 10 seconds",
                               "Pause 30 seconds",
                               "Pause 60 seconds",
                               "Check disc ready (10 sec timeout) - fail if not ready",
                               "Check disc ready (10 sec timeout) - continue if not ready"};
    TRows rows{{"Burner", cbBurner}, AliasNote()};
    for (int step = 1; step <= TOxCDCheckReadyAction::StepCount; ++step) {
        const QString number = QString::number(step);
        rows.emplace_back("Action " + number, Choice("cbAction" + number, "Action" + number, steps));
    }
    Group("Eject/Load/Check ready", rows);
}

void TCheckDiscFrame::ReadActionData(TOxAction& action) {
    TPropertyPage::ReadActionData(action);
    cbBurner->setCurrentIndex(std::max(0, cbBurner->currentIndex()));
}

TEraseCDRWFrame::TEraseCDRWFrame() : TDiscPage("Erase CD-RW") {
    Group("Erase CD/DVD RW",
          {{"Burner", BurnerCombo()}, AliasNote(), Check("chkQuickErase", "Quick erase", "QuickErase")});
}

} // namespace Ox
