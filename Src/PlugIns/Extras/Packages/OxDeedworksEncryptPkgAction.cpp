#include "OxDeedworksEncryptPkgAction.h"

#include "Host/ActionPackage.h"
#include "Host/Cipher.h"
#include "PasswordKey.h"
#include "Platform/System/Strings.h"

namespace Ox {

QString TOxDeedworksEncryptPkgAction::GetPassword() const {
    try {
        return DecryptStringWithKey(PWDCookie, PackagePasswordKey);
    } catch (const ECipherError&) {
        return {};
    }
}

void TOxDeedworksEncryptPkgAction::SetPassword(const QString& text) {
    // Enciphering gives a new text each time, which would change the project for nothing.
    if (text != GetPassword())
        PWDCookie = EncryptStringWithKey(text, PackagePasswordKey);
}

void TOxDeedworksEncryptPkgAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(ActionPackageFile, "ActionPackageFile", "ActionPackageFile has not been set");
    errors.Require(GetPassword(), "Password", "Password has not been set");
    errors.Require(OutputEncryptedFile, "OutputEncryptedFile", "OutputEncryptedFile has not been set");
}

bool TOxDeedworksEncryptPkgAction::Execute() {
    const QString source = ExpandRequired("ActionPackageFile", ActionPackageFile);
    const QString output = ExpandRequired("OutputFile", OutputEncryptedFile);
    TCustomActionPackageDef package;
    try {
        package = TCustomActionPackageDef::LoadFromFile(source, PackageVersion);
    } catch (const EOxError& error) {
        return FailWith("Error loading action package: " + source + CRLF + MessageOf(error));
    }
    try {
        ExportActionPackage(package, DecryptStringWithKey(PWDCookie, PackagePasswordKey), output, EncryptForCorbello);
    } catch (const EOxError& error) {
        return FailWith("Error: " + MessageOf(error));
    }
    SendMessage("ActionPackage encrypted to: " + output, stSuccess);
    return true;
}

QStringList TOxDeedworksEncryptPkgAction::GetPropertyHelp() const {
    return {"ActionPackageFile=The action package (.pkg) to encrypt.",
            "OutputEncryptedFile=The encrypted package (.pkgx) to write.",
            "PWDCookie=The package's password, enciphered as the step's page writes it.",
            "EncryptForCorbello=Mark the encrypted package as one for Corbello.",
            "PackageVersion=The format version written into the package; 0 stores 80."};
}

} // namespace Ox

#include "moc_OxDeedworksEncryptPkgAction.cpp"
