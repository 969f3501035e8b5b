/*
 * Builds the four dialog pages on which a user sets up an XCopy step: source, destination and
 * mode; copy options; attributes and security; and the names to exclude. Controls are created with
 * the name of a property of the action, and the base page carries the values between the two. The
 * code here adds what that binding can't do: browse buttons, options that rule each other out or
 * bring each other along, and a check of names that hold a wildcard.
 */
#include "XCopyFrames.h"

#include "CopyTools/OxXcopyAction.h"
#include "Host/Ui/DateEdit.h"
#include "Platform/System/Paths.h"

#include <QMenu>

namespace Ox {

// The radio buttons of one group share a property name, XCopyMode or XCopyLogMode, and differ in
// the value they stand for. The two edits already exist when this body runs, because member
// initialisers in the class create them.
TXCopyMainFrame::TXCopyMainFrame() : TPropertyPage("Main") {
    using enum TOxXCopyAction::TOxXCopyMode;
    using enum TOxXCopyAction::TOxXCopyLogMode;
    AddSourceMenu();
    AddEditButton(*txtDest, "txtDestBrowse", TEditButtonIcon::Folder, "Browse", [this] { ChooseFolder(*txtDest); });

    Group("Source (file, directory, or directory with filespec)", {txtFileOrDir});
    Group("Destination directory", {txtDest, Note("(existing destination files will be overwritten)")});
    Group("Mode",
          {Radio("rbNormal", "Normal file/directory copy mode", "XCopyMode", mdNormal),
           Radio("rbRecursive", "Recursive file/directory copy mode", "XCopyMode", mdRecursive),
           Radio("rbTest", "Test mode (displays files that would be copied)", "XCopyMode", mdTest),
           Radio("rbDirStruct", "Create directory structure (does not copy files)", "XCopyMode", mdDirStructure)});
    Group("Logging", {Line({Radio("rbLogNormal", "Normal", "XCopyLogMode", logNormal),
                            Radio("rbLogQuiet", "Quiet", "XCopyLogMode", logQuiet),
                            Radio("rbLogVerbose", "Verbose", "XCopyLogMode", logVerbose)})});
}

void TXCopyMainFrame::AddSourceMenu() {
    // The page is the menu's parent and so deletes it. The button's handler must capture the
    // pointer by value, since this local variable is gone by the time of a click.
    auto* menu = new QMenu(this);
    menu->addAction("File...", this, [this] { ChooseFile(); })->setObjectName("menuFile");
    menu->addAction("Folder...", this, [this] { ChooseFolder(*txtFileOrDir); })->setObjectName("menuFolder");
    AddEditButton(*txtFileOrDir, "txtFileOrDirBrowse", TEditButtonIcon::File, "Browse", [this, menu] {
        const QPoint corner = txtFileOrDir->mapToGlobal(txtFileOrDir->rect().bottomRight());
        // Lines up the right edge of the menu with that of the field: with the corner at x = 500
        // and a menu 120 wide, it opens at x = 380.
        menu->popup(corner - QPoint(menu->sizeHint().width(), 0));
    });
}

void TXCopyMainFrame::ChooseFile() {
    const QString start = txtFileOrDir->text();
    // When no file comes back, the field keeps its text.
    if (const auto file = TUIFunctions::ActionBrowseForFile(Action, start, "Select File", "All Files|*.*"))
        txtFileOrDir->setText(*file);
}

void TXCopyMainFrame::ChooseFolder(QLineEdit& edit) {
    // Serves both fields, so the address of the edit tells which one is being filled.
    const bool isSource = &edit == txtFileOrDir;
    // The directory dialog can't start from a filespec, so C:\Data\*.* is cut back to its path
    // first.
    const QString start = HasWildcard(edit.text()) ? ExtractFilePath(edit.text()) : edit.text();
    // A source folder gets the filespec *.* and so stands for the files in it; a destination is a
    // plain directory.
    if (const auto folder = TUIFunctions::ActionBrowseForDirectory(Action, start, "Select Directory"))
        edit.setText(JoinPath(*folder, isSource ? "*.*" : ""));
}

TXCopyOptionsFrame::TXCopyOptionsFrame() : TPropertyPage("Options") {
    auto* chkNewer = Check("chkNewer", "Only copy newer files", "CopyNewerFiles");
    auto* chkChangedAfter = Check("chkChangedAfter", "Copy files changed after:", "CopyFilesChnagedAfter");
    auto* edtChangedAfter = Adopt(new TDateEdit, "edtChangedAfter");
    // The handlers outlive this constructor, so they copy the widget pointers; capturing the
    // locals by reference would leave them dangling.
    const auto showDate = [=](const QVariant& date) { edtChangedAfter->setDate(date.toDate()); };
    // Ties the date edit to its property by hand: showDate fills it from the stored value, of
    // which only the day counts, and the second function gives the date to store.
    Bind(edtChangedAfter, "ChangedAfterDate", showDate, [=] { return edtChangedAfter->date(); });

    Group("Options",
          {Check("chkOnlyExisting", "Only copy files which already exist in destination", "OnlyFilesThatAlreadyExist"),
           Check("chkShortNames", "Copy using short names", "CopyUsingShortNames"),
           Check("chkRestartable", "Copy networked files in restartable mode", "CopyNetworkedFiles"), chkNewer,
           Line({chkChangedAfter, edtChangedAfter}), Check("chkVerify", "Verify files after copying", "Verify"),
           Check("chkIgnoreErrors", "Continue copying if error occurs", "IgnoreErrors"),
           Check("chkEmptyDirs", "Copy empty directories (recursive copies only)", "CopyEmptyDirectories")});

    // A date limit and "only newer" exclude each other. This must clear chkNewer before the rule
    // below looks at it, or that rule would take away the tick just made.
    OnChange(chkChangedAfter, [=] {
        if (chkChangedAfter->isChecked())
            chkNewer->setChecked(false);
    });
    // Settles the case where both are ticked: chkNewer wins.
    Rule([=] {
        if (chkNewer->isChecked())
            chkChangedAfter->setChecked(false);
    });
    EnableWhen({edtChangedAfter}, chkChangedAfter);
}

TXCopyAttribFrame::TXCopyAttribFrame() : TPropertyPage("Attributes && Security") {
    auto* chkArchive = Check("chkArchive", "Only copy files with the archive bit set", "OnlyArchiveFiles");
    auto* chkTurnOffArchive =
        Check("chkTurnOffArchive", "and turn off archive bit of files copied", "TurnOffArchiveBit");
    Group("Attributes",
          {chkArchive, Indented(chkTurnOffArchive),
           Check("chkHidden", "Copy hidden and system files also", "CopyHiddenAndSys"),
           Check("chkOverwriteReadOnly", "Overwrite readOnly files", "OverwriteReadOnly"),
           Check("chkAttributes", "Copy attributes (normally read-only attributes will be reset)", "CopyAttributes")});
    Group("Security",
          {chkOwnership, chkAudit,
           Check("chkEncrypted", "Allow copying of encrypted files to destination that does not support encryption",
                 "CopyEncryptedIfNotSupportedInDest")});
    EnableWhen({chkTurnOffArchive}, chkArchive);
    // Needed besides the call in ReadActionData, so that a tick made by the user brings ownership
    // along as well.
    OnChange(chkAudit, [this] { ApplyAuditRule(); });
}

void TXCopyAttribFrame::ReadActionData(TOxAction& action) {
    // The base class fills the check boxes first; the rule would otherwise judge the state they
    // had before the action was read.
    TPropertyPage::ReadActionData(action);
    ApplyAuditRule();
}

// Audit settings are copied only together with ownership. The rule works one way: clearing
// chkAudit leaves chkOwnership as it is.
void TXCopyAttribFrame::ApplyAuditRule() {
    if (chkAudit->isChecked())
        chkOwnership->setChecked(true);
}

TOxXcopyExcludeFilesFrame::TOxXcopyExcludeFilesFrame() : TFilesAndDirListFrame("Exclude Files", "ExcludeFiles") {
    setObjectName("ExcludeFiles");
    SetupDialog("Exclude Files", {}, {});
}

// Changes the name in place if the user agrees. Yes turns *.obj into .obj, No keeps the name with
// its wildcard, and both accept it; only Cancel returns false.
bool TOxXcopyExcludeFilesFrame::CheckFileName(QString& name) {
    if (!name.contains('*'))
        return true;
    // Only the last part of the path is offered for change, so the directory in front of it stays.
    const QString fileName = ExtractFileName(name);
    const QString plain = QString(fileName).remove('*');
    const QString question = "Filename %1 contains wildcard character *. \n\n"
                             "XCopy does not support wildcards, only substring matching. \n\nChange %1 to %2?";
    // Both names go in with one call of arg, so a %2 inside a file name is not taken for a place
    // marker.
    const TAnswer answer = UserDialogs().AskYesNoCancel("Invalid Wildcard", question.arg(fileName, plain));
    if (answer == TAnswer::Yes)
        name.replace(name.indexOf(fileName), fileName.size(), plain);
    return answer != TAnswer::Cancel;
}

} // namespace Ox
