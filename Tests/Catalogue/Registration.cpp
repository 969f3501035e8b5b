// What the packages register. These tests also run a second time, as the runner, which has no designer.

#include "Host/Iterator.h"
#include "Host/Options.h"
#include "Host/ScriptEngine.h"
#include "Support/FolderTest.h"

#include <QImage>

namespace Ox {
namespace {

// Only the presence of the variable counts, whatever its value.
const bool HasDesigner = !qEnvironmentVariableIsSet("OX_TEST_AS_RUNNER");

// The class name without its namespaces: "Ox::TCopyFilesAction" gives "TCopyFilesAction", and a
// name without colons comes back whole.
QString ClassName(const QMetaObject* type) {
    return QString(type->className()).section(':', -1);
}

// The comparison covers order as well as membership, so moving a registration fails the test just
// as adding or dropping one does.
TEST(Registration, OffersThePackagesActionsInOrder) {
    // One list for each group, in the order in which the groups are joined for the comparison
    // below. A new action that is offered has to be entered at the place where it is registered.
    const QStringList discs = {"TOxCDBurnCDAction", "TOxCDCreateISOAction", "TOxCDBurnISOAction",
                               "TOxCDCheckReadyAction", "TOxCDEraseCDRWAction"};
    const QStringList dotNet = {"TASPIISRegGeneric",   "TASPNetCompilerAction", "TGACInstallAction",
                                "TGACUninstallAction", "TGACListAction",        "TOxRegasmAction",
                                "TRegsvcsAction"};
    const QStringList extras = {"TFileDependencyAction", "TOxSpellCheckAction", "TOxDeedworksEncryptPkgAction"};
    const QStringList file = {"TFileExistsAction",
                              "TCreateDirectoryAction",
                              "TDeleteDirectoryAction",
                              "TOxMoveDirectoryAction",
                              "TCleanDirectoryAction",
                              "TDeleteFilesAction",
                              "TCopyFilesAction",
                              "TMoveFilesAction",
                              "TSetFileAttributesAction",
                              "TFileIterator",
                              "TFolderIterator",
                              "TReadIniFileAction",
                              "TWriteIniFileAction",
                              "TEraseIniFileSectionAction",
                              "TOxScriptAction",
                              "TTouchFilesAction",
                              "TRunProgramAction",
                              "TRunDosCMDAction",
                              "TConcatAction",
                              "TDiskInfoAction",
                              "TDateTimeAction",
                              "TDateDiffAction",
                              "TReadRegValueAction",
                              "TSetRegValueAction",
                              "TDeleteRegValueAction",
                              "TRenameDirAction",
                              "TOxCreateTextFileAction",
                              "TOxWriteToTextFileAction",
                              "TOxGetFileSizeAction",
                              "TOxIfCOMClassRegistered",
                              "TOxXCopyAction",
                              "TOxRobocopyCopyAction",
                              "TOxRobocopyJobAction",
                              "TOxRobocopyMoveAction",
                              "TOxRobocopyMirrorAction",
                              "TOxReadTextFileAction",
                              "TReadTextFileIterator",
                              "TIniFileIterator",
                              "TOxExtractFileVerInfoAction",
                              "TOxListIterator",
                              "TOxFileCRCAction",
                              "TOxFileMD5Action",
                              "TOxShellExecute",
                              "TTextReplaceAction",
                              "TOxVariablesSaveAction",
                              "TOxVariablesLoadAction",
                              "TOxTextFindAction",
                              "TOxFileCompareAction",
                              "TOxLogVariablesAction",
                              "TOxCloseProcessAction",
                              "TOxFileSetCopyMoveAction",
                              "TOxReplaceVariablesAction",
                              "TOxRandomNumberAction",
                              "TOxSortAction",
                              "TOxTextGetLineAction",
                              "TOxImagesAction",
                              "TOxJPEGLosslessTransformAction",
                              "TOxMutexAction"};

    QStringList offered;
    for (const TActionClass& each : ActionService().Classes())
        if (each.IsOffered)
            offered << ClassName(each.Type);
    EXPECT_EQ(offered, discs + dotNet + extras + file);
    // Counts the classes that are not offered too: 5 + 7 + 3 + 58 = 73 are named above, which
    // leaves 36 that only this number guards. It has to be raised with every class added.
    EXPECT_EQ(ActionService().Classes().size(), 109u);
}

// Runs in both modes and expects opposite results. In the runner a page or editor on any class is
// an error; with the designer a missing page is one.
TEST(Registration, PagesAndEditorsComeOnlyWithTheDesigner) {
    for (const TActionClass& each : ActionService().Classes()) {
        SCOPED_TRACE(qPrintable(each.TypeName));
        // Requires both directions at once: with the designer every action has a page except
        // action.script.run, which must have none, and without it no action has any.
        EXPECT_EQ(!each.Pages.empty(), HasDesigner && each.TypeName != "action.script.run");
        // Asks nothing of the designer's side, since an action may well have no editor of its own
        // there.
        EXPECT_TRUE(HasDesigner || each.Editors.empty());
    }
    QStringList registered;
    for (const TOptionsClass& each : OptionsService().Classes()) {
        // Holds for every options class, including those that are not registered and so do not
        // reach the list below.
        EXPECT_EQ(!each.Pages.empty(), HasDesigner) << each.Type->className();
        if (each.IsRegistered)
            registered << ClassName(each.Type);
    }
    // ElementsAre wants exactly these two, in this order.
    EXPECT_THAT(registered, ElementsAre("TOxCDOptions", "TOxRobocopyOptions"));
}

TEST(Registration, EveryIconIsThere) {
    // The skip returns from the test at once, so the loops below run only where the icons can be
    // found.
    if (!HasDesigner)
        GTEST_SKIP() << "The icons are in the design-time libraries.";
    // QImage is null both when the file is missing and when it cannot be decoded, so a damaged
    // icon is caught as well.
    for (const TActionClass& each : ActionService().Classes())
        EXPECT_FALSE(QImage(IconPath(each.IconName)).isNull()) << qPrintable(each.IconName);
    for (const TOptionsClass& each : OptionsService().Classes())
        EXPECT_FALSE(QImage(IconPath(each.IconName)).isNull()) << qPrintable(each.IconName);
}

// Compares two answers for each class, so it fails for an iterator whose Reset scripts cannot call
// and equally for an action that offers Reset without being an iterator. A new iterator has to
// derive from TOxBaseIterator and have the method registered for scripts.
TEST(Registration, ScriptsCanResetEveryIterator) {
    for (const TActionClass& each : ActionService().Classes())
        EXPECT_EQ(CoreScriptingService().HasMethod(*each.Type, "Reset"),
                  each.Type->inherits(&TOxBaseIterator::staticMetaObject))
            << qPrintable(each.TypeName);
}

} // namespace
} // namespace Ox
