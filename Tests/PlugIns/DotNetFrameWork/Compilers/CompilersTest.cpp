/*
 * Checks what the C#, Visual Basic and J# steps hand to their compilers and what they make of the
 * output. A step turns its properties into switches, writes them line by line to a response file
 * in the project directory, starts the compiler there and counts the messages it prints. Fake
 * compilers record their arguments and play back output, so the tests compare the response file,
 * the command line and the log. Later runs in a test reuse the same folder and overwrite the
 * response file.
 */
#include "CompilerTest.h"
#include "Platform/System/CommandLine.h"

namespace Ox {
namespace {

using Compilers = TCompilerTest;

TEST_F(Compilers, HandOverOneResponseFileInTheProjectDirectory) {
    Write("precious", "kept");
    // The response file's name is already taken by a link. The step must replace the link, as
    // writing through it would overwrite "precious".
    Link("p/oxresp.rsp", "../precious");

    const TRun run = RunStep(CSharp, "ProjectDir: p, Files: a.cs;b c.cs, NoConfig: true, NoSTDLib: true");

    EXPECT_EQ(Read("p/oxresp.rsp"),
              "\xEF\xBB\xBF/checked-\r\n/warn:4\r\n/target:library\r\n/debug:full\r\n\"a.cs\"\r\n\"b c.cs\"\r\n");
    // These two switches go on the command line, because csc ignores /noconfig in a response file.
    EXPECT_THAT(Short(Csc.Arguments()), ElementsAre("/noconfig", "/nostdlib", "@~/p/oxresp.rsp"));
    EXPECT_EQ(Csc.StartFolder(), Path("p"));
    EXPECT_THAT(Short(run.Log),
                ElementsAre("info: Using compiler response file : ~/p/oxresp.rsp", "metric: Compiler.Warnings=0",
                            "metric: Compiler.Errors=0", "success: Project Compiled OK."));
    EXPECT_EQ(Read("precious"), "kept");
}

TEST_F(Compilers, WriteEverySettingOfCSharpInOrder) {
    // The variable's value has a space, so /out gets its quotes only if the value is expanded
    // first.
    Preamble = "variables: {Out: my lib.dll}";
    // Lists are taken apart and cleaned: references split at ";" and "," and lose their spaces, an
    // empty resource is skipped, and "r2.bin=" has no identifier and so gets no comma. In /recurse
    // the quotes enclose the folder but not the pattern.
    ASSERT_THAT(RunStep(CSharp, R"(ProjectDir: p, Files: a.cs, FileAlign: fa1024, DocFile: d.xml, Checked: true,
        FullPaths: true, CompileUnsafe: true, WarningLevel: WarnLevel2, LibLocations: 'C:\Lib A;C:\LibB', Icon: a.ico,
        Win32Resources: 'a.res,b.res', Target: Module, Optimize: true, Modules: m 1.dll, References: 'a.dll; b.dll,c.dll',
        NoLogo: true, Debug: DebugPDBOnly, SupressWarnings: '1,2', WarnAsError: true, Defines: A;B,
        LinkResources: 'r1.bin=Id1,r2.bin=', Resources: '"x.resources",,y.bin=Y', BaseAddress: '0x1000', CodePage: '1252',
        MainClass: P, OutputFile: $(Out), RecurseDir: 'my\sub dir', RecurseFiles: '*.cs', OutputInUTF8: true)"),
                Succeeds());

    EXPECT_EQ(Response().join(' '),
              R"(/filealign:1024 /doc:d.xml /checked+ /fullpaths /unsafe /warn:2 "/lib:C:\Lib A;C:\LibB" )"
              R"(/win32icon:"a.ico" /win32res:"a.res" /win32res:"b.res" /target:module /optimize /addmodule:"m 1.dll" )"
              R"(/reference:"a.dll" /reference:"b.dll" /reference:"c.dll" /nologo /debug:pdbonly /nowarn:1,2 )"
              R"(/warnaserror+ /define:A;B /linkresource:"r1.bin,Id1" /linkresource:"r2.bin" /resource:"x.resources" )"
              R"(/resource:"y.bin,Y" /baseaddress:0x1000 /codepage:1252 /main:P /out:"my lib.dll" )"
              R"(/recurse:"my\sub dir"\*.cs /utf8output "a.cs")");

    // Source files may come from the pattern alone. DebugOff writes no /debug line, and the
    // document file and base address, which the first run wrote, are absent from this combination.
    RunStep(CSharp, "ProjectDir: p, RecurseFiles: '*.cs', Incremental: true, DocFile: d.xml, Target: WindowsExe, "
                    "BaseAddress: '1', Debug: DebugOff");
    EXPECT_THAT(Response(), ElementsAre("/checked-", "/incremental+", "/warn:4", "/target:winexe", "/recurse:*.cs"));
}

TEST_F(Compilers, WriteTheSwitchesOfVisualBasicAndJSharp) {
    Preamble = "variables: {Root: Ns}";
    // A resource without a name gets one from the root namespace and its folder below the project:
    // sub\x.resources becomes Ns.sub.x.resources. A given name such as Own.resources is used as it
    // is.
    RunStep(VB, R"(ProjectDir: 'C:\p', Files: a.vb, TargetCF: true, Verbose: true, DelaySign: true, Imports: 'A,B',
        KeyContainer: box, KeyFile: k.snk, Quiet: true, RemoveIntChecks: true, OptionExplicit: true, OptionStrict: true,
        OptionCompare: OptCompareText, SDKPath: sdk, RootNameSpace: $(Root), LibLocations: a;b, Icon: i.ico,
        Win32Resources: w.res, Defines: 'A="x y"', Resources: 'C:\p\sub\x.resources,y.resources=Own.resources')");
    EXPECT_EQ(Response().join(' '),
              R"(/netcf /verbose /delaysign /imports:A,B /keycontainer:box /keyfile:k.snk /quiet /removeintchecks )"
              R"(/optionexplicit /optionstrict /optioncompare:text /sdkpath:sdk /rootnamespace:Ns /libpath:"a" )"
              R"(/libpath:"b" /win32icon:"i.ico" /win32resource:"w.res" /target:library /debug:full /define:A="x y" )"
              R"(/resource:"C:\p\sub\x.resources","Ns.sub.x.resources" /resource:"y.resources,Own.resources" "a.vb")");
    // A project directory given as a Windows path reaches the compiler in that form, although the
    // file is written to the test's folder "p".
    EXPECT_THAT(Vbc.Arguments(), ElementsAre(R"(@C:\p\oxresp.rsp)"));

    // The JCPA pairs go to a file of their own, which the response file refers to. The library
    // folders share one /lib switch here, where Visual Basic repeats /libpath for each.
    RunStep(JSharp, "ProjectDir: p, Files: a.jsl, SecureScoping: true, DisableLangExt: true, JCPA: [a=A, b=B], "
                    "LibLocations: a;b, Win32Resources: w.res");
    EXPECT_EQ(Response().join(' '), R"(/warn:4 /securescoping /x /jcpa:@"~/p/jcpa.rsp" /lib:a;b /win32res:"w.res" )"
                                    R"(/target:library /debug:full "a.jsl")");
    EXPECT_EQ(Read("p/jcpa.rsp"), "\xEF\xBB\xBF"
                                  "a=A\r\nb=B\r\n");
}

TEST_F(Compilers, NoValueAddsALineOrASwitch) {
    // The last two entries end in the property that receives the value; the other half of the pair
    // is fixed, so folder and pattern are both tried.
    for (const QString property :
         {"Defines", "LibLocations", "RecurseDir: 'a b', RecurseFiles", "RecurseFiles: x, RecurseDir"}) {
        for (const QString value :
             {R"("a\r\n/out:evil")", R"('a" /out:evil')", R"('"a" /out:evil')", R"('a /out:evil\')"}) {
            SCOPED_TRACE(qPrintable(property + ": " + value));
            ASSERT_THAT(RunStep(CSharp, "ProjectDir: p, Files: a.cs, " + property + ": " + value), Succeeds());
            // Six lines are the four defaults, the one switch for the property and the source
            // file. A line break in the value would make a seventh.
            EXPECT_EQ(Response().size(), 6);
            // Splitting the text as a command line must give six arguments too, so a quote in the
            // value cannot end its argument early and start another switch.
            EXPECT_EQ(SplitCommandLine(Response().join('\n')).size(), 6) << qPrintable(Response().join('\n'));
        }
    }
}

TEST_F(Compilers, CountTheMessagesOfTheirLanguageAndDiscardTheResponseFile) {
    // The languages print messages differently, so the same five lines count as 2 warnings and 2
    // errors for C# and J#, but as 0 and 1 for Visual Basic.
    const QByteArray output = "a(1): error X\nb(1): warning Y\nc(1): error (2): warning Z\nd(1) : error V\nError\n";
    const std::tuple<QString, const TFakeTool&, const char*, const char*> cases[] = {
        {CSharp, Csc, "metric: Compiler.Warnings=2", "metric: Compiler.Errors=2"},
        {JSharp, Vjc, "metric: Compiler.Warnings=2", "metric: Compiler.Errors=2"},
        {VB, Vbc, "metric: Compiler.Warnings=0", "metric: Compiler.Errors=1"},
    };
    for (const auto& [type, compiler, warnings, errors] : cases) {
        compiler.Play(output, 1);
        // Even when the compiler fails, the counts have to be logged and the response file
        // removed.
        const TRun run = RunStep(type, "ProjectDir: p, Files: a, KeepResponseFile: false");
        EXPECT_THAT(run, FailsWith("exit code 1"));
        EXPECT_THAT(run.Log.filter("metric"), ElementsAre(warnings, errors));
        EXPECT_FALSE(Exists("p/oxresp.rsp"));
    }
}

TEST_F(Compilers, DoNotStartWithoutSourcesOrAResponseFile) {
    Preamble = "variables: {None: ''}";
    // The pattern satisfies C#, so only the directory is reported. Visual Basic and J# still
    // demand files.
    EXPECT_THAT(ValidateStep(CSharp, "RecurseFiles: '*.cs'"),
                ElementsAre("Project Directory: Project directory has not been set"));
    for (const QString& type : {VB, JSharp})
        EXPECT_THAT(ValidateStep(type, "ProjectDir: p, RecurseFiles: x"),
                    ElementsAre("Files: Files to compile has not been set"));

    // A variable hides the empty value from a check of the raw text, so the run has to test the
    // expanded value again.
    EXPECT_THAT(RunStep(CSharp, "ProjectDir: p, Files: $(None)"), FailsWith("No Files to Compile!"));
    EXPECT_THAT(RunStep(CSharp, "ProjectDir: $(None), Files: a"), FailsWith("project directory"));
    EXPECT_THAT(RunStep(CSharp, "ProjectDir: p, Files: a, DocFile: $(Unknown)"), FailsWith("Doc to XML File"));
    // Folders with the names of both files make them impossible to create. J# then complains about
    // the jcpa file, which shows that it is written before the response file.
    Make({"p/oxresp.rsp/", "p/jcpa.rsp/"});
    EXPECT_THAT(RunStep(CSharp, "ProjectDir: p, Files: a"), FailsWith("Could not create the response file: "));
    EXPECT_THAT(RunStep(JSharp, "ProjectDir: p, Files: a, JCPA: [a=b]"), FailsWith("Could not create the jcpa file: "));
    EXPECT_THAT(Csc.Calls() + Vjc.Calls(), IsEmpty());
}

} // namespace
} // namespace Ox
