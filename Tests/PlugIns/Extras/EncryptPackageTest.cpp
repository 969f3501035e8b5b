/*
 * Encrypts an action package with a step whose properties come from its own page, then imports the
 * result to show that just the right password restores it. The fixture types the password into the
 * page and keeps what was saved, so the tests run with the stored form of the password and not its
 * clear text. The other tests cover input that is no package, an output that is the input under
 * another name, and stored passwords that cannot be opened.
 */
#include "Host/ActionPackage.h"
#include "Host/Cipher.h"
#include "Support/PageTest.h"

#include <unistd.h>

namespace Ox {
namespace {

const QString Encrypt = "action.deedworks.package.encrypt";
// The word "sauce" serves as a marker: it must not be found in the encrypted file.
const QByteArray Package = "name: Tools\nactions:\n  - {name: Greet, script: secret sauce}\n";

class EncryptPackage : public TPageTest {
protected:
    // Saved gives one property per line; joined by commas they fit between the braces of a step
    // and can be extended.
    EncryptPackage() {
        const TOpenPages pages = OpenPages(Encrypt, "ActionPackageFile: a.pkg, OutputEncryptedFile: a.pkgx");
        pages.Set("edtPwd", "hunter2");
        Properties = pages.Saved().join(", ");
    }

    QString Properties;
};

TEST_F(EncryptPackage, OnlyThePasswordGivesThePackageBack) {
    Write("a.pkg", Package);
    EXPECT_THAT(Properties, Not(HasText("hunter2")));
    EXPECT_EQ(OpenPages(Encrypt, Properties).Get("edtPwd"), "hunter2");
    EXPECT_THAT(RunStep(Encrypt, Properties + ", EncryptForCorbello: true, PackageVersion: 0").Log,
                ElementsAre("success: ActionPackage encrypted to: a.pkgx"));

    const QByteArray file = Read("a.pkgx");
    EXPECT_FALSE(file.contains("sauce"));
    const TImportedPackage imported = ImportActionPackage("a.pkgx", "hunter2");
    EXPECT_EQ(imported.Package.Content, Package);
    // The step was given PackageVersion 0, and the file nevertheless carries 80.
    EXPECT_EQ(imported.Package.FormatVersion, 80);
    EXPECT_TRUE(imported.IsForCorbello);

    EXPECT_THAT([] { ImportActionPackage("a.pkgx", "hunter3"); }, ThrowsText("password is wrong"));
    // Flips one bit at two places. The password is right here, so the damage must be told apart
    // from a wrong password.
    for (const qsizetype position : {8, 70}) {
        QByteArray changed = file;
        changed[position] = char(changed[position] ^ 1);
        Write("changed.pkgx", changed);
        EXPECT_THAT([] { ImportActionPackage("changed.pkgx", "hunter2"); }, ThrowsText("has been changed"));
    }
}

TEST_F(EncryptPackage, RefusesWhatIsNoPackage) {
    // The action has no name, and the error must point to the line where it stands. No output may
    // be left behind.
    Write("a.pkg", "name: Tools\nactions:\n  - script: x");
    EXPECT_THAT(RunStep(Encrypt, Properties), FailsWith("Error loading action package: a.pkg\r\nLine 3: "));
    EXPECT_FALSE(Exists("a.pkgx"));
}

TEST_F(EncryptPackage, RefusesAnOutputThatIsTheInputAsCpDoes) {
    Write("a.pkg", Package);
    Link("link.pkg", "a.pkg");
    // A hard link has a path of its own and is no symbolic link, so comparing resolved paths would
    // not reveal that it is the same file.
    ASSERT_EQ(link("a.pkg", "second.pkg"), 0);
    for (const QString output : {"a.pkg", "./a.pkg", "link.pkg", "second.pkg"}) {
        // Asks cp first, which confirms that each name really leads to the input before the step
        // is held to the same refusal.
        EXPECT_NE(RunProgram("cp", {"a.pkg", output}).ExitCode, 0) << qPrintable(output);
        const QString properties = QString(Properties).replace("a.pkgx", output);
        EXPECT_THAT(RunStep(Encrypt, properties), FailsWith("is the action package itself")) << qPrintable(output);
        EXPECT_EQ(Read("a.pkg"), Package);
    }
}

TEST_F(EncryptPackage, APasswordThatDoesNotDecipherIsReportedAsSuch) {
    // Only the host's own key opens a password: not even the key that every installation once had built in.
    const std::pair<QString, QString> cases[] = {
        {"''", "Password: Password has not been set"},
        {"plain", "Password: The value is not an encrypted text"},
        {EncryptStringWithKey("hunter2", "k7wq2zr9d4mh6tx"),
         "Password: The value cannot be decrypted: the key is wrong"},
    };
    // ElementsAre allows a single message, so a bad password must not bring further complaints
    // with it.
    for (const auto& [cookie, error] : cases)
        EXPECT_THAT(ValidateStep(Encrypt, "ActionPackageFile: a.pkg, OutputEncryptedFile: b, PWDCookie: " + cookie),
                    ElementsAre(HasText(error)));
}

} // namespace
} // namespace Ox
