#include "OxNUnitFrames.h"

#include "Host/DotNetInfo.h"
#include "NUnit/OxNUnitAction.h"

namespace Ox {
namespace {

QStringList InstalledFrameworks() {
    QStringList names;
    for (const TDotNetVersionInfo& version : DotNetFrameWorkInfoService().Versions)
        names << version.VersionName;
    names.removeDuplicates();
    return names;
}

} // namespace

TNUnitActionFrame::TNUnitActionFrame() : TToolPage("NUnit Files") {
    const auto fileEdit = [this](const QString& name, const QString& property, const QString& filter) {
        return FileEdit(name, property, "Select File", filter + "|All Files|*.*");
    };
    auto* memAssemblies = Memo("memAssemblies", "Assemblies");

    Group("Tests", {Radio("rbProjFile", "NUnit project file", "UseProjectFile", true),
                    Indented(fileEdit("txtProjectFile", "ProjectFile", "NUnit Project (*.nunit)|*.nunit")),
                    Radio("rbAssemblies", "Assemblies", "UseProjectFile", false),
                    Indented(AppendingFileEdit("txtAssembly", "Assemblies (*.dll, *.exe)|*.dll;*.exe|All Files|*.*",
                                               memAssemblies)),
                    Indented(memAssemblies)});
    Group("Results",
          {{"XML output file", fileEdit("txtOutputFile", "XMLOutputFile", "XML Files (*.xml)|*.xml")},
           {"Transform file", fileEdit("txtTransformFile", "TransformFile", "Transform Files (*.xslt)|*.xslt")}});
    AddTremmixGroup();
}

void TNUnitActionFrame::AddTremmixGroup() {
    auto* note = Label("The  options below only apply when Oxmaster is being run from Tremmix CI");
    auto* chkRegWithTremmix =
        Check("chkRegWithTremmix", "Register Test results with Tremmix CI", "TremmixRegisterResults");
    const QWidgetList details = {
        Check("chkCIFailIfTestsFail", "Fail CI Action if tests fail", "TremmixFailIfTestsFail"),
        Check("chkCIFailIfTestsError", "Fail CI Action if tests error", "TremmixFailIfTestsError"),
        Check("chkCIQuiet", "Quiet", "TremmixQuiet"), Check("chkCIVerbose", "Verbose", "TremmixVerbose")};

    Group("Tremmix CI", {note, chkRegWithTremmix, Indented(Columns(details))});
    note->setEnabled(false);
    EnableWhen(details, chkRegWithTremmix);
}

TNUnitActionOptionFrame::TNUnitActionOptionFrame() : TPropertyPage("NUnit Options") {
    auto* cmbNUnitVersion = Choice("cmbNUnitVersion", "NUnitVersion", NUnitVersionNames);
    auto* edtWhere = Edit("edtWhere", "WhereExpression");
    auto* chkXMLOutput = Check("chkXMLOutput", "Display XML in output", "XMLToConsole");
    auto* chkNoThreads = Check("chkNoThreads", "No threads", "NoThread");

    Group("Runner", {{"Version", cmbNUnitVersion},
                     {"Fixture", Edit("txtFixture", "Fixture")},
                     {"Project configuration", Edit("txtProjConfig", "ProjectConfig")},
                     {"Where clause", edtWhere},
                     FrameworkRow()});
    Group("Options", {Columns({Check("chkNoLogo", "Don't display logo", "NoLogo"),
                               Check("chkFailIfNoTests", "Fail if no tests run", "FailIfNoTests"),
                               Check("chkNoshadow", "Disable shadow copy", "NoShadow"), chkXMLOutput, chkNoThreads})});

    const auto is26 = [=] { return cmbNUnitVersion->currentIndex() == TNUnitUtils::Version26; };
    ShowWhen({CategoriesGroup(), chkXMLOutput, chkNoThreads}, is26);
    ShowWhen({edtWhere}, std::not_fn(is26));
}

TRow TNUnitActionOptionFrame::FrameworkRow() {
    auto* chkFrameworkVer = Check("chkFrameworkVer", "Set framework version", "SetFrameworkVer");
    auto* cboFrameworkVer = Choice("cboFrameworkVer", {}, InstalledFrameworks());
    // A version that this machine lacks, or a variable, is kept.
    cboFrameworkVer->setEditable(true);
    const auto show = [=](const QVariant& value) {
        const bool isChosen = chkFrameworkVer->isChecked() && !value.toString().isEmpty();
        cboFrameworkVer->setCurrentIndex(isChosen ? cboFrameworkVer->findText(value.toString(), Qt::MatchFixedString)
                                                  : cboFrameworkVer->count() - 1);
        if (isChosen)
            cboFrameworkVer->setEditText(value.toString());
    };
    Bind(cboFrameworkVer, "FrameworkVer", show,
         [=] { return chkFrameworkVer->isChecked() ? cboFrameworkVer->currentText() : QString(); });
    EnableWhen({cboFrameworkVer}, chkFrameworkVer);
    return Line({chkFrameworkVer, cboFrameworkVer});
}

QWidget* TNUnitActionOptionFrame::CategoriesGroup() {
    using enum TOxNUnitAction::TNUnitCategoryMaskType;
    auto* rbAllCategories = Radio("rbAllCategories", "All", "CategoryMaskType", None);
    auto* edtIncludeExcludeMask = Edit("edtIncludeExcludeMask", "CategoryMask");
    EnableWhen({edtIncludeExcludeMask}, [=] { return !rbAllCategories->isChecked(); });
    return Group("Categories",
                 {Line({rbAllCategories, Radio("rbCategoryInclude", "Include", "CategoryMaskType", Include),
                        Radio("rbCategoryExclude", "Exclude", "CategoryMaskType", Exclude)}),
                  edtIncludeExcludeMask});
}

TNUnitOptionsFrame::TNUnitOptionsFrame() : TOptionsPage(QString()) {
    Group("NUnit location", {{"Version 2.6", FileEdit("btnedtNUnit26Location", "NUnitLocation", "Select File",
                                                      "NUnit 2.6 (nunit-console.exe)|nunit-console.exe")},
                             {"Version 3.0", FileEdit("btnedtNUnit30Location", "NUnit30Location", "Select File",
                                                      "NUnit 3.0 (nunit-console.exe)|nunit3-console.exe")}});
}

} // namespace Ox
