/*
 * Runs the page on which a project file and one of its configurations are chosen. The action, seen
 * as an IProjectCompiler, supplies the file filter and the compiler type, and the configuration
 * names are then read from the project itself. ReloadConfigs does that reading when the page is
 * filled, after a new file is picked and when Reload is pressed.
 */
#include "OxProjectCompilerFrame.h"

#include "CompilerPage.h"
#include "Compilers/Projects/ProjectCompiler.h"
#include "Compilers/Projects/ProjectDocument.h"

namespace Ox {

TProjectCompilerFrame::TProjectCompilerFrame(const QString& pageName) : TDotNetToolBaseFrame(pageName) {
    // The button is added by hand because a choice must also reload the configurations, and
    // because the filter has to be asked of the action at the click.
    AddEditButton(*txtProjectFile, "txtProjectFileBrowse", TEditButtonIcon::File, "Select File",
                  [this] { BrowseForProject(); });
    constexpr int configCharacters = 24;
    cbConfigs->setMinimumContentsLength(configCharacters);
    // Lets the user type a name that the project does not list, and setEditText in ReadActionData
    // needs an editable box to have an effect.
    cbConfigs->setEditable(true);
    Group("Project", {{"Project file:", txtProjectFile},
                      {"Configuration:", {cbConfigs, Button("Button1", "Reload", [this] { ReloadConfigs(); })}},
                      {"Assembly search paths:", WithPathList(Edit("txtAssemblySearchPaths", "LibLocations"), Action,
                                                              {"Assembly Search Paths", "Add Search Path"})},
                      Note("(Use the MSBuild action for Visual Studio 2005/.NET Framework 2.0 and newer.)")});
    Group("Compact framework",
          {{"Compact framework resource compiler:",
            FileEdit("txtCFResCompiler", "CFResGen", "Select File", "CF ResGen Compiler(CFResGen.exe)|CFResGen.exe")},
           {"Compact framework path:",
            IfPublished(FolderEdit("txtCFPath", "SDKPath", "Select Compact Framework SDK Path"))}});
}

void TProjectCompilerFrame::ReadActionData(TOxAction& action) {
    TDotNetToolBaseFrame::ReadActionData(action);
    // Read after the base call has filled the editors and before ReloadConfigs empties the box; in
    // any other order the stored name would be lost.
    const QString stored = cbConfigs->currentText();
    ReloadConfigs();
    // Just opening the page must not lose a name that is a variable, or whose project is not there yet.
    if (cbConfigs->count() == 0 || stored.contains('%') || stored.contains("$("))
        cbConfigs->setEditText(stored);
}

const IProjectCompiler& TProjectCompilerFrame::Compiler() const {
    // Requires that Action is set. A cast to a reference has no null result: an action that is no
    // IProjectCompiler raises std::bad_cast.
    return dynamic_cast<const IProjectCompiler&>(*Action);
}

void TProjectCompilerFrame::BrowseForProject() {
    const auto file =
        TUIFunctions::ActionBrowseForFile(Action, txtProjectFile->text(), "Select File", Compiler().GetProjectFilter());
    // After a cancelled choice both the file and the list of configurations stay as they are.
    if (file) {
        txtProjectFile->setText(*file);
        ReloadConfigs();
    }
}

void TProjectCompilerFrame::ReloadConfigs() {
    // Must be read before clear(), so that the choice can be found again in the new list.
    const QString config = cbConfigs->currentText();
    // Variables are expanded just for reading the project; the edit keeps them as typed.
    const QString file = Action->ExpandText(txtProjectFile->text());
    cbConfigs->clear();
    cbConfigs->addItems(LoadConfigListFromProject(file, Compiler().GetCompilerTypeInProjectFile(file)));
    // The match ignores case, so "debug" selects "Debug". An unknown name gives -1, which leaves
    // nothing selected.
    cbConfigs->setCurrentIndex(cbConfigs->findText(config, Qt::MatchFixedString));
}

} // namespace Ox
