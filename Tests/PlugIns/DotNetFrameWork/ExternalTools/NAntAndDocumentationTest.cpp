/*
 * Checks the NAnt, Sandcastle and NDoc steps: the arguments they pass, the folder their program
 * starts in, the settings they refuse and what their pages save. A fake tool takes the program's
 * place, except where a small assembly is compiled so that its version can be read. Arguments are
 * compared one by one, so a value with spaces, quotes or something like a switch in it must arrive
 * whole.
 */
#include "NDoc/OxNDocDocumenters.h"
#include "ToolTest.h"

#include <QFile>

namespace Ox {
namespace {

const QString NAnt = "action.nant.execute";
const QString MRefBuilder = "action.sandcastle.mrefbuilder";
const QString BuildAssembler = "action.sandcastle.buildassembler";
const QString XslTransform = "action.sandcastle.xsltransform";
const QString NDoc = "action.ndoc.execute";

using NAntAction = TToolTest;

TEST_F(NAntAction, StartsTheExpandedLocationWithItsArguments) {
    AddSettings("options.ini", "[NAnt]\nNAntLocation=$(Tools)/tool.exe");
    // Odd holds a quote, a blank, a switch and a final backslash, which would break up or extend
    // the argument if quoting went wrong.
    Preamble = R"(variables: {Tools: tool, Odd: 'x" -debug \', Empty: ''})";
    Make({"a.build", "sub/b.build"});

    // A log file counts only together with OutputToLog. The property with a blank name is dropped,
    // and a repeated name takes the value of its first entry. The step starts in the build file's
    // folder, so sub/b.build is passed as a full path while a.build stays as typed.
    ExpectArguments(
        NAnt, {{"BuildFile: a.build, LogFile: unused", {"-buildfile:a.build"}},
               {"BuildFile: a.build, Properties: [a=$(Odd), ' =skipped', a=2], Targets: clean all",
                {"-buildfile:a.build", R"(-D:a=x" -debug \)", R"(-D:a=x" -debug \)", "clean", "all"}},
               {"BuildFile: sub/b.build, LogLevel: llQuiet, Framework: net 2, OutputToLog: true, LogFile: my.log, "
                "NoLogo: true, IndentLevel: i0",
                {"-quiet", "-buildfile:~/sub/b.build", "-defaultframework:net 2", "-logfile:~/my.log", "-nologo",
                 "-indent:0"}}});
    EXPECT_EQ(Tool.StartFolder(), Path("sub"));
    ExpectRefused(NAnt, {{"BuildFile: no.build", "Build file does not exist : no.build"},
                         {"BuildFile: a.build, Properties: [a=$(Empty)]", "Value: "}});
    // The location in the options refers to Tools, so changing the variable is enough to make the
    // program disappear.
    Preamble = "variables: {Tools: gone}";
    ExpectRefused(NAnt, {{"BuildFile: a.build", "[gone/tool.exe] not found, check location in Options"}});
}

TEST_F(NAntAction, ChoosesTheFrameworkSwitchByTheProgramsVersion) {
    AddSettings("options.ini", "[NAnt]\nNAntLocation=./nant.exe");
    for (const auto& [version, name] :
         {std::pair("0.84.9.0", "-defaultframework:"), {"0.85.0.0", "-targetframework:"}}) {
        // The source also serves as the build file below, which merely has to exist.
        Write("a.cs", "[assembly: System.Reflection.AssemblyFileVersion(\"" + QByteArray(version) + "\")]");
        ASSERT_EQ(RunProgram("mcs", {"-target:library", "-out:nant.exe", "a.cs"}).ExitCode, 0);
        // An assembly cannot be started, but the command line is logged before that turns out.
        QFile::setPermissions("nant.exe", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_THAT(RunStep(NAnt, "BuildFile: a.cs, Framework: net-2.0, LogProcessParameters: true").Log,
                    Contains(HasText(name + QString("net-2.0"))));
    }
}

class SandcastleActions : public TToolTest {
protected:
    SandcastleActions() { Preamble = "variables: {Empty: ''}\nfileSets: {Libs: {base: lib}}"; }
};

TEST_F(SandcastleActions, ReflectListsAndFileSetsOnlyWhenComplete) {
    Install("SandCastle", {"SandCastleMRefBuilderPath"});
    Make({"lib/%a% b.dll", "out/"});
    // A name that starts with a dash is passed as a full path so that it cannot be read as a
    // switch, and an empty item stays an empty argument. Percent signs in file names found by a
    // file set are not expanded. An output file in a folder makes that folder the start folder, so
    // paths become absolute.
    ExpectArguments(MRefBuilder,
                    {{"Assemblies: [a b.dll, $(Empty), -x.dll], DependencyAssemblies: [d.dll], OutputFile: r.xml",
                      {"a b.dll", "", "~/-x.dll", "/dep:d.dll", "/out:r.xml", "/internal-"}},
                     {"UseInputFileSet: true, InputFileSetName: Libs, UseDependencyFileSet: true, "
                      "DependencyFileSetName: Libs, OutputFile: out/r.xml, IncludeInternal: true",
                      {"~/lib/%a% b.dll", "/dep:~/lib/%a% b.dll", "/out:~/out/r.xml", "/internal+"}}});
    EXPECT_EQ(Tool.StartFolder(), Path("out"));
    ExpectRefused(MRefBuilder,
                  {{"UseInputFileSet: true, InputFileSetName: Gone, OutputFile: r", "FileSet \"Gone\" not found"},
                   {"Assemblies: [a], UseDependencyFileSet: true, DependencyFileSetName: Gone, OutputFile: r", "Gone"},
                   {"Assemblies: [a, $(Nope)], OutputFile: r", "Assembly: "},
                   {"Assemblies: [a], DependencyAssemblies: [$(Nope)], OutputFile: r", "Dependency Assembly: "}});
}

TEST_F(SandcastleActions, AssembleInTheConfigurationsFolder) {
    Make({"conf/"});
    // Runs before Install, while the location of the program is still unset.
    EXPECT_THAT(RunStep(BuildAssembler, "ManifestFile: m, ConfigFile: c"), FailsWith("in the SandCastle options"));
    Install("SandCastle", {"SandCastleBuildAssemblerPath"});
    // The program starts in the configuration's folder, so a relative manifest path would point to
    // the wrong place; it is passed in full.
    ExpectArguments(BuildAssembler, {{"ManifestFile: m.xml, ConfigFile: conf/c", {"~/m.xml", "/config:~/conf/c"}}});
    EXPECT_EQ(Tool.StartFolder(), Path("conf"));
    ExpectRefused(BuildAssembler, {{"ManifestFile: $(Empty), ConfigFile: c", "Manifest: "}});
}

TEST_F(SandcastleActions, TransformWithUnexpandedArguments) {
    Install("SandCastle", {"SandCastleXslTransformPath"});
    // An unknown variable in an argument is passed on as it stands, although in a transform file
    // it is refused below. Empty transforms and arguments are dropped, and the quotes around a
    // value are removed, giving /arg:b=c d.
    ExpectArguments(XslTransform, {{R"(TransformFiles: [a.xsl, $(Empty)], InputFile: i.xml, OutputFile: o.xml,
                                       Arguments: ['a=$(Nope) /out:x', '', 'b="c d"'])",
                                    {"/xsl:a.xsl", "i.xml", "/arg:a=$(Nope) /out:x", "/arg:b=c d", "/out:o.xml"}}});
    ExpectRefused(XslTransform, {{"TransformFiles: [$(Nope)], InputFile: i, OutputFile: o", "Transform File: "}});
}

TEST_F(SandcastleActions, PageMovesATypedAssemblyIntoTheList) {
    const TOpenPages pages = OpenPages(MRefBuilder, "Assemblies: [a.dll]");
    pages.Set("RzButtonEditAssembly", "b.dll");
    pages.Click("RzButtonEditAssemblyAccept");
    // The second click must not add b.dll again.
    pages.Click("RzButtonEditAssemblyAccept");
    pages.Click("RadioButtonUseFileSet");
    EXPECT_FALSE(pages.IsEnabled("RzMemoAssemblies"));
    // Switching to a file set disables the list but does not clear it.
    EXPECT_THAT(pages.Saved(), ElementsAre("UseInputFileSet: true", "Assemblies: [a.dll, b.dll]"));
}

using NDocAction = TToolTest;

TEST_F(NDocAction, PassesWhatEachModeTakes) {
    Install("NDoc", {"NDoc13Location"});
    Preamble = "variables: {Name: My -verbose Lib}";
    Make({"src/"});
    // LangID has no value and the XML properties belong to another documenter, so neither may show
    // up in the arguments below.
    const QString common = "NDocVersion: NDoc13, MSDN2003Props: [Title=$(Name), LangID=], XMLProps: [OutputFile=x], ";

    // A project file brings its own properties, so neither Title nor the namespace summaries are
    // passed with it. The search folder loses its final backslash before the depth is added. In
    // assembly mode an entry without an assembly is skipped, and one without documentation is
    // passed by its path alone.
    ExpectArguments(NDoc,
                    {{common + "ProjectFile: ./a.ndoc, Documenter: docMSDN2003, Verbose: true, NamespaceSummFile: n",
                      {"-documenter=MSDN_2003", "-project=./a.ndoc", "-verbose"}},
                     {common + R"(NDocMode: ndocFindAssemblies, FindDirectory: 'C:\src\', MaximumDepth: 2)",
                      {R"(-recurse=C:\src,2)"}},
                     {common + "NDocMode: ndocAssemblies, Assemblies: [a.dll=a.xml, =c.xml, b.dll=, d.dll], "
                               "Documenter: docMSDN2003, NamespaceSummFile: n.txt",
                      {"~/a.dll,~/a.xml", "~/b.dll", "~/d.dll", "-documenter=MSDN_2003", "-Title=My -verbose Lib",
                       "-namespacesummaries=~/n.txt"}}});
    EXPECT_EQ(Tool.StartFolder(), Path("tool"));
}

TEST_F(NDocAction, CompletesTheDocumentersProperties) {
    // Loading keeps the given line first, with its spelling, and adds the properties that are
    // missing.
    const auto& step = static_cast<TOxNDocAction&>(LoadStep(NDoc, "XMLProps: [cleanintermediates=True]"));
    EXPECT_THAT(step.XMLProps.first(2), ElementsAre("cleanintermediates=True", "OutputFile="));
    QList<qsizetype> sizes;
    for (const TNDocDocumenter& documenter : NDocDocumenters())
        sizes << (step.*documenter.Lines).size();
    EXPECT_THAT(sizes, ElementsAre(46, 52, 44, 45, 59, 51, 39, 73));
}

TEST_F(NDocAction, DocumenterPageKeepsEditsAndFollowsTheVersion) {
    auto& step = static_cast<TOxNDocAction&>(LoadStep(NDoc, "Documenter: docXML"));
    const TOpenPages pages(step);
    pages.Set("veProps", QStringList{"OutputFile=only"});
    // Changing the documenter has to store the edited lines under the old one, which is checked
    // after OK.
    pages.Set("cbDocumenter", "HTML Help 2");

    QTableWidget& grid = pages.Find<TFixedValueListEditor>("veProps").Grid();
    pages.Click("veProps/btnAdd");
    // The name differs from the existing property in case alone, which still counts as a
    // duplicate.
    grid.currentItem()->setText("title");
    EXPECT_THAT(Dialogs.Messages, ElementsAre(HasText("already exists")));

    // HTML Help 2 is not offered for this version, so the choice falls back to unspecified and
    // there are no properties to edit.
    pages.Click("rbNDoc13");
    EXPECT_EQ(pages.Get("cbDocumenter"), "<unspecified>");
    EXPECT_FALSE(pages.IsEnabled("veProps"));
    pages.Set("cbDocumenter", "VS.NET 2003");
    ASSERT_TRUE(pages.PressOk());
    EXPECT_THAT(step.XMLProps, ElementsAre("OutputFile=only"));
    // The refused row must not have been added to the list.
    EXPECT_EQ(step.HtmlHelp2Props.size(), 46);
    EXPECT_EQ(step.Documenter, TOxNDocAction::docVSDotNet2003);
}

TEST_F(NDocAction, PageEditsAssembliesInTheirDialog) {
    // Stands beside the assembly so that the dialog can find the documentation by itself once
    // b.dll is chosen.
    Make({"lib/b.xml"});
    const TOpenPages pages = OpenPages(NDoc, "Assemblies: [a.dll=]");
    Dialogs.Answers = {"lib/b.dll"};
    // Handles the dialog that btnAdd opens. An empty form must not validate; browsing then takes
    // the prepared answer, and returning true accepts the dialog.
    Dialogs.OnDialog = [](TDialogForm& form) {
        EXPECT_FALSE(form.Validate());
        TFormDriver(form).Click("txtAssBrowse");
        return true;
    };
    pages.Click("btnAdd");
    EXPECT_EQ(pages.Get("lbAssemblies"), (QStringList{"a.dll", "lib/b.dll (b.xml)"}));

    pages.Find<QListWidget>("lbAssemblies").setCurrentRow(0);
    pages.Click("btnRemove");
    EXPECT_THAT(pages.Saved(), ElementsAre("Assemblies: [lib/b.dll=lib/b.xml]"));
}

} // namespace
} // namespace Ox
