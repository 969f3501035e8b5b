/*
 * Runs the steps with Mono's tools and judges them by what they leave behind: signatures that
 * verify, matching public keys, the contents of an assembly cache and texts inside a linked
 * library. Most tests first call AssembleSigned, which makes a key pair and a signed library, and
 * then pass those files from one step to the next. The order within a test therefore matters, as
 * later steps read what earlier ones wrote. Paths are deliberately spelled with slashes,
 * backslashes and a C: drive.
 */
#include "DotNetTest.h"
#include "Platform/System/Settings.h"

namespace Ox {
namespace {

class MonoSdkTools : public TMonoTest {
protected:
    TRun RunTool(const QString& type, const QString& properties) {
        return RunStep("action.dotnet." + type, properties);
    }

    /// Makes "my out/lib.dll", signed with "my out/key.snk".
    void AssembleSigned() {
        Make({"my out/"});
        Write("a.il", ".assembly extern mscorlib {} .assembly lib { .ver 1:2:0:0 }");
        // The class name ends up as plain text in the library, where Tamper finds it.
        Write("b.il", ".class public Marker extends [mscorlib]System.Object {}");
        // The key is written under a backslash path and read back below as my out/key.snk, so both
        // spellings must lead to the same file.
        ASSERT_THAT(RunTool("sn.keypair.generate", R"(OutputFile: 'my out\key.snk')"), Succeeds());
        ASSERT_THAT(RunTool("msil.assember", R"(SourceFile: "a.il\nb.il", BuildDLL: true, UseKey: true,
                                                Key: my out/key.snk, OutputFile: 'C:\my out\lib.dll')"),
                    Succeeds());
    }

