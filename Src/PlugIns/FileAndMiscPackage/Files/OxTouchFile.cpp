#include "OxTouchFile.h"

#include "FileActionTools.h"

#include <QRegularExpression>

namespace Ox {
namespace {

/// By TTouchOperation.
constexpr struct {
    const char* Text;
    TFileAttributes Mask;
} Operations[] = {{"Touching Files Only", faAllButDirectories},
                  {"Touching Directories Only", faDirectory},
                  {"Touching Files and Directories", faAnyFile}};

// Times are written as DOS times, which have these years and only the even seconds.
constexpr int FirstYear = 1980;
constexpr int LastYear = 2107;

/// The system's short date, but with the whole year, so that it reads back.
QString LocalDateFormat() {
    return QLocale::system().dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy");
}

QString LocalDateTimeFormat() {
    return LocalDateFormat() + " HH:mm:ss";
}

} // namespace

QString TTouchFilesAction::GetDateTimeAsString() const {
    const QDateTime local = DateTime.toLocalTime();
    return QLocale::system().toString(local, local.time() == QTime(0, 0) ? LocalDateFormat() : LocalDateTimeFormat());
}

void TTouchFilesAction::SetDateTimeAsString(const QString& text) {
    const QLocale locale = QLocale::system();
    for (const QDateTime& parsed :
         {locale.toDateTime(text, LocalDateTimeFormat()), locale.toDateTime(text, LocalDateFormat()),
          QDateTime::fromString(text, Qt::ISODate)})
        if (parsed.isValid())
            DateTime = parsed;
}

QString TTouchFilesAction::GetFormattedDescription() const {
    return GetActionName() + " [" + (UseFileSet ? FileSetName : FileSpec) + ']';
}

QStringList TTouchFilesAction::GetPropertyAlias() const {
    return {"[Touch]",
            "TouchDate=Touch Date",
            "TouchTime=Touch Time",
            "Recurse=Recurse Directories",
            "TouchReadOnly=Touch Read Only",
            "FileSpec=File Specification",
            "UseNow=Use Now",
            "[Logging]",
            "LogFilesAffected=Log Files Affected"};
}

QStringList TTouchFilesAction::GetPropertyHelp() const {
    return {"DateTime=The date and time to set, from 1980 to 2107.",
            "TouchDate=Replace the date of the last-write time.",
            "TouchTime=Replace its time of day.",
            "Recurse=Also touch the matches of the file specification in all subdirectories.",
            "TouchReadOnly=Also touch read-only entries, instead of passing over them.",
            "FileSpec=The entries to touch. The name may hold the wildcards * and ?.",
            "UseNow=Set the time at which the step runs.",
            "LogFilesAffected=Log a line for each entry.",
            "UseFileSet=Touch the files of a file set instead of those of the file specification.",
            "FileSetName=The file set whose files are touched.",
            "TouchOperation=Whether to touch files, directories or both.",
            "VariableName=A variable that holds the date and time to set. Any other value in it is ignored.",
            "FileCount=How many entries the last run touched, for scripts.",
            "DateTimeAsString=DateTime in the system's local date and time format. Setting it sets DateTime."};
}

void TTouchFilesAction::Validate(IOxActionValidationError& errors) const {
    if (UseFileSet)
        errors.Require(FileSetName, "File Set", "File Set has not been set");
    else
        errors.Require(FileSpec, "File Spec", "File spec has not been set");
}

bool TTouchFilesAction::Execute() {
    if (!TouchDate && !TouchTime)
        return FailWith("Both Touch Date and Touch Time are not set, nothing to do");
    ChooseDateTime();
    FFileCount = 0;
    SendMessage(Operations[TouchOperation].Text);
    return UseFileSet ? TouchFileSet() : TouchFileSpec();
}

void TTouchFilesAction::ChooseDateTime() {
    if (UseNow)
        DateTime = QDateTime::currentDateTime();
    else if (!VariableName.isEmpty() && GetVariableValue(VariableName).typeId() == QMetaType::QDateTime)
        DateTime = GetVariableValue(VariableName).toDateTime();
}

bool TTouchFilesAction::TouchFileSet() {
    TFileSet& set = RequireFileSet(*this, FileSetName);
    SendMessage("Using FileSet: " + FileSetName);
    return TouchAll(set.Files(*this), "Files changed");
}

bool TTouchFilesAction::TouchFileSpec() {
    const QString spec = ExpandExpression(FileSpec);
    if (spec.isEmpty())
        return FailWith("File spec is blank");
    SendMessage("Touching " + spec + " using Date/Time: " + GetDateTimeAsString());
    return TouchAll({spec}, "Files Touched");
}

bool TTouchFilesAction::TouchAll(const QStringList& specs, const QString& groupTitle) {
    if (LogFilesAffected)
        StartMessageGroup(groupTitle);
    // A file spec ends at its first failure. Every line of a file set is tried, and a failure fails the step after.
    bool failed = false, stopped = false;
    for (const QString& spec : specs) {
        try {
            stopped = !ForEachMatch(*this, {spec, Operations[TouchOperation].Mask, Recurse && !UseFileSet},
                                    [&](const TFileEntry& entry) { Touch(entry); });
        } catch (const EOxError& error) {
            if (!UseFileSet)
                EndMessageGroup(stError);
            SendMessage(MessageOf(error), stError);
            failed = true;
        }
        if (stopped)
            break;
    }
    EndMessageGroup(failed ? stError : stInformation);
    const bool endedEarly = stopped || (failed && !UseFileSet);
    SendMessage("Processed " + QString::number(FFileCount) + " file(s)" + (endedEarly ? " before error occurred" : ""),
                stSuccess);
    return !failed && !stopped;
}

void TTouchFilesAction::Touch(const TFileEntry& entry) {
    if ((TouchOperation == toDirs && !entry.IsDirectory) || (entry.IsReadOnly && !TouchReadOnly))
        return;
    try {
        SetLastWriteTime(entry.Path, ToFileTime(NewTimeOf(entry)));
    } catch (const EOxError&) {
        if (!UseFileSet)
            EndMessageGroup(stError);
        SendMessage("Error touching file: " + entry.Path, stError);
        throw;
    }
    ++FFileCount;
    if (LogFilesAffected)
        SendMessage("Touched: " + entry.Path);
}

QDateTime TTouchFilesAction::NewTimeOf(const TFileEntry& entry) const {
    const QDateTime old = ToDateTime(entry.LastWriteTime), wanted = DateTime.toLocalTime();
    // Taking the whole of it, where possible, keeps the two readings of an hour that the clocks repeat apart.
    const QDateTime time = TouchDate && TouchTime
                               ? wanted
                               : QDateTime((TouchDate ? wanted : old).date(), (TouchTime ? wanted : old).time());
    if (!wanted.isValid() || !time.isValid() || time.date().year() < FirstYear || time.date().year() > LastYear)
        throw EOxError(QString("The new time is not one of the years %1 to %2").arg(FirstYear).arg(LastYear));
    return QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch() / 2 * 2);
}

} // namespace Ox

#include "moc_OxTouchFile.cpp"
