#include "DirectoryFrames.h"

namespace Ox {

TCreateDirectoryFrame::TCreateDirectoryFrame() {
    Group("Create directory",
          {{"New directory name", txtFileOrDir},
           Check("chkForce", "Force directories", "Force"),
           Note("Use force directories to create a directory and all parent directories that do not already exist.")});
}

TDeleteDirFrame::TDeleteDirFrame() {
    Group("Delete directory",
          {txtFileOrDir, Check("chkDeleteReadOnly", "Delete read only directories", "DeleteReadOnly"),
           Check("chkDeleteHidden", "Delete hidden directories", "DeleteHidden"),
           Check("chkDelTree", "Delete all files in all subdirectories (\"Delete tree\")", "DeleteTree"),
           Check("cbLog", "Log each file and directory deleted", "LogDeletedFiles"),
           Check("cbFailIfNoDir", "Fail if directory does not exist", "FailIfNoDirectory")});
}

TCleanDirectoryFrame::TCleanDirectoryFrame() : TPropertyPage("Details") {
    Group("Clean directory", {FolderEdit("txtDirectory", "Directory"),
                              Check("cbFailIfNoDir", "Fail if directory does not exist", "FailIfNoDirectory")});
}

TMoveDirectoryFrame::TMoveDirectoryFrame() : TPropertyPage("Move Directory") {
    Group("Source", {FolderEdit("txtDirectory", "Directory")});
    Group("Destination", {FolderEdit("txtDestinationDirectory", "DestinationDirectory")});
}

TRenameDirFrame::TRenameDirFrame() : TPropertyPage("Rename File or Directory") {
    auto* rbFile = Radio("rbFile", "Rename file", "RenameDir", false);
    auto* chkOverwrite = Check("chkOverwrite", "Overwrite Existing File", "OverWriteExisting");
    Group("Source", {Radio("rbDir", "Rename directory", "RenameDir", true),
                     Indented(FolderEdit("txtDir", "SourceDirectory", "Select the folder to rename")), rbFile,
                     Indented(FileEdit("txtFile", "SourceFile", "Select File", {}))});
    Group("New name", {Edit("txtNewDirName", "NewDirName"), chkOverwrite});
    EnableWhen({chkOverwrite}, rbFile);
}

} // namespace Ox
