#include "MageFrames.h"

#include "FileFilters.h"
#include "SdkTools/OxDotNetMageAction.h"

namespace Ox {

using SdkFilters::OrAny;

TOxMageActionFrame::TOxMageActionFrame() : TDotNetToolBaseFrame("Mage Options") {
    Group("Project",
          {{"Project path", FolderEdit("RzButtonEditTlbFile", "ProjectPath")},
           {"Project name", Edit("EditProjectName", "ProjectName")},
           {"Project version", Edit("EditProjectVersion", "Version")},
           {"Target processor",
            TextChoice("ComboBoxTargetProcessor", "TargetProcessor", {"msil", "x86", "ia64", "amd64"})},
           {"Trust level", TextChoice("ComboBoxTrustLevel", "TrustLevel", {"Internet", "Intranet", "FullTrust"})}});
    Group("Manifest signing", {{"Certificate path", FileEdit("RzButtonEditCertPath", "Certificate", "Select File",
                                                             OrAny("Certificate Files (*.pfx)|*.pfx"))},
                               {"Certificate password", PasswordEdit("EditCertificatePassword", "CertPassword")}});
}

TOxMageModeFrame::TOxMageModeFrame() : TPropertyPage("Manifest Options") {
    const QString manifests = OrAny("Manifest Files (*.manifest)|*.manifest");
    const QString applications = OrAny("Application Files (*.application)|*.application");
    const QString fileName = "Filename (leave blank for default)";

    const TRows modes[] = {
        Mode("RadioButtonApplicationManifest", "Application manifest", TOxMageAction::mmApplication,
             {{fileName, SaveFileEdit("RzButtonEditApplicationToFile", "AppToFile", "Select File", manifests)},
              {"Application files", FolderEdit("RzButtonEditApplicationFiles", "ApplicationFilesPath")}}),
        Mode("RadioButtonDeploymentManifest", "Deployment manifest", TOxMageAction::mmDeployment,
             {{fileName, SaveFileEdit("RzButtonEditDeployToFile", "DeployToFile", "Select File", applications)},
              {"Application manifest path",
               FileEdit("RzButtonEditAppManifestPath", "AppManifestPath", "Select File", manifests)},
              {"Provider URL", Edit("RzEditProviderUrl", "ProviderUrl")},
              Check("CheckBoxAllowLocal", "Allow local install", "InstallLocal")}),
        Mode("RadioButtonUpdateManifest", "Update manifest", TOxMageAction::mmUpdate,
             {{"Target manifest",
               FileEdit("RzButtonEditUpdateTargetManifest", "UpdateTarget", "Select File", SdkFilters::Any)}})};

    TRows rows;
    for (const TRows& mode : modes)
        rows.insert(rows.end(), mode.begin(), mode.end());
    Group("Manifest options", rows);
}

TRows TOxMageModeFrame::Mode(const QString& name, const QString& caption, int mode, const TRows& rows) {
    QRadioButton* radio = Radio(name, caption, "ManifestType", mode);
    TRows all{radio};
    for (const TRow& row : rows) {
        all.push_back(Indented(row));
        EnableWhen(row.Controls, radio);
    }
    return all;
}

} // namespace Ox
