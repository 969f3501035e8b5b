/*
 * Walks the input files of an image action and works out where results go, while a derived class
 * does the work on a single image. Execute first expands the output setting into FOutput, then
 * passes one file, or the members of a file set in turn, through ProcessFile to the virtual
 * ProcessImage. PrepareTarget reads FOutput, so the expansion has to come before an image is
 * processed. The first failure ends the run, and results written before it stay.
 */
#include "ImageFilesAction.h"

#include "Host/FileSet.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

/// The folders between the base folder and the file. For a file elsewhere they are all that its path names, without
/// anything that could lead out of the output folder.
QStringList FoldersToPreserve(const QString& file, const QString& baseFolder) {
    // PathBelow gives nothing for a file outside the base folder, and the path without its drive
    // then serves instead. With no base folder, "D:\a\b\x.png" becomes "\a\b\x.png" and yields the
    // folders "a" and "b".
    const auto below = baseFolder.isEmpty() ? std::nullopt : PathBelow(baseFolder, ExpandFileName(file));
    const QString path = below.value_or(file.mid(ExtractFileDrive(file).size()));
    QStringList folders = WithDelimiter(ExtractFilePath(path), '/').split('/', Qt::SkipEmptyParts);
    folders.removeIf([](const QString& name) { return name == "." || name == ".."; });
    return folders;
}

} // namespace

QStringList TImageFilesAction::GetPropertyHelp() const {
    return {"InputImage=Whether to work on the file InputFilename (SingleImage) or on every file of the file set "
            "InputFileset (UseFileSet).",
            "InputFilename=The image file, with SingleImage. Variables are expanded.",
            "InputFileset=The project's file set, with UseFileSet.",
            "OutputLocation=Where the results go: EditInputImages over the input files, ToNewDir into OutputDir, "
            "ToNewFilename to OutputFilename, for a single image only.",
            "OutputDir=The folder that receives the results, with ToNewDir.",
            "OutputFilename=The file that receives the result, with ToNewFilename.",
            "OutputPreserveDirs=With ToNewDir, give each result the folders that its file has below the base folder.",
            "FailIfFileExistsInDir=With ToNewDir, fail on a result that exists already, instead of replacing it."};
}

bool TImageFilesAction::Execute() {
    if (OutputLocation == ToNewDir)
        FOutput = ExpandRequired("Output Directory", OutputDir);
    else if (OutputLocation == ToNewFilename)
        FOutput = ExpandRequired("Output Filename", OutputFilename);

    if (InputImage == UseFileSet)
        return ProcessFileSet();
    const QString file = ExpandRequired("Input Image", InputFilename);
    return ProcessFile(file, BaseFolderOfSingleImage(file));
}

bool TImageFilesAction::ProcessFileSet() {
    // Refused before the file set is even looked up, since each result would replace the one
    // before it.
    if (OutputLocation == ToNewFilename)
        return FailWith("Cannot output multiple files to same filename");
    TFileSet* set = FindFileSet(InputFileset);
    if (!set)
        return FailWith("File set \"" + InputFileset + "\" not found.");

    const QStringList files = set->Files(*this);
    const QString baseFolder = set->BaseDirectory(*this);
    const QString count = QString::number(files.size());
    if (LogsFileSetSize())
        SendMessage("Processing FileSet \"" + InputFileset + "\".  Total images in FileSet: " + count);

    for (qsizetype number = 1; const QString& file : files) {
        if (GetStopSignalled())
            return FailWith("Stop signalled... aborting");
        // The percentage is sent before the work on the file and in whole numbers: the third of 8
        // files shows 300 / 8 = 37. An empty set does not get here, so there is no division by
        // zero.
        SendProgress("Processing image " + QString::number(number) + " of " + count + " : " + file,
                     number * 100 / files.size());
        if (!ProcessFile(file, baseFolder))
            return false;
        ++number;
    }
    // Reached with files only when every one succeeded; an empty file set makes the action fail.
    return !files.isEmpty();
}

bool TImageFilesAction::ProcessFile(const QString& file, const QString& baseFolder) {
    return FileExists(file) ? ProcessImage(file, baseFolder) : FailWith("File missing: " + file);
}

std::optional<QString> TImageFilesAction::PrepareTarget(const QString& file, const QString& baseFolder) const {
    // Only ToNewDir creates folders; the other two places return a path as it stands.
    if (OutputLocation != ToNewDir)
        return OutputLocation == EditInputImages ? file : FOutput;

    QString folder = IncludeTrailingPathDelimiter(FOutput);
    // With FOutput "C:\out" and the base folder "C:\in", the file "C:\in\a\x.png" goes to
    // "C:\out\a\x.png".
    if (OutputPreserveDirs)
        for (const QString& name : FoldersToPreserve(file, baseFolder))
            folder = IncludeTrailingPathDelimiter(folder + name);
    try {
        ForceDirectories(folder);
    } catch (const EOSError& error) {
        SendMessage("Unable to create output directory: " + folder, stError);
        SendMessage(error.SystemMessage(), stError);
        return std::nullopt;
    }
    return folder + ExtractFileName(file);
}

} // namespace Ox

#include "moc_ImageFilesAction.cpp"
