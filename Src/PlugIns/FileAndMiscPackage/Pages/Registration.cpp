#include "Registry/Pages/Registration.h"
#include "Checksums/OxChecksumActions.h"
#include "Checksums/OxFileCompare.h"
#include "Checksums/Pages/ChecksumFrames.h"
#include "CopyTools/OxRobocopyAction.h"
#include "CopyTools/OxRobocopyOptions.h"
#include "CopyTools/OxXcopyAction.h"
#include "CopyTools/Pages/RobocopyFrames.h"
#include "CopyTools/Pages/XCopyFrames.h"
#include "Dates/OxDateTimeAction.h"
#include "Dates/Pages/GetDateTimeFrame.h"
#include "Dates/Pages/Tolvik.FileMisc.DateDiffActionFrame.h"
#include "Dates/Tolvik.FileMisc.DateDiffAction.h"
#include "Directories/OxDirectoryActions.h"
#include "Directories/OxMoveRenameActions.h"
#include "Directories/Pages/DirectoryFrames.h"
#include "Files/OxCheckFileAction.h"
#include "Files/OxConcatFilesAction.h"
#include "Files/OxCopyMove.h"
#include "Files/OxDeleteFilesAction.h"
#include "Files/OxFileAttrib.h"
#include "Files/OxFileSetCopyMove.h"
#include "Files/OxTouchFile.h"
#include "Files/Pages/FCopyMoveEditFrame.h"
#include "Files/Pages/FileEditors.h"
#include "Files/Pages/FileFrames.h"
#include "Host/Options.h"
#include "Host/Packages.h"
#include "Images/OxImageAction.h"
#include "Images/OxJPEGLosslessTransformAction.h"
#include "Images/Pages/ImageFrames.h"
#include "Ini/OxIniFile.h"
#include "Ini/OxIniFileIteratorAction.h"
#include "Ini/Pages/IniFrames.h"
#include "Iterators/OxFileIterator.h"
#include "Iterators/OxFolderIteratorAction.h"
#include "Iterators/OxListIteratorActoin.h"
#include "Iterators/OxReadTextFileIteratorAction.h"
#include "Iterators/Pages/FileIteratorFrames.h"
#include "Iterators/Pages/TextIteratorFrames.h"
#include "Locks/OxMutexAction.h"
#include "Locks/Pages/OxMutexFrame.h"
#include "Misc/OxRandomNumberAction.h"
#include "Misc/Pages/RandomFrame.h"
#include "Programs/FRunProg.h"
#include "Programs/OxCloseProcessAction.h"
#include "Programs/OxRunScriptAction.h"
#include "Programs/OxShellExecute.h"
#include "Programs/Pages/FRunProgFrame.h"
#include "Programs/Pages/ProcessFrames.h"
#include "Registry/OxIFCOMClassRegistered.h"
#include "Registry/Pages/OxIFCOMClassRegisteredFrame.h"
#include "Sizes/OxDiskInfoAction.h"
#include "Sizes/OxGetFileSizeAction.h"
#include "Sizes/Pages/SizeFrames.h"
#include "Text/OxCreateTextFileAction.h"
#include "Text/OxReadTextFileAction.h"
#include "Text/OxSortAction.h"
#include "Text/OxTextFind.h"
#include "Text/OxTextGetLineAction.h"
#include "Text/OxTextReplaceAction.h"
#include "Text/OxWriteToTextFileAction.h"
#include "Text/Pages/TextFileFrames.h"
#include "Text/Pages/TextFindFrames.h"
#include "Text/Pages/TextListFrames.h"
#include "Text/Pages/TextReplaceFrame.h"
#include "Variables/OxLogVariableValues.h"
#include "Variables/OxReplaceVariablesAction.h"
#include "Variables/OxVariablesSaveLoadAction.h"
#include "Variables/Pages/VariableFrames.h"
#include "Versions/OxExtractFileVersionInfoAction.h"
#include "Versions/Pages/OxExtractFileVersionInfoFrame.h"

