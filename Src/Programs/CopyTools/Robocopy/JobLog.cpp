/*
 * Turns the events and totals of a run into lines of text for the report. Each method first checks
 * the switch that hides its lines, so callers can report without asking. Lines about folders and
 * files share one tag column, and the summary uses cells of a fixed width. The exit code comes
 * from the same totals that the summary prints.
 */
#include "JobLog.h"

#include "Platform/System/Paths.h"

namespace Ox {
namespace {

constexpr int TagWidth = 12;
constexpr int NumberWidth = 12;

// A longer number is not cut but pushes later columns to the right. The leading space keeps it
// apart from its neighbour even then.
QString Cell(const QString& text) {
    return ' ' + text.rightJustified(NumberWidth);
}

QString Cell(qint64 number) {
    return Cell(QString::number(number));
}

QString Row(const QString& title, const TTally& tally) {
    return title + Cell(tally.Copied) + Cell(tally.Skipped) + Cell(tally.Mismatched) + Cell(tally.Extra);
}

QString TimeText(const QDateTime& time) {
    return time.toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

// Each outcome has its own bit: copied files and one extra folder give 1 | 2 = 3. Folders that
// were merely created set no bit, so such a run can still give 0.
int TTotals::ExitCode() const {
    return (Files.Copied ? 1 : 0) | (Files.Extra || Folders.Extra ? 2 : 0) |
           (Files.Mismatched || Folders.Mismatched ? 4 : 0) | (Failures ? 8 : 0);
}

void TJobLog::Header() {
    if (FSettings.HideHeader)
        return;
    FReport.Line("Started : " + TimeText(QDateTime::currentDateTime()));
    FReport.Line(" Source : " + ExpandFileName(FSettings.Source));
    FReport.Line("   Dest : " + ExpandFileName(FSettings.Destination));
    FReport.Line("Options : " + FSettings.Options.join(' '));
}

QString TJobLog::Tag(const QString& tag) const {
    return FSettings.HideClasses ? QString() : tag.leftJustified(TagWidth);
}

void TJobLog::Folder(const QString& tag, const QString& path) {
    if (!FSettings.HideFolders)
        FReport.Line(Tag(tag) + IncludeTrailingPathDelimiter(path));
}

void TJobLog::File(const QString& tag, const TFileEntry& file, bool withPath) {
    if (FSettings.HideFiles)
        return;
    QString line = "  " + Tag(tag);
    if (!FSettings.HideSizes)
        line += Cell(file.Size) + "  ";
    if (FSettings.ShowTimes)
        line += TimeText(ToDateTime(file.LastWriteTime)) + "  ";
    if (FSettings.ShowFullPaths)
        line += ExpandFileName(file.Path);
    else // Without the line of its folder, a name would not say which file is meant.
        line += withPath || FSettings.HideFolders ? file.Path : file.Name;
    FReport.Line(line);
}

void TJobLog::Summary(const TTotals& totals) {
    if (FSettings.HideSummary)
        return;
    // Nine spaces, the width of the row titles, put the headings above their numbers.
    FReport.Line("         " + Cell("Copied") + Cell("Skipped") + Cell("Mismatch") + Cell("Extras"));
    FReport.Line(Row("   Dirs :", totals.Folders));
    FReport.Line(Row("  Files :", totals.Files));
    FReport.Line(Row("  Bytes :", totals.Bytes));
    FReport.Line(" Failed :" + Cell(totals.Failures));
}

} // namespace Ox
