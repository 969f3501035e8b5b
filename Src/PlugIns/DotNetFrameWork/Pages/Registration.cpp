#include "AssemblyInfo/OxAssemblyInfoToPropertySetAction.h"
#include "AssemblyInfo/OxAssemblyInfoUpdaterAction.h"
#include "AssemblyInfo/Pages/AssemblyInfoFrames.h"
#include "ComReferences/OxDotNetComRefAction.h"
#include "ComReferences/Pages/OxDotNetComRefFrame.h"
#include "Compilers/OxCSharpCompilerAction.h"
#include "Compilers/OxJSharpDotNetCompilerAction.h"
#include "Compilers/OxVBDotNetCompilerAction.h"
#include "Compilers/Pages/CSharpPages.h"
#include "Compilers/Pages/JSharpPages.h"
#include "Compilers/Pages/OxProjectCompilerFrame.h"
#include "Compilers/Pages/VBDotNetPages.h"
#include "Compilers/Projects/OxBorlandCSBuilderProjCompilerAction.h"
#include "Compilers/Projects/OxCSProjCompilerAction.h"
#include "Compilers/Projects/OxJSharpProjCompilerAction.h"
#include "Compilers/Projects/OxVBProjCompilerAction.h"
#include "FxCop/OxFxCopAction.h"
#include "FxCop/OxFxCopOptions.h"
#include "FxCop/Pages/OxFxCopFrames.h"
#include "Host/Packages.h"
#include "MSBuild/OxMSBuildAction.h"
#include "MSBuild/Pages/MSBuildFrames.h"
#include "NAnt/OxNAnt.h"
#include "NAnt/Pages/OxNAntFrame.h"
#include "NDoc/OxNDocAction.h"
#include "NDoc/Pages/OxNDOCFrame.h"
#include "NDoc/Pages/OxNDocDocumenterFrame.h"
#include "NUnit/OxNUnitAction.h"
#include "NUnit/Pages/OxNUnitFrames.h"
#include "Obfuscators/OxDemeanorAction.h"
#include "Obfuscators/OxDotfuscatorAction.h"
#include "Obfuscators/OxXenoCodeAction.h"
#include "Obfuscators/Pages/OxDemeanorFrames.h"
#include "Obfuscators/Pages/OxDotfuscatorFrames.h"
#include "Obfuscators/Pages/OxXenoCodeFrames.h"
#include "Sandcastle/OxSandCastleActions.h"
#include "Sandcastle/Pages/OxSandCastleFrames.h"
#include "SdkTools/OxASPNetCompilerAction.h"
#include "SdkTools/OxDotNetALAction.h"
#include "SdkTools/OxDotNetASPdotNETIISRegAction.h"
#include "SdkTools/OxDotNetGACAction.h"
#include "SdkTools/OxDotNetMageAction.h"
#include "SdkTools/OxDotNetRegSvcsAction.h"
#include "SdkTools/OxDotNetRegasmAction.h"
#include "SdkTools/OxDotNetSNAction.h"
#include "SdkTools/OxDotNetTLBActions.h"
#include "SdkTools/OxMSILAssembler.h"
#include "SdkTools/OxNGen20Actions.h"
#include "SdkTools/OxResgenAction.h"
#include "SdkTools/Pages/ASPNetCompilerFrames.h"
#include "SdkTools/Pages/FreeOptionsFrames.h"
#include "SdkTools/Pages/GACFrames.h"
#include "SdkTools/Pages/MageFrames.h"
#include "SdkTools/Pages/NGen20Frames.h"
#include "SdkTools/Pages/OxMSILAssemblerFrame.h"
#include "SdkTools/Pages/RegistrationFrames.h"
#include "SdkTools/Pages/ResGenFrames.h"
#include "SdkTools/Pages/SNFrames.h"
#include "SdkTools/Pages/TLBFrames.h"

