#include "GACFrames.h"

#include "FileFilters.h"
#include "Host/DotNetInfo.h"

namespace Ox {

TGACAssemblyFrame::TSource TGACAssemblyFrame::PathSource(const QString& caption, const QString& filter) {
    return {Radio("rbAssemblyPath", caption),
            FileEdit("txtAssemblyPath", "AssemblyPath", "Select File", filter + '|' + AllFiles),
            "Assembly Path is required."};
}

TGACAssemblyFrame::TSource TGACAssemblyFrame::ListSource() {
    QRadioButton* choice = Radio("rbAssemblyListfile", "Assembly list file");
    Bind(
        choice, "UseListFile", [=](const QVariant& on) { choice->setChecked(on.toBool()); },
        [=] { return choice->isChecked(); });
    return {choice,
            FileEdit("txtAssemblyListFile", "AssemblyListFile", "Select File", "Text Files (*.txt)|*.txt|" + AllFiles),
            "Assembly Listfile is required."};
}

void TGACAssemblyFrame::AddSources(const QList<TSource>& sources) {
    FSources = sources;
    TRows rows;
    for (const TSource& source : sources)
        rows.insert(rows.end(), {source.Choice, Indented(source.Edit)});
    Group("Assembly", rows);
    // The first has no property of its own: it is what remains when no other is set.
    sources.front().Choice->setChecked(true);
}

void TGACAssemblyFrame::AddOptions(const QString& forceCaption, const QString& referenceCaption) {
    chkRefCount->setText(referenceCaption);
    Group("Options", {Check("chkReinstall", forceCaption, "Force"), chkRefCount, Indented({"Scheme :", txtScheme}),
                      Indented({"ID :", txtID}), Indented({"Description :", txtDescription})});
    EnableWhen({txtScheme, txtID, txtDescription}, chkRefCount);
}

QString TGACAssemblyFrame::Complaint() const {
    for (const TSource& source : FSources)
        if (source.Choice->isChecked() && source.Edit->text().isEmpty())
            return source.Complaint;
    if (chkRefCount->isChecked())
        for (const QLineEdit* edit : {txtScheme, txtID, txtDescription})
            if (edit->text().isEmpty())
                return "Scheme, ID, and Description are all required for reference counting.";
    return {};
}

bool TGACAssemblyFrame::Validate() {
    const QString complaint = Complaint();
    if (!complaint.isEmpty())
        UserDialogs().MessageDlg(complaint, TMessageKind::Error);
    return complaint.isEmpty();
}

TGACInstallFrame::TGACInstallFrame() : TGACAssemblyFrame("GAC Install") {
    AddSources(
        {PathSource("Assembly path (name of a file which contains an assembly manifest)", SdkFilters::Assemblies),
         ListSource()});
    AddOptions("Force re-install (will overwrite an existing assembly with the same name)", "Add reference count");
}

TGACUninstallFrame::TGACUninstallFrame() : TGACAssemblyFrame("GAC Uninstall") {
    const TSource name{Radio("rbAssemblyName", "Assembly name"), Edit("txtAssemblyName", "AssemblyName"),
                       "Assembly Name is required."};
    const TSource path = PathSource("Assembly path", "Assembly Files (*.dll)|*.dll");
    AddSources({name, ListSource(), path});
    Bind(
        path.Choice, "UseAssemblyPath", [=](const QVariant& on) { path.Choice->setChecked(on.toBool()); },
        [=] { return path.Choice->isChecked(); });
    AddOptions("Force uninstall (removes all references to the assembly)", "Uninstall reference to assembly");
}

TGACListFrame::TGACListFrame() : TPropertyPage("GAC Download Cache") {
    QStringList versions;
    for (const TDotNetVersionInfo& version : DotNetFrameWorkInfoService().Versions)
        versions << version.VersionName;
    auto* cbSDKs = Choice("cbSDKs", {}, versions);

    Group("Action", {Radio("rbList", "Lists the contents of the downloaded files cache", "DeleteDownloadCache", false),
                     Radio("rbDelete", "Deletes the contents of the download cache", "DeleteDownloadCache", true)});
    auto* rbUseSDK = Radio("rbUseSDK", "Use", "OverrideSDKDefault", true);
    Group("SDK version",
          {Radio("rbUseDefaultSDK", "Use default SDK version", "OverrideSDKDefault", false), Line({rbUseSDK, cbSDKs})});
    Bind(
        cbSDKs, "SDKVersion", [=](const QVariant& version) { cbSDKs->setCurrentText(version.toString()); },
        [=] { return cbSDKs->currentText(); });
    OnChange(cbSDKs, [=] { rbUseSDK->setChecked(true); });
}

} // namespace Ox
