/*
 * Builds the command line for mage.exe from the action's properties and judges the run by its
 * output as well as its exit code. GetCommandLine chooses one of three argument sets by
 * ManifestType; each opens with the job to do and then adds the global arguments. Texts that may
 * hold expressions go through ValueOf, which notes a failure in FAllExpanded instead of stopping,
 * and GetCommandLine returns that flag at the end. After the run, OnProcessOutput must see the
 * output before the exit code is judged, because it sets the flag that the judgement reads.
 */
#include "OxDotNetMageAction.h"

#include "Host/Cipher.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {

TOxMageAction::TOxMageAction() : TSdkToolAction("mage.exe", TOxDotNetToolType::SDK) {
    LiveCapture = false;
}

void TOxMageAction::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    errors.Require(ProjectPath, "Project Path", "Project path is not set");
    errors.Require(ProjectName, "Project Name", "Project name is not set");
    // Only the path that the chosen manifest type uses is asked for, so the other may stay empty.
    // With mmUpdate neither is needed.
    if (ManifestType == mmApplication)
        errors.Require(ApplicationFilesPath, "Application Files", "Application files path is not set");
    if (ManifestType == mmDeployment)
        errors.Require(AppManifestPath, "Application Manifest Path", "Path not set");
    // A password makes sense only together with the certificate file it opens. The reverse is
    // allowed: a certificate without a password passes.
    if (!CertPassword.isEmpty())
        errors.Require(Certificate, "Certificate Password", "A Certificate has not been set");
}

bool TOxMageAction::GetCommandLine(ICommandLineBuilder& builder) {
    // ValueOf can only turn this flag off, so it is set anew for each command line. Otherwise one
    // failed expansion would make every later run of the same action fail too.
    FAllExpanded = true;
    switch (ManifestType) {
    case mmApplication:
        SetApplicationArguments(builder);
        break;
    case mmDeployment:
        SetDeploymentArguments(builder);
        break;
    case mmUpdate:
        SetUpdateArguments(builder);
        break;
    }
    // Reached even when a value could not be expanded, so the log then shows the incomplete
    // command line after the messages about its gaps.
    SendMessage(builder.CommandLineText());
    return FAllExpanded;
}

QString TOxMageAction::ValueOf(const QString& caption, const QString& expression, TNeed need) {
    const auto value = TryExpandExpression(caption, expression, need == Required);
    // The expansion above has already run by now, so a value is still tried after an earlier one
    // failed. If ProjectName fails and Version succeeds, the flag stays false, yet both have been
    // looked at.
    FAllExpanded = FAllExpanded && value;
    return StripQuotes(value.value_or(QString()));
}

void TOxMageAction::SetApplicationArguments(ICommandLineBuilder& builder) {
    builder.AddSwitch("-New Application");
    SetGlobalArguments(builder);
    builder.AddIfSet("-ToFile", ValueOf("ToFilename", AppToFile, Optional));
    // The comparison is exact: Intranet is left out because the tool assumes it, while intranet in
    // lower case would be passed on. The text is used as it stands, without expansion.
    if (TrustLevel != DefaultTrustLevel)
        builder.AddIfSet("-TrustLevel", TrustLevel);
    // ValueOf has taken the quotes off before the delimiter is cut. In a quoted path the last
    // character would be the quote, and the delimiter before it would stay.
    builder.AddIfSet("-FromDirectory",
                     ExcludeTrailingPathDelimiter(ValueOf("ApplicationFilesPath", ApplicationFilesPath, Required)));
}

void TOxMageAction::SetDeploymentArguments(ICommandLineBuilder& builder) {
    builder.AddSwitch("-New Deployment");
    SetGlobalArguments(builder);
    builder.AddIfSet("-ToFile", ValueOf("ToFilename", DeployToFile, Optional));
    builder.AddIfSet("-AppManifest", ValueOf("AppManifestPath", AppManifestPath, Required));
    builder.AddIfSet("-ProviderUrl", ValueOf("ProviderUrl", ProviderUrl, Required));
    // Written for both values, so the manifest does not depend on what the tool assumes when the
    // switch is absent.
    builder.AddArgument("-Install", InstallLocal ? "true" : "false");
}

