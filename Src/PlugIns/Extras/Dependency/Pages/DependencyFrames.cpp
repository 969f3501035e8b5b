/*
 * Builds the two pages of the file dependency step: the files to check and the date to compare
 * them with. Most controls are bound to a property by name; Bind, Rule and EnableWhen handle the
 * rest, such as the five radio buttons that together give one MatchMode. The last run is step
 * state and not a property, so the date page loads it in ReadActionData, holds it in FLastRun and
 * stores it in WriteActionData if a button has changed it.
 */
#include "DependencyFrames.h"

#include "Dependency/OxFileDependencyAction.h"
#include "Host/Ui/DateEdit.h"

namespace Ox {

using enum TFileDependencyAction::TDateMatchMode;

TDependencyFileFrame::TDependencyFileFrame() : TPropertyPage("Files to check") {
    auto* txtFileNames = Memo("txtFileNames", "FileNames");
    // Captures this because Action is looked up at the click, not while the page is being built.
    // If the dialog gives no file, the list stays as it is.
    const auto addFile = [=, this] {
        if (const auto file = TUIFunctions::ActionBrowseForFile(Action, {}, "Add New File"))
            txtFileNames->SetLines(txtFileNames->Lines() << *file);
    };
    Group("Files and folders to check",
          {Note("(Put each name on a new line. Names can be files or folders, and file names\ncan include wildcards.)"),
           WithButtons(txtFileNames, {Button("btnAdd", "Add...", addFile)})});
    // The first two buttons share the boolean Fail. Either way the children do not run when
    // nothing is newer; the choice is whether the step then fails or succeeds.
    Group("Options",
          {Radio("rbFail", "Action fails if no files or folders are newer than the specified date", "Fail", true),
           Radio("rbSkip", "Don't execute child actions if no files or folders are newer than the specified date",
                 "Fail", false),
           Check("chkRecurse", "Recurse into subdirectories", "RecurseFolders"),
           Check("chkLogMatches", "Log the names of files which are newer than the specified date/time", "LogMatches"),
           Check("chkFailIfMissing", "Fail if one or more files do not exist", "FailIfFilesNonExistent")});
}

TDependencyDateFrame::TDependencyDateFrame() : TPropertyPage("Date to compare") {
    AddDateGroup();
    AddOptionsGroup();
}

void TDependencyDateFrame::AddDateGroup() {
    // These five buttons name no property, as each holds just a part of MatchMode; the Bind below
    // puts the parts together.
    auto* rbStatic = Radio("rbStatic", "Use specific date:");
    auto* rbLastRun = Radio("rbLastRun", "Use date and time that action was last executed");
    auto* rbFileFolder = Radio("rbFileFolder", "Use date from file, filespec or directory:");
    auto* rbNewest = Radio("rbNewest", "Use date of newest file from selection");
    auto* rbOldest = Radio("rbOldest", "Use date of oldest file from selection");
    QWidget* staticDate = StaticDatePanel();
    QWidget* lastRun = LastRunPanel();
    QWidget* files =
        Panel("pnlFileFolder",
              {Hint(FileEdit("txtFileFolder", "DateFileFolderPath", "Select File for date comparison"),
                    "(Use wildcards - ie *.exe - to select multiple files)"),
               rbNewest, rbOldest, Check("chkDateRecurse", "Recurse into subdirectories", "DateFolderRecurse")});
    Group("Date", {Line({rbStatic, staticDate}), rbLastRun, Indented(lastRun), rbFileFolder, Indented(files)});

    // Two choices are set, the source of the date and newest or oldest. For dmStatic and dmLastRun
    // the second falls to rbOldest, which is then what a switch to rbFileFolder starts with.
    const auto show = [=](const QVariant& mode) {
        (mode == dmStatic ? rbStatic : mode == dmLastRun ? rbLastRun : rbFileFolder)->setChecked(true);
        (mode == dmFileFolderNewest ? rbNewest : rbOldest)->setChecked(true);
    };
    // The binding hangs on one button but reads them all. Both returns give an int, since a
    // lambda's returns must agree in type; rbFileFolder with rbNewest gives 2, dmFileFolderNewest.
    Bind(rbFileFolder, "MatchMode", show, [=] {
        if (rbFileFolder->isChecked())
            return int(rbNewest->isChecked() ? dmFileFolderNewest : dmFileFolderOldest);
        return int(rbStatic->isChecked() ? dmStatic : dmLastRun);
    });
    // Only the controls of the chosen source can be edited.
    EnableWhen({staticDate}, rbStatic);
    EnableWhen({lastRun}, rbLastRun);
    EnableWhen({files}, rbFileFolder);
}

QWidget* TDependencyDateFrame::StaticDatePanel() {
    auto* edtDate = Adopt(new TDateEdit, "edtDate");
    auto* edtTime = Adopt(new QTimeEdit, "edtTime");
    edtTime->setDisplayFormat("HH:mm:ss");
    // One value is split over two edits. It is shown in local time because the QDateTime built
    // from them below is local as well; otherwise each reading and writing would shift it by the
    // offset from UTC.
    const auto show = [=](const QVariant& value) {
        edtDate->setDate(value.toDateTime().toLocalTime().date());
        edtTime->setTime(value.toDateTime().toLocalTime().time());
    };
    Bind(edtDate, "StaticDate", show, [=] { return QDateTime(edtDate->date(), edtTime->time()); });
    return Panel("pnlStaticDate", {Line({edtDate, edtTime})});
}

QWidget* TDependencyDateFrame::LastRunPanel() {
    auto* lblLastRun = Label({}, "lblLastRun");
    // A rule and not a fixed text, so that the label follows FLastRun when a button changes it.
    Rule([=, this] { lblLastRun->setText("(Currently " + FormatTimestamp(FLastRun) + ')'); });
    // Changes the page's copy alone; the step state stays as it was until WriteActionData.
    const auto set = [this](TFileTime time) {
        FLastRun = time;
        FLastRunChanged = true;
    };
    return Panel("pnlLastRun",
                 {Line({lblLastRun, Button("btnReset", "Reset", [=] { set(TFileDependencyAction::NeverRun); }),
                        Button("btnSetToNow", "Set to current date and time",
                               [=] { set(std::chrono::system_clock::now()); })})});
}

void TDependencyDateFrame::AddOptionsGroup() {
    auto* spnTolerance = Spin("spnTolerance", "ToleranceLength", 0, 100);
    auto* lblMinutes = Label({}, "lblMinutes");
    auto* chkOverride = Check("chkOverride", "Override and always execute if variable is true:", "AllowOverride");
    Group("Options", {Line({Check("chkTolerance", "Ignore files/folders with dates less than", "AllowTolerance"),
                            spnTolerance, lblMinutes}),
                      Line({chkOverride, VariableCombo("cboOverrideVariable", "OverrideVariable")}),
                      Check("chkExecuteOnNotFound", "Always execute if file(s) not found", "ExecuteOnFileNotFound")});
    // Only 1 takes the singular; 0 takes the plural like the larger numbers.
    Rule([=] {
        lblMinutes->setText(spnTolerance->Value() == 1 ? "minute after the specified date"
                                                       : "minutes after the specified date");
    });
}

void TDependencyDateFrame::ReadActionData(TOxAction& action) {
    // The cast is unchecked, so this page must be given a TFileDependencyAction. FLastRun is set
    // before the base class fills the controls, so the label does not show the time of an earlier
    // action.
    FLastRun = static_cast<TFileDependencyAction&>(action).GetLastRunDateTime();
    FLastRunChanged = false;
    TPropertyPage::ReadActionData(action);
}

void TDependencyDateFrame::WriteActionData(TOxAction& action) {
    TPropertyPage::WriteActionData(action);
    // Without the flag, saving any other setting would put the time read at opening back over one
    // stored by a run since then.
    if (FLastRunChanged)
        static_cast<TFileDependencyAction&>(action).SetLastRunDateTime(FLastRun);
}

} // namespace Ox
