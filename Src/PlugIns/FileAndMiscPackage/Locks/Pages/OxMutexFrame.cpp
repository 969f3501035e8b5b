#include "OxMutexFrame.h"

#include "Locks/OxMutexAction.h"

namespace Ox {

TMutexActionFrame::TMutexActionFrame() : TPropertyPage("Lock/Mutex") {
    auto* rbLockFile = Radio("rbLockFile", "Lock a file against access:", "Mode", TOxMutexAction::mmFileLock);
    auto* edtFileName = FileEdit("edtFileName", "FileName", "Select Lock File");
    auto* chkCreateFile = Check("chkCreateFile", "Create file if it does not exist", "CreateNewFile");
    auto* chkDeleteFile = Check("chkDeleteFile", "Delete the file when releasing the lock", "DeleteOnUnlock");
    Group("Lock file",
          {rbLockFile, Indented({"File path:", edtFileName}), Indented(chkCreateFile), Indented(chkDeleteFile)});
    EnableWhen({edtFileName, chkCreateFile, chkDeleteFile}, rbLockFile);

    auto* rbLockMutex = Radio("rbLockMutex", "Acquire a global mutex:", "Mode", TOxMutexAction::mmGlobalMutex);
    auto* edtMutexName = Edit("edtMutexName", "MutexName");
    auto* chkCreateMutex = Check("chkCreateMutex", "Create mutex if it does not exist", "CreateNewMutex");
    Group("Lock global mutex object", {rbLockMutex, Indented({"Mutex name:", edtMutexName}), Indented(chkCreateMutex)});
    EnableWhen({edtMutexName, chkCreateMutex}, rbLockMutex);
}

} // namespace Ox
