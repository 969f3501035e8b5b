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
            FExcluded << WithDelimiter(line, '/');
}

bool TXCopySettings::IsExcluded(const QString& path) const {
    if (FExcluded.isEmpty())
        return false;
    // The folders above a relative path count only for a line that spells them all out, so that a project does not
    // lose its files by being kept in a folder whose name it excludes.
    const QString asGiven = '/' + WithDelimiter(path, '/');
    const QString absolute = WithDelimiter(ExpandFileName(path), '/');
    return std::ranges::any_of(FExcluded, [&](const QString& line) {
        return asGiven.contains(line, Qt::CaseInsensitive) ||
               (absolute.startsWith(line) && !GetCurrentDir().append('/').startsWith(line));
    });
}

} // namespace Ox