void OxRegisterDesign() {
    using namespace Ox;
    TActionService& actions = ActionService();
    actions.RegisterPropertyPages<TASPIISRegGeneric, TASPdotNetIISInstallFrame>();
    actions.RegisterPropertyPages<TASPNetCompilerAction, TASPNetCompilerFrame, TASPNetTargetFrame,
                                  TASPNetStrongNameFrame>();
    actions.RegisterPropertyPages<TGACInstallAction, TGACInstallFrame>();
    actions.RegisterPropertyPages<TGACUninstallAction, TGACUninstallFrame>();
    actions.RegisterPropertyPages<TGACListAction, TGACListFrame>();
    actions.RegisterPropertyPages<TOxRegasmAction, TOxRegasmActionFrame>();
    actions.RegisterPropertyPages<TRegsvcsAction, TRegSvcsFrame, TDotNetToolGenericVersionFrame>();

    // The classes that the package only catalogues, and their options.
    actions.RegisterPropertyPages<TOxAssemblyInfoUpdaterAction, TAssemblyInfoUpdaterFrame,
                                  TAssemblyInfoUpdaterEntriesFrame>();
    actions.RegisterPropertyPages<TAssemblyInfoToPropSetAction, TAssemblyInfoToPropSetFrame>();
    actions.RegisterPropertyPages<TOxDotNetComReferenceFixAction, TDotNetComRefFrame>();
    actions.RegisterPropertyPages<TOxCSharpCompilerAction, TCSharpCompilerMainFrame, TCSharpCompilerDebuggingFrame,
                                  TCSharpCompilerAssembliesFrame, TCSharpCompilerOptionsFrame,
                                  TCSharpCompilerResourcesFrame>();
    actions.RegisterPropertyPages<TOxVBDotNetCompilerAction, TVBDOTNETCompilerMainFrame,
                                  TVBDotNetCompilerAssembliesFrame, TVBDotNetDebuggingFrame,
                                  TVBDotNetCompilerOptionsFrame, TVBDotNetCompilerResourcesFrame>();
    actions.RegisterPropertyPages<TOxJSharpCompilerAction, TJSharpCompilerMainFrame, TJSharpCompilerDebuggingFrame,
                                  TJSharpCompilerAssembliesFrame, TJSharpCompilerOptionsFrame,
                                  TJSharpCompilerResourcesFrame>();
    actions.RegisterPropertyPages<TOxCSProjCompilerAction, TProjectCompilerFrame>();
    actions.RegisterPropertyPages<TOxVBProjCompilerAction, TVBProjPropertyPage>();
    actions.RegisterPropertyPages<TOxJSProjCompilerAction, TJSharpPropertyPage>();
    actions.RegisterPropertyPages<TOxBorlandCSBuilderProjCompilerAction, TCSharpBuilderPropertyPage>();
    actions.RegisterPropertyPages<TNAntAction, TNAntFrame>();
    actions.RegisterPropertyPages<TOxSandCastleMRefBuilderAction, TSandCastleMRefBuilderFrame,
                                  TSandCastleMRefBuilderOptionsFrame>();
    actions.RegisterPropertyPages<TOxSandCastleBuildAssemblerAction, TSandCastleBuildAssemblerFrame>();
    actions.RegisterPropertyPages<TOxSandCastleXslTransformAction, TSandCastleXslTransformFrame,
                                  TSandCastleXslTransformArgumentsFrame>();
    actions.RegisterPropertyPages<TOxNUnitAction, TNUnitActionFrame, TNUnitActionOptionFrame>();
    actions.RegisterPropertyPages<TOxNDocAction, TNDOCFrame, TNDocDocumenterFrame>();
    actions.RegisterPropertyPages<TOxFxCopAction, TFrameFxCopTargets, TFrameFxCopRules, TFrameFxCopAdditional,
                                  TFrameFxCopTypesAndMembers, TFrameFxCopOptions>();
    actions.RegisterPropertyPages<TOxDotfuscatorAction, TDotfuscatorFrame>();
    actions.RegisterPropertyPages<TOxDemeanorAction, TDemeanorPEFrame, TDemeanorExcludeFrame>();
    actions.RegisterPropertyPages<TOxXenoCodeAction, TXenoCodeFrame, TXenoCodeOptFrame>();
    OptionsService().RegisterOptionsPage<TOxNAntOptions, TNAntOptionsFrame>();
    OptionsService().RegisterOptionsPage<TOxSandCastleOptions, TSandCastleOptionsFrame>();
    OptionsService().RegisterOptionsPage<TOxNUnitOptions, TNUnitOptionsFrame>();
    OptionsService().RegisterOptionsPage<TOxNDocOptions, TNDocOptionsFrame>();
    OptionsService().RegisterOptionsPage<TOxFxCopOptions, TFxCopOptionsFrame>();
    OptionsService().RegisterOptionsPage<TOxDotfuscatorOptions, TDotfuscatorOptionsFrame>();
    OptionsService().RegisterOptionsPage<TOxDemeanorOptions, TDemeanorOptionsFrame>();
    OptionsService().RegisterOptionsPage<TOxXenoCodeOptions, TXenoCodeOptionsFrame>();
    actions.RegisterPropertyPages<TMSBuildAction, TMSBuildProjectFrame, TMSBuildPropertyFrame>();
    actions.RegisterPropertyPages<TOxResGenAction, TResGenFrame, TResGenInputFrame>();
    actions.RegisterPropertyPages<TOxMageAction, TOxMageActionFrame, TOxMageModeFrame>();
    actions.RegisterPropertyPages<TSNGenerateKeyPair, TSNGenerateKeyPairFrame>();
    actions.RegisterPropertyPages<TSNVerifyAssembly, TSNVerifySNFrame>();
    actions.RegisterPropertyPages<TSNInstallKeyPair, TSNInstallKeyPairFrame>();
    actions.RegisterPropertyPages<TSNExtractPublicKey, TSNExtractKeyFrame>();
    actions.RegisterPropertyPages<TSNResignAssembly, TSNResignFrame>();
    actions.RegisterPropertyPages<TSNGenericSN, TSNGenericFrame>();
    actions.RegisterPropertyPages<TALGenericAL, TALGenericFrame>();
    actions.RegisterPropertyPages<TTLBExportAction, TTLBExportFrame>();
    actions.RegisterPropertyPages<TTLBImportAction, TTLBImportFrame, TTLBImportSNFrame, TTLBImportReferencesFrame,
                                  TTLBImpLoggingFrame>();
    actions.RegisterPropertyPages<TOxNGen20InstallAction, TNGen20AssemblyFrame, TNGen20OptionsFrame>();
    actions.RegisterPropertyPages<TOxNGen20UninstallAction, TNGen20AssemblyFrame, TNGen20OptionsFrame>();
    actions.RegisterPropertyPages<TOxNGen20UpdateAction, TNGen20UpdateFrame>();
    actions.RegisterPropertyPages<TOxMSILAssemblerAction, TMSILAssemblerFrame>();
}