void TOxMageAction::SetUpdateArguments(ICommandLineBuilder& builder) {
    // The manifest to change is the value of the switch itself. No -ToFile follows, so the tool
    // writes its changes back to that same file.
    builder.AddArgument("-Update", ValueOf("TargetManifest", UpdateTarget, Required));
    SetGlobalArguments(builder);
}

void TOxMageAction::SetGlobalArguments(ICommandLineBuilder& builder) {
    builder.AddIfSet("-Name", ValueOf("ProjectName", ProjectName, Required));
    builder.AddIfSet("-Version", ValueOf("Version", Version, Optional));
    if (TargetProcessor != DefaultProcessor)
        builder.AddIfSet("-Processor", TargetProcessor);
    builder.AddIfSet("-CertFile", ValueOf("Certificate", Certificate, Optional));
    // The expression is expanded first and deciphered second, so a variable may hold the
    // enciphered text. An empty result, whether nothing was set or the expansion failed, skips the
    // password and never reaches DecryptString.
    if (const QString cipherText = ValueOf("CertPassword", CertPassword, Optional); !cipherText.isEmpty()) {
        try {
            builder.AddSecretArgument("-Password", DecryptString(cipherText));
        } catch (const ECipherError& error) {
            // Unlike a failed expansion, this ends the building of the command line at once. The
            // property's name is put in front because the cipher's own message cannot tell which
            // value was at fault.
            throw EFailAction("CertPassword: " + MessageOf(error));
        }
    }
}

void TOxMageAction::OnProcessOutput(const QStringList& lines) {
    TSdkToolAction::OnProcessOutput(lines);
    // The flag is assigned rather than added to, so output without the message clears what an
    // earlier run left behind. The text is matched anywhere in a line, with case respected.
    FArgumentRejected = !lines.filter("Unrecognized command line argument").isEmpty();
}

void TOxMageAction::OnFailure(quint32 exitCode) {
    // Exit code 0 gets here only because the flag is set, and a message about the code would then
    // explain nothing. Any other code goes to the base class, even if the arguments were rejected
    // as well.
    if (exitCode == 0 && FArgumentRejected)
        SendMessage("The tool did not accept its arguments", stError);
    else
        TSdkToolAction::OnFailure(exitCode);
}

QStringList TOxMageAction::GetPropertyHelp() const {
    // In each entry the part before the first equals sign is the name of a Q_PROPERTY, so rename
    // both together. Adjacent literals without a comma form one entry; a comma forgotten between
    // two entries would silently merge them.
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{
               "ProjectPath=The folder in which the tool starts.",
               "ProjectName=The application's name (-Name).",
               "ApplicationFilesPath=The folder of the application's files, with mmApplication (-FromDirectory).",
               "Version=The version of the manifest, such as 1.0.0.0 (-Version).",
               "InstallLocal=With mmDeployment, install the application on the computer instead of running it from "
               "its place (-Install).",
               "ManifestType=What to write: mmApplication a new application manifest, mmDeployment a new deployment "
               "manifest, mmUpdate changes to the manifest UpdateTarget.",
               "Certificate=The certificate file that signs the manifest (-CertFile).",
               "CertPassword=The certificate's password, enciphered as the step's page or corbello encipher writes it "
               "(-Password). The log masks it, but ps shows it while mage runs.",
               "SignManifest=Kept for older projects; it has no effect.",
               "ProviderUrl=The address from which the application is updated, with mmDeployment (-ProviderUrl).",
               "AppManifestPath=The application manifest that the deployment manifest refers to, with mmDeployment "
               "(-AppManifest).",
               "AppToFile=The application manifest to write, with mmApplication (-ToFile).",
               "DeployToFile=The deployment manifest to write, with mmDeployment (-ToFile).",
               "UpdateTarget=The manifest to change, with mmUpdate (-Update).",
               "TargetProcessor=The processor of the application, such as msil, x86 or x64 (-Processor).",
               "TrustLevel=The zone whose rights the application gets, such as Internet, Intranet or FullTrust "
               "(-TrustLevel)."};
}

} // namespace Ox

#include "moc_OxDotNetMageAction.cpp"
