/*
 * Builds the settings of a run from its arguments. Each switch is registered with a flag or a
 * handler that writes straight into the settings. The two folders are taken out first, then the
 * arguments are applied in order, and a job file is applied at the place where it is named,
 * through the same code. Only after that are the switches that imply others worked out, so it does
 * not matter where a switch stood or whether it came from a job.
 */
#include "Settings.h"

#include "Platform/System/CommandLine.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"
#include "Programs/CopyTools/Engine/Switches.h"

namespace Ox {
namespace {

using THandler = TSwitches::THandler;

// Fails for no letters at all, so a switch that ends at its colon is refused.
bool HasOnly(const QString& letters, QStringView allowed) {
    return !letters.isEmpty() &&
           std::ranges::all_of(letters, [=](QChar letter) { return allowed.contains(letter, Qt::CaseInsensitive); });
}

/// No file here is unindexed, temporary, compressed, offline or encrypted, so those letters add nothing.
bool AddAttributes(const QString& letters, TFileAttributes& attributes) {
    // The letters are added to what is already set: "RH" adds read-only and hidden, and "T" is
    // accepted but adds nothing.
    constexpr std::pair<char, TFileAttribute> meanings[] = {
        {'R', faReadOnly}, {'H', faHidden}, {'S', faSysFile}, {'A', faArchive}};
    for (const auto& [letter, attribute] : meanings)
        if (letters.contains(QChar(letter), Qt::CaseInsensitive))
            attributes |= attribute;
    return HasOnly(letters, u"RHSANTCOE");
}

THandler Attributes(TFileAttributes& attributes) {
    return [&attributes](const QString& letters) { return AddAttributes(letters, attributes); };
}

// The handler keeps a reference, so the number must live as long as the handler is used. The
// number is written before its range is checked, so it counts only if the handler gives true.
THandler Number(qint64& number, qint64 most = std::numeric_limits<qint64>::max()) {
    return [&number, most](const QString& text) {
        bool isNumber = false;
        number = text.toLongLong(&isNumber);
        return isNumber && 0 <= number && number <= most;
    };
}

/// A date as YYYYMMDD, or a number of days ago. 0 days set no limit.
THandler Age(TFileTime& limit) {
    // The text must first pass as a number, and eight digits are then tried as a date. "20240115"
    // is the start of that day in local time, while "30" is this moment 30 days ago.
    return [&limit](const QString& text) {
        qint64 days = 0;
        if (!Number(days, std::numeric_limits<quint32>::max())(text))
            return false;
        if (const QDate date = QDate::fromString(text, "yyyyMMdd"); text.size() == 8 && date.isValid())
            limit = ToFileTime(date.startOfDay());
        else if (days > 0)
            limit = ToFileTime(QDateTime::currentDateTimeUtc().addDays(-days));
        return true;
    };
}

class TSettingsReader {
public:
    // The handlers hold references to the settings and to this reader, so neither may be moved or
    // destroyed while switches are applied.
    explicit TSettingsReader(TRobocopySettings& settings) : FSettings(settings) {
        AddCopySwitches();
        AddSelectionSwitches();
        AddOutputSwitches();
        FSwitches.Add("/JOB:", [this](const QString& file) { return ReadJob(file); });
        FSwitches.Ignore({"/NP", "/Z", "/FAT", "/TBD", "/IPG:"});
    }

    void Read(QStringList arguments) {
        // The folders must be known before anything is applied, as the name lists resolve their
        // paths against both.
        std::tie(FSettings.Source, FSettings.Destination) = FSwitches.TakePaths(arguments);
        FSettings.Options = arguments;
        Apply(arguments);
        // The order matters, as each line builds on the one before: "/MIR" turns on empty folders,
        // and these turn on subfolders.
        FSettings.EmptyFolders |= FSettings.Mirror;
        FSettings.Subfolders |= FSettings.EmptyFolders;
        FSettings.MoveFiles |= FSettings.MoveFolders;
        // A move takes the source away, so with "/COPY:AT" the contents would be lost.
        if (FSettings.MoveFiles && !FSettings.CopyData)
            throw EOxError("Files cannot be moved without their data");
    }

private:
    void AddCopySwitches() {
        FSwitches.AddFlags({{"/S", &FSettings.Subfolders},
                            {"/E", &FSettings.EmptyFolders},
                            {"/MIR", &FSettings.Mirror},
                            {"/MOV", &FSettings.MoveFiles},
                            {"/MOVE", &FSettings.MoveFolders},
                            {"/L", &FSettings.OnlyList},
                            {"/FFT", &FSettings.CoarseTimes}});
        FSwitches.Add("/A+:", Attributes(FSettings.AddedAttributes));
        FSwitches.Add("/A-:", Attributes(FSettings.RemovedAttributes));
        FSwitches.Add("/R:", Number(FSettings.Retries));
        FSwitches.Add("/W:", Number(FSettings.RetryWaitSeconds, std::numeric_limits<int>::max()));
        // Replaces all three choices at once: "/COPY:DT" turns attributes off although they are on
        // by default. S, O and U are accepted but change nothing.
        FSwitches.Add("/COPY:", [this](const QString& letters) {
            FSettings.CopyData = letters.contains('D', Qt::CaseInsensitive);
            FSettings.CopyAttributes = letters.contains('A', Qt::CaseInsensitive);
            FSettings.CopyTimes = letters.contains('T', Qt::CaseInsensitive);
            return HasOnly(letters, u"DATSOU");
        });
    }

