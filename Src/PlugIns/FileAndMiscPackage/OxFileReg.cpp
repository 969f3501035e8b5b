#include "Checksums/OxChecksumActions.h"
#include "Checksums/OxFileCompare.h"
#include "CopyTools/OxRobocopyAction.h"
#include "CopyTools/OxRobocopyOptions.h"
#include "CopyTools/OxXcopyAction.h"
#include "Dates/OxDateTimeAction.h"
#include "Dates/Tolvik.FileMisc.DateDiffAction.h"
#include "Directories/OxDirectoryActions.h"
#include "Directories/OxMoveRenameActions.h"
#include "Files/OxCheckFileAction.h"
#include "Files/OxConcatFilesAction.h"
#include "Files/OxCopyMove.h"
#include "Files/OxDeleteFilesAction.h"
#include "Files/OxFileAttrib.h"
#include "Files/OxFileSetCopyMove.h"
#include "Files/OxTouchFile.h"
#include "Host/Packages.h"
#include "Host/ScriptEngine.h"
#include "Images/OxImageAction.h"
#include "Images/OxJPEGLosslessTransformAction.h"
#include "Ini/OxIniFile.h"
#include "Ini/OxIniFileIteratorAction.h"
#include "Iterators/OxFileIterator.h"
#include "Iterators/OxFolderIteratorAction.h"
#include "Iterators/OxListIteratorActoin.h"
#include "Iterators/OxReadTextFileIteratorAction.h"
#include "Locks/OxMutexAction.h"
#include "Misc/OxRandomNumberAction.h"
#include "Programs/FRunProg.h"
#include "Programs/OxCloseProcessAction.h"
#include "Programs/OxRunScriptAction.h"
#include "Programs/OxShellExecute.h"
#include "Registry/OxIFCOMClassRegistered.h"
#include "Registry/OxRegistryReg.h"
#include "Sizes/OxDiskInfoAction.h"
#include "Sizes/OxGetFileSizeAction.h"
#include "Text/OxCreateTextFileAction.h"
#include "Text/OxReadTextFileAction.h"
#include "Text/OxSortAction.h"
#include "Text/OxTextFind.h"
#include "Text/OxTextGetLineAction.h"
#include "Text/OxTextReplaceAction.h"
#include "Text/OxWriteToTextFileAction.h"
#include "Variables/OxLogVariableValues.h"
#include "Variables/OxReplaceVariablesAction.h"
#include "Variables/OxVariablesSaveLoadAction.h"
#include "Versions/OxExtractFileVersionInfoAction.h"

