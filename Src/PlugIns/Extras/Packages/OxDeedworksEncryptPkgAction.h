/*
 * Holds the settings of a step that reads one package file and writes an encrypted one. The
 * published properties carry the settings when the step is stored, while the password is reached
 * through GetPassword and SetPassword, which work on the enciphered text in PWDCookie.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

/// Turns a package of custom actions into one that is protected by a password.
class TOxDeedworksEncryptPkgAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.deedworks.package.encrypt")
    Q_PROPERTY(QString ActionPackageFile MEMBER ActionPackageFile)
    Q_PROPERTY(QString OutputEncryptedFile MEMBER OutputEncryptedFile)
    Q_PROPERTY(QString PWDCookie MEMBER PWDCookie)
    Q_PROPERTY(bool EncryptForCorbello MEMBER EncryptForCorbello)
    Q_PROPERTY(int PackageVersion MEMBER PackageVersion WRITE SetPackageVersion)

public:
    static constexpr int DefaultPackageVersion = 80;

    QString ActionPackageFile;
    QString OutputEncryptedFile;
    /// The password, enciphered.
    QString PWDCookie;
    bool EncryptForCorbello = false;
    int PackageVersion = DefaultPackageVersion;

    // Zero stands for "not set": 0 gives 80, while 75 stays 75. The property names this method as
    // its writer; code that assigns the field directly gets no such replacement.
    void SetPackageVersion(int value) { PackageVersion = value != 0 ? value : DefaultPackageVersion; }
    /// Empty when the stored text cannot be deciphered.
    QString GetPassword() const;
    void SetPassword(const QString& text);

    QString GetActionName() const override { return "Encrypt ActionPackage"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 7750; }
    QString GetQuickHelpFilename() const override { return "Plugins\\EncryptPkgAction.html"; }
    // The enciphered password is kept from the plain property list, as the page edits its readable
    // form.
    QStringList GetHiddenProperties() const override { return {"PWDCookie", "PackageVersion"}; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;
};

} // namespace Ox
