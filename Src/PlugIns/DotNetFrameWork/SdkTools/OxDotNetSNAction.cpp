/*
 * Implements the actions that run sn.exe to make, install, extract and check strong name keys and
 * to sign assemblies again. Each one checks its settings in Validate and then turns them into a
 * switch and its positional arguments, whose order the tool prescribes. Verification also
 * reinterprets the exit code, as it can be set to succeed when the strong name is not valid. The
 * helpers at the top give the actions the same messages for the same kind of missing value.
 */
#include "OxDotNetSNAction.h"

namespace Ox {
namespace {

// Shared by two constructors, because TSNGenericSN does not derive from TSNBaseAction.
const QString StrongNameTool = "sn.exe";

/// Whether the tool got as far as a verdict. The codes from here on say that a launcher could not start it, that a
/// signal killed it, or that it was stopped or timed out.
bool IsVerdict(quint32 exitCode) {
    // Codes 0 to 125 count as the tool's own answer. A shell reports a process killed by signal 9
    // as 128 + 9 = 137, which is no verdict, and a code of -1 becomes 4294967295 as an unsigned
    // number and is none either.
    constexpr quint32 couldNotStart = 126;
    return exitCode < couldNotStart;
}

void RequireAssembly(IOxActionValidationError& errors, const QString& assembly) {
    errors.Require(assembly, "Assembly", "Assembly filename has not been set");
}

void RequireKeyFile(IOxActionValidationError& errors, const QString& keyFile) {
    errors.Require(keyFile, "Key File", "Key file has not been set");
}

void RequireContainer(IOxActionValidationError& errors, const QString& container) {
    errors.Require(container, "Container", "Container has not been set");
}

} // namespace

TSNBaseAction::TSNBaseAction() : TSdkToolAction(StrongNameTool, TOxDotNetToolType::SDK) {
    // TSNGenericSN sets this for itself, since it has another base class. Keep the two in step.
    OverrideSDKDefault = false;
}

void TSNGenerateKeyPair::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    errors.Require(OutputFile, "Output file", "Output filename has not been set");
}

bool TSNGenerateKeyPair::GetCommandLine(ICommandLineBuilder& builder) {
    // No key size is given, so the tool uses its default.
    AddRequired(builder, "-k", "Output File", OutputFile);
    return true;
}

void TSNVerifyAssembly::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    RequireAssembly(errors, Assembly);
}

bool TSNVerifyAssembly::GetCommandLine(ICommandLineBuilder& builder) {
    AddRequired(builder, Force ? "-vf" : "-v", "Assembly", Assembly);
    return true;
}

bool TSNVerifyAssembly::InterpretResult(quint32 exitCode) {
    // With FailIfValid off, 0 succeeds and 1 fails; with it on, 0 fails and 1 succeeds. Code 126
    // fails in both cases. Without the call of IsVerdict, a tool that never started would pass for
    // an invalid strong name, and with FailIfValid on the action would succeed.
    return IsVerdict(exitCode) && (exitCode == 0) != FailIfValid;
}

void TSNVerifyAssembly::OnFailure(quint32 exitCode) {
    // Code 0 is a failure only because of the setting, so the message says so. The other codes get
    // the base class's report.
    if (exitCode == 0 && FailIfValid)
        SendMessage("The assembly has a valid strong name, and the action is set to fail if it has", stError);
    else
        TSNBaseAction::OnFailure(exitCode);
}

void TSNInstallKeyPair::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    errors.Require(KeyFile, "Key file", "Key filename has not been set");
}

bool TSNInstallKeyPair::GetCommandLine(ICommandLineBuilder& builder) {
    // The tool tells the two apart by position only: first the key file to read, then the name of
    // the container that receives the pair.
    AddRequired(builder, "-i", "Key File", KeyFile);
    AddRequired(builder, {}, "Container File", ContainerFile);
    return true;
}

void TSNExtractPublicKey::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    // Only the source that ExtractFromType selects has to be filled in. Values left in the other
    // two fields are neither checked nor used.
    if (ExtractFromType == extractFromKeyFile)
        RequireKeyFile(errors, FromKeyFile);
    else if (ExtractFromType == extractFromAssembly)
        RequireAssembly(errors, FromAssembly);
    else
        RequireContainer(errors, FromContainer);

    // The clipboard needs no name, so extractToClipboard has no check here.
    if (ExtractToType == extractToKeyFile)
        errors.Require(ToKeyFile, "Key File", "Extract to key filename has not been set");
    else if (ExtractToType == extractToCSV)
        errors.Require(ToCSV, "CSV File", "Extract to CSV filename has not been set");
}

