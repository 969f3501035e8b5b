#include "ASPNetCompilerFrames.h"

#include "SdkTools/OxASPNetCompilerAction.h"

namespace Ox {

TASPNetCompilerFrame::TASPNetCompilerFrame() : TDotNetToolBaseFrame("Compiler Options") {
    using enum TASPNetCompilerAction::TPathSpecifier;
    auto* rbMetabase = Radio("rbMetabase", "Full IIS metabase path: (-m)");
    auto* txtMetabasePath = Edit("txtMetabasePath", "FullMetabasePath");
    auto* rbVirtual = Radio("rbVirtual", "IIS virtual path: (-v)");
    auto* txtVirtualPath = Edit("txtVirtualPath", "VirtualDirPath");
    auto* rbDefaultSite = Radio("rbDefaultSite", "Physical directory determined by IIS (default site)");
    auto* rbPhysical = Radio("rbPhysical", "Use physical directory: (-p)");
    auto* txtPhysicalPath = FolderEdit("txtPhysicalPath", "PhysicalDirPath", "Select Physical Directory");
    auto* pnlPhysical = Panel("pnlPhysical", {rbDefaultSite, rbPhysical, Indented(txtPhysicalPath)});
    Group("Application",
          {rbMetabase, Indented(txtMetabasePath), rbVirtual, Indented(txtVirtualPath), Indented(pnlPhysical)});
    Group("Starting directory", {FolderEdit("txtStartingDirectory", "StartingDirectory", "Select Starting Directory")});

    const auto show = [=](const QVariant& specifier) {
        (specifier.toInt() == apMetabase ? rbMetabase : rbVirtual)->setChecked(true);
        (specifier.toInt() == apVirtualPhysical ? rbPhysical : rbDefaultSite)->setChecked(true);
    };
    Bind(rbMetabase, "UsePathSpecifier", show, [=] {
        return int(rbMetabase->isChecked() ? apMetabase : rbPhysical->isChecked() ? apVirtualPhysical : apVirtual);
    });
    EnableWhen({txtMetabasePath}, rbMetabase);
    EnableWhen({txtVirtualPath, pnlPhysical}, rbVirtual);
    EnableWhen({txtPhysicalPath}, rbPhysical);
}

TASPNetTargetFrame::TASPNetTargetFrame() : TPropertyPage("Target") {
    auto* rbInPlace = Radio("rbInPlace", "Compile the application in-place", "UseTargetDir", false);
    auto* chkFullRebuild = Check("chkFullRebuild", "Fully rebuild target application (-c)", "FullRebuild");
    auto* rbTargetDir = Radio("rbTargetDir", "Compile the application to target directory:", "UseTargetDir", true);
    const QWidgetList forTargetDir{
        FolderEdit("txtTargetDir", "TargetDirPath", "Select Target Directory"),
        Check("chkUpdatable", "Create updatable application (-u)", "MakeUpdatable"),
        Check("chkOverwrite", "Overwrite the target directory (-f)", "Overwrite"),
        Check("chkDebug", "Emit debug information (-d)", "Debug"),
        Check("chkFixedNames", "Use fixed names for compiled assemblies (-fixednames)", "FixedNames")};

    TRows rows{rbInPlace, Indented(chkFullRebuild), rbTargetDir};
    for (QWidget* control : forTargetDir)
        rows.push_back(Indented(control));
    Group("Target output directory", rows);
    Group("Errors", {Check("chkErrorStack", "Show error stack if fails to compile (-errorstack)", "ErrorStack")});

    EnableWhen({chkFullRebuild}, rbInPlace);
    EnableWhen(forTargetDir, rbTargetDir);
    // Compiling into a folder always rebuilds everything.
    Rule([=] { chkFullRebuild->setChecked(chkFullRebuild->isChecked() || rbTargetDir->isChecked()); });
}

TASPNetStrongNameFrame::TASPNetStrongNameFrame() : TPropertyPage("Strong Name") {
    using enum TASPNetCompilerAction::TStrongName;
    auto* rbKeyFile = Radio("rbKeyFile", "Use strong name key file: (-keyfile)", "UseStrongName", snKeyFile);
    auto* txtKeyFilePath = FileEdit("txtKeyFilePath", "KeyFilePath", "Select Target Directory", "*.");
    auto* rbContainer =
        Radio("rbContainer", "Use strong name key container: (-keycontainer)", "UseStrongName", snKeyContainer);
    auto* txtKeyContainerName = Edit("txtKeyContainerName", "KeyContainerName");
    auto* chkAptca = Check("chkAptca", "Allow partially trusted callers (-aptca)", "AllowPartiallyTrusted");
    auto* chkDelaySign = Check("chkDelaySign", "Do not fully sign assembly at creation (-delaysign)", "DelaySigning");
    Group("Create strong name assembly",
          {Radio("rbNone", "Do not sign assembly with strong name key", "UseStrongName", snNone), rbKeyFile,
           Indented(txtKeyFilePath), rbContainer, Indented(txtKeyContainerName), Indented(chkAptca),
           Indented(chkDelaySign)});

    EnableWhen({txtKeyFilePath}, rbKeyFile);
    EnableWhen({txtKeyContainerName, chkAptca, chkDelaySign}, rbContainer);
}

} // namespace Ox
