#include "OxDeedworksEncryptPkgAction.h"

#include "Host/ActionPackage.h"
#include "Host/Cipher.h"
#include "Platform/System/Files.h"
#include "Platform/System/Strings.h"

// The password is enciphered with the host's key, as every secret of a project is, and no key is built in: one that is
// the same for every installation would let anybody with the program read it.

namespace Ox {

QString TOxDeedworksEncryptPkgAction::GetPassword() const {
    try {
        return DecryptString(PWDCookie);
    } catch (const ECipherError&) {
        return {};
    }
}

void TOxDeedworksEncryptPkgAction::SetPassword(const QString& text) {
    // Enciphering gives a new text each time, which would change the project for nothing.
    if (text != GetPassword())
        PWDCookie = EncryptString(text);
}

void TOxDeedworksEncryptPkgAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(ActionPackageFile, "ActionPackageFile", "ActionPackageFile has not been set");
    errors.Require(PWDCookie, "Password", "Password has not been set");
    try {
        DecryptString(PWDCookie);
    } catch (const ECipherError& error) {
        errors.AddError("Password", MessageOf(error));
    }
    errors.Require(OutputEncryptedFile, "OutputEncryptedFile", "OutputEncryptedFile has not been set");
}

bool TOxDeedworksEncryptPkgAction::Execute() {
    const QString source = ExpandRequired("ActionPackageFile", ActionPackageFile);
    const QString output = ExpandRequired("OutputFile", OutputEncryptedFile);
    // As cp refuses to: the package would be replaced by its own cipher text. A link or a second name is no way round.
    if (IsSameFile(source, output))
        return FailWith("Error: " + output + " is the action package itself, which would be lost");
    TCustomActionPackageDef package;
    try {
        package = TCustomActionPackageDef::LoadFromFile(source, PackageVersion);
    } catch (const EOxError& error) {
        return FailWith("Error loading action package: " + source + CRLF + MessageOf(error));
    }
    try {
        ExportActionPackage(package, DecryptString(PWDCookie), output, EncryptForCorbello);
    } catch (const EOxError& error) {
        return FailWith("Error: " + MessageOf(error));
    }
    SendMessage("ActionPackage encrypted to: " + output, stSuccess);
    return true;
}

QStringList TOxDeedworksEncryptPkgAction::GetPropertyHelp() const {
    return {"ActionPackageFile=The action package (.pkg) to encrypt.",
            "OutputEncryptedFile=The encrypted package (.pkgx) to write.",
            "PWDCookie=The package's password, enciphered as the step's page or corbello encipher writes it.",
            "EncryptForCorbello=Mark the encrypted package as one for Corbello.",
            "PackageVersion=The format version written into the package; 0 stores 80."};
}

} // namespace Ox

#include "moc_OxDeedworksEncryptPkgAction.cpp"
