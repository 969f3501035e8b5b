/*
 * Declares the robocopy actions as a hierarchy in which each level holds the properties for the
 * switches it adds. The base runs the program and judges its exit code; one branch runs job files,
 * and the other adds file filters and splits into copy, move and mirror. Derived classes extend
 * the command line by overriding GetCommandLine, and have to call the base version first because
 * it writes the folders. The flag enums are tied by bit position to the letter strings used in the
 * implementation.
 */
#pragma once

#include "Host/ExecuteAction.h"

#include <QDate>

namespace Ox {

/// What every robocopy run has: the two folders, retries, logging and the meaning of the exit code.
class TOxRobocopyAction : public TOxExecuteAbstractAction {
    Q_OBJECT
    Q_PROPERTY(QString SourceDir MEMBER SourceDir)
    Q_PROPERTY(QString DestDir MEMBER DestDir)
    Q_PROPERTY(int Retries MEMBER Retries)
    Q_PROPERTY(int RetryWaitSec MEMBER RetryWaitSec)
    Q_PROPERTY(QStringList ExtraCmdLine MEMBER ExtraCmdLine)
    Q_PROPERTY(bool HideWindow MEMBER HideWindow)
    Q_PROPERTY(bool ReportExtraFiles MEMBER ReportExtraFiles)
    Q_PROPERTY(bool VerboseOutput MEMBER VerboseOutput)
    Q_PROPERTY(bool DisplayFileTimestamps MEMBER DisplayFileTimestamps)
    Q_PROPERTY(bool DisplayFullPathnames MEMBER DisplayFullPathnames)
    Q_PROPERTY(bool SuppressFileClasses MEMBER SuppressFileClasses)
    Q_PROPERTY(bool SuppressFileDirSizes MEMBER SuppressFileDirSizes)
    Q_PROPERTY(bool DisableLoggingDirNames MEMBER DisableLoggingDirNames)
    Q_PROPERTY(bool DisableLoggingFileNames MEMBER DisableLoggingFileNames)
    Q_PROPERTY(bool DisableLoggingJobHeader MEMBER DisableLoggingJobHeader)
    Q_PROPERTY(bool DisableLoggingJobSummary MEMBER DisableLoggingJobSummary)
    Q_PROPERTY(QString LogFile MEMBER LogFile)
    Q_PROPERTY(bool AppendToLogFile MEMBER AppendToLogFile)

public:
    // Both folders are required by Validate, for job runs too, and may hold variables.
    QString SourceDir;
    QString DestDir;
    // Retries and the wait are written on every command line, so these defaults take the place of
    // robocopy's own.
    int Retries = 10;
    int RetryWaitSec = 30;
    QStringList ExtraCmdLine;
    // These logging choices each map to one switch in AddLoggingSwitches and do not depend on one
    // another. HideWindow has a property above but no field here, as it is inherited.
    bool ReportExtraFiles = false;
    bool VerboseOutput = false;
    bool DisplayFileTimestamps = false;
    bool DisplayFullPathnames = false;
    bool SuppressFileClasses = false;
    bool SuppressFileDirSizes = false;
    bool DisableLoggingDirNames = false;
    bool DisableLoggingFileNames = false;
    bool DisableLoggingJobHeader = false;
    bool DisableLoggingJobSummary = false;
    QString LogFile;
    // Has an effect only when LogFile expands to some text.
    bool AppendToLogFile = false;

    TOxRobocopyAction() { LiveCapture = true; }

    QString GetActionName() const override { return "Robocopy"; }
    QString GetFormattedDescription() const override;
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 3250; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    // Used only for the description of the step; the switch that makes a run a move or a mirror is
    // added in GetCommandLine.
    virtual QString GetVerb() const { return "Copy"; }
    /// Adds the file names that follow the destination.
    virtual void AddFilesParameter(ICommandLineBuilder&) const {}

