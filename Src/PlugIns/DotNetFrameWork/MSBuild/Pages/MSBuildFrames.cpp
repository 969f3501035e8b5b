/*
 * Builds the two pages on which the step is edited. The first holds the project file, targets,
 * version and log options; the second holds the properties to set. When the file, the version or
 * the target check box changes, ReloadProject reads the project, refills the target list and
 * passes the property names to the second page. That page offers the names that its grid does not
 * hold yet.
 */
#include "MSBuildFrames.h"

#include "Host/Project.h"
#include "MSBuild/OxMSBuildAction.h"
#include "MSBuild/OxMSBuildProjectInfo.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

// Captions and patterns alternate, separated by bars, so they must stay in pairs.
const QString ProjectFilter = "MSBuild Files (*.*proj, *.sln)|*.*proj;*.sln|"
                              "Project Files (*.proj; *.csproj; *.vbproj; *.vjsproj; *.wdproj, *.vcxproj)|"
                              "*.proj;*.csproj;*.vbproj;*.vjsproj;*.wdproj;*.vcxproj|"
                              "Solution Files (*.sln)|*.sln|Text Files (*.txt)|*.txt|All files|*.*";

// An entry's position equals the MaxCPUCount it stands for: 0 is all processors and 4 is "4".
// Nothing may be put in between.
QStringList ProcessorChoices() {
    constexpr int most = 10;
    QStringList choices{"All Available"};
    for (int count = 1; count <= most; ++count)
        choices << QString::number(count);
    return choices;
}

} // namespace

TMSBuildProjectFrame::TMSBuildProjectFrame()
    : TPropertyPage("MS Build"), txtBuildFile(FileEdit("txtBuildFile", "BuildFile", "Select File", ProjectFilter)),
      txtTargets(TextChoice("txtTargets", "Targets", {})),
      chkAllTargets(Check("chkAllTargets", "Show imported targets", "DesignTimeShowAllTargets")),
      cboMSBuildVersion(Choice("cboMSBuildVersion", "MSBuildVersion", TMSBuildLocator::VersionNames())) {
    constexpr int targetsInView = 24;
    // Editable, because the user may type several targets or one that the project does not show.
    // NoInsert keeps typed text from becoming an entry of the list.
    txtTargets->setEditable(true);
    txtTargets->setInsertPolicy(QComboBox::NoInsert);
    txtTargets->setMaxVisibleItems(targetsInView);
    txtTargets->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QComboBox* cmbMaxCPUs = Choice("cmbMaxCPUs", "MaxCPUCount", ProcessorChoices());
    QCheckBox* chkDisableNodeReuse = Check("chkDisableNodeReuse", "Disable node resuse", "DisableNodeReuse");

    Group("Project file", {txtBuildFile});
    Group("Targets", {Line({txtTargets, chkAllTargets}), Note("(Separate multiple targets with semi-colons)")});
    Group("Log Options", {{"Logging level:",
                           Choice("cbLogLevel", "LogLevel", {"Quiet", "Minimal", "Normal", "Detailed", "Diagnostic"})},
                          Columns({Check("chkNoLogo", "Suppress display of logo banner", "NoLogo"),
                                   Check("chkStructuredLog", "Structured log output", "StructuredLogging")})});
    Group("Other options",
          {{"MSBuild version",
            {cboMSBuildVersion, Check("chkUse64BitMSBuild", "Use 64-bit MSBuild", "Architecture", DotNet::x64)}},
           Note("Note : for versions < 12, the version should match the framework version."),
           {"Max CPUs:", {cmbMaxCPUs, chkDisableNodeReuse}}});

    // The list position equals the TMSBuildVersion value, so this is the same limit as in
    // GetCommandLine, where versions before v3.5 get neither switch.
    EnableWhen({cmbMaxCPUs, chkDisableNodeReuse}, [this] { return cboMSBuildVersion->currentIndex() >= MSBuild::v35; });
    for (const QWidget* control : QWidgetList{txtBuildFile, chkAllTargets, cboMSBuildVersion})
        OnChange(control, [this] { ReloadProject(); });
}

void TMSBuildProjectFrame::ReadActionData(TOxAction& action) {
    // Comes first, as ReloadProject works from what the controls hold.
    TPropertyPage::ReadActionData(action);
    ReloadProject();
}

