#include "Settings.h"

#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"
#include "Programs/CopyTools/Engine/Switches.h"

namespace Ox {

TXCopySettings::TXCopySettings(QStringList arguments) {
    TSwitches switches;
    switches.AddFlags({{"/S", &Subfolders},
                       {"/E", &EmptyFolders},
                       {"/T", &OnlyFolders},
                       {"/L", &OnlyList},
                       {"/A", &OnlyArchive},
                       {"/M", &ClearArchive},
                       {"/H", &Hidden},
                       {"/R", &ReplaceReadOnly},
                       {"/K", &KeepReadOnly},
                       {"/U", &OnlyExisting},
                       {"/D", &OnlyNewer},
                       {"/C", &GoOnAfterErrors},
                       {"/V", &Verify},
                       {"/Q", &Quiet},
                       {"/F", &FullNames}});
    switches.Add("/D:", [this](const QString& date) { return SetChangedSince(date); });
    switches.Add("/EXCLUDE:", [this](const QString& file) {
        ReadExcludeList(file);
        return true;
    });
    switches.Ignore({"/Y", "/I", "/N", "/Z", "/O", "/X", "/G"});

    const auto [source, destination] = switches.TakePaths(arguments);
    SetSource(source);
    Destination = destination;
    for (const QString& argument : arguments)
        if (!switches.Apply(argument))
            throw EInvalidParameter(argument);
    Subfolders = Subfolders || EmptyFolders || OnlyFolders;
    OnlyArchive = OnlyArchive || ClearArchive;
}

void TXCopySettings::SetSource(const QString& source) {
    SourceFolder = source;
    if (DirectoryExists(source) || IsPathDelimiter(source.back()))
        return;
    Pattern = ExtractFileName(source);
    SourceFolder = Pattern == source ? "." : ExtractFilePath(source);
}

bool TXCopySettings::SetChangedSince(const QString& date) {
    const QDate day = QDate::fromString(date, "M-d-yyyy");
    ChangedSince = ToFileTime(day.startOfDay());
    return day.isValid();
}

void TXCopySettings::ReadExcludeList(const QString& file) {
    for (const QString& line : SplitLines(TTextFile::Load(file, TEncoding::UTF8()).Text))
        if (!line.isEmpty())
            FExcluded << InSystemSpelling(line);
}

/// A line that starts with a drive's root stands for that place, which the paths name by the drive's folder.
QString TXCopySettings::InSystemSpelling(const QString& line) {
    if (ExtractFileDrive(line).isEmpty() || IsDriveRelative(line))
        return WithDelimiter(line, '/');
    try {
        return SystemPath(line);
    } catch (const EOSError&) { // A drive that is not there, which no path holds.
        return WithDelimiter(line, '/');
    }
}

bool TXCopySettings::IsExcluded(const QString& path) const {
    if (FExcluded.isEmpty())
        return false;
    // As on Windows, a line may be anywhere in the absolute path, also in the folders above the source, and
    // however the source was spelt.
    const QString absolute = SystemPath(path);
    return std::ranges::any_of(FExcluded,
                               [&](const QString& line) { return absolute.contains(line, Qt::CaseInsensitive); });
}

} // namespace Ox