    // Returns false to give up the run. An override should call its base first and return false at
    // once when that does.
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    void BeforeExecute(ICommandLineBuilder& builder) override;
    QString GetExecutable() override;
    bool KeepsLiveOutput() const override { return false; }
    bool InterpretResult(quint32 exitCode) override;

private:
    void AddLoggingSwitches(ICommandLineBuilder& builder) const;
};

// Runs robocopy with job files. It derives from the plain base and not from TOxRobocopyMainAction,
// so it has no filter properties; filters come from the job files or from ExtraCmdLine.
class TOxRobocopyJobAction : public TOxRobocopyAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.robocopy.job.execute")
    Q_PROPERTY(QStringList JobFiles MEMBER JobFiles)

public:
    QStringList JobFiles;

    QString GetActionName() const override { return "Run Robocopy Job"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 3251; }
    QString GetQuickHelpFilename() const override { return "Plugins\\RobocopyJob.html"; }

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

/// Adds the filters that choose the files.
class TOxRobocopyMainAction : public TOxRobocopyAction {
    Q_OBJECT
    Q_PROPERTY(bool DoIncludeUsingAttrib MEMBER DoIncludeUsingAttrib)
    Q_PROPERTY(TOxRobocopyMainAction::TRobocopyAttribFullSet IncludeFilesAttrib MEMBER IncludeFilesAttrib)
    Q_PROPERTY(bool OnlyArchiveFilesAndClearArchiveBit MEMBER OnlyArchiveFilesAndClearArchiveBit)
    Q_PROPERTY(bool IncludeTaggedSame MEMBER IncludeTaggedSame)
    Q_PROPERTY(bool IncludeTaggedTweaked MEMBER IncludeTaggedTweaked)
    Q_PROPERTY(QStringList IncludeFiles MEMBER IncludeFiles)
    Q_PROPERTY(TOxRobocopyMainAction::TRobocopyAttribFullSet ExcludeFilesAttrib MEMBER ExcludeFilesAttrib)
    Q_PROPERTY(bool ExcludeJunctionPoints MEMBER ExcludeJunctionPoints)
    Q_PROPERTY(QStringList ExcludeFiles MEMBER ExcludeFiles)
    Q_PROPERTY(QStringList ExcludeDirs MEMBER ExcludeDirs)
    Q_PROPERTY(bool ExcludeTaggedChanged MEMBER ExcludeTaggedChanged)
    Q_PROPERTY(bool ExcludeTaggedNewer MEMBER ExcludeTaggedNewer)
    Q_PROPERTY(bool ExcludeTaggedOlder MEMBER ExcludeTaggedOlder)
    Q_PROPERTY(bool ExcludeTaggedExtra MEMBER ExcludeTaggedExtra)
    Q_PROPERTY(bool ExcludeTaggedLonely MEMBER ExcludeTaggedLonely)
    Q_PROPERTY(bool ExcludeLargeFiles MEMBER ExcludeLargeFiles)
    Q_PROPERTY(uint MaxFileSizeBytes MEMBER MaxFileSizeBytes)
    Q_PROPERTY(bool ExcludeSmallFiles MEMBER ExcludeSmallFiles)
    Q_PROPERTY(uint MinFileSizeBytes MEMBER MinFileSizeBytes)
    Q_PROPERTY(bool ExcludeOldFiles MEMBER ExcludeOldFiles)
    Q_PROPERTY(uint MaxAgeDays MEMBER MaxAgeDays)
    Q_PROPERTY(QDate MaxAgeDate MEMBER MaxAgeDate)
    Q_PROPERTY(bool UseMaxAgeDays MEMBER UseMaxAgeDays)
    Q_PROPERTY(bool ExcludeNewFiles MEMBER ExcludeNewFiles)
    Q_PROPERTY(uint MinAgeDays MEMBER MinAgeDays)
    Q_PROPERTY(QDate MinAgeDate MEMBER MinAgeDate)
    Q_PROPERTY(bool UseMinAgeDays MEMBER UseMinAgeDays)
    Q_PROPERTY(bool ExcludeLADOldFiles MEMBER ExcludeLADOldFiles)
    Q_PROPERTY(uint MaxLADDays MEMBER MaxLADDays)
    Q_PROPERTY(QDate MaxLADDate MEMBER MaxLADDate)
    Q_PROPERTY(bool UseMaxLADDays MEMBER UseMaxLADDays)
    Q_PROPERTY(bool ExcludeLADNewFiles MEMBER ExcludeLADNewFiles)
    Q_PROPERTY(uint MinLADDays MEMBER MinLADDays)
    Q_PROPERTY(QDate MinLADDate MEMBER MinLADDate)
    Q_PROPERTY(bool UseMinLADDays MEMBER UseMinLADDays)
    Q_PROPERTY(bool OnlyListFiles MEMBER OnlyListFiles)
    Q_PROPERTY(bool WaitForSharesToBeDefined MEMBER WaitForSharesToBeDefined)
    Q_PROPERTY(uint DelayToFreeUpBandwidth MEMBER DelayToFreeUpBandwidth)
    Q_PROPERTY(bool IncludeSubDirs MEMBER IncludeSubDirs)
    Q_PROPERTY(bool IncludeEmptyDirs MEMBER IncludeEmptyDirs)

public:
    // Each value is one bit, and its position picks the letter in "RSNAHTCOE": aArchive is bit 3
    // and gives A. A new value needs its letter at the matching place in that string.
    enum TRobocopyAttribs {
        aReadOnly = 0x1,
        aSystem = 0x2,
        aNotContentIndexed = 0x4,
        aArchive = 0x8,
        aHidden = 0x10,
        aTemporary = 0x20,
        aCompressed = 0x40,
        aOffline = 0x80,
        aEncrypted = 0x100,
    };
    Q_DECLARE_FLAGS(TRobocopyAttribFullSet, TRobocopyAttribs)
    Q_FLAG(TRobocopyAttribFullSet)