void TMSBuildProjectFrame::ReloadProject() {
    const QString file = Action->ExpandText(txtBuildFile->text());
    // A solution is not an XML project with targets to list, so the lists are left as they are.
    if (file.isEmpty() || ExtractFileExt(file) == ".sln")
        return;
    const int chosen = cboMSBuildVersion->currentIndex();
    // Versions after v4 are not found through a .NET Framework of the same name, so they read the
    // v4.0 files. So does an empty choice, whose index is -1.
    const auto framework = chosen >= 0 && chosen < MSBuild::v4 ? TMSBuildVersion(chosen) : MSBuild::v4;
    try {
        // Read before the list is cleared, so a project that cannot be read leaves the old
        // entries. A relative name is taken from the folder of the action's project.
        const TMSBuildProjectInfo project(TMSBuildLocator::GetMSBuildVersionName(framework),
                                          ExpandFileName(file, Action->GetProject().Folder()));
        // Clearing and refilling the box changes its text, so what the user typed is kept here and
        // put back afterwards.
        const QString typed = txtTargets->currentText();
        txtTargets->clear();
        txtTargets->addItems(project.GetTargetNames(chkAllTargets->isChecked()));
        txtTargets->setEditText(typed);
        // Gets both lists, so its check box can switch between them without reading the project
        // again.
        if (auto* page = Container()->Find<TMSBuildPropertyFrame>())
            page->SetPropertyList(project.GetPropertyNames(false), project.GetPropertyNames(true));
    } catch (const EOxError&) {
        // The name may be half typed, or the file yet to be made by an earlier step.
    }
}

TMSBuildPropertyFrame::TMSBuildPropertyFrame()
    : TPropertyPage("Project Properties"),
      veProperties(NameValueGrid("veProperties", "Properties", "Property", "Value")),
      lbProjectProperties(Adopt(new QListWidget, "lbProjectProperties")),
      chkShowImported(Check("chkShowImported", "Show imported properties", "DesignTimeShowAllProperties")) {
    Group("Project properties to set", {veProperties});
    Group("Properties Defined In The Project",
          {Note("(Double-click a property to add it to the \"Properties to Set\" list)"), lbProjectProperties,
           chkShowImported});

    OnChange(chkShowImported, [this] { RefreshList(); });
    // The text is a copy, so the name stays valid when AddToGrid deletes the item it came from.
    connect(lbProjectProperties, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { AddToGrid(item->text()); });
}

void TMSBuildPropertyFrame::ReadActionData(TOxAction& action) {
    TPropertyPage::ReadActionData(action);
    RefreshList();
}

void TMSBuildPropertyFrame::WriteActionData(TOxAction& action) {
    TPropertyPage::WriteActionData(action);
    // The grid's lines are in the action after the base call, and those without a name, such as
    // "=x", are taken out again. The cast requires that this page is used for TMSBuildAction
    // alone.
    static_cast<TMSBuildAction&>(action).Properties.removeIf([](const QString& line) { return line.startsWith('='); });
}

// Compares each name with those before it, ignoring case. For Config, Out, config the third is
// refused, since a build would use the first value for both. Lines without a name are passed over,
// as WriteActionData drops them.
bool TMSBuildPropertyFrame::Validate() {
    const QStringList names = NamesToSet();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!names[i].isEmpty() && names.first(i).contains(names[i], Qt::CaseInsensitive)) {
            UserDialogs().MessageDlg("The property \"" + names[i] + "\" is set more than once.", TMessageKind::Error);
            return false;
        }
    }
    return true;
}

void TMSBuildPropertyFrame::SetPropertyList(const QStringList& propsFromProject, const QStringList& allProperties) {
    FPropsFromProject = propsFromProject;
    FAllProperties = allProperties;
    RefreshList();
}

// Gives one entry for each line, with empty and repeated names kept; Validate relies on that to
// find duplicates.
QStringList TMSBuildPropertyFrame::NamesToSet() const {
    QStringList names;
    for (const QString& line : veProperties->Lines())
        names << SplitNameValue(line).Name;
    return names;
}

// Shows the names that are not in the grid. One that was removed from the grid returns at the next
// refresh.
void TMSBuildPropertyFrame::RefreshList() {
    const QStringList taken = NamesToSet();
    // A copy, so that filtering and sorting leave the stored lists as the project gave them.
    QStringList names = chkShowImported->isChecked() ? FAllProperties : FPropsFromProject;
    names.removeIf([&](const QString& name) { return taken.contains(name, Qt::CaseInsensitive); });
    names.sort(Qt::CaseInsensitive);
    lbProjectProperties->clear();
    lbProjectProperties->addItems(names);
    lbProjectProperties->setEnabled(!names.isEmpty());
}

void TMSBuildPropertyFrame::AddToGrid(const QString& name) {
    if (NamesToSet().contains(name, Qt::CaseInsensitive))
        return;
    // The new line has an empty value, which the user fills in.
    veProperties->SetLines(veProperties->Lines() << name + '=');
    // Deleting a QListWidgetItem also takes it out of its list, so the count below is already the
    // new one.
    qDeleteAll(lbProjectProperties->findItems(name, Qt::MatchExactly));
    lbProjectProperties->setEnabled(lbProjectProperties->count() > 0);
}

} // namespace Ox
