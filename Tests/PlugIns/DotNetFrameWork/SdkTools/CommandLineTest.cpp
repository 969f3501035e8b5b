/*
 * Runs the SDK and framework steps against fake tools and checks three things: the arguments a
 * tool receives, the log, and whether the step succeeds. The table tests hand their rows to
 * ExpectArguments, which runs one step per row and reads the arguments back from the fake before
 * the next row runs. The later tests cover values that must stop a step before its tool starts,
 * the captions that validation reports, and output or exit codes that decide the result. A fake
 * has to exist before the step that needs it, and Play changes what that fake does in the runs
 * that follow.
 */
#include "DotNetTest.h"
#include "Host/Cipher.h"

namespace Ox {
namespace {

/// Holds all that quoting can get wrong. The projects have it as %Odd%, and the expected arguments as "§".
const QString Odd = R"(a "b" c\)";

class SdkToolActions : public TDotNetTest {
protected:
    // One row of a table: which step to run, with which properties, and what the tool must then
    // have been given.
    struct TCase {
        /// Without "action.dotnet.".
        QString Type;
        // YAML as it stands between the braces of a step, so an empty string runs the step with
        // its defaults.
        QString Properties;
        /// Separated by "|".
        QString Arguments;
    };

    // Odd stands in YAML single quotes, where its double quotes and its backslash need no escape;
    // a single quote in Odd would end the text early. Empty lets a row set a property that still
    // expands to nothing, which is a different case from leaving the property out.
    SdkToolActions() { Preamble = "variables: {Odd: '" + Odd + "', Empty: ''}"; }

    TRun RunTool(const QString& type, const QString& properties) {
        return RunStep("action.dotnet." + type, properties);
    }

