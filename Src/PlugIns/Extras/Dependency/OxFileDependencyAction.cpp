/*
 * Decides whether a step's children run by comparing the write times of listed files with a
 * reference time. Execute takes the answer from IsOverridden or FilesHaveChanged and leaves it in
 * FFilesChanged, which GetNextActionSource reads afterwards to run or skip the children. The
 * reference is a fixed date, the last run, or the newest or oldest of some other files. The last
 * run is kept in the step state, and during a run it is written through RememberRun, after a check
 * that found nothing newer or once the children are done.
 */
#include "OxFileDependencyAction.h"

#include "Host/StepState.h"
#include "Host/Values.h"
#include "Platform/System/DateFormat.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

#include <algorithm>
#include <optional>

namespace Ox {
namespace {

using namespace std::chrono;

// "LastRun" counts the days since 30 December 1899. It is in UTC, where no hour comes twice.
using TDays = duration<double, days::period>;
constexpr TDays DaysTo1970{25569};
// Day 130000 falls in 2255, short of 2262, where a signed 64-bit count of nanoseconds from 1970
// ends. Stored values below it can be converted without overflow.
constexpr TDays LastStorableDay{130000};
const QString LastRunName = "LastRun";

/// File times span less than six centuries, so the sum is held within them.
TFileTime WithTolerance(TFileTime time, minutes tolerance) {
    // The sum is tried in floating-point days first, where it cannot overflow, and the exact
    // addition is made only if it fits. A tolerance of 2147483647 minutes, some 4083 years, gives
    // TFileTime::max(), which no file time exceeds.
    const TDays sum = TDays(time.time_since_epoch()) + tolerance;
    if (abs(sum) >= nanoseconds::max() || abs(TDays(tolerance)) >= nanoseconds::max())
        return sum > TDays::zero() ? TFileTime::max() : TFileTime::min();
    return time + tolerance;
}

} // namespace

QString FormatTimestamp(TFileTime time) {
    return FormatDateTime(u"ddddd tt", ToDateTime(time));
}

void TFileDependencyAction::SetStaticDate(const QDateTime& value) {
    // An invalid date becomes the start of 30 December 1899, so files of any usual date count as
    // newer than it.
    StaticDate = value.isValid() ? value : QDate(1899, 12, 30).startOfDay();
}

TFileTime TFileDependencyAction::GetLastRunDateTime() const {
    // A decimal comma is read as a point. Missing or unreadable text converts to 0, which fails
    // the test below, as do negative and too large numbers. The test is written as a negation so
    // that a NaN fails it too.
    const TDays stored(ReadStepState(*this, LastRunName).replace(',', '.').toDouble());
    if (!(stored > TDays::zero() && stored < LastStorableDay))
        return NeverRun;
    return TFileTime(round<microseconds>(stored - DaysTo1970));
}

void TFileDependencyAction::SetLastRunDateTime(TFileTime value) const {
    // An unchanged value is not written again; setting NeverRun where nothing is stored therefore
    // writes nothing, as reading gives NeverRun anyway. Fifteen digits leave ten decimals beside a
    // five-digit day, which is steps of about 9 microseconds.
    if (value != GetLastRunDateTime())
        WriteStepState(*this, LastRunName,
                       QString::number((TDays(value.time_since_epoch()) + DaysTo1970).count(), 'g', 15));
}

bool TFileDependencyAction::Execute() {
    // Whatever is written from here on, by the children too, must count as newer next time.
    FCheckBegan = TimeBeforeNextWrite();
    try {
        // A true override ends the check before any file is looked at, so missing files cannot
        // fail it.
        FFilesChanged = IsOverridden() || FilesHaveChanged();
    } catch (const EFileNotFoundException& error) {
        if (!ExecuteOnFileNotFound)
            return FailWith("Error : " + MessageOf(error));
        SendMessage(MessageOf(error) + " Executing...");
        FFilesChanged = true;
    } catch (const EFailAction&) {
        // A stopped search or a missing override name passes on as it is, without the wording of
        // the next handler.
        throw;
    } catch (const EOxError& error) {
        return FailWith("Error : " + MessageOf(error));
    }
    // The time moves on even when Fail makes the step fail, since the check found nothing newer up
    // to FCheckBegan.
    if (!FFilesChanged)
        RememberRun();
    // With nothing newer, Fail decides the result: on, the step fails; off, it succeeds and
    // GetNextActionSource skips the children.
    return FFilesChanged || !Fail;
}

TOxNextAction TFileDependencyAction::GetNextActionSource(TActionState state) {
    if (!FFilesChanged)
        return TOxNextAction::SkipChildren;
    // Only now have the changes been dealt with. After a failure the next run must see them again.
    if (state == TActionState::ChildrenDone)
        RememberRun();
    return TOxAction::GetNextActionSource(state);
}

void TFileDependencyAction::RememberRun() const {
    // The other modes take their reference from elsewhere and leave the step state alone.
    if (MatchMode == dmLastRun)
        SetLastRunDateTime(FCheckBegan);
}

bool TFileDependencyAction::IsOverridden() const {
    if (!AllowOverride)
        return false;
    if (OverrideVariable.isEmpty())
        throw EFailAction("Override Variable not specified");
    // Stands outside the try, so an error raised here keeps its own message and is not reported as
    // a value that is not boolean.
    const QVariant value = GetVariableValue(OverrideVariable);
    try {
        if (!ValueToBoolean(value))
            return false;
    } catch (const EOxError&) {
        throw EOxError("The override variable \"" + OverrideVariable + "\" is not a boolean variable.");
    }
    SendMessage("Overriding dependency check as variable \"" + OverrideVariable + "\" has value true.", stSuccess);
    return true;
}

bool TFileDependencyAction::FilesHaveChanged() const {
    const auto names = TryExpandExpression("File and Directory List", FileNames, false);
    if (!names)
        throw EOxError("File and directory list could not be expanded.");
    const TFiles files = ExpandPathNames(*names, RecurseFolders);
    // SomeMissing is set by plain names only; a mask that matches nothing does not set it. Without
    // FailIfFilesNonExistent a missing name is just logged, but a list that yields no file at all
    // still fails below.
    if (files.SomeMissing && FailIfFilesNonExistent)
        throw EOxError("Failing because some files could not be found.");
    if (files.IsEmpty())
        throw EOxError("No files were found.");

    // The comparison is strict: with a reference of 12:00 and a tolerance of 5, a file of 12:05:00
    // is not newer and one of 12:05:01 is. EFileNotFoundException comes out of MatchDateTime, so
    // ExecuteOnFileNotFound covers the files that give the reference, not the listed ones checked
    // above.
    const TFileTime reference = WithTolerance(MatchDateTime(), minutes(AllowTolerance ? ToleranceLength : 0));
    const auto newer = files.LastFirst([&](TFileTime time) { return time > reference; });
    const bool changed = !newer.empty();
    if (LogMatches)
        for (const auto& [name, time] : newer)
            SendMessage("File " + name + " is newer than dependency.", stSuccess);
    if (changed)
        SendMessage("Some files are newer than dependency.", stSuccess);
    else
        SendMessage("No files are newer than dependency", stError);
    return changed;
}

TFileTime TFileDependencyAction::MatchDateTime() const {
    if (MatchMode != dmStatic && MatchMode != dmLastRun)
        return FileFolderDateTime();
    const TFileTime time = MatchMode == dmStatic ? ToFileTime(StaticDate) : GetLastRunDateTime();
    SendMessage(
        (MatchMode == dmStatic ? "Using static comparison timestamp : " : "Comparing file dates to last run : ") +
        FormatTimestamp(time));
    return time;
}

TFileTime TFileDependencyAction::FileFolderDateTime() const {
    const auto path = TryExpandExpression("Filespec for dependency", DateFileFolderPath, true);
    if (!path)
        throw EOxError("The filespec to use for dependency timestamp (" + DateFileFolderPath + ") was invalid.");
    const TFiles files = ExpandPathNames(*path, DateFolderRecurse);
    // The type of this exception matters: Execute can answer it by running the children, while the
    // EOxError for a bad path fails the step.
    if (files.IsEmpty())
        throw EFileNotFoundException("No files were found to match " + *path + '.');

    // The first pass looks for the time alone and the name is fetched afterwards. The check above
    // ensures at least one file, so kept is set and front() has an element. With times of 9:00,
    // 12:00 and 12:00, newest keeps 12:00.
    const bool newest = MatchMode == dmFileFolderNewest;
    std::optional<TFileTime> kept;
    for (const TTimedFiles& found : files.Found)
        for (size_t file = 0; file < found.Count(); ++file)
            if (const TFileTime time = found.LastWriteTime(file); !kept || (newest ? time > *kept : time < *kept))
                kept = time;
    // Of files of the same time, the one reported first.
    const auto [name, time] = files.LastFirst([&](TFileTime time) { return time == *kept; }).front();
    SendMessage((newest ? "Newest comparison file found : " : "Oldest comparison file found : ") + name);
    SendMessage("File comparison date : " + FormatTimestamp(time));
    return time;
}

bool TFileDependencyAction::TFiles::IsEmpty() const {
    // Counts the files and not the entries, so folders that were searched without a match still
    // leave the result empty.
    return std::ranges::all_of(Found, [](const TTimedFiles& found) { return found.Count() == 0; });
}

std::vector<std::pair<QString, TFileTime>>
TFileDependencyAction::TFiles::LastFirst(const std::function<bool(TFileTime)>& select) const {
    std::vector<std::pair<QString, TFileTime>> files;
    // Both loops run backwards: entries holding a1, a2 and then b1 give b1, a2, a1. Paths are
    // built for the selected files alone.
    for (auto found = Found.rbegin(); found != Found.rend(); ++found) {
        const std::vector<size_t> selected = found->InListingOrder(select);
        for (auto file = selected.rbegin(); file != selected.rend(); ++file)
            files.emplace_back(found->PathOf(*file), found->LastWriteTime(*file));
    }
    return files;
}

TFileDependencyAction::TFiles TFileDependencyAction::ExpandPathNames(const QString& text, bool recurse) const {
    TFiles files;
    for (const QString& line : SplitLines(text)) {
        const QString name = line.trimmed();
        const auto info = QueryFile(name);
        if (info && !info->IsDirectory) {
            files.Found.emplace_back(name, info->LastWriteTime);
        } else if (info || name.contains('*')) {
            // An existing folder is searched whole, src becoming the mask *.* within src; a name
            // with an asterisk is used as the mask itself.
            FindMatches(info ? JoinPath(name, "*.*") : name, recurse, files);
        } else if (!name.isEmpty()) {
            SendMessage("File not found : " + name, stError);
            files.SomeMissing = true;
        }
    }
    return files;
}

void TFileDependencyAction::FindMatches(const QString& mask, bool recurse, TFiles& files) const {
    // Only the times of the files count, until a check reports some of them by name.
    WalkFolderTimes(ExtractFilePath(mask), ExtractFileName(mask), [&](TTimedFiles& found) {
        // Asked for each folder the walk hands over, so that a long search can be stopped partway.
        if (GetStopSignalled())
            throw EFailAction("Stopped while searching for files.");
        files.Found.push_back(std::move(found));
        return recurse;
    });
}

QStringList TFileDependencyAction::GetPropertyHelp() const {
    return {"FileNames=The files and folders to check, one on each line; a file name may hold *. The children run "
            "when any is newer than the reference date.",
            "Fail=Fail the step when nothing is newer. Off, the children are passed over and the step succeeds.",
            "RecurseFolders=Also search the subfolders of the folders and masks of FileNames.",
            "LogMatches=Log every newer file. Off, the check stops at the first.",
            "MatchMode=The reference date: dmStatic StaticDate, dmLastRun the last run whose children succeeded, "
            "dmFileFolderNewest and dmFileFolderOldest the newest or oldest file of DateFileFolderPath.",
            "StaticDate=The reference date, with dmStatic.",
            "DateFileFolderPath=The file, mask or folder whose files give the reference date, with "
            "dmFileFolderNewest or dmFileFolderOldest.",
            "DateFolderRecurse=Also search the subfolders of DateFileFolderPath.",
            "AllowTolerance=Add ToleranceLength minutes to the reference date, so that a file must be that much newer.",
            "ToleranceLength=The minutes of AllowTolerance.",
            "FailIfFilesNonExistent=Fail when a listed file does not exist.",
            "AllowOverride=First look at the variable OverrideVariable: true runs the children whatever the dates.",
            "OverrideVariable=The name of a boolean project variable, with AllowOverride.",
            "ExecuteOnFileNotFound=Count a file, mask or folder to compare with that matches nothing as changed, "
            "and run the children."};
}

} // namespace Ox

#include "moc_OxFileDependencyAction.cpp"
