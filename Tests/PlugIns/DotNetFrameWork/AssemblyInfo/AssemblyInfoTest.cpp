/*
 * Checks two steps that work on assembly attributes in source text: one rewrites or adds them in
 * several languages, the other loads them into a property set. Most tests write a small file, run
 * a step on it and compare the resulting bytes, log or property values. The runs share the
 * Preamble, which declares the variable Name and the property set V, so a test that needs other
 * version numbers calls UseSet before it runs the step.
 */
#include "Host/Project.h"
#include "Support/PageTest.h"

#include <QCoreApplication>

namespace Ox {
namespace {

const QString Updater = "action.assemblyinfo.update";
const QString Loader = "action.propertyset.loadfrom.assemblyinfo";

class AssemblyInfo : public TPageTest {
protected:
    AssemblyInfo() { UseSet("MajorVersion: 1, MinorVersion: 4, FileMajorVersion: 7"); }

    // Replaces the whole preamble, so values from an earlier call do not linger. The text is
    // pasted into a YAML flow mapping and must be valid there.
    void UseSet(const QString& values) {
        Preamble = "variables: {Name: x}\npropertySets: {V: {template: .Net Assembly Info, values: {" + values + "}}}";
    }

    /// What becomes of a file's text.
    QByteArray Update(const QString& file, const QByteArray& text, const QString& properties) {
        // A failed run is recorded but the file is still read, so the caller's comparison shows
        // what state it was left in. Backups are off here, and a caller's properties come last in
        // the step.
        Write(file, text);
        EXPECT_THAT(RunStep(Updater, "BackupFiles: false, Selection: [" + file + "], " + properties), Succeeds());
        return Read(file);
    }