    /// Day 0 of the dates that projects store.
    static inline const QDate UnsetDate{1899, 12, 30};

    QStringList GetPropertyHelp() const override;

    // Has to be set for IncludeFilesAttrib to count.
    bool DoIncludeUsingAttrib = false;
    TRobocopyAttribFullSet IncludeFilesAttrib;
    bool OnlyArchiveFilesAndClearArchiveBit = false;
    bool IncludeTaggedSame = false;
    bool IncludeTaggedTweaked = false;
    // An empty list adds no names to the command line, and robocopy then takes all files.
    QStringList IncludeFiles;
    TRobocopyAttribFullSet ExcludeFilesAttrib;
    bool ExcludeJunctionPoints = false;
    QStringList ExcludeFiles;
    QStringList ExcludeDirs;
    bool ExcludeTaggedChanged = false;
    bool ExcludeTaggedNewer = false;
    bool ExcludeTaggedOlder = false;
    bool ExcludeTaggedExtra = false;
    bool ExcludeTaggedLonely = false;
    bool ExcludeLargeFiles = false;
    // As an unsigned 32-bit number this reaches 4294967295 bytes, one short of 4 GiB. The same
    // holds for the smallest size.
    uint MaxFileSizeBytes = 0;
    bool ExcludeSmallFiles = false;
    uint MinFileSizeBytes = 0;
    bool ExcludeOldFiles = false;
    uint MaxAgeDays = 0;
    // Used only while UseMaxAgeDays is off; the other three limits pair a date with a number of
    // days in the same way. Left unset, it is written as 18991230 once ExcludeOldFiles is on.
    QDate MaxAgeDate = UnsetDate;
    bool UseMaxAgeDays = false;
    bool ExcludeNewFiles = false;
    uint MinAgeDays = 0;
    QDate MinAgeDate = UnsetDate;
    bool UseMinAgeDays = false;
    bool ExcludeLADOldFiles = false;
    uint MaxLADDays = 0;
    QDate MaxLADDate = UnsetDate;
    bool UseMaxLADDays = false;
    bool ExcludeLADNewFiles = false;
    uint MinLADDays = 0;
    QDate MinLADDate = UnsetDate;
    bool UseMinLADDays = false;
    bool OnlyListFiles = false;
    bool WaitForSharesToBeDefined = false;
    uint DelayToFreeUpBandwidth = 0;
    // Off here and for move; the copy action turns it on in its constructor. Mirror takes
    // subfolders in any case.
    bool IncludeSubDirs = false;
    bool IncludeEmptyDirs = false;

protected:
    void AddFilesParameter(ICommandLineBuilder& builder) const override;
    bool GetCommandLine(ICommandLineBuilder& builder) override;

private:
    void AddLimits(ICommandLineBuilder& builder) const;
    QStringList ExpandEach(const QString& caption, const QStringList& lines) const;
};

// Adds what is copied of each file and which attributes the copies get. It keeps the inherited
// name "Robocopy" and the verb "Copy".
class TOxRobocopyCopyAction : public TOxRobocopyMainAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.robocopy.copy")
    Q_PROPERTY(TOxRobocopyCopyAction::TRobocopyCFSet CopyFlags MEMBER CopyFlags)
    Q_PROPERTY(TOxRobocopyCopyAction::TRobocopyAttribSet SetAttribInCopiedFiles MEMBER SetAttribInCopiedFiles)
    Q_PROPERTY(TOxRobocopyCopyAction::TRobocopyAttribSet TurnOffAttribInCopiedFiles MEMBER TurnOffAttribInCopiedFiles)
    Q_PROPERTY(bool FATFileNames MEMBER FATFileNames)
    Q_PROPERTY(bool FATFileTimes MEMBER FATFileTimes)
    Q_PROPERTY(bool RestartableMode MEMBER RestartableMode)

public:
    // Bit positions match the letters of "DATSOU", in this order.
    enum TRobocopyCopyFlags {
        cfData = 0x1,
        cfAttrib = 0x2,
        cfTimestamps = 0x4,
        cfSecurity = 0x8,
        cfOwnership = 0x10,
        cfAuditing = 0x20,
    };
    Q_DECLARE_FLAGS(TRobocopyCFSet, TRobocopyCopyFlags)
    Q_FLAG(TRobocopyCFSet)

