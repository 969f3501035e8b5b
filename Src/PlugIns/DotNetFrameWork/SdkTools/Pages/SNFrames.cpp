/*
 * Builds the property pages for strong-name steps that generate, verify, install, extract and
 * re-sign. Each constructor lays out its controls in groups and names, for each bound control, the
 * property of the step that it edits, so no code here copies values between page and step. The key
 * pair page is the only one with a check of its own, made in Validate on the edit it keeps in
 * txtFile.
 */
#include "SNFrames.h"

#include "FileFilters.h"
#include "SdkTools/OxDotNetSNAction.h"

namespace Ox {
namespace {

using SdkFilters::Assembly, SdkFilters::KeyFile;

// The dialog starts from what the edit holds: an empty edit proposes keypair.snk, while
// keys\team.snk is proposed again as it stands.
TBrowseRequest NewKeyFileRequest(const QString& text) {
    return {TBrowseRequest::TKind::SaveFile, "Select File", KeyFile, text.isEmpty() ? "keypair.snk" : text};
}

} // namespace

TSNGenerateKeyPairFrame::TSNGenerateKeyPairFrame()
    : TDotNetToolBaseFrame("Generate Key Pair"), txtFile(BrowseEdit("txtFile", "OutputFile", NewKeyFileRequest)) {
    Group("Output file", {txtFile});
}

bool TSNGenerateKeyPairFrame::Validate() {
    // Reads the edit and not the step's property, so the answer concerns what the page shows now.
    if (!txtFile->text().isEmpty())
        return true;
    UserDialogs().MessageDlg("Output file cannot be blank", TMessageKind::Error);
    return false;
}

TSNVerifySNFrame::TSNVerifySNFrame() : TDotNetToolBaseFrame("Verify Strong Name") {
    Group("Assembly", {FileEdit("txtAssembly", "Assembly", "Select File", Assembly)});
    Group("Options",
          {Check("chkForce", "Force", "Force"), Check("chkReverseAction", "Fail if valid strong name", "FailIfValid")});
}

TSNInstallKeyPairFrame::TSNInstallKeyPairFrame() : TDotNetToolBaseFrame("Install Key Pair") {
    Group("Key pair", {{"Key file:", FileEdit("txtKeyfile", "KeyFile", "Select File", KeyFile)},
                       {"Container:", FileEdit("txtContainerFile", "ContainerFile")}});
}

TSNExtractKeyFrame::TSNExtractKeyFrame() : TDotNetToolBaseFrame("Extract Public Key") {
    using enum TSNExtractPublicKey::TSNExtractFromType;
    using enum TSNExtractPublicKey::TSNExtractToType;
    // Radio buttons given the same property name make up one choice, and each carries the value
    // the property takes when it is picked. The two names keep the source of the key apart from
    // its destination.
    const QString from = "ExtractFromType", to = "ExtractToType";
    Group("Input file",
          {Radio("rbInputKeyFile", "Extract the public key from a key file", from, extractFromKeyFile),
           Indented(FileEdit("txtInputKeyfile", "FromKeyFile", "Select File", KeyFile)),
           Radio("rbInputAssembly", "Extract the public key from an assembly", from, extractFromAssembly),
           Indented(FileEdit("txtAssembly", "FromAssembly", "Select File", Assembly)),
           Radio("rbInputContainer", "Extract the public key from a container", from, extractFromContainer),
           Indented(Edit("txtContainer", "FromContainer"))});
    Group("Output", {Radio("rbOutputKeyfile", "Output to key file", to, extractToKeyFile),
                     Indented(SaveFileEdit("txtOutputKeyFile", "ToKeyFile", "Select File", KeyFile)),
                     Radio("rbOutputCSV", "Output to CSV", to, extractToCSV),
                     Indented(SaveFileEdit("txtCSV", "ToCSV", "Select File", "CSV Files (*.csv)|*.csv")),
                     Radio("rbOutputClipboard", "Output to clipboard as CSV", to, extractToClipboard)});
}

TSNResignFrame::TSNResignFrame() : TDotNetToolBaseFrame("Re-sign Assembly") {
    Group("Assembly", {FileEdit("txtAssembly", "Assembly", "Select File", Assembly)});
    // Both buttons edit the one boolean UseKeyFile: the first stands for true, the second for
    // false.
    Group("Key", {Radio("rbKeyFile", "Key file", "UseKeyFile", true),
                  Indented(FileEdit("txtKeyfile", "KeyFile", "Select File", KeyFile)),
                  Radio("rbContainer", "Container", "UseKeyFile", false), Indented(Edit("txtContainer", "Container"))});
}

} // namespace Ox
