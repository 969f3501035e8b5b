#include "OxFolderIteratorAction.h"

#include "Platform/System/Listing.h"

namespace Ox {

void TFolderIterator::SetRecurse(bool value) {
    Recurse = value;
    IncludeFolderPath = IncludeFolderPath || value;
}

void TFolderIterator::SetIncludeFolderPath(bool value) {
    IncludeFolderPath = value;
    Recurse = Recurse && value;
}

QStringList TFolderIterator::GetPropertyAlias() const {
    return TOxBaseIterator::GetPropertyAlias() +
           QStringList{"VariableName=Iterator Variable", "StartingFolder=Starting Folder", "Recurse=Recurse",
                       "IncludeFolderPath=Include Folder Path", "IncludeHiddenSystem=Include Hidden and System"};
}

QStringList TFolderIterator::GetPropertyHelp() const {
    return TOxBaseIterator::GetPropertyHelp() +
           QStringList{"VariableName=The variable that receives each folder; another name for OxVariable.",
                       "StartingFolder=The folder whose subfolders are iterated.",
                       "Recurse=Also iterate the subfolders of the subfolders, at every depth.",
                       "IncludeFolderPath=The value is the folder's path instead of only its name.",
                       "IncludeHiddenSystem=Include hidden and system folders."};
}

void TFolderIterator::Validate(IOxActionValidationError& errors) const {
    errors.Require(StartingFolder, "Starting Folder", "A starting folder has not been set");
}

bool TFolderIterator::BeforeFirstIteration() {
    const QString root = ExpandRequired("Starting Folder", StartingFolder);
    SendMessage("Searching for Folders...");
    try {
        if (!PopulateFolderList(root))
            throw EIteratorException("Stopping folder search.");
    } catch (const EOSError& error) {
        throw EIteratorException("Error while searching for folders : " + MessageOf(error));
    }
    StartMessageGroup("Found " + QString::number(FFolders.size()) + " Folders");
    SendMessage(FFolders.join('\n'));
    EndMessageGroup();
    SetIterationCount(FFolders.size());
    return true;
}

bool TFolderIterator::PopulateFolderList(const QString& root) {
    FFolders.clear();
    // Some folders are listed but not entered, such as a link that leads back up. So each one waits here, the next at
    // the back, until the walk has come to it or gone past it.
    TFileEntries waiting;
    const auto listUpTo = [&](const QString& path) {
        for (bool reached = false; !reached && !waiting.empty(); waiting.pop_back()) {
            FFolders << (IncludeFolderPath ? waiting.back().Path : waiting.back().Name);
            reached = waiting.back().Path == path;
        }
    };

    const TFileAttributes mask = IncludeHiddenSystem ? faAnyFile : faDirectory;
    const TWalkOptions options{.FolderMask = mask,
                               .ShouldEnter = [this](const TFileEntry&, const QString&) { return Recurse; }};
    const bool finished = WalkFolders(root, options, [&](const TFolder& folder) {
        listUpTo(folder.Path);
        const TFileEntries entries = folder.Matching("*", mask);
        std::ranges::copy_if(entries.rbegin(), entries.rend(), std::back_inserter(waiting), &TFileEntry::IsDirectory);
        return !Terminated;
    });
    listUpTo({});
    return finished;
}

} // namespace Ox

#include "moc_OxFolderIteratorAction.cpp"