    void AddSelectionSwitches() {
        TSelection& selection = FSettings.Selection;
        FSwitches.AddFlags({{"/M", &FSettings.OnlyArchiveAndClear},
                            {"/XJ", &selection.ExcludeLinks},
                            {"/XC", &FSettings.ExcludeChanged},
                            {"/XN", &FSettings.ExcludeNewer},
                            {"/XO", &FSettings.ExcludeOlder},
                            {"/XX", &FSettings.ExcludeExtra},
                            {"/XL", &FSettings.ExcludeLonely},
                            {"/IS", &FSettings.IncludeSame},
                            {"/IT", &FSettings.IncludeTweaked}});
        FSwitches.Add("/XF", StartsList(selection.ExcludedFiles));
        FSwitches.Add("/XD", StartsList(selection.ExcludedFolders));
        FSwitches.Add("/IA:", [&wanted = selection.WantedAttributes](const QString& letters) {
            // Keeps the letters of an earlier "/IA:", so that several of them add up.
            wanted = wanted.value_or(0);
            return AddAttributes(letters, *wanted);
        });
        FSwitches.Add("/XA:", Attributes(selection.ExcludedAttributes));
        FSwitches.Add("/MIN:", Number(selection.Size.Least));
        FSwitches.Add("/MAX:", Number(selection.Size.Most));
        // An older file has a smaller time, so the greatest age sets the least time and the
        // smallest age the latest. "/MAXAGE:7" with "/MINAGE:2" holds files written between seven
        // and two days ago.
        FSwitches.Add("/MAXAGE:", Age(selection.WriteTime.Least));
        FSwitches.Add("/MINAGE:", Age(selection.WriteTime.Most));
        FSwitches.Add("/MAXLAD:", Age(selection.AccessTime.Least));
        FSwitches.Add("/MINLAD:", Age(selection.AccessTime.Most));
    }

    void AddOutputSwitches() {
        FSwitches.AddFlags({{"/TEE", &FSettings.AlsoToConsole},
                            {"/X", &FSettings.ReportAllExtras},
                            {"/V", &FSettings.Verbose},
                            {"/TS", &FSettings.ShowTimes},
                            {"/FP", &FSettings.ShowFullPaths},
                            {"/NC", &FSettings.HideClasses},
                            {"/NS", &FSettings.HideSizes},
                            {"/NDL", &FSettings.HideFolders},
                            {"/NFL", &FSettings.HideFiles},
                            {"/NJH", &FSettings.HideHeader},
                            {"/NJS", &FSettings.HideSummary}});
        // Both forms set both fields, so the last one given decides the file and whether it is
        // appended to.
        for (const bool append : {false, true}) {
            FSwitches.Add(append ? "/LOG+:" : "/LOG:", [this, append](const QString& file) {
                FSettings.LogFile = file;
                FSettings.AppendToLog = append;
                return !file.isEmpty();
            });
        }
    }

    THandler StartsList(TNameList& list) {
        // The handler only notes which list was opened. Apply picks it up right after the switch.
        return [this, &list](const QString&) {
            FStartedList = &list;
            return true;
        };
    }

    /// Names belong to the "/XF" or "/XD" before them. After any other switch they are files to copy.
    void Apply(const QStringList& arguments) {
        TNameList* list = nullptr;
        for (const QString& argument : arguments) {
            // Taking the noted list also clears it, so the next switch closes it. In "/XF a.txt
            // b.txt /S c.txt" the first two names are excluded, and c.txt is a file to copy. A job
            // file has its own list here, so one opened inside it ends with the job.
            if (FSwitches.Apply(argument))
                list = std::exchange(FStartedList, nullptr);
            else
                (list ? *list : FSettings.Selection.Files).Add(argument, {FSettings.Source, FSettings.Destination});
        }
    }

    bool ReadJob(const QString& name) {
        // The extension is added only to a name that has none and is not itself a file.
        const QString file = !FileExists(name) && ExtractFileExt(name).isEmpty() ? name + ".rcj" : name;
        // Holds just the jobs being read now, so a job may be used twice in a row but not within
        // itself.
        if (FOpenJobs.contains(file))
            throw EOxError(file + ": The job includes itself");
        QStringList arguments;
        // "::" starts a remark that runs to the end of the line. The lines are joined before they
        // are applied, so names may follow their "/XF" on later lines.
        for (const QString& line : SplitLines(TTextFile::Load(file).Text))
            arguments += SplitCommandLine(line.section("::", 0, 0));
        FOpenJobs << file;
        Apply(arguments);
        FOpenJobs.removeLast();
        return true;
    }

    TRobocopySettings& FSettings;
    TSwitches FSwitches;
    TNameList* FStartedList = nullptr;
    QStringList FOpenJobs;
};

} // namespace

TRobocopySettings ReadRobocopySettings(QStringList arguments) {
    TRobocopySettings settings;
    TSettingsReader(settings).Read(std::move(arguments));
    return settings;
}

} // namespace Ox
