/*
 * Compiles real programs with Mono and runs them, so that switches, paths and resource names are
 * proved by the result and not only by their text. The first test builds a library and a program
 * that uses it from separate steps. The second builds an old Visual Studio project and lets the
 * program look up its own resources.
 */
#include "CompilerTest.h"

#include <QFile>

namespace Ox {
namespace {

using MonoCompiler = TMonoTest;

TEST_F(MonoCompiler, BuildsALibraryAndAProgramFromWindowsPaths) {
    Write("my src/lib/deep/Lib.cs", "public class Lib { public static string Name = \"lib\"; }");
    // The unused variable gives the one warning counted below. The output depends on B, the second
    // of the two defines, so it shows that the whole list arrives.
    Write("my src/app/Main.cs",
          "class P { static void Main() { int unused;\n#if B\nSystem.Console.Write(Lib.Name);\n#endif\n} }");
    Make({"out/", "it's/"});

    ASSERT_THAT(
        RunStep(CSharp,
                R"(ProjectDir: 'C:\my src', RecurseDir: 'lib\', RecurseFiles: '*.cs', OutputFile: 'C:\out\Lib.dll')"),
        Succeeds());
    const QString program =
        R"(ProjectDir: my src, Files: 'app\Main.cs', Target: Exe, OutputFile: ..\it's\App.exe, Defines: A;B, NoConfig: true, )";
    // Lib.dll is found through the second folder, whose closing backslash must not swallow what
    // follows it.
    const TRun run = RunStep(CSharp, program + R"(References: Lib.dll, LibLocations: 'C:\my src;C:\out\')");

    EXPECT_THAT(run.Log, IsSupersetOf({"metric: Compiler.Warnings=1", "success: Project Compiled OK."}));
    // Mono looks for the library beside the program, not in the compiler's library folders.
    QFile::copy("out/Lib.dll", "it's/Lib.dll");
    EXPECT_EQ(RunProgram("mono", {"it's/App.exe"}).Output, "lib");
    // Without the reference the name Lib is unknown, which gives exactly one error.
    const TRun failed = RunStep(CSharp, program);
    EXPECT_THAT(failed, FailsWith("exit code 1"));
    EXPECT_THAT(failed.Log, Contains("metric: Compiler.Errors=1"));
}

TEST_F(MonoCompiler, BuildsAnOldProjectWhoseProgramFindsItsResources) {
    // The space, comma, ampersand and percent sign must pass unchanged through the project path
    // and the compiler's arguments.
    const QString folder = "R&D, 100%/";
    const auto resx = [](const QByteArray& text) {
        return "<root><resheader name='resmimetype'><value>text/microsoft-resx</value></resheader>"
               "<resheader name='version'><value>1.3</value></resheader>"
               "<resheader name='reader'><value>System.Resources.ResXResourceReader</value></resheader>"
               "<resheader name='writer'><value>System.Resources.ResXResourceWriter</value></resheader>"
               "<data name='Text'><value>" +
               text + "</value></data></root>";
    };
    Write(folder + "res/Strings.resx", resx("Hello"));
    Write(folder + "src/Main.resx", resx("form"));
    Write(folder + "licenses.licx", "");
    // The two lookups need different names. Strings.resx is named by root namespace and folder,
    // Ns.res.Strings, while Main.resx belongs to Main.cs and takes the name of the class in it,
    // Ns.Ui.Main1.
    Write(folder + "src/Main.cs", R"(using System.Resources;
        namespace Ns.Ui {
            public class Main1 {
                static void Main() {
                    var strings = new ResourceManager("Ns.res.Strings", typeof(Main1).Assembly);
                    System.Console.Write(strings.GetString("Text") + " " + new ResourceManager(typeof(Main1)).GetString("Text"));
                }
            }
        })");
    // Old projects store these numbers in decimal; 285212672 is 0x11000000.
    TOldProject project{
        .Debug = "BaseAddress='285212672' FileAlignment='4096' IncrementalBuild='true' DebugSymbols='true'",
        .References = R"(<Reference AssemblyName='System.Xml' HintPath='..\..\WINDOWS\System.XML.dll'/>)"};
    // Adds to the default entry for src\Main.cs, which must stay. The empty licenses file must not
    // stop the build.
    project.Files += R"(<File RelPath='res\Strings.resx' BuildAction='EmbeddedResource'/>
                        <File RelPath='src\Main.resx' DependentUpon='Main.cs' BuildAction='EmbeddedResource'/>
                        <File RelPath='licenses.licx' BuildAction='EmbeddedResource'/>)";
    Write(folder + "App.csproj", project.Text());

    ASSERT_THAT(RunStep(CSharpProject, "ProjectFile: '" + folder + "App.csproj', ConfigName: Debug"), Succeeds());
    EXPECT_EQ(RunProgram("mono", {folder + "bin/Debug/App.exe"}).Output, "Hello form");
}

} // namespace
} // namespace Ox
