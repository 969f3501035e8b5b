#include "OxFileIterator.h"

#include "Files/FileActionTools.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

/// ".\sub\a.txt" or "..\a.txt"; the whole path when no way leads there from `base`.
QString RelativePath(const QString& base, const QString& path) {
    QString way;
    for (QString folder = base;; folder = ExtractFileDir(folder)) {
        if (const std::optional<QString> below = PathBelow(folder, path))
            return (way.isEmpty() ? QString(".") + DelimiterOf(path) : way) + *below;
        if (ExtractFileDir(folder) == folder)
            return path;
        way += QString("..") + DelimiterOf(path);
    }
}

} // namespace

TPathList::TPathList(const QStringList& paths) {
    for (const QString& path : paths)
        Append(path);
}

void TPathList::Append(QStringView path) {
    if (Size())
        FText.append('\n');
    FStarts.push_back(FText.size());
    FText.append(path);
}

QStringView TPathList::At(qsizetype index) const {
    const qsizetype end = index + 1 < Size() ? FStarts[index + 1] - 1 : FText.size();
    return QStringView(FText).sliced(FStarts[index], end - FStarts[index]);
}

QStringList TPathList::ToList() const {
    QStringList paths;
    paths.reserve(Size());
    for (qsizetype index = 0; index < Size(); ++index)
        paths << At(index).toString();
    return paths;
}

void TFileIterator::SetRecurse(bool value) {
    Recurse = value;
    if (value)
        SetIncludeFilePath(true);
}

void TFileIterator::SetIncludeFilePath(bool value) {
    IncludeFilePath = value;
    Recurse = Recurse && value;
    IncludeRelativePath = IncludeRelativePath && !value;
}

void TFileIterator::SetIncludeRelativePath(bool value) {
    IncludeRelativePath = value;
    if (value)
        SetIncludeFilePath(false);
}

void TFileIterator::SetDirectoriesOnly(bool value) {
    IncludedAttributes = value ? TIncludedAttributes::DirectoriesOnly : TIncludedAttributes::FilesOnly;
}

QString TFileIterator::GetFormattedDescription() const {
    return UseFileSet ? "Iterate FileSet [ " + FileSetName + " ]" : Describe(FileSpec);
}

QStringList TFileIterator::GetPropertyAlias() const {
    return TOxBaseIterator::GetPropertyAlias() + QStringList{"FileSpec=File Spec",
                                                             "Recurse=Recurse",
                                                             "IncludeFilePath=Include File Path",
                                                             "FindAnyFile=Find Any File",
                                                             "UseFileSet=Use FileSet",
                                                             "FileSetName=FileSet Name",
                                                             "FileSetRefreshBefore=Refresh FileSet Before",
                                                             "FileSetRefreshAfterEach=Refresh FileSet After"};
}

QStringList TFileIterator::GetPropertyHelp() const {
    return TOxBaseIterator::GetPropertyHelp() +
           QStringList{"FileSpec=The entries to iterate. The name may hold the wildcards * and ?.",
                       "Recurse=Also iterate the matches in all subdirectories.",
                       "IncludeFilePath=The value is the entry's path instead of only its name.",
                       "FindAnyFile=Include hidden and system entries, as iterating files and directories always does.",
                       "UseFileSet=Iterate the files of a file set instead of the file specification.",
                       "FileSetName=The file set to iterate.",
                       "FileSetRefreshBefore=Have the set list its files anew before the first iteration.",
                       "FileSetRefreshAfterEach=Do that after each iteration too, and follow the changes.",
                       "StrictExtensionMatch=Leave out entries whose extension is not that of the specification.",
                       "IncludeRelativePath=The value is the file's path from the base directory of the file set.",
                       "IncludedAttributes=Whether to iterate files, directories or both.",
                       "FileCount=How many entries there are to iterate, for scripts.",
                       "FileIndex=The number of the current entry, from 1, for scripts.",
                       "DirectoriesOnly=True sets IncludedAttributes to DirectoriesOnly, false to FilesOnly. Kept for "
                       "older projects."};
}

void TFileIterator::Validate(IOxActionValidationError& errors) const {
    if (UseFileSet)
        errors.Require(FileSetName, "FileSet", "FileSet name has not been set");
    else
        errors.Require(FileSpec, "File Spec", "File Spec has not been set");
    if (IncludeFilePath && IncludeRelativePath)
        errors.AddError("Include Path", "Can not include the path and relative path at the same time.");
}

