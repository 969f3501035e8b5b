#include "NGen20Frames.h"

#include "FileFilters.h"

namespace Ox {
namespace {

using SdkFilters::OrAny;

const QString QueueCaption = "Queue for execution by the native image service (/queue)";
const QString VerboseCaption = "Verbose execution (/verbose)";

} // namespace

TNGen20AssemblyFrame::TNGen20AssemblyFrame() : TDotNetToolBaseFrame("Assembly") {
    const QString filter = OrAny("Executables, Libraries (*.exe,*.dll)|*.exe;*.dll");
    Group("Assembly",
          {Radio("btnUseAssPath", "Specify assembly by file:", "UseAssemblyName", false),
           Indented(FileEdit("txtAssPath", "AssemblyPath", "Select Assembly", filter)),
           Radio("btnUseAssName", "Specify an assembly in the global assembly cache:", "UseAssemblyName", true),
           Indented(Memo("txtAssName", "AssemblyName")),
           Indented(Note("(To select specific assembly properties, separate them with commas, ie: MyAssemblyName,\n"
                         " Version=2.1.0, processorArchitecture=MSIL)"))});
}

TNGen20OptionsFrame::TNGen20OptionsFrame() : TPropertyPage("Options") {
    Group("Scenarios",
          {Check("boxDebug", "Generate images for use with a debugger (/Debug)", "Debug"),
           Check("boxProfile", "Generate images for use with a profiler (/Profile)", "Profile"),
           Check("boxNoDep", "Minimise the native image dependencies that are generated (/NoDependencies)", "NoDep")});
    AddConfiguration();
    Group("Options", {Check("boxQueue", QueueCaption, "Queued"), Indented({"... with priority", PriorityChoice()}),
                      Check("boxVerbose", VerboseCaption, "Verbose")});
}

void TNGen20OptionsFrame::AddConfiguration() {
    using TKind = TBrowseRequest::TKind;
    auto* boxExeConfig = Check("boxExeConfig", "Configure using executable assembly (/ExeConfig:)", "UseExecConfig");
    auto* boxAppBase = Check("boxAppBase", "Configure using appbase directory (/AppBase:)", "UseAppBase");
    Group("Configuration",
          {boxExeConfig,
           Indented(EditFor(boxExeConfig, "txtExeConfig", "ExeConfigPath",
                            {TKind::OpenFile, "Select Executable", OrAny("Executables|*.exe")})),
           boxAppBase,
           Indented(EditFor(boxAppBase, "txtAppBase", "AppBasePath", {TKind::Folder, "Select App Base Directory"}))});
    OnChange(boxExeConfig, [=] { boxAppBase->setChecked(boxAppBase->isChecked() && !boxExeConfig->isChecked()); });
    OnChange(boxAppBase, [=] { boxExeConfig->setChecked(boxExeConfig->isChecked() && !boxAppBase->isChecked()); });
}

QLineEdit* TNGen20OptionsFrame::EditFor(QCheckBox* box, const QString& name, const QString& property,
                                        const TBrowseRequest& request) {
    QLineEdit* edit = Edit(name, property);
    const auto icon = request.Kind == TBrowseRequest::TKind::Folder ? TEditButtonIcon::Folder : TEditButtonIcon::File;
    AddEditButton(*edit, name + "Browse", icon, "Browse", [=, this] {
        if (const auto chosen =
                TUIFunctions::ActionBrowse(Action, {request.Kind, request.Title, request.Filter, edit->text()})) {
            edit->setText(*chosen);
            box->setChecked(true);
        }
    });
    return edit;
}

QComboBox* TNGen20OptionsFrame::PriorityChoice() {
    QComboBox* choice = Choice("cmbQueuePriority", {}, {"1 (highest)", "2", "3 (lowest)"});
    const auto show = [=](const QVariant& priority) {
        choice->setCurrentIndex(std::clamp(priority.toInt(), 1, choice->count()) - 1);
    };
    Bind(choice, "QueuePriority", show, [=] { return choice->currentIndex() + 1; });
    return IfPublished(choice);
}

TNGen20UpdateFrame::TNGen20UpdateFrame() : TDotNetToolBaseFrame("Options") {
    Group("Options", {Check("boxQueue", QueueCaption, "Queued"), Check("boxVerbose", VerboseCaption, "Verbose")});
}

} // namespace Ox
