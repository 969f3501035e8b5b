#include "RobocopyFrames.h"

#include "CopyTools/OxRobocopyAction.h"
#include "Host/Ui/DateEdit.h"

namespace Ox {
namespace {

using enum TOxRobocopyMainAction::TRobocopyAttribs;
using enum TOxRobocopyCopyAction::TRobocopyCopyFlags;

constexpr qint64 SpinMaximum = 10'000'000;

constexpr struct {
    const char* Name;
    const char* Caption;
    TOxRobocopyMainAction::TRobocopyAttribs Member;
} Attributes[] = {{"chkReadOnly", "Read only", aReadOnly},
                  {"chkSystem", "System", aSystem},
                  {"chkNotIdx", "Not content indexed", aNotContentIndexed},
                  {"chkArchive", "Archive", aArchive},
                  {"chkHidden", "Hidden", aHidden},
                  {"chkTemporary", "Temporary", aTemporary},
                  {"chkCompressed", "Compressed", aCompressed},
                  {"chkOffline", "Offline", aOffline},
                  {"chkEncrypted", "Encrypted", aEncrypted}};

} // namespace

TRobocopyOptionsFrame::TRobocopyOptionsFrame() : TOptionsPage("Robocopy") {
    Group("Robocopy location",
          {FileEdit("txtRobocopyLocation", "RobocopyPath", "Select File", "Robocopy.exe|Robocopy.exe"),
           Note("Robocopy is included in the Microsoft® Windows® Resource Kit.")});
}

TRobocopyMainFrame::TRobocopyMainFrame() : TPropertyPage("Settings") {
    Group("Robocopy source & destination", {{"Source directory", FolderEdit("txtSource", "SourceDir")},
                                            {"Destination directory", FolderEdit("txtDest", "DestDir")}});
    Group("Retries", {{"Num of retries: ", Spin("spiRetry", "Retries", 0, SpinMaximum)},
                      {"Wait time (sec): ", Spin("spiWaitTime", "RetryWaitSec", 0, SpinMaximum)}});
    Group("Extra command line options", {Memo("rzExtraCmdLine", "ExtraCmdLine")});
}

TRobocopyCopyOptionsFrame::TRobocopyCopyOptionsFrame() : TPropertyPage("Options") {
    AddOptionsGroup();
    Group("Copy flags", {Columns({Check("chkData", "Data", "CopyFlags", cfData),
                                  Check("chkAttrib", "Attributes", "CopyFlags", cfAttrib),
                                  Check("chkTimestamps", "Timestamps", "CopyFlags", cfTimestamps),
                                  Check("chkSec", "Security (NTFS ACLs)", "CopyFlags", cfSecurity),
                                  Check("chkOwner", "Ownership information", "CopyFlags", cfOwnership),
                                  Check("chkAudit", "Auditing information", "CopyFlags", cfAuditing)})});
    QWidgetList checks;
    for (const auto& [name, caption, member] : Attributes) {
        if (member > aTemporary)
            break;
        QCheckBox* check = Hint(Check(name, caption), "Checked: set. Unchecked: turned off. Grey: as in the source.");
        check->setTristate();
        checks << (FAttributeChecks[member] = check);
    }
    Group("Set specified attributes in copied files", {Columns(checks)});
}

void TRobocopyCopyOptionsFrame::AddOptionsGroup() {
    auto* chkSubDirs = Check("chkSubDirs", "Include subdirectories", "IncludeSubDirs");
    auto* chkEmptyDirs = Check("chkEmptyDirs", "Include empty subdirectories", "IncludeEmptyDirs");
    Group("Options",
          {chkSubDirs,
           Indented(chkEmptyDirs),
           Check("chkListOnly", "List files without copying, deleting or applying a time stamp to any files",
                 "OnlyListFiles"),
           Check("chkWaitForShare", R"(Wait for share names to be defined on a "Network name not found" error)",
                 "WaitForSharesToBeDefined"),
           Check("chkRestartableMode", "Copy files in restart mode", "RestartableMode"),
           {"Insert delay after each 64k chunk of file data is copied (free up bandwith)",
            {Spin("spiDelay", "DelayToFreeUpBandwidth", 0, SpinMaximum), Label("milliseconds")}}});
    OnChange(chkEmptyDirs, [=] {
        if (chkEmptyDirs->isChecked())
            chkSubDirs->setChecked(true);
    });
    OnChange(chkSubDirs, [=] {
        if (!chkSubDirs->isChecked())
            chkEmptyDirs->setChecked(false);
    });
}

void TRobocopyCopyOptionsFrame::ReadActionData(TOxAction& action) {
    TPropertyPage::ReadActionData(action);
    const auto& copy = static_cast<TOxRobocopyCopyAction&>(action);
    for (const auto& [member, check] : FAttributeChecks) {
        const bool set = copy.SetAttribInCopiedFiles.toInt() & member;
        const bool turnOff = copy.TurnOffAttribInCopiedFiles.toInt() & member;
        check->setCheckState(set == turnOff ? Qt::PartiallyChecked : set ? Qt::Checked : Qt::Unchecked);
    }
}

void TRobocopyCopyOptionsFrame::WriteActionData(TOxAction& action) {
    TPropertyPage::WriteActionData(action);
    auto& copy = static_cast<TOxRobocopyCopyAction&>(action);
    for (const auto& [member, check] : FAttributeChecks) {
        const auto attribute = TOxRobocopyCopyAction::TRobocopyAttribsRange(member);
        copy.SetAttribInCopiedFiles.setFlag(attribute, check->checkState() == Qt::Checked);
        copy.TurnOffAttribInCopiedFiles.setFlag(attribute, check->checkState() == Qt::Unchecked);
    }
}

QWidget* TRobocopyFilterFrame::AttributeChecks(const QString& property) {
    QWidgetList checks;
    for (const auto& [name, caption, member] : Attributes)
        checks << Check(name, caption, property, member);
    return Columns(checks, 3);
}

TRobocopyIncludeFrame::TRobocopyIncludeFrame() : TRobocopyFilterFrame("Include") {
    auto* chkIncAttrib =
        Check("chkIncAttrib", "Only include files with the following attributes", "DoIncludeUsingAttrib");
    QWidget* attributes = AttributeChecks("IncludeFilesAttrib");
    Group("Include files with attributes", {chkIncAttrib, Indented(attributes)});
    Group("Other inclusions",
          {Check("chkArchiveAndClear", "Only include files with archive bit set and reset archive bit on copied files",
                 "OnlyArchiveFilesAndClearArchiveBit"),
           Check("chkIncludeSame", R"(Include files tagged as "Same")", "IncludeTaggedSame"),
           Check("chkIncludeTweaked", R"(Include files tagged as "Tweaked")", "IncludeTaggedTweaked")});
    EnableWhen({attributes}, chkIncAttrib);
}

TRobocopyExcludeFrame::TRobocopyExcludeFrame() : TRobocopyFilterFrame("Exclude") {
    Group("Exclude files with attributes", {AttributeChecks("ExcludeFilesAttrib")});
    QWidget* tags =
        Columns({Check("chkJunctionPts", "Exclude junction points", "ExcludeJunctionPoints"),
                 Check("chkTaggedLonely", R"(Exclude files and directories tagged as "Lonely")", "ExcludeTaggedLonely"),
                 Check("chkTaggedExtra", R"(Exclude files and directories tagged as "Extra")", "ExcludeTaggedExtra"),
                 Check("chkTaggedChanged", R"(Exclude files tagged as "Changed")", "ExcludeTaggedChanged"),
                 Check("chkTaggedNewer", R"(Exclude files tagged as "Newer")", "ExcludeTaggedNewer"),
                 Check("chkTaggedOlder", R"(Exclude files tagged as "Older")", "ExcludeTaggedOlder")});
    Group("Other Exclusions",
          {tags, SizeLimit("Large", "Exclude files larger than:", "ExcludeLargeFiles", "MaxFileSizeBytes"),
           SizeLimit("Small", "Exclude files smaller than: ", "ExcludeSmallFiles", "MinFileSizeBytes"),
           AgeLimit("LMDOld", "Exclude with last modified date older than:", "ExcludeOldFiles", "MaxAge"),
           AgeLimit("LMDNew", "Exclude with last modified date newer than:", "ExcludeNewFiles", "MinAge"),
           AgeLimit("LADOld", "Exclude with last access date older than:", "ExcludeLADOldFiles", "MaxLAD"),
           AgeLimit("LADNew", "Exclude with last access date newer than:", "ExcludeLADNewFiles", "MinLAD")});

    int width = 0;
    for (const QWidget* check : FLimitChecks)
        width = std::max(width, check->sizeHint().width());
    for (QWidget* check : FLimitChecks)
        check->setMinimumWidth(width);
}

TRow TRobocopyExcludeFrame::SizeLimit(const QString& name, const QString& caption, const QString& switchProperty,
                                      const QString& property) {
    auto* check = Check("chkExclude" + name, caption, switchProperty);
    FLimitChecks << check;
    QWidget* size = Spin("spi" + name, property, 1, SpinMaximum);
    QWidget* unit = Label("bytes");
    EnableWhen({size, unit}, check);
    return Line({check, size, unit});
}

TRow TRobocopyExcludeFrame::AgeLimit(const QString& name, const QString& caption, const QString& switchProperty,
                                     const QString& limit) {
    const QString useDays = "Use" + limit + "Days";
    auto* check = Check("chk" + name, caption, switchProperty);
    FLimitChecks << check;
    // A date that was never set shows today, and stays unset until it is changed or its limit is switched on.
    auto* date = Adopt(new TDateEdit, "edt" + name);
    const auto todayInPlaceOfUnset = std::make_shared<QDate>();
    const auto show = [=](const QVariant& value) {
        const bool isUnset = value.toDate() == TOxRobocopyMainAction::UnsetDate;
        *todayInPlaceOfUnset = isUnset ? QDate::currentDate() : QDate();
        date->setDate(isUnset ? *todayInPlaceOfUnset : value.toDate());
    };
    const auto shown = [=] {
        const bool untouched = todayInPlaceOfUnset->isValid() && date->date() == *todayInPlaceOfUnset;
        return untouched && !check->isChecked() ? TOxRobocopyMainAction::UnsetDate : date->date();
    };
    Bind(date, limit + "Date", show, shown);
    QWidget* panel =
        Panel("pnl" + name,
              {Line({Radio("rb" + name + "Days", {}, useDays, true), Spin("spi" + name, limit + "Days", 1, SpinMaximum),
                     Label("days"), Radio("rb" + name + "Date", {}, useDays, false), date})});
    EnableWhen({panel}, check);
    return Line({check, panel});
}

TOxRobocopyIncludeFilesFrame::TOxRobocopyIncludeFilesFrame() : TFilesAndDirListFrame("Include Files", "IncludeFiles") {
    setObjectName("IncludeFiles");
    SetupDialog("Include Files", "*.*", {});
    SetFileSpec("*.*");
    AllowFolders = false;
}

TOxRobocopyExcludeFilesFrame::TOxRobocopyExcludeFilesFrame() : TFilesAndDirListFrame("Exclude Files", "ExcludeFiles") {
    setObjectName("ExcludeFiles");
    SetupDialog("Exclude Files", "*.*", {});
    SetFileSpec("*.*");
    AllowFolders = false;
}

TOxRobocopyExcludeDirFrame::TOxRobocopyExcludeDirFrame() : TFilesAndDirListFrame("Exclude Dirs", "ExcludeDirs") {
    setObjectName("ExcludeDirs");
    SetupDialog("Exclude Directories", "*.*", {});
    AllowFiles = false;
}

TRobocopyJobsFrame::TRobocopyJobsFrame() : TFilesAndDirListFrame("Job Files", "JobFiles") {
    setObjectName("RobocopyJobFilesFrame");
    SetFileSpec("Job Files (*.rcj)|*.rcj");
    AllowFolders = AllowOther = false;
}

TRobocopyMirrorOptionsFrame::TRobocopyMirrorOptionsFrame() : TPropertyPage("Options") {
    auto* chkEmptyDirs = Check("chkEmptyDirs", "Include empty subdirectories", "IncludeEmptyDirs");
    Bind(
        chkEmptyDirs, "IncludeSubDirs", [](const QVariant&) {}, [=] { return chkEmptyDirs->isChecked(); });
    Group("Options", {chkEmptyDirs});
}

TRobocopyMoveOptionsFrame::TRobocopyMoveOptionsFrame() : TPropertyPage("Move Options") {
    Group("Move options", {Check("chkPreserveDIrTree", "Preserve source directory tree", "PreserveSourceDirTree")});
}

TRobocopyLogOptionsFrame::TRobocopyLogOptionsFrame() : TPropertyPage("Logging") {
    const auto check = [this](const QString& property, const QString& caption) {
        return Check("chk" + property, caption, property);
    };
    Group("Logging options", {check("ReportExtraFiles", R"(Report all files tagged as "Extra")"),
                              check("VerboseOutput", "Verbose output (including skipped files)"),
                              check("DisplayFileTimestamps", "Display source file timestamps"),
                              check("DisplayFullPathnames", "Display full pathnames of files"),
                              check("SuppressFileClasses", "Suppress output of Robocopy file classes"),
                              check("SuppressFileDirSizes", "Suppress output of file and directory sizes"),
                              check("DisableLoggingDirNames", "Disable logging of directory names"),
                              check("DisableLoggingFileNames", "Disable logging of file names"),
                              check("DisableLoggingJobHeader", "Disable logging of job header"),
                              check("DisableLoggingJobSummary", "Disable logging of job summary")});
    Group("Log to file", {SaveFileEdit("txtLogFile", "LogFile", "Select File", "All Files|*.*"),
                          check("AppendToLogFile", "Append to log file")});
}

} // namespace Ox