namespace Ox {
namespace {

const QString FilesCategory = "Files & Directories";
const QString IteratorsCategory = "Iterators";
const QString MiscCategory = "Misc";
const QString VariablesCategory = "Variables";
const QString WindowsCategory = "Windows OS";

/// The order is that of the action lists.
void RegisterFileActions() {
    TActionService& actions = ActionService();
    actions.RegisterAction<TFileExistsAction>(FilesCategory, "HCHECKFILE");
    actions.RegisterAction<TCreateDirectoryAction>(FilesCategory, "HCREATE_DIR");
    actions.RegisterAction<TDeleteDirectoryAction>(FilesCategory, "HDELETE_DIR");
    actions.RegisterAction<TOxMoveDirectoryAction>(FilesCategory, "HMOVEDIR");
    actions.RegisterAction<TCleanDirectoryAction>(FilesCategory, "HDELETE_DIR");
    actions.RegisterAction<TDeleteFilesAction>(FilesCategory, "HDELETE_FILE");
    actions.RegisterAction<TCopyFilesAction>(FilesCategory, "HCOPYFILES");
    actions.RegisterAction<TMoveFilesAction>(FilesCategory, "HMOVEFILES");
    actions.RegisterAction<TSetFileAttributesAction>(FilesCategory, "HSETFILEATTRIB");
    actions.RegisterAction<TFileIterator>(IteratorsCategory, "HFILEITERATOR");
    actions.RegisterAction<TFolderIterator>(IteratorsCategory, "FOLDERITERATOR");
    CoreScriptingService().RegisterScriptMethod<TFileIterator>("Reset");
    CoreScriptingService().RegisterScriptMethod<TFolderIterator>("Reset");
    actions.RegisterAction<TReadIniFileAction>(OxRegistryReg::Category, "HREADINI");
    actions.RegisterAction<TWriteIniFileAction>(OxRegistryReg::Category, "HWRITEINI");
    actions.RegisterAction<TEraseIniFileSectionAction>(OxRegistryReg::Category, "HWRITEINI");
    actions.RegisterAction<TOxScriptAction>(MiscCategory, "SCRIPTACTION");
    actions.RegisterAction<TTouchFilesAction>(FilesCategory, "HTOUCHFILES");
    actions.RegisterAction<TRunProgramAction>(WindowsCategory, "HEXECUTEPROG");
    actions.RegisterAction<TRunDosCMDAction>(WindowsCategory, "HRUNDOS");
    actions.RegisterAction<TConcatAction>(FilesCategory, "HCONCAT");
    actions.RegisterAction<TDiskInfoAction>("Disk Management", "HDISKSPACE");
    actions.RegisterAction<TDateTimeAction>(MiscCategory, "HDATETIME");
    actions.RegisterAction<TDateDiffAction>(MiscCategory, "HDATETIME");
    OxRegistryReg::RegisterActions();
    actions.RegisterAction<TRenameDirAction>(FilesCategory, "HRENAMEFILE");
    actions.RegisterAction<TOxCreateTextFileAction>(FilesCategory, "HCREATEFILE");
    actions.RegisterAction<TOxWriteToTextFileAction>(FilesCategory, "WRITETOTEXTFILE");
    actions.RegisterAction<TOxGetFileSizeAction>(FilesCategory, "FILESIZE");
    actions.RegisterAction<TOxIfCOMClassRegistered>(WindowsCategory, "HIFCOMREG");
    actions.RegisterAction<TOxXCopyAction>(FilesCategory, "HXCOPY");
    OptionsService().RegisterOptionsClass<TOxRobocopyOptions>("ROBOCOPYICON");
    actions.RegisterAction<TOxRobocopyCopyAction>(FilesCategory, "ROBOCOPYICON");
    actions.RegisterAction<TOxRobocopyJobAction>(FilesCategory, "ROBOCOPYJOB");
    actions.RegisterAction<TOxRobocopyMoveAction>(FilesCategory, "ROBOCOPYMOVE");
    actions.RegisterAction<TOxRobocopyMirrorAction>(FilesCategory, "ROBOCOPYMIRROR");
    actions.RegisterAction<TOxReadTextFileAction>(FilesCategory, "READTEXTFILE");
    actions.RegisterAction<TReadTextFileIterator>(IteratorsCategory, "READTEXTFILEITERATOR");
    CoreScriptingService().RegisterScriptMethod<TReadTextFileIterator>("Reset");
    actions.RegisterAction<TIniFileIterator>(IteratorsCategory, "INIFILEITERATOR");
    CoreScriptingService().RegisterScriptMethod<TIniFileIterator>("Reset");
    actions.RegisterAction<TOxExtractFileVerInfoAction>(FilesCategory, "EXTRACTFILEINFO");
    actions.RegisterAction<TOxListIterator>(IteratorsCategory, "LISTITERATOR");
    CoreScriptingService().RegisterScriptMethod<TOxListIterator>("Reset");
    TOxListIterator::RegisterConstants();
    actions.RegisterAction<TOxFileCRCAction>(FilesCategory, "CRC32");
    actions.RegisterAction<TOxFileMD5Action>(FilesCategory, "MD5");
    actions.RegisterAction<TOxShellExecute>(WindowsCategory, "HSHELLEXECUTE");
    actions.RegisterAction<TTextReplaceAction>(FilesCategory, "TEXTREPLACE");
    actions.RegisterAction<TOxVariablesSaveAction>(VariablesCategory, "SAVEVARTOINI");
    actions.RegisterAction<TOxVariablesLoadAction>(VariablesCategory, "LOADVARFROMINI");
    actions.RegisterAction<TOxTextFindAction>(MiscCategory, "TEXTFIND");
    actions.RegisterAction<TOxFileCompareAction>(FilesCategory, "FILECOMPARE");
    actions.RegisterAction<TOxLogVariablesAction>(VariablesCategory, "LOGVARIABLEVALS");
    actions.RegisterAction<TOxCloseProcessAction>(WindowsCategory, "CLOSEPROCESS");
    actions.RegisterAction<TOxFileSetCopyMoveAction>("File Sets", "FILESETCOPY");
    actions.RegisterAction<TOxReplaceVariablesAction>(VariablesCategory, "REPLACEVARS");
    actions.RegisterAction<TOxRandomNumberAction>(MiscCategory, "FILESIZE");
    actions.RegisterAction<TOxSortAction>(MiscCategory, "HSORT");
    actions.RegisterAction<TOxTextGetLineAction>(MiscCategory, "HSORT");
    actions.RegisterAction<TOxImagesAction>(MiscCategory, "IMAGEACTION");
    actions.RegisterAction<TOxJPEGLosslessTransformAction>(MiscCategory, "IMAGEACTION");
    actions.RegisterAction<TOxMutexAction>(MiscCategory, "MUTEXACTION");
}

} // namespace
} // namespace Ox

void OxRegister(Ox::IPackageLoadContext&) {
    Ox::RegisterFileActions();
}