bool TSNExtractPublicKey::GetCommandLine(ICommandLineBuilder& builder) {
    // Tested before anything goes into the builder. Of the nine pairs of source and destination
    // five pass: a key file to all three destinations, and an assembly or a container to a key
    // file. An assembly to the clipboard, for example, ends here.
    if (!ValidateOptions())
        return FailWith("The options for the infile and outfile are not valid");

    // The destination matters to the switch only for a key file: -p writes the public key to a
    // file, -o gives it as comma-separated bytes. The other two sources always write a key file by
    // now, because ValidateOptions has turned the rest away.
    if (ExtractFromType == extractFromKeyFile)
        AddRequired(builder, ExtractToType == extractToKeyFile ? "-p" : "-o", "Extract From", FromKeyFile);
    else if (ExtractFromType == extractFromAssembly)
        AddRequired(builder, "-e", "Extract From", FromAssembly);
    else
        AddRequired(builder, "-pc", "Extract From", FromContainer);

    // The destination must follow the source. For the clipboard nothing is added: -o with only the
    // source, as in -o Shop.snk, makes the tool copy the bytes there.
    if (ExtractToType == extractToKeyFile)
        AddRequired(builder, {}, "Extract To", ToKeyFile);
    else if (ExtractToType == extractToCSV)
        AddOptional(builder, {}, "Extract To", ToCSV);
    return true;
}

void TSNResignAssembly::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    RequireAssembly(errors, Assembly);
    // Checks only the key source that GetCommandLine will use, so the other may be empty.
    UseKeyFile ? RequireKeyFile(errors, KeyFile) : RequireContainer(errors, Container);
}

bool TSNResignAssembly::GetCommandLine(ICommandLineBuilder& builder) {
    // The key is expanded first but added last, because the tool wants the assembly right after
    // the switch: -R Shop.dll Shop.snk, or -Rc Shop.dll ShopKeys. The switch and the key must
    // follow the same flag, or a container's name would be read as a file.
    const QString key = UseKeyFile ? ExpandRequired("Key File", KeyFile) : ExpandRequired("Container", Container);
    AddRequired(builder, UseKeyFile ? "-R" : "-Rc", "Assembly", Assembly);
    builder.AddValue(key, TQuoteMode::KeepQuotes);
    return true;
}

TSNGenericSN::TSNGenericSN() : TFreeOptionsToolAction(StrongNameTool, TOxDotNetToolType::SDK) {
    OverrideSDKDefault = false;
}

void TSNGenericSN::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    // This action names no input or output file of its own, but it does insist on the folder in
    // which the tool starts.
    errors.Require(StartDir, "Starting directory", "Starting directory has not been set");
}

QStringList TSNGenerateKeyPair::GetPropertyHelp() const {
    // The operator appends to the temporary list, and the result is copied out before that list is
    // destroyed.
    return TSNBaseAction::GetPropertyHelp() << "OutputFile=The key file to write, with a new pair of keys (-k).";
}

QStringList TSNVerifyAssembly::GetPropertyHelp() const {
    // The inherited entries come first and the action's own after them. The text before the equals
    // sign repeats the property's name, so rename both together.
    return TSNBaseAction::GetPropertyHelp() +
           QStringList{"Assembly=The assembly whose strong name is checked.",
                       "Force=Check it even where the machine is set to skip the check for it (-vf).",
                       "FailIfValid=Fail when the strong name is valid, instead of when it is not."};
}

QStringList TSNInstallKeyPair::GetPropertyHelp() const {
    return TSNBaseAction::GetPropertyHelp() +
           QStringList{"KeyFile=The key file whose pair of keys goes into the container (-i).",
                       "ContainerFile=The name of the key container that receives it."};
}

QStringList TSNExtractPublicKey::GetPropertyHelp() const {
    return TSNBaseAction::GetPropertyHelp() +
           QStringList{"ExtractFromType=Where the public key comes from: extractFromKeyFile FromKeyFile, "
                       "extractFromAssembly FromAssembly, extractFromContainer FromContainer.",
                       "ExtractToType=Where it goes: extractToKeyFile the file ToKeyFile, extractToCSV the file ToCSV "
                       "as comma-separated bytes, extractToClipboard the clipboard.",
                       "FromKeyFile=The key file to read, with extractFromKeyFile.",
                       "FromAssembly=The assembly to read, with extractFromAssembly (-e).",
                       "FromContainer=The key container to read, with extractFromContainer (-pc).",
                       "ToKeyFile=The file that receives the public key, with extractToKeyFile.",
                       "ToCSV=The file that receives the public key as comma-separated bytes, with extractToCSV."};
}

QStringList TSNResignAssembly::GetPropertyHelp() const {
    return TSNBaseAction::GetPropertyHelp() +
           QStringList{"Assembly=The signed or partly signed assembly to sign again.",
                       "UseKeyFile=Sign with the key file KeyFile (-R) instead of the key container Container (-Rc).",
                       "KeyFile=The key file, with UseKeyFile.", "Container=The key container, without UseKeyFile."};
}

} // namespace Ox

#include "moc_OxDotNetSNAction.cpp"