    // Both names have six letters, so nothing in the file moves: it remains a readable assembly
    // whose content no longer matches its signature.
    static void Tamper() { Write("my out/lib.dll", Read("my out/lib.dll").replace("Marker", "Mocker")); }
};

TEST_F(MonoSdkTools, VerifyNoticesTamperingAndResigningMendsIt) {
    AssembleSigned();
    const QString assembly = "Assembly: my out/lib.dll, ";
    EXPECT_THAT(RunTool("sn.verify", assembly), Succeeds());

    Tamper();
    EXPECT_THAT(RunTool("sn.verify", assembly), FailsWith("exit code"));
    EXPECT_THAT(RunTool("sn.verify", assembly + "FailIfValid: true"), Succeeds());
    // A file that cannot be read is not an invalid assembly. Both this path and the misspelt one
    // must fail with 126, although FailIfValid turns an ordinary failure into success.
    EXPECT_THAT(RunTool("sn.verify", R"(Assembly: 'Q:\lib.dll', FailIfValid: true)"), FailsWith("exit code 126"));
    EXPECT_THAT(RunTool("sn.verify", "Assembly: misspelt.dll, FailIfValid: true"), FailsWith("exit code 126"));

    EXPECT_THAT(RunTool("sn.keypair.install", "KeyFile: my out/key.snk, ContainerFile: mine"), Succeeds());
    // The container holds a private key, so the folder and the file must be open to their owner
    // alone.
    EXPECT_EQ(ModeOf(SettingsFolder() + "/KeyContainers"), 0700u);
    EXPECT_EQ(ModeOf(SettingsFolder() + "/KeyContainers/mine.snk"), 0600u);
    // Signs with the container instead of the key file, which shows that the installed key is
    // usable and belongs to this assembly.
    EXPECT_THAT(RunTool("sn.resign", assembly + "UseKeyFile: false, Container: mine"), Succeeds());
    EXPECT_THAT(RunTool("sn.verify", assembly), Succeeds());
}

TEST_F(MonoSdkTools, EverySourceGivesThePublicKeyAndNeverThePrivateOne) {
    AssembleSigned();
    const QString extract = "sn.publickey.extract", keyFile = "FromKeyFile: my out/key.snk, ";
    // Fills the container through the free-form step; key.snk is found relative to StartDir.
    EXPECT_THAT(RunTool("sn.execute", "StartDir: my out, Options: -i key.snk mine"), Succeeds());

    // This file is the measure for the three other sources. Their runs are not checked one by one,
    // as a wrong result shows in the comparison at the end.
    EXPECT_THAT(RunTool(extract, keyFile + "ToKeyFile: 1.pub"), Succeeds());
    RunTool(extract, "ExtractFromType: extractFromAssembly, FromAssembly: my out/lib.dll, ToKeyFile: 2.pub");
    RunTool(extract, "ExtractFromType: extractFromContainer, FromContainer: mine, ToKeyFile: 3.pub");
    RunTool(extract, keyFile + "ExtractToType: extractToCSV, ToCSV: key.csv");

    QByteArray fromCsv;
    // Turns the decimal numbers back into bytes, so "0, 36" gives a zero byte and a "$". Empty
    // pieces, such as one after a final comma, are skipped.
    for (const QByteArray& number : Read("key.csv").split(','))
        if (!number.trimmed().isEmpty())
            fromCsv += char(number.trimmed().toInt());
    EXPECT_THAT((QByteArrayList{Read("2.pub"), Read("3.pub"), fromCsv}), Each(Read("1.pub")));
}

TEST_F(MonoSdkTools, ContainerSignsWithTheKeyThatItWasGivenFirst) {
    AssembleSigned();
    const QString install = "sn.keypair.install";
    // The "@" makes the key a container name instead of a file. The name itself contains "../",
    // and installing and signing must agree on where it leads.
    const QString signing = "SourceFile: a.il, BuildDLL: true, UseKey: true, Key: '@../mine'";
    // Runs before the container exists, so it must fail; the same step succeeds further down once
    // the key is installed.
    EXPECT_THAT(RunTool("msil.assember", signing), FailsWith("exit code 126"));

    RunTool("sn.keypair.generate", "OutputFile: other.snk");
    EXPECT_THAT(RunTool(install, "KeyFile: my out/key.snk, ContainerFile: ../mine"), Succeeds());
    // Installing a second key under a taken name is reported and leaves the first in place, which
    // the signing and resigning below confirm.
    EXPECT_THAT(RunTool(install, "KeyFile: other.snk, ContainerFile: ../mine").Log, Contains(HasText("another key")));

    EXPECT_THAT(RunTool("msil.assember", signing), Succeeds());
    // Only the key that signed an assembly can sign it again.
    EXPECT_THAT(RunTool("sn.resign", "Assembly: a.dll, KeyFile: my out/key.snk"), Succeeds());
}

TEST_F(MonoSdkTools, PrivateCacheTakesAndGivesUpAnAssembly) {
    AssembleSigned();
    // The entry leads out of the list's own folder, so it is resolved from there and not from the
    // project. Windows line ends and a blank line must do no harm.
    Write("lists/files.txt", "..\\my out\\lib.dll\r\n\r\n");
    Write("lists/names.txt", "lib\r\n");
    // Pairs of install and uninstall properties. The two halves differ on purpose: what was
    // installed by path or with a reference can be removed by list or by name.
    const std::pair<QString, QString> cases[] = {
        {"AssemblyPath: my out/lib.dll", R"(UseAssemblyPath: true, AssemblyPath: 'my out\lib.dll')"},
        {R"(UseListFile: true, AssemblyListFile: 'lists\files.txt')",
         "UseListFile: true, AssemblyListFile: lists/names.txt"},
        {"AssemblyPath: my out/lib.dll, Force: true, ReferenceCount: true, RefScheme: OPAQUE, RefID: 1, RefDescription: a b",
         "AssemblyName: 'lib, Version=1.2.0.0'"},
    };
    // Keeps the assemblies in a folder of the test. The rows share it, so each must leave it
    // without lib.dll for the next one to prove anything.
    const QString inPrivate = "ExtraCmdLineParamsAtEnd: -root cache, ";
    for (const auto& [install, uninstall] : cases) {
        EXPECT_THAT(RunTool("gac.install", inPrivate + install), Succeeds());
        EXPECT_THAT(Tree("cache"), Contains(HasText("/lib.dll")));
        EXPECT_THAT(RunTool("gac.uninstall", inPrivate + uninstall), Succeeds());
        EXPECT_THAT(Tree("cache"), Each(Not(HasText("/lib.dll"))));
    }
}

TEST_F(MonoSdkTools, CompileAResourceAndLinkIt) {
    Write("res/texts.txt", "Greeting=Good morning\n");

    EXPECT_THAT(
        RunTool("resgen", R"(InputFiles: ['res\texts.txt'], OutputFile: 'C:\res\de.resources', IsPublicClass: true)"),
        Succeeds());
    // The path after /embed: has to be translated to a real one, while the backslash in the title
    // must survive. The output goes one folder up from res.
    EXPECT_THAT(RunTool("al", R"(StartDir: res, Options: '/embed:C:\res\de.resources,de /title:a\b /out:..\de.dll')"),
                Succeeds());

    EXPECT_TRUE(Read("de.dll").contains("Good morning"));
    EXPECT_TRUE(Read("de.dll").contains(R"(a\b)"));
}

TEST_F(MonoSdkTools, WhatMonoLacksIsSaid) {
    // The test writes none of these input files, so the message must be about what Mono lacks and
    // not about a missing file.
    const std::tuple<QString, QString, QString> cases[] = {
        {"resgen", "InputFiles: [a.txt], CreateClassFile: true, ClassLanguage: VisualBasic", "strongly typed class"},
        {"msil.assember", "SourceFile: a.il, ResourceFile: a.res", "native resource file"},
        {"sn.publickey.extract", "FromKeyFile: k, ExtractToType: extractToClipboard", "clipboard"},
        {"regasm", "AssemblyPath: a.dll", "Regasm.exe was not found"},
    };
    for (const auto& [type, properties, message] : cases) {
        const TRun run = RunTool(type, properties);
        EXPECT_EQ(run.Result, TRunResult::Failed);
        EXPECT_THAT(run.Log, Contains(HasText(message)));
    }
}

} // namespace
} // namespace Ox