    // The result is returned unchecked, because many callers expect the load to fail.
    TRun LoadFrom(const QByteArray& text, const QString& properties = {}) {
        Write("a.cs", text);
        return RunStep(Loader, "PropertySetName: V, AssemblyInfoPath: a.cs, " + properties);
    }
};

TEST_F(AssemblyInfo, RewritesTheValueAndNothingAroundIt) {
    struct TCase {
        QString File;
        QByteArray Before, After;
    };
    // A quoted value keeps its quotes and a bare one stays bare, so T=new gives T("new") or
    // T(new). The cases put brackets, comment marks and escaped quotes inside strings, where they
    // must not end the argument. The name is matched in any case and loses its Attribute suffix:
    // tAttribute ( f(1) ) becomes t(new). A lone carriage return ends a line comment, and a byte
    // order mark or an undecodable byte comes through unchanged. In Visual Basic a backslash
    // escapes nothing and a doubled quote stays inside the string.
    const TCase cases[] = {
        {"a.cs", "\t[assembly: T(\"old\")] // why (not)\n", "\t[assembly: T(\"new\")] // why (not)\n"},
        {"a.cs", R"x([assembly: T("a // \") b")] /* (c) */)x", R"x([assembly: T("new")] /* (c) */)x"},
        {"a.cs", R"x([assembly: U("u")][assembly:tAttribute ( f(1) )])x", R"x([assembly: U("u")][assembly:t(new)])x"},
        {"a.cs", R"x([assembly: U(1) , T ("old"), V(2)])x", R"x([assembly: U(1) , T("new"), V(2)])x"},
        {"a.cs", "//[assembly: T(1)]\r[assembly: T(2)]", "//[assembly: T(1)]\r[assembly: T(new)]"},
        {"a.cs", "\xEF\xBB\xBF// \xFF\r\n[assembly: T(\"\")]\n", "\xEF\xBB\xBF// \xFF\r\n[assembly: T(\"new\")]\n"},
        {"a.VB", R"x(<Assembly: T("Bob's ""x)"" \")> ' note)x", R"x(<Assembly: T("new")> ' note)x"},
        {"a.cpp", R"x([assembly:T("old")];)x", R"x([assembly:T("new")];)x"},
        {"a.jsl", R"x(/** @assembly T("old") */)x", R"x(/** @assembly T("new") */)x"},
        {"a.fs", R"x([<assembly: T("old")>])x", R"x([<assembly: T("new")>])x"},
        {"a.dpr", "[assembly: T('it''s // \"')]", "[assembly: T('new')]"},
    };
    for (const auto& [file, before, after] : cases)
        EXPECT_EQ(Update(file, before, "Attributes: [T=new]"), after);

    // In a verbatim string the backslash is an ordinary character, so the one before the closing
    // quote does not extend the string, and D:\k goes in without doubling. An empty value leaves a
    // pair of quotes.
    EXPECT_EQ(Update("a.cs", "[assembly: K(@\"C:\\\")] // (x)\n[assembly: T(\"a\")]", R"(Attributes: ['K=D:\k', T=])"),
              "[assembly: K(@\"D:\\k\")] // (x)\n[assembly: T(\"\")]");
    // The mark FF FE tells the step that the file is UTF-16, and the result must have the same
    // mark and encoding.
    const auto utf16 = [](const QString& text) { return "\xFF\xFE" + TEncoding::UTF16().Encode(text); };
    EXPECT_EQ(Update("a.cs", utf16("[assembly: T(\"a\")]\r\n"), "Attributes: [T=©]"),
              utf16("[assembly: T(\"©\")]\r\n"));
}

TEST_F(AssemblyInfo, AddsMissingAttributesOnceInEachLanguage) {
    const QByteArray added = "Assembly Information Added By Oxmaster";
    // In Pascal the block goes in front of the line that begins the implementation, the
    // [STAThread] attribute or the final end, not at the end of the file. The word implementation
    // inside a comment does not count.
    const QByteArray pascal = "{$REGION 'Program/" + added + "'}\n[assembly: T('x')]\n{$ENDREGION}\n\n";
    // The block for the languages whose added lines are framed by plain comments instead of a
    // region.
    const auto commented = [&](const char* line) {
        return "x\n// " + added + '\n' + line + "\n// End " + added + "\n\n";
    };
    const std::tuple<QString, QByteArray, QByteArray> cases[] = {
        {"a.cs", "x\r\ny", "x\r\ny\r\n#region " + added + "\r\n[assembly: T(\"x\")]\r\n#endregion\r\n\r\n"},
        {"a.vb", "x\n", "x\n#region \"" + added + "\"\n<assembly: T(\"x\")>\n#end region\n\n"},
        {"a.cpp", "x\n", commented("[assembly:T(\"x\")];")},
        {"a.java", "x\n", commented("/** @assembly T(\"x\") */")},
        {"a.fs", "x\n", commented("[<assembly: T(\"x\")>]")},
        {"a.txt", "x\n", "x\n[assembly: T(\"x\")]\n"},
        {"a.pas", "{ implementation }\nImplementation\nend.", "{ implementation }\n" + pascal + "Implementation\nend."},
        {"a.dpr", "x\n [STAThread]\nbegin", "x\n" + pascal + " [STAThread]\nbegin"},
        {"a.dpk", "x\nEnd.", "x\n" + pascal + "End."},
    };
    // Three runs for each language: UpdateOnly adds nothing, a normal run adds the block, and a
    // further run on that result changes nothing, so blocks do not pile up. The value comes in
    // double quotes first and in single quotes last, and both end up in the quotes of the
    // language: T("x") in C#, T('x') in Pascal.
    for (const auto& [file, before, after] : cases) {
        EXPECT_EQ(Update(file, before, "UpdateOnly: true, Attributes: [T=1]"), before);
        EXPECT_EQ(Update(file, before, R"x(Attributes: ['T="$(Name)"'])x"), after);
        EXPECT_EQ(Update(file, after, R"x(Attributes: ["T='x'"])x"), after);
    }
}

TEST_F(AssemblyInfo, LeavesAttributesInBlockCommentsAsTheyAre) {
    // The C# compiler says which attribute is live: the version of the assembly built from the file.
    const auto builtVersion = [&](const QByteArray& text) {
        // The attribute under test sits in a.cs, while main.cs prints the version of the assembly
        // that both are compiled into.
        Write("a.cs", text);
        Write("main.cs",
              "class P { static void Main() { System.Console.Write(typeof(P).Assembly.GetName().Version); } }");
        const TProgramResult built = RunProgram("mcs", {"-out:v.exe", "a.cs", "main.cs"});
        EXPECT_EQ(built.ExitCode, 0) << built.Output.toStdString();
        return RunProgram("mono", {"v.exe"}).Output;
    };
    const QByteArray live = "[assembly: System.Reflection.AssemblyVersion(\"1.0.0.0\")]";
    const QByteArray dead = "[assembly: System.Reflection.AssemblyVersion(\"9.9.9.9\")]";
    const QByteArray cSharp[] = {
        "/* " + dead + " */ " + live,
        "/*\n" + dead + "\n  " + dead + " */\n" + live,
        "/* a /* b */ " + live + " /* " + dead + " */",
        "// /*\n" + live + "\n// */",
        "/* // */ " + live,
        "/* \" */ " + live + " // \"",
        "[assembly: System.Reflection.AssemblyTitle(\"/* \\\" \")] " + live,
        "[assembly: System.Reflection.AssemblyTitle(@\"/* \"\" \")] " + live,
        live + "\n/*\n" + dead + "\n*/",
    };
    for (const QByteArray& before : cSharp) {
        // Compiling the untouched text first proves that the test's own idea of the live attribute
        // is right.
        ASSERT_EQ(builtVersion(before), "1.0.0.0") << before.toStdString();
        const QByteArray after =
            Update("a.cs", before, "Attributes: ['System.Reflection.AssemblyVersion=\"2.0.0.0\"']");
        EXPECT_EQ(builtVersion(after), "2.0.0.0") << after.toStdString();
        EXPECT_EQ(QByteArray(after).replace("2.0.0.0", "1.0.0.0"), before);
    }

    // The other languages by their own rules: Pascal's two kinds do not nest, F#'s do.
    const std::tuple<QString, QByteArray, QByteArray> cases[] = {
        {"a.cpp", "/*[assembly:T(\"old\")];*/[assembly:T(\"old\")];",
         "/*[assembly:T(\"old\")];*/[assembly:T(\"new\")];"},
        {"a.jsl", "/*\n/** @assembly T(\"old\") */\n/** @assembly T(\"old\") */",
         "/*\n/** @assembly T(\"old\") */\n/** @assembly T(\"new\") */"},
        {"a.fs", "(* (* *) [<assembly: T(\"old\")>] *)\n[<assembly: T(\"old\")>]",
         "(* (* *) [<assembly: T(\"old\")>] *)\n[<assembly: T(\"new\")>]"},
        {"a.fs", "let f = (*)\n[<assembly: T(\"old\")>]", "let f = (*)\n[<assembly: T(\"new\")>]"},
        {"a.pas", "{ [assembly: T('old')] }\n(*\n[assembly: T('old')]\n*)\n{ (* }[assembly: T('old')]",
         "{ [assembly: T('old')] }\n(*\n[assembly: T('old')]\n*)\n{ (* }[assembly: T('new')]"},
        {"a.dpr", "(* { *) [assembly: T('old')]", "(* { *) [assembly: T('new')]"},
        {"a.vb", "<Assembly: T(\"old\")> /* x", "<Assembly: T(\"new\")> /* x"},
        {"a.txt", "/* [assembly: T(1)] */[assembly: T(1)]", "/* [assembly: T(1)] */[assembly: T(new)]"},
    };
    for (const auto& [file, before, after] : cases)
        EXPECT_EQ(Update(file, before, "Attributes: [T=new]"), after) << before.toStdString();

    // One that is only in a comment is missing, so it is added; and it is not read.
    EXPECT_EQ(Update("a.txt", "/* [assembly: T(1)]\n*/\n", "Attributes: [T=2]"),
              "/* [assembly: T(1)]\n*/\n[assembly: T(2)]\n");
    // The commented version comes last, so a loader that let later matches win would give 9.9.9.9.
    const TRun run =
        LoadFrom("[assembly: AssemblyVersion(\"1.2.3.4\")]\n/*\n[assembly: AssemblyVersion(\"9.9.9.9\")]*/");
    ASSERT_THAT(run, Succeeds());
    EXPECT_EQ(run.Project->FindPropertySet("V")->VersionText(), "1.2.3.4");
}

TEST_F(AssemblyInfo, TakesVersionsFromThePropertySet) {
    const QString both = "UpdateAssemblyVersion: true, UpdateAssemblyFileVersion: true, ";
    EXPECT_EQ(Update("a.txt", "\n", both + "PropertySetForVersion: V, Attributes: [AssemblyVersion=9]"),
              "\n[assembly: AssemblyVersion(\"1.4.0.0\")]\n[assembly: AssemblyFileVersion(\"7.0.0.0\")]\n");
    // With LinkFileVersion on, the file version follows the assembly version, so MajorVersion 2
    // alone gives 2.0.0.0.
    UseSet("MajorVersion: 2, LinkFileVersion: 'TRUE'");
    EXPECT_EQ(
        Update("a.txt", "\n", "UpdateAssemblyFileVersion: true, PropertySetForVersion: V, FullyQualifyPropSet: true"),
        "\n[assembly: System.Reflection.AssemblyFileVersion(\"2.0.0.0\")]\n");

    EXPECT_THAT(RunStep(Updater, both + "Selection: [a.txt], PropertySetForVersion: W"),
                FailsWith("PropertySet not found : W"));
    // Validation reports all three gaps together: no files, and no property set for either
    // version.
    EXPECT_THAT(ValidateStep(Updater, both),
                ElementsAre(HasText("No files"), HasText("the AssemblyVersion."), HasText("the AssemblyFileVersion.")));
}

TEST_F(AssemblyInfo, MasksFindFilesWhereTheyAreListedAndEachIsBackedUp) {
    Make({"s/a1.cs", "s/b/A2.CS", "s/b/ax.cs", "s/c3.cs", "s/keep"});
    // The backup's name is already taken by a link to s/keep. The backup has to replace the link,
    // since writing through it would overwrite s/keep.
    Link("s/c3.cs.bak", "keep");
    const auto processed = [&](const QString& properties) {
        return RunStep(Updater, properties)
            .Log.filter("Processing File")
            .replaceInStrings("info: Processing File : ", "");
    };
    EXPECT_THAT(processed("Selection: ['s/*.cs'], BackupFiles: false"), ElementsAre("s/a1.cs", "s/c3.cs"));
    EXPECT_THAT(processed("Selection: ['s/?[!x].cs'], Recurse: true, Attributes: [T=1]"),
                ElementsAre("s/a1.cs", "s/b/A2.CS", "s/c3.cs"));
    EXPECT_THAT(Read("s/c3.cs"), HasText("[assembly: T(1)]"));
    EXPECT_EQ(Read("s/c3.cs.bak"), "s/c3.cs");
    EXPECT_EQ(Read("s/keep"), "s/keep");
}

TEST_F(AssemblyInfo, AStopEndsTheUpdateAtTheFileInHand) {
    Make({"s/a1.cs", "s/c3.cs"});
    // The stop comes with the first matching log line, so s/c3.cs is not begun.
    StopAt = "Processing File";
    EXPECT_THAT(RunStep(Updater, "Selection: ['s/*.cs']").Log.filter("Processing File"),
                ElementsAre("info: Processing File : s/a1.cs"));
}

TEST_F(AssemblyInfo, ScriptsChangeEntries) {
    // OnProcessFile changes the list of entries before they are applied: Gone is removed, whatever
    // the case of its name, and C is added with the file name, quoted. OnProcessEntry then sees
    // the attributes already in the file, under names without the suffix, so A gets "b" and B gets
    // true, while the added C keeps its value.
    EXPECT_EQ(
        Update("a.txt", "[assembly: AAttribute(\"a\")]\n[assembly: B(false)]\n", R"(Attributes: [Gone=1], scripts: {
        OnProcessFile: 'AssemblyInfo.RemoveEntry("gone"); AssemblyInfo.AddEntry("C", FileName, true)',
        OnProcessEntry: 'EntryValue = EntryName == "A" ? "b" : true'})"),
        "[assembly: A(\"b\")]\n[assembly: B(true)]\n[assembly: C(\"a.txt\")]\n");
}

TEST_F(AssemblyInfo, AFailureChangesNoFile) {
    const QByteArray text = "[assembly: T(0)]", binary("MZ\0\1", 4);
    Write("a.cs", text);
    Write("binary.cs", binary);
    const QString step = "Attributes: [T=12345], Selection: ";
    EXPECT_THAT(RunStep(Updater, step + "[binary.cs]"), FailsWith("Could not update AssemblyInfo file."));
    // The missing file ends the step before a.cs is touched, as the comparison at the end
    // confirms.
    EXPECT_THAT(RunStep(Updater, step + "[gone.cs, a.cs]").Log, Contains("info: File : gone.cs- does not exist!"));
    EXPECT_THAT(RunStep(Updater, step + "[a.cs], BackupFiles: false, scripts: {OnProcessEntry: oops()}"),
                FailsWith("oops"));
    EXPECT_THAT(RunStep(Updater, "Attributes: [NoValue], Selection: [a.cs]"), FailsWith("Attributes"));
    {
        // The old text has 16 bytes and T(12345) makes it 20, so the new text does not fit in the
        // room given.
        const TFullDisk full(text.size());
        EXPECT_THAT(RunStep(Updater, step + "[a.cs], BackupFiles: false"), FailsWith("Could not update"));
    }
    // This comes last because the attribute stays set and would make the earlier runs fail for
    // another reason.
    SetFileAttributes("a.cs", faReadOnly);
    const TRun readOnly = RunStep(Updater, step + "[a.cs]");
    EXPECT_EQ(readOnly.Result, TRunResult::Failed);
    EXPECT_THAT(readOnly.Log, Contains("info: File : a.cs- is read only!"));

    // Several of these runs leave backups on, so the listing also shows that a failed update
    // leaves no backup or temporary file behind.
    EXPECT_THAT(Tree(), ElementsAre("a.cs", "binary.cs"));
    EXPECT_EQ(Read("a.cs"), text);
    EXPECT_EQ(Read("binary.cs"), binary);
}

TEST_F(AssemblyInfo, VeryLongLinesDoNotHang) {
    // Each piece is repeated 200,000 times inside the argument. A search that backtracks over such
    // input would take far too long, while a linear one fails at once.
    for (const char* piece : {" ", "[", "assembly:a(", "\"", "9"}) {
        const QByteArray line = "[assembly: AssemblyVersion(" + QByteArray(piece).repeated(200'000) + ")]";
        EXPECT_EQ(LoadFrom(line).Result, TRunResult::Failed);
    }
    // The wanted attribute is still found behind 200,000 others in the same brackets.
    EXPECT_THAT(LoadFrom("[assembly: " + QByteArray("a(1), ").repeated(200'000) + "AssemblyVersion(\"1.2.3.4\")]"),
                Succeeds());
}

TEST_F(AssemblyInfo, LoadsIntoAPropertySet) {
    const TRun run = LoadFrom("[assembly: AssemblyTitle(\"T\"), AssemblyVersionAttribute(\"5.6.7.8\")]\n"
                              "[assembly: AssemblyFileVersion(\"1.2.*\")]\n[assembly: AssemblyKeyFile(\"k\")]",
                              "FailIncompleteVersion: false");
    // The assertion stops the test here if the load failed, because the next line dereferences the
    // property set.
    ASSERT_THAT(run, Succeeds());
    const TPropertySet& set = *run.Project->FindPropertySet("V");
    // With FailIncompleteVersion off, "1.2.*" is filled up to 1.2.0.0. The title keeps the quotes
    // it has in the source.
    EXPECT_EQ(set.VersionText() + ' ' + set.VersionText("File") + ' ' + set.GetValue("Title"), "5.6.7.8 1.2.0.0 \"T\"");

    EXPECT_THAT(LoadFrom("[assembly: AssemblyVersion(\"1.2.*\")]"),
                FailsWith("Failing because AssemblyVersion string is not a complete version number : \"1.2.*\""));
    // V here is a constant's name in the source, not a literal, so there is no version to read.
    EXPECT_THAT(LoadFrom("[assembly: AssemblyFileVersion(V)]"), FailsWith("Unable to parse AssemblyFileVersion"));
    EXPECT_THAT(LoadFrom(QByteArray("\0\xFF", 2)), FailsWith("No AssemblyVersion attribute was found."));
    // An empty file fails on two separate grounds, and both options must be off for the load to
    // succeed.
    EXPECT_THAT(LoadFrom("", "FailIncompleteVersion: false"), FailsWith("No properties were found to update."));
    EXPECT_THAT(LoadFrom("", "FailIncompleteVersion: false, FailNoProperties: false"), Succeeds());
    EXPECT_THAT(RunStep(Loader, "PropertySetName: V, AssemblyInfoPath: b.cs"), FailsWith("file not found : b.cs"));
}

TEST_F(AssemblyInfo, PagesAddFilesZoomValuesAndDropBlankLines) {
    // The empty path and the attribute with a blank name stand for rows left unfilled, which must
    // be gone after OK.
    TOxAction& step = LoadStep(Updater, "Selection: ['', src/a.cs], Attributes: [T=old, ' =1']");
    const TOpenPages pages(step);
    EXPECT_FALSE(pages.IsEnabled("cmbVersionPropertySet"));
    Dialogs.Answers = {"b.vb"};
    pages.Click("btnAddFile");
    // Browsing starts in the folder of the file already listed.
    EXPECT_EQ(Dialogs.Requests.front().Start, "src/");

    Dialogs.OnDialog = [](TDialogForm& form) {
        ShowForm(form, "zoom");
        TFormDriver(form).Set("cbVariables", "Name");
        TFormDriver(form).Click("btnInsert");
        return true;
    };
    QTableWidget& grid = pages.Find<TFixedValueListEditor>("AttributeList").Grid();
    // The zoom dialog works on the cell being edited, so the editor is opened first. The variable
    // lands behind the existing text, giving old$(Name).
    grid.editItem(grid.item(0, 1));
    pages.Click("btnZoom");
    // Pending events are handled first, so that the zoomed value has settled before OK collects
    // the grid.
    QCoreApplication::processEvents();

    ASSERT_TRUE(pages.PressOk());
    EXPECT_EQ(step.property("Selection"), QStringList({"src/a.cs", "b.vb"}));
    EXPECT_EQ(step.property("Attributes"), QStringList{"T=old$(Name)"});
}

} // namespace
} // namespace Ox
