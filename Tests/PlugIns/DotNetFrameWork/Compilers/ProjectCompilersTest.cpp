/*
 * Runs the C#, Visual Basic, J# and C# Builder project steps on project files written by the tests
 * and compares what reaches the compiler, the other tools and the log. Most tests write a project
 * into folder p, run a step and then read its response file, in which a tilde is the test's
 * folder. Runs within a test build on each other: files, registry values and fake tools added for
 * one expectation are still there for the next. Several tests use this to walk through a chain of
 * errors, supplying the one missing thing each time until the build succeeds.
 */
#include "CompilerTest.h"
#include "Platform/Registry/Registry.h"

#include <QFile>

namespace Ox {
namespace {

class ProjectCompilers : public TCompilerTest {
protected:
    // Rewrites the project file on each call, so a test can change the project and build again in
    // the same folder. The extra settings follow a comma, which a YAML flow mapping allows even
    // when nothing comes after it. The configuration is given in lower case, and the expected
    // paths keep that spelling in obj/debug.
    TRun Build(const TOldProject& project, const QString& more = {}, const QString& type = CSharpProject,
               const QString& file = "p/App.proj") {
        Write(file, project.Text());
        return RunStep(type, "ProjectFile: '" + file + "', ConfigName: debug, " + more);
    }

    // Both arguments go into the XML as they are, inside single quotes, so a path must not hold a
    // single quote and further attributes must bring their own quotes.
    static QByteArray Embedded(const QByteArray& path, const QByteArray& more = {}) {
        return "<File RelPath='" + path + "' BuildAction='EmbeddedResource' " + more + "/>";
    }

