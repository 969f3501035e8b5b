#include "Files/OxCopyMove.h"
#include "Files/Pages/FCopyMoveEditFrame.h"
#include "Files/Pages/FileEditors.h"
#include "Host/Packages.h"
#include "Ini/OxIniFile.h"
#include "Ini/OxIniFileIteratorAction.h"
#include "Ini/Pages/IniFrames.h"
#include "Locks/OxMutexAction.h"
#include "Locks/Pages/OxMutexFrame.h"
#include "Programs/FRunProg.h"
#include "Programs/OxCloseProcessAction.h"
#include "Programs/OxRunScriptAction.h"
#include "Programs/OxShellExecute.h"
#include "Programs/Pages/FRunProgFrame.h"
#include "Programs/Pages/ProcessFrames.h"
#include "Registry/OxIFCOMClassRegistered.h"
#include "Registry/OxRegistryReg.h"
#include "Registry/Pages/OxIFCOMClassRegisteredFrame.h"
#include "Variables/OxLogVariableValues.h"
#include "Variables/OxReplaceVariablesAction.h"
#include "Variables/OxVariablesSaveLoadAction.h"
#include "Variables/Pages/VariableFrames.h"
#include "Versions/OxExtractFileVersionInfoAction.h"
#include "Versions/Pages/OxExtractFileVersionInfoFrame.h"

namespace Ox {
namespace {

const QString FilesCategory = "Files & Directories";
const QString IteratorsCategory = "Iterators";
const QString MiscCategory = "Misc";
const QString VariablesCategory = "Variables";
const QString WindowsCategory = "Windows OS";

/// The order is that of the action lists.
void RegisterFileActions(bool designer) {
    TActionService& actions = ActionService();
    actions.RegisterAction<TCopyFilesAction>(FilesCategory, "HCOPYFILES");
    actions.RegisterAction<TMoveFilesAction>(FilesCategory, "HMOVEFILES");
    actions.RegisterAction<TReadIniFileAction>(OxRegistryReg::Category, "HREADINI");
    actions.RegisterAction<TWriteIniFileAction>(OxRegistryReg::Category, "HWRITEINI");
    actions.RegisterAction<TEraseIniFileSectionAction>(OxRegistryReg::Category, "HWRITEINI");
    actions.RegisterAction<TOxScriptAction>(MiscCategory, "SCRIPTACTION");
    actions.RegisterAction<TRunProgramAction>(WindowsCategory, "HEXECUTEPROG");
    actions.RegisterAction<TRunDosCMDAction>(WindowsCategory, "HRUNDOS");
    OxRegistryReg::RegisterActions(designer);
    actions.RegisterAction<TOxIfCOMClassRegistered>(WindowsCategory, "HIFCOMREG");
    actions.RegisterAction<TIniFileIterator>(IteratorsCategory, "INIFILEITERATOR");
    CoreScriptingService().RegisterScriptMethod<TIniFileIterator>("Reset");
    actions.RegisterAction<TOxExtractFileVerInfoAction>(FilesCategory, "EXTRACTFILEINFO");
    actions.RegisterAction<TOxShellExecute>(WindowsCategory, "HSHELLEXECUTE");
    actions.RegisterAction<TOxVariablesSaveAction>(VariablesCategory, "SAVEVARTOINI");
    actions.RegisterAction<TOxVariablesLoadAction>(VariablesCategory, "LOADVARFROMINI");
    actions.RegisterAction<TOxLogVariablesAction>(VariablesCategory, "LOGVARIABLEVALS");
    actions.RegisterAction<TOxCloseProcessAction>(WindowsCategory, "CLOSEPROCESS");
    actions.RegisterAction<TOxReplaceVariablesAction>(VariablesCategory, "REPLACEVARS");
    actions.RegisterAction<TOxMutexAction>(MiscCategory, "MUTEXACTION");
}

void RegisterFilePropertyEditors() {
    TActionService& actions = ActionService();
    actions.RegisterPropertyEditor<TCopyFilesAction, TFileNameEditEx>("FileSpec");
    actions.RegisterPropertyEditor<TCopyFilesAction, TFileNameEditEx>("Target");
    actions.RegisterPropertyEditor<TReadIniFileAction, TIniFileNameEdit>("IniFile");
    actions.RegisterPropertyEditor<TWriteIniFileAction, TIniFileNameEdit>("IniFile");
    actions.RegisterPropertyEditor<TReadIniFileAction, TIniVariableEditor>("VariableName");
    actions.RegisterPropertyEditor<TRunProgramAction, TRunProgEditor>("ProgramName");
    actions.RegisterPropertyEditor<TRunProgramAction, TStartDirectoryEditor>("StartInDir");
    actions.RegisterPropertyEditor<TMoveFilesAction, TFileNameEditEx>("FileSpec");
    actions.RegisterPropertyEditor<TMoveFilesAction, TFileNameEditEx>("Target");
}

void RegisterFilePropertyPages() {
    TActionService& actions = ActionService();
    actions.RegisterPropertyPages<TMoveFilesAction, TCopyFrame>();
    actions.RegisterPropertyPages<TReadIniFileAction, TReadIniFrame>();
    actions.RegisterPropertyPages<TWriteIniFileAction, TWriteIniFrame>();
    actions.RegisterPropertyPages<TEraseIniFileSectionAction, TWriteIniFrame>();
    actions.RegisterPropertyPages<TCopyFilesAction, TCopyFrame>();
    actions.RegisterPropertyPages<TRunDosCMDAction, TRunDosCmdFrame, TRunDOSReadme>();
    actions.RegisterPropertyPages<TRunProgramAction, TRunProgramFrame>();
    actions.RegisterPropertyPages<TIniFileIterator, TIniFileIteratorFrame>();
    actions.RegisterPropertyPages<TOxExtractFileVerInfoAction, TExtractFileVersionInfoFrame>();
    actions.RegisterPropertyPages<TOxShellExecute, TOxShellExecuteFrame>();
    actions.RegisterPropertyPages<TOxVariablesSaveAction, TVariablesSaveLoadForm, TVariablesSaveOptionsFrame>();
    actions.RegisterPropertyPages<TOxVariablesLoadAction, TVariablesSaveLoadForm, TVariablesLoadOptionsFrame>();
    actions.RegisterPropertyPages<TOxLogVariablesAction, TLogVarFrame>();
    actions.RegisterPropertyPages<TOxIfCOMClassRegistered, TOxIfCOMClassRegFrame>();
    actions.RegisterPropertyPages<TOxCloseProcessAction, TCloseProcessFrame>();
    actions.RegisterPropertyPages<TOxReplaceVariablesAction, TReplaceVariablesFrame>();
    actions.RegisterPropertyPages<TOxMutexAction, TMutexActionFrame>();
}

} // namespace
} // namespace Ox

void OxRegister(Ox::IPackageLoadContext& context) {
    Ox::RegisterFileActions(context.IsDesigner());
    if (context.IsDesigner()) {
        Ox::RegisterFilePropertyEditors();
        Ox::RegisterFilePropertyPages();
    }
}
