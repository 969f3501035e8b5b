/*
 * Builds the page for the encryption step and moves its values to and from the action. The two
 * file fields are bound to properties by name, but the password is copied by hand, since the
 * action holds it enciphered.
 */
#include "EncryptPkgFrame.h"

#include "Packages/OxDeedworksEncryptPkgAction.h"

namespace Ox {

TDeedworksEncryptPkgFrame::TDeedworksEncryptPkgFrame() : TPropertyPage("Export Options") {
    edtPwd->setEchoMode(QLineEdit::Password);
    Group("Export options",
          {{"Oxmaster ActionPackage file",
            FileEdit("edtPkgFile", "ActionPackageFile", "Select File", "ActionPackages (*.pkg)|*.pkg")},
           {"Encrypted output file", SaveFileEdit("edtOutFile", "OutputEncryptedFile", "Select File",
                                                  "Encrypted ActionPackages (*.pkgx)|*.pkgx", ".pkgx")},
           {"Password", edtPwd}});
}

void TDeedworksEncryptPkgFrame::ReadActionData(TOxAction& action) {
    edtPwd->setText(static_cast<TOxDeedworksEncryptPkgAction&>(action).GetPassword());
    TPropertyPage::ReadActionData(action);
}

void TDeedworksEncryptPkgFrame::WriteActionData(TOxAction& action) {
    TPropertyPage::WriteActionData(action);
    // The field is bound to no property, so without this line a typed password would be lost.
    static_cast<TOxDeedworksEncryptPkgAction&>(action).SetPassword(edtPwd->text());
}

} // namespace Ox