    // Present from the start of each test, so resources compile without further setup;
    // RefuseWhatTheyCannotBuild deletes its file to make the SDK undetectable.
    TFakeTool ResGen = SdkTool("ResGen.exe");
};

TEST_F(ProjectCompilers, ReadACSharpProjectWithoutExpandingOrSplittingIt) {
    // The ampersand in R&D stands bare and is kept, while the escaped characters after it are
    // decoded, which gives the name R&D & <x>. Switches accept several spellings of true: On
    // yields /checked+ and TRUE yields /debug:full. The percent signs and semicolons must come
    // through untouched. A linked file is found through Link, not RelPath, so s.cs becomes
    // ~/shared/s.cs, and the Content file is not compiled.
    const TOldProject project{
        .Settings =
            "AssemblyName='R&D &amp; &lt;x&#62;' OutputType='Library' ApplicationIcon='a.ico' StartupObject='P'",
        .Debug = "AllowUnsafeBlocks='true' BaseAddress='4096' CheckForOverflowUnderflow='On' DefineConstants='%A%;B' "
                 "DocumentationFile='d.xml' DebugSymbols='TRUE' FileAlignment='4096' NoWarn='1' Optimize='true' "
                 "TreatWarningsAsErrors='true' WarningLevel='3'",
        .Files = R"(<File RelPath='a;b.cs' BuildAction='Compile'/><File RelPath='x.txt' BuildAction='Content'/>
                    <File RelPath='s.cs' Link='..\shared\s.cs' BuildAction='Compile'/>)"};

    ASSERT_THAT(Build(project, {}, CSharpProject, "p/App.csproj"), Succeeds());
    EXPECT_EQ(Response().join(' '),
              R"(/filealign:4096 /doc:d.xml /checked+ /unsafe /warn:3 /win32icon:"a.ico" /target:library /optimize )"
              R"(/debug:full /nowarn:1 /warnaserror+ /define:%A%;B /baseaddress:4096 /main:P )"
              R"(/out:"~/p/bin/Debug/R&D & <x>.dll" "~/p/a;b.cs" "~/shared/s.cs")");
    // The response file stays in the project folder after the run. The output folders are created
    // by the step and are empty here because the fake compiler writes nothing.
    EXPECT_THAT(Tree("p"), ElementsAre("App.csproj", "bin/Debug/", "obj/debug/", "oxresp.rsp"));
}

// One step object builds two projects in turn. The second has neither defines nor references, so a
// /define or /reference line in its response file would be a leftover of the first.
TEST_F(ProjectCompilers, StartEachRunAfresh) {
    Write("p/A.csproj",
          TOldProject{.Debug = "DefineConstants='A'", .References = "<Reference AssemblyName='Lib'/>"}.Text());
    // Without settings the output name comes from the project file, here B, and the target falls
    // back to a library.
    Write("p/B.csproj", TOldProject{.Settings = {}}.Text());
    TOxAction& step = LoadStep(CSharpProject, "ConfigName: Debug");
    for (const char* file : {"p/A.csproj", "p/B.csproj"}) {
        step.setProperty("ProjectFile", file);
        ASSERT_TRUE(step.Execute());
    }
    EXPECT_THAT(Response(), ElementsAre("/checked-", "/warn:0", "/target:library", "/out:~/p/bin/Debug/B.dll",
                                        "\"~/p/src/Main.cs\""));
}

// A resource that depends on a source file is named after the first class in that source. Visual
// Basic joins the root namespace, the namespace in the file and the class to Ns.Ui.Form1, and the
// word class in the leading comment must not count. For J# the package is left out, which gives
// Ns.Form2.
TEST_F(ProjectCompilers, ReadVisualBasicAndJSharpProjects) {
    Write("p/F.vb", "' a class comment\nNamespace Ui\nPublic Class Form1\n");
    Write("p/F.jsl", "package x;\npublic class Form2 extends Form\n");
    Make({"p/F.resx"});
    // The define list must not be split at the comma inside the quotes. DefineTrace replaces the
    // value of the TRACE entry where it stands, whereas DefineDebug finds no entry and appends
    // DEBUG=True. OptionStrict is Off and so adds no switch.
    TOldProject vb{
        .Language = "EVisualBasic",
        .Settings = "AssemblyName='App' OutputType='WinExe' RootNamespace='Ns' OptionExplicit='On' OptionStrict='Off'",
        .Debug = R"(DefineConstants='TRACE=False, S="a,b"' DefineDebug='true' DefineTrace='true')",
        .Files = Embedded("F.resx", "DependentUpon='F.vb'") + "<File RelPath='F.vb' BuildAction='Compile'/>"};
    // A .vbdproj project is built for the Compact Framework, which takes its resource compiler
    // from this setting, so the ordinary fake is passed here.
    const QString device = "CFResGen: '" + ResGen.Path() + "'";
    EXPECT_THAT(Build(vb, device, VBProject, "p/App.vbdproj"), FailsWith("Error loading compiler setttings!"));

    // The same project failed above for want of an Imports node; its two namespaces are joined
    // into one /imports switch.
    vb.InBuild = "<Imports><Import Namespace='A'/><Import Namespace='B'/></Imports>";
    ASSERT_THAT(Build(vb, device, VBProject, "p/App.vbdproj"), Succeeds());
    EXPECT_EQ(Response().join(' '),
              R"(/netcf /imports:A,B /optionexplicit /optioncompare:text /rootnamespace:Ns /target:winexe )"
              R"(/define:TRACE=True,S="a,b",DEBUG=True /resource:"~/p/obj/debug/Ns.Ui.Form1.resources" )"
              R"(/out:~/p/bin/Debug/App.exe "~/p/F.vb")");
    EXPECT_THAT(Short(Vbc.Arguments()), ElementsAre("/netcf", "@~/p/oxresp.rsp"));

    // AdditionalOptions is written as a single response line, not split at the space.
    const TOldProject jsharp{.Language = "VISUALJSHARP",
                             .Debug = "AdditionalOptions='/x /y' WarningLevel='1'",
                             .Files = Embedded("F.resx", "DependentUpon='F.jsl'") +
                                      "<File RelPath='F.jsl' BuildAction='Compile'/>"};
    ASSERT_THAT(Build(jsharp, {}, JSharpProject), Succeeds());
    EXPECT_THAT(Response(),
                ElementsAre("/x /y", "/warn:1", "/target:exe", "/resource:\"~/p/obj/debug/Ns.Form2.resources\"",
                            "/out:~/p/bin/Debug/App.exe", "\"~/p/F.jsl\""));
}

TEST_F(ProjectCompilers, ReadACSharpBuilderProject) {
    Write("p/ui/F.cs", "namespace A {\npublic class F {\n");
    // The container decides what happens to a file: sources are compiled, a .resx goes through the
    // resource compiler, an image is embedded directly, an assembly gets .dll added to its name,
    // and an entry with an empty container is dropped. S.resx has no parent and takes the default
    // namespace, giving Ns.S, while F.resx takes namespace and class from its parent, giving A.F.
    Write("p/App.BDSPROJ",
          R"(<BorlandProject><CSharp.Personality><Options><OptionsSet Name='Debug' DebugInformation='True'>
        <Options><Options Name='Warning'>2</Options><Options Name='ivUnsafe'>True</Options>
          <Options Name='TargetType'>Console</Options><Options Name='DefaultNamespace'>Ns</Options>
          <Options Name='OutputDirectory'>bin\D</Options></Options></OptionsSet></Options>
        <FileList><File FileName='ui\F.cs' ContainerId='CSharpCompiler'/><File FileName='S.resx' ContainerId='ResXCompiler'/>
          <File FileName='res\F.resx' ContainerId='ResXCompiler' Parent='ui\F.cs'/><File FileName='a.png' ContainerId='PNG'/>
          <File FileName='System.Data' ContainerId='DotNetAssemblyCompiler'/><File FileName='x' ContainerId=''/>
        </FileList></CSharp.Personality></BorlandProject>)");

    ASSERT_THAT(RunStep(BuilderProject, "ProjectFile: p/App.BDSPROJ, ConfigName: Debug"), Succeeds());
    EXPECT_EQ(
        Response().join(' '),
        R"(/checked- /unsafe /warn:2 /target:exe /reference:"System.Data.dll" /debug:full )"
        R"(/resource:"~/p/obj/Debug/Ns.S.resources" /resource:"~/p/obj/Debug/A.F.resources" /resource:"~/p/a.png" )"
        R"(/out:~/p/bin/D/App.exe "~/p/ui/F.cs")");
    EXPECT_THAT(RunStep(BuilderProject, "ProjectFile: p/App.BDSPROJ, ConfigName: X"),
                FailsWith("OptionSet : X - not found in project file"));
}

TEST_F(ProjectCompilers, BuildForTheCompactFramework) {
    Make({"p/S.resx"});
    // A reference is used only when its platform matches the part of the configuration name after
    // the bar, so System.Data for Phone stays and X for PC is left out.
    TOldProject project{
        .Language = "ECSHARP",
        .InSettings = "<Platform Name='Phone'/><Config Name='Debug|Phone'/>",
        .References =
            "<Reference AssemblyName='System.Data' Platform='Phone'/><Reference AssemblyName='X' Platform='PC'/>"};
    project.Files += Embedded("S.resx");
    Write("p/App.csdproj", project.Text());
    const QString step = "ProjectFile: p/App.csdproj, ConfigName: Debug|Phone, SDKPath: cf, ";
    // The SDK's ResGen is installed at this point, yet it is not accepted as a substitute for a
    // device resource compiler.
    EXPECT_THAT(RunStep(CSharpProject, step), FailsWith("Compact Framework resource compiler not specified!"));

    const TFakeTool resGen("tools/CFResGen.exe");
    ASSERT_THAT(RunStep(CSharpProject, step + "CFResGen: tools/CFResGen.exe"), Succeeds());
    // The two halves of Debug|Phone swap places in the intermediate path, which becomes
    // obj/Phone/Debug.
    EXPECT_THAT(Short(resGen.Arguments()), ElementsAre("~/p/S.resx", "~/p/obj/Phone/Debug/Ns.S.resources"));
    // The C# compiler ignores /noconfig inside a response file, so that switch has to stand on the
    // command line itself.
    EXPECT_THAT(Short(Csc.Arguments()), ElementsAre("/noconfig", "/nostdlib", "@~/p/oxresp.rsp"));
    EXPECT_THAT(Response().filter("/reference"), ElementsAre("/reference:\"~/cf/System.Data.dll\""));
}

TEST_F(ProjectCompilers, ResolveAssemblyAndProjectReferences) {
    // The files that exist decide each case below. Own.dll is in two places to show which one
    // wins, and GONE.dll and Searched.dll are nowhere.
    Make({"p/bin/Debug/Own.dll", "p/bin/Debug/Built.dll", "lib/Own.dll", "keyed/Keyed.dll", "elsewhere/Other.dll"});
    // The empty value name addresses the key's default value, where .NET assembly folders are
    // registered. The last part of AssemblyFolderKey, k, selects this key.
    TRegistry(TRegistryRoot::LocalMachine)
        .WriteString(R"(SOFTWARE\Microsoft\.NETFramework\AssemblyFolders\k)", {}, Path("keyed"));
    // A private reference prefers the copy in the output folder; otherwise a registered folder
    // comes before the hint path, and a folder that lacks the file falls through to the hint. A
    // hint is taken relative to the project, so ..\lib from p is ~/lib. When the hinted file is
    // missing, its bare name is passed on. A project reference is looked for in the output folder
    // first and then at the path that the script supplies.
    const std::pair<QByteArray, QString> cases[] = {
        {R"(AssemblyName='Own' HintPath='..\lib\Own.dll' Private='True')", "~/p/bin/Debug/Own.dll"},
        {R"(AssemblyName='Own' HintPath='..\lib\Own.dll')", "~/lib/Own.dll"},
        {R"(AssemblyName='Gone' HintPath='..\lib\GONE.dll')", "GONE.dll"},
        {R"(AssemblyName='Keyed' AssemblyFolderKey='hklm\dn\k' HintPath='x.dll')", "~/keyed/Keyed.dll"},
        {R"(AssemblyName='Own' AssemblyFolderKey='hklm\dn\k' HintPath='..\lib\Own.dll')", "~/lib/Own.dll"},
        {"Project='{1}' Name='Built'", "~/p/bin/Debug/Built.dll"},
        {"Project='{1}' Name='Other'", "~/elsewhere/Other.dll"},
        {"Project='{1}' Name='Searched'", "Searched.dll"},
    };
    const QString step =
        R"(LibLocations: lib, scripts: {OnResolveProjectReference: "ResolvedAssemblyFilePath = 'elsewhere/' + AssemblyName"})";
    for (const auto& [attributes, path] : cases) {
        const TRun run = Build({.References = "<Reference " + attributes + "/>"}, step);
        EXPECT_THAT(Response().filter("/reference"), ElementsAre("/reference:\"" + path + '"')) << attributes.data();
        EXPECT_THAT(Short(run.Log), Contains("info: Adding Reference : " + path));
    }
    // With neither library locations nor a script to help, an unresolved project reference in a J#
    // project is an error, not a bare file name.
    EXPECT_THAT(
        Build({.Language = "VISUALJSHARP", .References = "<Reference Project='{1}' Name='Lost'/>"}, {}, JSharpProject),
        FailsWith("Unable to resolve project reference: Lost"));
}

TEST_F(ProjectCompilers, GenerateInteropAssemblies) {
    TRegistry classes(TRegistryRoot::ClassesRoot);
    // The trailing \2 selects a type library resource within the file and must be cut off before
    // the path is checked or handed to a tool. Drive C: is the test's folder, which is why Make
    // can supply the file later.
    classes.WriteString(R"(TypeLib\{G}\1.0\0\win32)", {}, R"(C:\my lib.tlb\2)");
    classes.WriteString(R"(TypeLib\{G}\1.0)", "PrimaryInteropAssemblyName", "Pia, Version=1.2.0.0, PublicKeyToken=ab");
    // The references share one type library and differ in wrapper tool and name, so the tool alone
    // decides how each is handled.
    const auto com = [](const QByteArray& tool, const QByteArray& name) {
        return "<Reference Guid='{G}' VersionMajor='1' VersionMinor='0' Lcid='0' Private='True' WrapperTool='" + tool +
               "' Name='" + name + "'/>";
    };
    const TOldProject project{.Settings = "AssemblyOriginatorKeyFile='k.snk'",
                              .References = com("Primary", "P") + com("tlbimp", "Lib") + com("aximp", "AxGrid") +
                                            com("other", "X")};

    // Each failure below is cured by the line after it, which pins the order of the checks: the
    // cache folder, then the type library, then the import tool. The primary reference needs no
    // type library file, so the second error names Lib.
    EXPECT_THAT(Build(project), FailsWith("Could not detect the location of the GAC!"));
    Make({"Windows/assembly/GAC/"});
    EXPECT_THAT(Build(project), FailsWith("Unable to locate Type Library for : Lib"));
    Make({"my lib.tlb"});
    EXPECT_THAT(Build(project), FailsWith("tlbimp.exe was not found in"));
    const TFakeTool tlbimp = SdkTool("TlbImp.exe"), aximp = SdkTool("AxImp.exe");
    ASSERT_THAT(Build(project), Succeeds());

    EXPECT_THAT(Short(tlbimp.Arguments()), ElementsAre(R"(C:\my lib.tlb)", "/out:~/p/bin/Debug/Interop.Lib.dll",
                                                       "/nologo", "/silent", "/namespace:Lib", "/keyfile:~/p/k.snk"));
    EXPECT_THAT(Short(aximp.Arguments()), ElementsAre(R"(C:\my lib.tlb)", "/nologo", "/verbose", "/keyfile:~/p/k.snk"));
    // No /out is passed to aximp, so it has to start in the folder where its assemblies belong.
    EXPECT_EQ(aximp.StartFolder(), Path("p/bin/Debug"));
    // The aximp reference contributes two assemblies, the control wrapper AxGrid and the plain
    // Grid, while the unknown tool of X contributes none.
    EXPECT_THAT(Response().filter("/reference"),
                ElementsAre(HasText(R"(C:\Windows\assembly\GAC\Pia\1.2.0.0__ab\Pia.dll)"),
                            HasText("Debug/Interop.Lib.dll"), HasText("Debug/AxGrid.dll"), HasText("Debug/Grid.dll")));

    // An interop assembly that already exists is not generated again, so tlbimp stays at one call
    // while aximp runs once more and fails.
    Make({"p/bin/Debug/Interop.Lib.dll"});
    aximp.Play({}, 1);
    EXPECT_THAT(Build(project), FailsWith("Interop Assembly Generation Failed!"));
    EXPECT_EQ(tlbimp.Calls().size(), 1);
}

TEST_F(ProjectCompilers, CompileAndNameResourcesAndLicenses) {
    // G.cs is left empty so that no namespace can be found in it; the build then logs a warning
    // and falls back to the project's own, giving Ns.G. Of the two licensed classes only A.Grid
    // has its .lic file.
    Make({"p/sub/S.resx", "p/F.resx", "p/G.resx", "p/G.cs", "p/w.res", "p/sub/r.resources", "p/a.png",
          "p/bin/Debug/A.Grid.lic"});
    // The scan has to skip the namespace in the comment, accept a tab after the keyword and stop
    // the class name before the colon, giving A.B.Form1.
    Write("p/F.cs", "// namespace Wrong\nusing System;\nnamespace\tA.B\n{\n\tpublic class Form1: Form\n");
    // Comments and blank lines are skipped. The second field of an entry names the assembly, so
    // the first entry yields /i:Grids.dll.
    Write("p/licenses.licx", "# Comment\r\nA.Grid, Grids, Version=1.0\r\n\r\nA.Tree, My Trees\r\n");
    TOldProject project;
    // The extension selects the treatment, and a folder becomes part of the resource name, so
    // sub\S.resx turns into Ns.sub.S.
    project.Files += Embedded(R"(sub\S.resx)") + Embedded("F.resx", "DependentUpon='F.cs'") +
                     Embedded("G.resx", "DependentUpon='G.cs'") + Embedded("w.res") + Embedded(R"(sub\r.resources)") +
                     Embedded("licenses.licx") + Embedded("a.png");
    EXPECT_THAT(Build(project), FailsWith("License Compiler not found at : "));
    const TFakeTool lc = SdkTool("lc.exe");
    // The fake prints its own path, which shows below that the license compiler ran from a copy in
    // the output folder.
    lc.Play({}, 0, "echo \"from $0\"");

    const TRun run = Build(project);

    // The lines are grouped by kind, not by their order in the project: w.res comes fourth there
    // but first here, and a.png moves ahead of r.resources.
    EXPECT_THAT(Response().filter("res"),
                ElementsAre(R"(/win32res:"~/p/w.res")", R"(/resource:"~/p/obj/debug/Ns.sub.S.resources")",
                            R"(/resource:"~/p/obj/debug/A.B.Form1.resources")",
                            R"(/resource:"~/p/obj/debug/Ns.G.resources")", R"(/resource:"~/p/a.png")",
                            R"(/resource:"~/p/sub/r.resources","Ns.sub.r.resources")",
                            R"(/resource:"~/p/obj/debug/App.exe.licenses")"));
    EXPECT_THAT(Short(lc.Arguments()), ElementsAre("/target:App.exe", "/complist:~/p/licenses.licx", "/i:Grids.dll",
                                                   "/i:My Trees.dll", "/outdir:~/p/obj/debug"));
    EXPECT_THAT(Short(run.Log),
                IsSupersetOf({"warning: Warning - unable to determine resource Namespace from file : G.cs",
                              "info: from ~/p/bin/Debug/lc.exe"}));
    EXPECT_THAT(run.Log.filter("Unable to locate Lic file"), ElementsAre(HasText("A.Tree.lic")));
    // The copy made for the run must be gone afterwards.
    EXPECT_FALSE(Exists("p/bin/Debug/lc.exe"));

    ResGen.Play({}, 3);
    EXPECT_THAT(Build(project), AllOf(FailsWith("ResGen returned : 3"), FailsWith("Error compiling resource : ")));
}

TEST_F(ProjectCompilers, CopyConfigurationFilesOrFail) {
    // App.config is renamed after the program, other configuration files keep their names, and a
    // folder that merely ends in .config is not copied.
    Make({"p/App.config", "p/log.config", "p/folder.config/"});
    SetFileAttributes("p/log.config", faReadOnly);
    // The second run has to replace the copies left by the first, including the one whose source
    // is read-only.
    for (int run = 0; run < 2; ++run)
        ASSERT_THAT(Build({}, "CopyConfigFiles: true"), Succeeds());
    EXPECT_THAT(Tree("p/bin/Debug"), ElementsAre("App.exe.config", "log.config"));

    // A folder that occupies the target name makes the copy fail. The compiler's count stays at
    // two, so copying comes before compiling.
    Make({"p/new.config", "p/bin/Debug/new.config/"});
    EXPECT_THAT(Build({}, "CopyConfigFiles: true"), FailsWith("Unable to copy new.config"));
    EXPECT_EQ(Csc.Calls().size(), 2);
}

TEST_F(ProjectCompilers, RefuseWhatTheyCannotBuild) {
    const auto language = [](const QByteArray& content) {
        return "<V><CSHARP SchemaVersion='1.0'>" + content + "</CSHARP></V>";
    };
    // The cases run roughly from unreadable XML to a project with nothing usable in it. The binary
    // text needs its explicit length because it contains a zero byte. A million bare ampersands
    // still reach the version check, so they are tolerated by the reader. The last case embeds the
    // project file itself because that surely exists, which leaves the missing gone.cs as the
    // cause of the error.
    const std::pair<QByteArray, QString> cases[] = {
        {"<a>\n<b></a>", "\r\nLine   : 2"},
        {QByteArray("MZ\0\x90", 4), "Error Loading Project File : "},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM '/etc/passwd'>]><a>&e;</a>", "Error Loading Project File : "},
        {"<a b='" + QByteArray(1'000'000, '&') + "'/>", "Invalid Visual Studio Project Version"},
        {"<Project xmlns='http://schemas.microsoft.com/developer/msbuild/2003'/>",
         "App.csproj is a Visual Studio 2005 project file"},
        {language(""), "Unable to find Settings node in project document"},
        {language("<Build><Settings/></Build>"), "Unable to load Config Nodes in project document"},
        {language("<Build><Settings><Config Name='X'/></Settings></Build>"),
         "Configuration : Debug - not found in project file"},
        {TOldProject{.Files = {}}.Text(), "No Files to compile!"},
        {TOldProject{.Files = Embedded("gone.resx")}.Text(), "gone.resx - does not exist!"},
        {TOldProject{.Files = Embedded("App.csproj", "DependentUpon='gone.cs'")}.Text(),
         "Unable to determine namespace for resource file"},
    };
    const QString step = "ProjectFile: p/App.csproj, ConfigName: Debug";
    // Has to run before the loop, which creates the file.
    EXPECT_THAT(RunStep(CSharpProject, step), FailsWith("Error Opening Project File : "));
    for (const auto& [text, error] : cases) {
        Write("p/App.csproj", text);
        EXPECT_THAT(RunStep(CSharpProject, step), FailsWith(error));
    }
    QFile::remove(ResGen.Path());
    EXPECT_THAT(Build({}), FailsWith("SDK for .NET Framework v4.0 - not detected on this machine"));
    // Covers the whole test: none of the refusals above may come as late as the compiler.
    EXPECT_THAT(Csc.Calls(), IsEmpty());
    EXPECT_THAT(ValidateStep(JSharpProject), ElementsAre("Project File: Project file has not been set",
                                                         "Configuration: The configuration to use has not been set"));
}

} // namespace
} // namespace Ox