bool TFileIterator::BeforeFirstIteration() {
    FPaths = {};
    const QString spec = Expand("Error Setting File Spec ", FileSpec);
    if (!(UseFileSet ? ListFileSet() : ListFileSpec(spec)))
        return false;
    SetIterationCount(FPaths.Size());
    return true;
}

unsigned TFileIterator::SearchMask() const {
    if (IncludedAttributes == TIncludedAttributes::FilesAndDirectories)
        return faAnyFile;
    return (FindAnyFile ? faAllButDirectories : 0u) | (GetDirectoriesOnly() ? faDirectory : 0u);
}

bool TFileIterator::ListFileSpec(const QString& spec) {
    SendMessage("Searching for Files...");
    const QString extension = ExtractFileExt(spec);
    const auto add = [&](const TFileEntry& entry) {
        if ((entry.IsDirectory || !GetDirectoriesOnly()) &&
            (!StrictExtensionMatch || SameText(ExtractFileExt(entry.Name), extension)))
            FPaths.Append(entry.Path);
    };
    try {
        if (!ForEachMatch(*this, {spec, SearchMask(), Recurse, SearchMask() | faDirectory}, add))
            return false;
    } catch (const EOSError& error) {
        throw EIteratorException("Error while searching for files : " + MessageOf(error));
    }
    SendMessage("Found " + QString::number(FPaths.Size()) + " Files.");
    LogValues();
    return true;
}

bool TFileIterator::ListFileSet() {
    TFileSet& set = RequireFileSet(*this, FileSetName);
    try {
        FPaths = TPathList(FilesOf(set, FileSetRefreshBefore));
    } catch (const EOxError& error) {
        if (!Terminated)
            throw EIteratorException("Error while evaluating fileset : " + MessageOf(error));
    }
    if (Terminated)
        return false;
    StartMessageGroup("FileSet " + FileSetName + " contents (" + QString::number(FPaths.Size()) + " files)");
    LogValues();
    EndMessageGroup();
    return true;
}

QStringList TFileIterator::FilesOf(TFileSet& set, bool refresh) {
    if (refresh) {
        SendMessage("Refreshing fileset...");
        set.Refresh(*this);
    }
    FBaseDirectory = set.BaseDirectory(*this);
    return set.Files(*this);
}

QString TFileIterator::ValueOf(QStringView path) const {
    if (UseFileSet && IncludeRelativePath)
        return RelativePath(FBaseDirectory, path.toString());
    return IncludeFilePath ? path.toString() : ExtractFileName(path.toString());
}

QVariant TFileIterator::GetCurrentValue() const {
    return StripQuotes(ValueOf(FPaths.At(GetFileIndex())));
}

void TFileIterator::LogValues() const {
    // Whole paths are logged as the list holds them, and other values written straight into one text: a list of
    // the values would take as much again.
    if (IncludeFilePath && !(UseFileSet && IncludeRelativePath))
        return SendMessage(FPaths.Joined());
    QString values;
    for (qsizetype index = 0; index < FPaths.Size(); ++index)
        values.append(index ? "\n" : "").append(ValueOf(FPaths.At(index)));
    SendMessage(values);
}

void TFileIterator::AfterEachIteration() {
    if (!UseFileSet || !FileSetRefreshAfterEach)
        return;
    const QStringList files = FilesOf(RequireFileSet(*this, FileSetName), true);
    const QStringList paths = FPaths.ToList();
    const QSet<QString> present(files.begin(), files.end()), known(paths.begin(), paths.end());

    QStringList waiting = paths.sliced(GetCurrentIteration());
    if (const qsizetype gone = waiting.removeIf([&](const QString& path) { return !present.contains(path); }))
        SendMessage(QString::number(gone) + " file(s) no longer appear in the fileset.");
    QStringList added = files;
    added.removeIf([&](const QString& path) { return known.contains(path); });
    if (!added.isEmpty())
        SendMessage(QString::number(added.size()) + " new file(s) found in the fileset.");

    FPaths = TPathList(paths.first(GetCurrentIteration()) + waiting + added);
    SetIterationCount(FPaths.Size());
}

void TFileIterator::AfterLastIteration() {
    if (FileSetRefreshAfterEach) {
        SendMessage("Final file list which was iterated (after all intermediate updates):");
        LogValues();
        SendMessage('(' + QString::number(FPaths.Size()) + " files.)");
    }
    FPaths = {};
}

} // namespace Ox

#include "moc_OxFileIterator.cpp"