    /// The attributes that a copy can be given.
    enum class TRobocopyAttribsRange {
        // Takes its values from the larger enum, so both kinds of set can go through the same
        // letter string. Compressed, offline and encrypted are left out. Being an enum class, it
        // can repeat the names without hiding the inherited ones.
        aReadOnly = TRobocopyAttribs::aReadOnly,
        aSystem = TRobocopyAttribs::aSystem,
        aNotContentIndexed = TRobocopyAttribs::aNotContentIndexed,
        aArchive = TRobocopyAttribs::aArchive,
        aHidden = TRobocopyAttribs::aHidden,
        aTemporary = TRobocopyAttribs::aTemporary,
    };
    Q_DECLARE_FLAGS(TRobocopyAttribSet, TRobocopyAttribsRange)
    Q_FLAG(TRobocopyAttribSet)

    TRobocopyCFSet CopyFlags = {cfData, cfAttrib, cfTimestamps};
    // Written as /A+: and the set below as /A-:, one switch for each attribute; empty sets add
    // nothing.
    TRobocopyAttribSet SetAttribInCopiedFiles;
    TRobocopyAttribSet TurnOffAttribInCopiedFiles;
    bool FATFileNames = false;
    bool FATFileTimes = false;
    bool RestartableMode = false;

    // The field belongs to the base class, so its different default has to be assigned here
    // instead of in an initializer.
    TOxRobocopyCopyAction() { IncludeSubDirs = true; }

    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 3252; }
    QString GetQuickHelpFilename() const override { return "Plugins\\RobocopyCopy.html"; }

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

// Copies with the inherited filters and then removes the originals. Those filters therefore also
// decide what disappears from the source.
class TOxRobocopyMoveAction : public TOxRobocopyMainAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.robocopy.move")
    Q_PROPERTY(bool PreserveSourceDirTree MEMBER PreserveSourceDirTree)

public:
    // Off by default, which means that the source folders are removed along with their files.
    bool PreserveSourceDirTree = false;

    QString GetActionName() const override { return "Robocopy Move"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 3254; }
    QString GetQuickHelpFilename() const override { return "Plugins\\RobocopyMove.html"; }

protected:
    QString GetVerb() const override { return "Move"; }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

// Makes the destination match the source, deletions included. It has no properties of its own; the
// inherited filters still go on the command line.
class TOxRobocopyMirrorAction : public TOxRobocopyMainAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.robocopy.mirror")

public:
    QString GetActionName() const override { return "Robocopy Mirror"; }
    int GetHelpTopicID() const override { return 3253; }
    QString GetQuickHelpFilename() const override { return "Plugins\\RobocopyMirror.html"; }

protected:
    QString GetVerb() const override { return "Mirror"; }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

} // namespace Ox