namespace Ox {
namespace {

void RegisterFilePropertyEditors() {
    TActionService& actions = ActionService();
    actions.RegisterPropertyEditor<TFileExistsAction, TFileNameEdit>("FileOrDirectory");
    actions.RegisterPropertyEditor<TCreateDirectoryAction, TSelectDirectoryEditor>("FileOrDirectory");
    actions.RegisterPropertyEditor<TDeleteDirectoryAction, TSelectDirectoryEditor>("FileOrDirectory");
    actions.RegisterPropertyEditor<TDeleteFilesAction, TFileNameEditEx>("FileSpec");
    actions.RegisterPropertyEditor<TCleanDirectoryAction, TSelectDirectoryEditor>("Directory");
    actions.RegisterPropertyEditor<TCopyFilesAction, TFileNameEditEx>("FileSpec");
    actions.RegisterPropertyEditor<TCopyFilesAction, TFileNameEditEx>("Target");
    actions.RegisterPropertyEditor<TSetFileAttributesAction, TFileNameEdit>("FileSpec");
    actions.RegisterPropertyEditor<TSetFileAttributesAction, TFileAttributeEditor,
                                   TSetFileAttributesAction::TAttributeSetting>();
    actions.RegisterPropertyEditor<TReadIniFileAction, TIniFileNameEdit>("IniFile");
    actions.RegisterPropertyEditor<TWriteIniFileAction, TIniFileNameEdit>("IniFile");
    actions.RegisterPropertyEditor<TReadIniFileAction, TIniVariableEditor>("VariableName");
    actions.RegisterPropertyEditor<TTouchFilesAction, TFileNameEdit>("FileSpec");
    actions.RegisterPropertyEditor<TRunProgramAction, TRunProgEditor>("ProgramName");
    actions.RegisterPropertyEditor<TRunProgramAction, TStartDirectoryEditor>("StartInDir");
    actions.RegisterPropertyEditor<TMoveFilesAction, TFileNameEditEx>("FileSpec");
    actions.RegisterPropertyEditor<TMoveFilesAction, TFileNameEditEx>("Target");
}

void RegisterCopyToolPages() {
    TActionService& actions = ActionService();
    actions.RegisterPropertyPages<TOxXCopyAction, TXCopyMainFrame, TXCopyOptionsFrame, TXCopyAttribFrame,
                                  TOxXcopyExcludeFilesFrame>();
    OptionsService().RegisterOptionsPage<TOxRobocopyOptions, TRobocopyOptionsFrame>();
    actions.RegisterPropertyPages<TOxRobocopyCopyAction, TRobocopyMainFrame, TRobocopyCopyOptionsFrame,
                                  TRobocopyIncludeFrame, TRobocopyExcludeFrame, TOxRobocopyIncludeFilesFrame,
                                  TOxRobocopyExcludeFilesFrame, TOxRobocopyExcludeDirFrame, TRobocopyLogOptionsFrame>();
    actions.RegisterPropertyPages<TOxRobocopyJobAction, TRobocopyMainFrame, TRobocopyJobsFrame,
                                  TRobocopyLogOptionsFrame>();
    actions.RegisterPropertyPages<TOxRobocopyMoveAction, TRobocopyMainFrame, TRobocopyMoveOptionsFrame,
                                  TRobocopyIncludeFrame, TRobocopyExcludeFrame, TOxRobocopyIncludeFilesFrame,
                                  TOxRobocopyExcludeFilesFrame, TOxRobocopyExcludeDirFrame, TRobocopyLogOptionsFrame>();
    actions.RegisterPropertyPages<TOxRobocopyMirrorAction, TRobocopyMainFrame, TRobocopyIncludeFrame,
                                  TRobocopyExcludeFrame, TOxRobocopyIncludeFilesFrame, TOxRobocopyExcludeFilesFrame,
                                  TOxRobocopyExcludeDirFrame, TRobocopyMirrorOptionsFrame, TRobocopyLogOptionsFrame>();
}

void RegisterFilePropertyPages() {
    TActionService& actions = ActionService();
    actions.RegisterPropertyPages<TFileExistsAction, TCheckFileFrame>();
    actions.RegisterPropertyPages<TOxMoveDirectoryAction, TMoveDirectoryFrame>();
    actions.RegisterPropertyPages<TDeleteDirectoryAction, TDeleteDirFrame>();
    actions.RegisterPropertyPages<TDeleteFilesAction, TDeleteFilesFrame>();
    actions.RegisterPropertyPages<TCleanDirectoryAction, TCleanDirectoryFrame>();
    actions.RegisterPropertyPages<TSetFileAttributesAction, TFileAttributeFrame>();
    actions.RegisterPropertyPages<TFileIterator, TFileIteratorFrame>();
    actions.RegisterPropertyPages<TFolderIterator, TFolderIteratorFrame>();
    actions.RegisterPropertyPages<TMoveFilesAction, TCopyFrame>();
    actions.RegisterPropertyPages<TReadIniFileAction, TReadIniFrame>();
    actions.RegisterPropertyPages<TTouchFilesAction, TTouchFrame>();
    actions.RegisterPropertyPages<TWriteIniFileAction, TWriteIniFrame>();
    actions.RegisterPropertyPages<TEraseIniFileSectionAction, TWriteIniFrame>();
    actions.RegisterPropertyPages<TCopyFilesAction, TCopyFrame>();
    actions.RegisterPropertyPages<TCreateDirectoryAction, TCreateDirectoryFrame>();
    actions.RegisterPropertyPages<TRunDosCMDAction, TRunDosCmdFrame, TRunDOSReadme>();
    actions.RegisterPropertyPages<TRunProgramAction, TRunProgramFrame>();
    actions.RegisterPropertyPages<TRenameDirAction, TRenameDirFrame>();
    actions.RegisterPropertyPages<TOxGetFileSizeAction, TGetFileSizeFrame>();
    actions.RegisterPropertyPages<TConcatAction, TConcatFilesFrame>();
    actions.RegisterPropertyPages<TDiskInfoAction, TDiskFreeSpaceFrame>();
    actions.RegisterPropertyPages<TDateTimeAction, TGetDateTimeFrame>();
    actions.RegisterPropertyPages<TDateDiffAction, TDateDiffActionFrame>();
    actions.RegisterPropertyPages<TOxCreateTextFileAction, TCreateFileFrame>();
    actions.RegisterPropertyPages<TOxWriteToTextFileAction, TWriteToTextFileFrame>();
    RegisterCopyToolPages();
    actions.RegisterPropertyPages<TOxReadTextFileAction, TReadFileFrame>();
    actions.RegisterPropertyPages<TReadTextFileIterator, TReadTextFileIteratorFrame>();
    actions.RegisterPropertyPages<TIniFileIterator, TIniFileIteratorFrame>();
    actions.RegisterPropertyPages<TOxExtractFileVerInfoAction, TExtractFileVersionInfoFrame>();
    actions.RegisterPropertyPages<TOxListIterator, TListIteratorFrame, TListIteratorSeparatorFrame>();
    actions.RegisterPropertyPages<TOxFileCRCAction, TFileCRCFrame>();
    actions.RegisterPropertyPages<TOxFileMD5Action, TFileMD5Frame>();
    actions.RegisterPropertyPages<TOxShellExecute, TOxShellExecuteFrame>();
    actions.RegisterPropertyPages<TTextReplaceAction, TfrmTextReplace>();
    actions.RegisterPropertyPages<TOxVariablesSaveAction, TVariablesSaveLoadForm, TVariablesSaveOptionsFrame>();
    actions.RegisterPropertyPages<TOxVariablesLoadAction, TVariablesSaveLoadForm, TVariablesLoadOptionsFrame>();
    actions.RegisterPropertyPages<TOxLogVariablesAction, TLogVarFrame>();
    actions.RegisterPropertyPages<TOxIfCOMClassRegistered, TOxIfCOMClassRegFrame>();
    actions.RegisterPropertyPages<TOxTextFindAction, TTextFindFrame, TTextFindReplaceFrame, TTextFindBehaviourFrame>();
    actions.RegisterPropertyPages<TOxFileCompareAction, TFileCompareFrame>();
    actions.RegisterPropertyPages<TOxCloseProcessAction, TCloseProcessFrame>();
    actions.RegisterPropertyPages<TOxFileSetCopyMoveAction, TFileSetCopyMoveFrame>();
    actions.RegisterPropertyPages<TOxReplaceVariablesAction, TReplaceVariablesFrame>();
    actions.RegisterPropertyPages<TOxRandomNumberAction, TRandomFrame>();
    actions.RegisterPropertyPages<TOxSortAction, TSortFrame>();
    actions.RegisterPropertyPages<TOxTextGetLineAction, TOxTextGetLineFrame>();
    actions.RegisterPropertyPages<TOxMutexAction, TMutexActionFrame>();
    actions.RegisterPropertyPages<TOxImagesAction, TImagesFilesFrame, TImagesOutputFrame, TImagesRotateFrame,
                                  TImagesResizeFrame>();
    actions.RegisterPropertyPages<TOxJPEGLosslessTransformAction, TJPEGLosslessTransformFilesFrame,
                                  TJPEGLosslessTransformFrame>();
}

} // namespace
} // namespace Ox

void OxRegisterDesign() {
    Ox::RegisterFilePropertyEditors();
    Ox::OxRegistryReg::RegisterDesign();
    Ox::RegisterFilePropertyPages();
}
