#include "Platform/System/VersionInfo.h"
#include "Support/PageTest.h"

namespace Ox {
namespace {

const QString Extract = "action.file.versioninfo.extract";

class VersionInfo : public TPageTest {
protected:
    VersionInfo() { Preamble = "variables: {A: old, B: old, C: old}"; }

    static void Compile(const QString& platform = "anycpu") {
        Write("a.cs", R"(using System.Reflection;
                         [assembly: AssemblyVersion("1.2.3.4"), AssemblyFileVersion("5.6.7.8")]
                         [assembly: AssemblyCompany("Müller %PATH%"), AssemblyInformationalVersion("9.0 beta")])");
        const TProgramResult result = RunProgram("mcs", {"-target:library", "-platform:" + platform, "a.cs"});
        ASSERT_EQ(result.ExitCode, 0) << qPrintable(result.Errors);
    }

    static QByteArray Utf16(const QString& text) { return TEncoding::UTF16().Encode(text); }
};

TEST_F(VersionInfo, ReadsAssembliesOfBothWidths) {
    for (const QString platform : {"x86", "x64"}) {
        Compile(platform);
        const TRun run = RunStep(Extract, "FileName: a.dll, VerInfoList: [file version=A, companyname=B, "
                                          "InternalName=C, ProductVersion=C]");
        EXPECT_THAT(run.Log, ElementsAre("info: Getting file version information for a.dll",
                                         "info: file version is 5.6.7.8", "info: companyname is Müller %PATH%",
                                         "info: InternalName is a", "info: ProductVersion is 9.0 beta",
                                         "success: Version information successfully retrieved"));
        EXPECT_EQ(run.Project->Variables.Expand("$(A)|$(B)|$(C)"), "5.6.7.8|Müller %PATH%|9.0 beta");
    }
}

TEST_F(VersionInfo, ReadsAnyLanguageAndFallsBackOnTheBinaryNumbers) {
    Compile();
    QByteArray bytes = Read("a.dll");
    const qsizetype tableKey = bytes.indexOf(Utf16("04b0")) - 8;
    bytes.replace(tableKey, 16, Utf16("040704e4")).replace(Utf16("FileVersion"), Utf16("FileXersion"));
    Write("a.dll", bytes);

    const TVersionInfo info = TVersionInfo::Read("a.dll").value();
    EXPECT_EQ(info.Value("ProductVersion"), "9.0 beta");
    EXPECT_EQ(info.Value("FileVersion"), "5.6.7.8");
}

TEST_F(VersionInfo, SurvivesDamagedFiles) {
    Compile();
    const QByteArray intact = Read("a.dll");
    const qsizetype lastString = intact.lastIndexOf(Utf16("9.0 beta"));
    for (qsizetype at = 0; at < intact.size(); at += 2) {
        for (const char* damage : {"\xFF\xFF", "\x01\x00"}) {
            Write("bad.dll", QByteArray(intact).replace(at, 2, damage, 2));
            EXPECT_NO_THROW(TVersionInfo::Read("bad.dll")) << at;
        }
        if (at < lastString) {
            Write("cut.dll", intact.first(at));
            EXPECT_FALSE(TVersionInfo::Read("cut.dll")) << at;
        }
    }
}

TEST_F(VersionInfo, IgnoresWhatIsMissingOnlyOnRequest) {
    Compile();
    const struct {
        const char* Properties;
        const char* Line;
        const char* Values;
    } cases[] = {
        {"FileName: a.dll", "warning: Version Information Language not found", "5.6.7.8|"},
        {"FileName: a.dll, IgnoreIfNotFound: false", "error: Version Information Language not found", "old|old"},
        {"FileName: a.cs", "error: Getting file version information failed", "old|old"},
        {"FileName: a.cs, IgnoreVerBlockMissing: true", "warning: File a.cs has no version block", "|"},
        {"FileName: none", "error: File none does not exist", "old|old"},
    };
    for (const auto& each : cases) {
        const TRun run = RunStep(Extract, QString("VerInfoList: [FileVersion=A, Language=B], ") + each.Properties);
        EXPECT_THAT(run.Log, Contains(each.Line));
        EXPECT_EQ(run.Result == TRunResult::Succeeded, each.Line[0] == 'w') << each.Properties;
        EXPECT_EQ(run.Variable("A") + '|' + run.Variable("B"), each.Values);
    }
    EXPECT_THAT(RunStep(Extract, "FileName: none, VerInfoList: [X=Y]"), FailsWith("Variable : Y - is not defined"));
    EXPECT_THAT(RunStep(Extract, "FileName: a.dll"), FailsWith("No version info fields configured"));
}

TEST_F(VersionInfo, FollowsRenamedVariables) {
    TOxAction& step = LoadStep(Extract, "VerInfoList: [FileVersion=a, A=C]");
    step.RenameVariableReference({"A=B", "B=Version"});
    EXPECT_THAT(step.property("VerInfoList").toStringList(), ElementsAre("FileVersion=Version", "A=C"));
}

TEST_F(VersionInfo, PageEditsAndOrdersItsRows) {
    const TOpenPages pages = OpenPages(Extract, "VerInfoList: [Custom=A, Comments=B]");
    EXPECT_FALSE(pages.IsEnabled("btnDelete"));
    Dialogs.OnDialog = [](TDialogForm& form) {
        const TFormDriver picker(form);
        EXPECT_EQ(picker.Get("cboVariables"), "A");
        picker.Set("cboVariables", "C");
        return true;
    };
    pages.Click("gridFileVer/btnPick");
    pages.Find<QTableWidget>("gridFileVer").selectRow(0);
    pages.Click("btnMoveDown");
    EXPECT_FALSE(pages.IsEnabled("btnMoveDown"));
    pages.Click("btnAdd");
    pages.Click("btnDelete");
    EXPECT_THAT(pages.Saved(), ElementsAre("VerInfoList: [Comments=B, Custom=C]"));
}

TEST_F(VersionInfo, PageKeepsALineWithoutEqualsSign) {
    const TOpenPages pages = OpenPages(Extract, "VerInfoList: [Comments, '', A=B]");
    EXPECT_EQ(pages.Find<QTableWidget>("gridFileVer").rowCount(), 3);
    EXPECT_THAT(pages.Saved(), ElementsAre("VerInfoList: [Comments, , A=B]"));
}

} // namespace
} // namespace Ox
