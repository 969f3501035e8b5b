#include "Files/OxCopyMove.h"
#include "Files/Pages/FCopyMoveEditFrame.h"
#include "Files/Pages/FileEditors.h"
#include "Host/Packages.h"
#include "Programs/FRunProg.h"
#include "Programs/OxRunScriptAction.h"
#include "Programs/Pages/FRunProgFrame.h"
#include "Versions/OxExtractFileVersionInfoAction.h"
#include "Versions/Pages/OxExtractFileVersionInfoFrame.h"

namespace Ox {
namespace {

const QString FilesCategory = "Files & Directories";
const QString MiscCategory = "Misc";
const QString WindowsCategory = "Windows OS";

/// The order is that of the action lists.
void RegisterFileActions() {
    TActionService& actions = ActionService();
    actions.RegisterAction<TCopyFilesAction>(FilesCategory, "HCOPYFILES");
    actions.RegisterAction<TMoveFilesAction>(FilesCategory, "HMOVEFILES");
    actions.RegisterAction<TOxScriptAction>(MiscCategory, "SCRIPTACTION");
    actions.RegisterAction<TRunProgramAction>(WindowsCategory, "HEXECUTEPROG");
    actions.RegisterAction<TRunDosCMDAction>(WindowsCategory, "HRUNDOS");
    actions.RegisterAction<TOxExtractFileVerInfoAction>(FilesCategory, "EXTRACTFILEINFO");
}

void RegisterFilePropertyEditors() {
    TActionService& actions = ActionService();
    actions.RegisterPropertyEditor<TCopyFilesAction, TFileNameEditEx>("FileSpec");
    actions.RegisterPropertyEditor<TCopyFilesAction, TFileNameEditEx>("Target");
    actions.RegisterPropertyEditor<TRunProgramAction, TRunProgEditor>("ProgramName");
    actions.RegisterPropertyEditor<TRunProgramAction, TStartDirectoryEditor>("StartInDir");
    actions.RegisterPropertyEditor<TMoveFilesAction, TFileNameEditEx>("FileSpec");
    actions.RegisterPropertyEditor<TMoveFilesAction, TFileNameEditEx>("Target");
}

void RegisterFilePropertyPages() {
    TActionService& actions = ActionService();
    actions.RegisterPropertyPages<TMoveFilesAction, TCopyFrame>();
    actions.RegisterPropertyPages<TCopyFilesAction, TCopyFrame>();
    actions.RegisterPropertyPages<TRunDosCMDAction, TRunDosCmdFrame, TRunDOSReadme>();
    actions.RegisterPropertyPages<TRunProgramAction, TRunProgramFrame>();
    actions.RegisterPropertyPages<TOxExtractFileVerInfoAction, TExtractFileVersionInfoFrame>();
}

} // namespace
} // namespace Ox

void OxRegister(Ox::IPackageLoadContext& context) {
    Ox::RegisterFileActions();
    if (context.IsDesigner()) {
        Ox::RegisterFilePropertyEditors();
        Ox::RegisterFilePropertyPages();
    }
}
