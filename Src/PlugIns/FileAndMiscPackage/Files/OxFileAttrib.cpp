#include "OxFileAttrib.h"

#include "FileActionTools.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

using TAction = TSetFileAttributesAction;

constexpr struct {
    const char* Name;
    TFileAttribute Bit;
    TAction::TAttributeSetting TAction::*Setting;
} Attributes[] = {{"ReadOnly", faReadOnly, &TAction::ReadOnly},
                  {"Archive", faArchive, &TAction::Archive},
                  {"System", faSysFile, &TAction::SystemFile},
                  {"Hidden", faHidden, &TAction::Hidden}};

class EFileAttributeException : public EOxError {
    using EOxError::EOxError;
};

} // namespace

QString TSetFileAttributesAction::GetFormattedDescription() const {
    QString changes;
    for (const auto& attribute : Attributes)
        if (const TAttributeSetting setting = this->*attribute.Setting; setting != asNone)
            changes += QString(" %1:%2").arg(attribute.Name, setting == asSet ? "Set" : "Clear");
    return GetActionName() + " [" + (UseFileSet ? FileSetName : FileSpec) + " -" + changes + ']';
}

QStringList TSetFileAttributesAction::GetPropertyAlias() const {
    return {"[Attributes]",
            "ReadOnly=Read Only",
            "SystemFile=System File",
            "Archive=Archive",
            "Hidden=Hidden File",
            "Recurse=Recurse Directories",
            "FileSpec=File Specification",
            "FailIfFileNotFound=Fail if file not found",
            "[Logging]",
            "LogAllFiles=Log All Files"};
}

QStringList TSetFileAttributesAction::GetPropertyHelp() const {
    return {"ReadOnly=What to do with the read-only attribute, which is the lack of write permission.",
            "SystemFile=What to do with the system attribute.",
            "Archive=What to do with the archive attribute.",
            "Hidden=What to do with the hidden attribute.",
            "Recurse=Also change the matching files of all subdirectories.",
            "FileSpec=The files to change. The name may hold the wildcards * and ?.",
            "FailIfFileNotFound=Fail when the file specification matches nothing.",
            "LogAllFiles=Log a line for each file.",
            "UseFileSet=Change the files of a file set instead of those of the file specification.",
            "FileSetName=The file set whose files are changed."};
}

void TSetFileAttributesAction::Validate(IOxActionValidationError& errors) const {
    if (UseFileSet)
        errors.Require(FileSetName, "File Set", "The file set has not been set");
    else
        errors.Require(FileSpec, "File Spec", "The file spec has not been set");
}

bool TSetFileAttributesAction::Execute() {
    if (BitsWith(asSet) == 0 && BitsWith(asClear) == 0)
        return FailWith("No attributes were specified to change.");
    if (!(UseFileSet ? ProcessFileSet() : ProcessFileSpec()))
        return false;
    SendMessage("Attributes for files successfully changed", stSuccess);
    return true;
}

unsigned TSetFileAttributesAction::BitsWith(TAttributeSetting setting) const {
    TFileAttributes bits = 0;
    for (const auto& attribute : Attributes)
        if (this->*attribute.Setting == setting)
            bits |= attribute.Bit;
    return bits;
}

bool TSetFileAttributesAction::ProcessFileSet() const {
    TFileSet& set = RequireFileSet(*this, FileSetName);
    SendMessage("Using FileSet: " + FileSetName);
    const QStringList& files = set.Files(*this);
    if (LogAllFiles)
        StartMessageGroup("Files changed");
    for (const QString& file : files) {
        if (Terminated)
            return false;
        if (QueryFile(file))
            ProcessFile(file);
    }
    EndMessageGroup();
    return true;
}

bool TSetFileAttributesAction::ProcessFileSpec() const {
    const QString spec = StripQuotes(Expand("Error processing File Spec", FileSpec));
    if (spec.isEmpty())
        return FailWith("No file spec was specified.");
    SendMessage("File spec: " + spec);

    if (LogAllFiles)
        StartMessageGroup("Files changed");
    bool anyProcessed = false;
    const bool finished = ForEachMatch(*this, {.Spec = spec, .Recurse = Recurse}, [&](const TFileEntry& entry) {
        anyProcessed = true;
        ProcessFile(entry.Path);
    });
    EndMessageGroup();

    if (finished && !anyProcessed)
        SendMessage("No files were found matching the file spec.", stError);
    return finished && (anyProcessed || !FailIfFileNotFound);
}

void TSetFileAttributesAction::ProcessFile(const QString& file) const {
    try {
        SetFileAttributes(file, (GetFileAttributes(file) | BitsWith(asSet)) & ~BitsWith(asClear));
    } catch (const EOSError& error) {
        throw EFileAttributeException("Error Processing File " + file + ": " + error.SystemMessage());
    }
    if (LogAllFiles)
        SendMessage("Processed File : " + file);
}

} // namespace Ox

#include "moc_OxFileAttrib.cpp"
