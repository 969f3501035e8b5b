#include "FileIteratorFrames.h"

namespace Ox {
namespace {

/// The action's setters do the same: when `cause` gets this state, `effect` gets that one.
void Couple(QCheckBox* cause, bool when, QCheckBox* effect, bool then) {
    QObject::connect(cause, &QCheckBox::toggled, effect, [=](bool isChecked) {
        if (isChecked == when)
            effect->setChecked(then);
    });
}

} // namespace

TFileIteratorFrame::TFileIteratorFrame() : TPropertyPage("Details") {
    auto* rbFileSpec = Radio("rbFileSpec", R"(Iterate file spec (ie c:\MyDir\*.exe))", "UseFileSet", false);
    auto* txtFileSpec = FileEdit("txtFileSpec", "FileSpec", "Select File", "All Files(*.*)|*.*");
    auto* cbStrictExt = Check("cbStrictExt", "Strict extension match", "StrictExtensionMatch");
    auto* cbFindAll = Check("cbFindAll", "Include hidden and system files", "FindAnyFile");
    auto* cmbFilesAndDirectories = Choice("cmbFilesAndDirectories", "IncludedAttributes",
                                          {"Files only", "Directories only", "Files & directories"});
    auto* rbFileSet = Radio("rbFileSet", "Iterate FileSet", "UseFileSet", true);
    auto* cboFileSet = FileSetCombo("cboFileSet", "FileSetName");
    auto* refreshOnce =
        Check("cbFileSetRefreshOnce", "Refresh FileSet contents before first iteration", "FileSetRefreshBefore");
    auto* refreshEach =
        Check("cbFileSetRefreshEach", "Refresh FileSet contents after each iteration", "FileSetRefreshAfterEach");

    Group("Files", {rbFileSpec, Indented(Line({txtFileSpec, cmbFilesAndDirectories})),
                    Indented(Line({chkRecurse, cbStrictExt, cbFindAll})), rbFileSet, Indented(cboFileSet),
                    Indented(refreshOnce), Indented(refreshEach)});
    Group("Variable",
          {VariableCombo("cboVariable", "OxVariable"), chkIncludeFilePath, chkIncludeRelativePath,
           Indented(Note("Only available on FileSets. Uses base folder of FileSet to determine relative path."))});

    EnableWhen({txtFileSpec, chkRecurse, cbFindAll}, rbFileSpec);
    EnableWhen({cboFileSet, refreshOnce, refreshEach, chkIncludeRelativePath}, rbFileSet);
    CouplePathOptions();
}

void TFileIteratorFrame::CouplePathOptions() {
    Couple(chkRecurse, true, chkIncludeFilePath, true);
    Couple(chkIncludeFilePath, false, chkRecurse, false);
    Couple(chkIncludeFilePath, true, chkIncludeRelativePath, false);
    Couple(chkIncludeRelativePath, true, chkIncludeFilePath, false);
}

TFolderIteratorFrame::TFolderIteratorFrame() : TPropertyPage("Details") {
    auto* chkRecurse = Check("chkRecurse", "Recurse", "Recurse");
    auto* chkIncludePath = Check("chkIncludePath", "Include path", "IncludeFolderPath");
    Group("Starting folder",
          {FolderEdit("txtDir", "StartingFolder"), chkRecurse,
           Check("chkHiddenSystem", "Iterate hidden and system directories", "IncludeHiddenSystem")});
    Group("Variable", {VariableCombo("cboVariable", "VariableName"), chkIncludePath});

    Couple(chkRecurse, true, chkIncludePath, true);
    Couple(chkIncludePath, false, chkRecurse, false);
}

} // namespace Ox