    // Uses EXPECT rather than ASSERT, so a failed row does not hide the rows after it; the trace
    // names the row by its type and properties.
    void ExpectArguments(const TFakeTool& tool, const std::vector<TCase>& cases) {
        for (const auto& [type, properties, arguments] : cases) {
            SCOPED_TRACE(qPrintable(type + ' ' + properties));
            EXPECT_THAT(RunTool(type, properties), Succeeds());
            // The text "§" is replaced before the split, so Odd must not contain "|". For example
            // "a.resx|§" becomes the two arguments a.resx and a "b" c\, the second with its quotes
            // and final backslash intact. Empty pieces are dropped, so a row cannot ask for an
            // empty argument.
            EXPECT_EQ(tool.Arguments(), QString(arguments).replace("§", Odd).split('|', Qt::SkipEmptyParts));
        }
    }
};

TEST_F(SdkToolActions, ResourceCompiler) {
    // The same properties give different command lines by tool version. With v1.1 the first input
    // and the output file are passed and the second input is left out; the tool in the next table
    // gets /compile with both inputs and no output file.
    const TFakeTool old = SdkTool("resgen.exe", "v1.1");
    const QString several = "InputFiles: [a.resx, $(Odd)], OutputFile: out";
    ExpectArguments(old, {{"resgen", several, "a.resx|out"}});
    // The older tool was made first, so these rows pass only if the step now picks this one. The
    // last two show that /str joins language, namespace, class and file with commas and ends after
    // the last part given: "C#,R" without a namespace, "VisualBasic,N,R,§" with all four.
    ExpectArguments(
        SdkTool("resgen.exe"),
        {{"resgen", several, "/compile|a.resx|§"},
         {"resgen", "InputFiles: [$(Odd)], OutputFile: $(Odd), TypeAssemblyFileName: $(Odd)", "/r:§|§|§"},
         {"resgen", "InputFiles: [a], CreateClassFile: true, ClassLanguage: 'C#', StrongClassName: R", "/str:C#,R|a"},
         {"resgen",
          "InputFiles: [a], CreateClassFile: true, ClassLanguage: VisualBasic, Namespace: N, "
          "StrongClassName: R, ClassFileName: $(Odd), IsPublicClass: true",
          "/str:VisualBasic,N,R,§|/publicClass|a"}});
}

TEST_F(SdkToolActions, WebApplicationPrecompiler) {
    const QString type = "asp.net.compiler";
    // Eight switches that are on in both rows using them, so that the rows show which ones a mode
    // lets through. Without a target folder just -c and -errorstack remain; with one, the other
    // seven appear and -c is missing.
    const QString all = "MakeUpdatable: true, Overwrite: true, Debug: true, FixedNames: true, FullRebuild: true, "
                        "ErrorStack: true, AllowPartiallyTrusted: true, DelaySigning: true, ";
    const TFakeTool tool = FrameworkTool("aspnet_compiler.exe");
    ExpectArguments(
        tool,
        {{type, "", "-v|/"},
         {type, "UsePathSpecifier: apMetabase, FullMetabasePath: $(Odd)", "-m|§"},
         {type, "UsePathSpecifier: apVirtualPhysical, PhysicalDirPath: $(Odd)", "-v|/|-p|§"},
         {type, all + "UseStrongName: snKeyFile, KeyFilePath: $(Odd)", "-v|/|-c|-errorstack|-keyfile|§"},
         {type, all + "UseTargetDir: true, TargetDirPath: $(Odd), UseStrongName: snKeyContainer, KeyContainerName: K",
          "-v|/|-u|-f|-d|§|-fixednames|-errorstack|-keycontainer|K|-aptca|-delaySign"}});
    // ElementsAre also rules out further entries: a plain run logs its command line and nothing
    // else.
    EXPECT_THAT(RunTool(type, "").Log, ElementsAre("info: Command Line: aspnet_compiler.exe -v /"));
}

TEST_F(SdkToolActions, Manifests) {
    const QString project = "ProjectPath: ., ProjectName: $(Odd), ";
    // The first row ends its folder in a backslash, which must be gone from the argument: 'my
    // bin\' arrives as "my bin". An update names its target right after -Update and has no -New.
    // InstallLocal: false has to be written out as "-Install false", not dropped as an unset
    // switch would be.
    ExpectArguments(
        SdkTool("mage.exe"),
        {{"mage", project + R"(ApplicationFilesPath: 'my bin\')", "-New|Application|-Name|§|-FromDirectory|my bin"},
         {"mage",
          project +
              "ApplicationFilesPath: bin, Version: 1.0.0, TargetProcessor: x86, TrustLevel: FullTrust, AppToFile: m",
          "-New|Application|-Name|§|-Version|1.0.0|-Processor|x86|-ToFile|m|-TrustLevel|FullTrust|-FromDirectory|bin"},
         {"mage",
          project +
              "ManifestType: mmDeployment, DeployToFile: d, AppManifestPath: m, ProviderUrl: u, InstallLocal: false",
          "-New|Deployment|-Name|§|-ToFile|d|-AppManifest|m|-ProviderUrl|u|-Install|false"},
         {"mage", project + "ManifestType: mmUpdate, UpdateTarget: $(Odd)", "-Update|§|-Name|§"}});
}

TEST_F(SdkToolActions, ManifestPasswordReachesTheToolButNotTheLog) {
    const TFakeTool tool = SdkTool("mage.exe");
    // The fake prints its own arguments, so the password also comes back through the tool's
    // output. Together with LogProcessParameters below this tries two ways into the log.
    tool.Play({}, 0, R"(echo "got $*")");
    // The quotes belong to the password and %Odd% is meant literally. The tool must get this text
    // unchanged, neither unquoted nor expanded.
    const QString password = R"("hunter %Odd% 2")";
    const QString signing = "ProjectPath: ., ProjectName: P, ManifestType: mmUpdate, UpdateTarget: m, Certificate: c, "
                            "LogProcessParameters: true, CertPassword: ";

    const TRun run = RunTool("mage", signing + EncryptString(password));
    EXPECT_THAT(tool.Arguments(), ElementsAre("-Update", "m", "-Name", "P", "-CertFile", "c", "-Password", password));
    // The "got -Update" line proves that the tool's output was logged at all; without it, the
    // absence of the password would show nothing.
    EXPECT_THAT(run.Log, AllOf(Contains(HasText("got -Update")), Each(Not(HasText("hunter")))));

    // A password that was not encrypted is refused. The message names the property but must not
    // repeat its value.
    const TRun inTheClear = RunTool("mage", signing + "hunter2");
    EXPECT_THAT(inTheClear, FailsWith("CertPassword"));
    EXPECT_THAT(inTheClear.Log, Each(Not(HasText("hunter"))));
}

TEST_F(SdkToolActions, AssemblyCache) {
    const QString reference =
        "Force: true, ReferenceCount: true, RefScheme: OPAQUE, RefID: 7, RefDescription: $(Odd), ";
    // The reference options go before the action, as /r with scheme, ID and description, while
    // gac.list leaves them out. Quotes around a list file are taken off: '"my list"' arrives as my
    // list. When an uninstall sets both UseAssemblyPath and UseListFile, the list wins and gives
    // /ul.
    ExpectArguments(SdkTool("gacutil.exe"),
                    {{"gac.install", reference + "AssemblyPath: $(Odd)", "/f|/r|OPAQUE|7|§|/i|§"},
                     {"gac.install", R"(UseListFile: true, AssemblyListFile: '"my list"')", "/il|my list"},
                     {"gac.uninstall", reference + "AssemblyName: 'A, Version=1'", "/f|/r|OPAQUE|7|§|/u|A, Version=1"},
                     {"gac.uninstall", "UseAssemblyPath: true, AssemblyPath: a.dll", "/u|a.dll"},
                     {"gac.uninstall", "UseAssemblyPath: true, UseListFile: true, AssemblyListFile: l", "/ul|l"},
                     {"gac.list", reference, "/ldl"},
                     {"gac.list", "DeleteDownloadCache: true", "/cdl"}});
}

TEST_F(SdkToolActions, StrongNames) {
    const QString extract = "sn.publickey.extract";
    // "$(Odd)k" puts a letter right after Odd's final backslash, which must not be read as an
    // escape. ToCSV is ignored while the target is the clipboard. The Options text is YAML in
    // double quotes, so \r\n is a real line break there: it separates arguments just as a space
    // does, and "a b" stays one argument.
    ExpectArguments(SdkTool("sn.exe"),
                    {{"sn.verify", "Assembly: $(Odd), Force: true", "-vf|§"},
                     {"sn.resign", "Assembly: $(Odd), KeyFile: $(Odd)k", "-R|§|§k"},
                     {extract, "FromKeyFile: k, ExtractToType: extractToClipboard, ToCSV: c", "-o|k"},
                     {extract, "FromKeyFile: k, ExtractToType: extractToCSV, ToCSV: $(Odd)", "-o|k|§"},
                     {"sn.execute", R"(StartDir: ., Options: "-q\r\n-T \"a b\"\n")", "-q|-T|a b"}});
}

TEST_F(SdkToolActions, Registration) {
    const QString assembly = "AssemblyPath: a, ";
    // GenRegFile that expands to nothing gives a bare /regfile, without a colon. Unregistering
    // ignores ExportToTLB and adds a bare /tlb if UnregisterTlb is set.
    ExpectArguments(
        FrameworkTool("regasm.exe"),
        {{"regasm", "AssemblyPath: $(Odd), Verbose: true, Silent: true, NoLogo: true, Registered: true, Codebase: true",
          "§|/codebase|/registered|/nologo|/silent|/verbose"},
         {"regasm", assembly + "RegAsmMode: asmGenerateRegFile, GenRegFile: $(Odd)", "a|/regfile:§"},
         {"regasm", assembly + "RegAsmMode: asmGenerateRegFile, GenRegFile: $(Empty)", "a|/regfile"},
         {"regasm", assembly + "RegAsmMode: asmGenAndRegTLB, ExportToTLB: $(Odd)", "a|/tlb:§"},
         {"regasm", assembly + "RegAsmMode: asmUnregister, ExportToTLB: t", "a|/unregister"},
         {"regasm", assembly + "RegAsmMode: asmUnregister, UnregisterTlb: true", "a|/unregister|/tlb"}});

    const QString type = "regsvcs.execute";
    // These properties stay the same while CreateMode changes, so the rows show what a mode drops.
    // Uninstalling keeps just the application name and /q; raCreate leaves out /exapp and
    // /noreconfig. The last row does not set NoReconfigure and therefore gets /reconfig.
    const QString all = "AssemblyFile: a, AppName: $(Odd), ComponentsOnly: true, UseExistingTypeLibrary: true, "
                        "NoReconfigure: true, TlbFileName: t, QuietMode: true, CreateMode: ";
    // The last row's assembly lies in this folder, and the tool is to be started there.
    Make({"bin/"});
    const TFakeTool regsvcs = FrameworkTool("regsvcs.exe");
    ExpectArguments(regsvcs,
                    {{type, all + "raFindExpect", "/fc|/exapp|/appname:§|/componly|/extlb|/noreconfig|/tlb:t|/q|a"},
                     {type, all + "raCreate", "/c|/appname:§|/componly|/extlb|/tlb:t|/q|a"},
                     {type, all + "raUninstall", "/u|/appname:§|/q|a"},
                     {type, R"(AssemblyFile: 'C:\bin\a', AppRootDir: r, PartitionName: p)",
                      R"(/fc|/appdir:r|/parname:p|/reconfig|C:\bin\a)"}});
    // Refers to the last row. The argument keeps its spelling C:\bin\a, yet the tool starts in the
    // test's own bin folder.
    EXPECT_EQ(regsvcs.StartFolder(), Path("bin"));
}

TEST_F(SdkToolActions, TypeLibraries) {
    ExpectArguments(SdkTool("tlbexp.exe"),
                    {{"tlb.export", "AssemblyName: $(Odd), OutputFile: $(Odd)", "§|/out:§"},
                     {"tlb.export", "AssemblyName: a, OutputFile: o, NoLogo: true, Silent: true, NamesCaseFile: n",
                      "a|/out:o|/nologo|/silent|/names:n"}});
    // The resource ID is joined to the library name by a backslash, so "my t" with 2 becomes the
    // single argument my t\2. An empty entry among the references is skipped rather than passed as
    // a bare /reference: switch.
    ExpectArguments(
        SdkTool("tlbimp.exe"),
        {{"tlb.import", "TypeLibraryName: my t, ResourceID: 2, AssemblyOutFile: o, References: [r, '', $(Odd)]",
          R"(my t\2|/out:o|/reference:r|/reference:§)"},
         {"tlb.import",
          "TypeLibraryName: t, AssemblyOutFile: o, Namespace: N, AsmVersion: 1.2.3, PublicKeyFile: p, KeyFile: k, "
          "KeyContainer: c, DelaySign: true, AllowUnsafe: true, NoLogo: true, Silent: true, Verbose: true, "
          "Primary: true, SysArray: true, Transform: true, StrictRef: true",
          "t|/out:o|/namespace:N|/asmversion:1.2.3|/publickey:p|/keyfile:k|/keycontainer:c|/transform:DispRet|"
          "/delaysign|/unsafe|/nologo|/silent|/verbose|/primary|/sysarray|/strictref"}});
}

TEST_F(SdkToolActions, NativeImages) {
    const QString byName = "UseAssemblyName: true, AssemblyName: 'A, Version=1', Queued: true, ";
    Make({"bin/"});
    const TFakeTool tool = FrameworkTool("ngen.exe");
    // Queued alone gives /queue, and an install with a priority gives /queue:1 in its place. An
    // assembly name with a comma and a space stays one argument.
    ExpectArguments(
        tool,
        {{"ngen.update", "Queued: true, Verbose: true", "update|/queue|/verbose"},
         {"ngen.uninstall", byName + "NoDep: true, Profile: true, Debug: true",
          "uninstall|A, Version=1|/Debug|/Profile|/NoDependencies|/queue"},
         {"ngen.install",
          byName + "QueuePriority: 1, UseAppBase: true, AppBasePath: $(Odd), UseExecConfig: true, ExeConfigPath: e",
          "install|A, Version=1|/ExeConfig:e|/AppBase:§|/queue:1"},
         {"ngen.install", R"(AssemblyPath: 'C:\bin\a b')", R"(install|C:\bin\a b)"}});
    EXPECT_EQ(tool.StartFolder(), Path("bin"));
    // This step words its entry differently from the web precompiler: a space before the colon,
    // and the tool without ".exe".
    EXPECT_THAT(RunTool("ngen.update", "").Log, ElementsAre("info: Command line : ngen update"));
}

TEST_F(SdkToolActions, Assembler) {
    // The first two rows need the longer raw string delimiter because $(Odd)" contains the
    // characters that would end a plain one. Source lines are trimmed and blank ones dropped, so
    // "a.il\n  \t\n b.il " gives two files. Key and ImageBase have no effect until UseKey and
    // OverrideImageBase are set.
    ExpectArguments(
        FrameworkTool("ilasm.exe"),
        {{"msil.assember", R"-(SourceFile: "a.il\r\n\r\n$(Odd)", Key: unused, ImageBase: 5)-", "/exe|a.il|§"},
         {"msil.assember", R"-(SourceFile: "a.il\n  \t\n b.il ")-", "/exe|a.il|b.il"},
         {"msil.assember",
          "SourceFile: a, OverrideFileAlignment: true, FileAlignment: 512, OverrideImageBase: true, ImageBase: 4194304, "
          "OverrideImageFlags: true, ImageFlags: 1, OverrideImageSubsystem: true, ImageSubsystem: 3, UseKey: true, "
          "Key: '@k', ResourceFile: r, OutputFile: $(Odd), BuildDLL: true, Debug: true, Quiet: true",
          "/alignment=512|/base=4194304|/subsystem=3|/flags=1|/debug|/dll|/quiet|/key:@k|/res:r|/output:§|a"}});
}

TEST_F(SdkToolActions, BadValueKeepsTheToolFromStarting) {
    // The tools are all in place, so no step can fail merely because its tool is absent, and each
    // fake can be asked afterwards whether it was called.
    const TFakeTool tools[] = {SdkTool("mage.exe"),   SdkTool("gacutil.exe"),    SdkTool("sn.exe"),
                               SdkTool("tlbimp.exe"), FrameworkTool("ngen.exe"), FrameworkTool("aspnet_compiler.exe")};
    const QString update = "ProjectPath: ., ProjectName: P, ManifestType: mmUpdate, UpdateTarget: ";
    // Type, properties and a part of the expected message. Unknown is not defined in the preamble,
    // while Empty is defined and expands to nothing; both must fail. References are counted from
    // one, so the bad second entry is reported as "Reference 2".
    const std::tuple<QString, QString, QString> cases[] = {
        {"mage", update + "m, Certificate: $(Unknown)", "Certificate"},
        {"mage", update + "$(Empty)", "TargetManifest"},
        {"gac.install", "AssemblyPath: a, ReferenceCount: true, RefScheme: s, RefDescription: d", "ID"},
        {"sn.keypair.install", "KeyFile: k", "Container File"},
        {"sn.publickey.extract",
         "ExtractFromType: extractFromAssembly, FromAssembly: a, ExtractToType: extractToClipboard",
         "The options for the infile and outfile are not valid"},
        {"tlb.import", "TypeLibraryName: t, AssemblyOutFile: o, References: [r, $(Unknown)]", "Reference 2"},
        {"ngen.install", "", "Assembly Path could not be expanded."},
        {"ngen.install", "AssemblyPath: a, UseAppBase: true", "App base path is invalid."},
        {"asp.net.compiler", "UseTargetDir: true, TargetDirPath: $(Empty)", "Target Directory Path"},
    };
    for (const auto& [type, properties, message] : cases)
        EXPECT_THAT(RunTool(type, properties), FailsWith(message));
    for (const TFakeTool& tool : tools)
        EXPECT_THAT(tool.Calls(), IsEmpty());
}

TEST_F(SdkToolActions, ValidationAsksOnlyForWhatTheModeNeeds) {
    InstallVersion("v4.0");
    // The captions are complete lists, so a field that the chosen mode does not use must not be
    // asked for. A deployment manifest, for instance, wants the application manifest's path but
    // not the application files, which the default mode does want.
    const std::tuple<QString, QString, QStringList> cases[] = {
        {"resgen", "InputFiles: [a, b], CreateClassFile: true", {"Input Files"}},
        {"mage", "CertPassword: x", {"Project Path", "Project Name", "Application Files", "Certificate Password"}},
        {"mage", "ProjectPath: p, ProjectName: n, ManifestType: mmDeployment", {"Application Manifest Path"}},
        {"gac.install", "UseListFile: true", {"List File"}},
        {"gac.uninstall", "AssemblyPath: a", {"Assembly Name"}},
        {"sn.publickey.extract",
         "ExtractFromType: extractFromContainer, ExtractToType: extractToCSV",
         {"Container", "CSV File"}},
        {"sn.resign", "UseKeyFile: false", {"Assembly", "Container"}},
        {"sn.execute", "", {"Starting directory"}},
        {"aspnet.iis", "", {"Working folder"}},
        {"regasm", "RegAsmMode: asmGenAndRegTLB", {"Assembly", "Type Library File"}},
    };
    // Cuts each message off at its first colon and space, leaving the caption. The wording after
    // it may change freely; the number and order of the messages may not.
    for (const auto& [type, properties, captions] : cases)
        EXPECT_EQ(ValidateStep("action.dotnet." + type, properties).replaceInStrings(QRegularExpression(": .*"), {}),
                  captions);
}

TEST_F(SdkToolActions, OutputCanFailARunThatExitsWithZero) {
    // The fake is given output but no exit code, so the printed error alone has to make the step
    // fail.
    SdkTool("mage.exe").Play("Error: Unrecognized command line argument -x\n");
    EXPECT_THAT(RunTool("mage", "ProjectPath: ., ProjectName: P, ApplicationFilesPath: b"),
                FailsWith("did not accept"));

    const TFakeTool iis = FrameworkTool("aspnet_regiis.exe");
    // Three signs of a refused command line, each with exit code 0: the heading of the usage text,
    // the words "Invalid arguments", and anything at all on the error stream.
    for (const char* command : {"echo -- ASP.NET REGISTRATION OPTIONS --", "echo Invalid arguments", "echo hm >&2"}) {
        iis.Play({}, 0, command);
        EXPECT_THAT(RunTool("aspnet.iis", "StartDir: ."), FailsWith("did not accept")) << command;
    }
    // The same words in lower case do not count as a refusal, so the comparison must respect case.
    iis.Play("invalid arguments\n");
    // A start folder that expands to nothing earns a warning and the tool still runs, whereas
    // validation complains when the property is not set at all.
    const TRun run = RunTool("aspnet.iis", "StartDir: $(Empty), Options: -i -enable");
    EXPECT_THAT(run, Succeeds());
    EXPECT_THAT(run.Log, Contains("warning: Warning: working directory is blank"));
    EXPECT_THAT(iis.Arguments(), ElementsAre("-i", "-enable"));
}

TEST_F(SdkToolActions, FailIfValidNeedsAVerdict) {
    // FailIfValid turns the result round, so a failing tool normally means success. The cases
    // below make sure that a tool which gave no answer is not mistaken for one that found the
    // assembly invalid.
    const QString reversed = "Assembly: a, FailIfValid: true, ";
    InstallVersion("v4.0");
    // Has to come before the fake is made, since it needs sn.exe to be missing.
    EXPECT_THAT(RunTool("sn.verify", reversed), FailsWith("sn.exe was not found"));

    const TFakeTool tool = SdkTool("sn.exe");
    EXPECT_THAT(RunTool("sn.verify", reversed), FailsWith("has a valid strong name"));
    tool.Play({}, 1);
    EXPECT_THAT(RunTool("sn.verify", reversed), Succeeds());
    // The shell cannot find the program and ends with 127. That is a nonzero code but no verdict
    // on the assembly, so the step fails even in reverse.
    tool.Play({}, 0, "exec ./missing");
    EXPECT_THAT(RunTool("sn.verify", reversed), FailsWith("exit code 127"));

    // Left alone, the fake would end with 1, which counts as invalid and would let the step
    // succeed. The timeout comes first, and its code 999 must be reported as a failure.
    tool.Play({}, 1, "sleep 100");
    const TFastClock clock;
    EXPECT_THAT(RunTool("sn.verify", reversed + "EnableTimeout: true, TimeoutLength: 1"), FailsWith("exit code 999"));
}

} // namespace
} // namespace Ox
