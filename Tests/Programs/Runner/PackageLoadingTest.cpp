// A run loads only what its project needs: no library of the designer, and only the packages that it names.

#include "Support/FolderTest.h"

#include <QRegularExpression>

namespace Ox {
namespace {

class PackageLoading : public TFolderTest {
protected:
    static TProgramResult Call(const QStringList& arguments) { return RunProgram(ProgramPath("corbello"), arguments); }

    /// The libraries, below their folder, that the runner maps while it runs steps after one that copies its map.
    static QStringList LibrariesOfARun(const QByteArray& steps) {
        static int runs = 0;
        const QByteArray map = "map" + QByteArray::number(++runs) + ".txt";
        Write("maps.yaml",
              "steps:\n- {type: action.files.copy, FileSpec: /proc/self/maps, Target: " + map + "}\n" + steps);
        EXPECT_EQ(Call({"run", "maps.yaml"}).ExitCode, 0);
        QStringList libraries;
        for (const QString& line : QString(Read(map)).split('\n'))
            if (line.contains(".so"))
                libraries << line.section(' ', -1).section('/', -2);
        libraries.removeDuplicates();
        return libraries;
    }
};

TEST_F(PackageLoading, ARunMapsNoGuiLibraryAndOnlyThePackagesThatItsProjectNames) {
    const QStringList libraries = LibrariesOfARun({});
    EXPECT_THAT(libraries, Contains(HasText("libQt6Core.so")));
    for (const char* gui : {"libQt6Widgets", "libQt6Gui", "libX11", "libxcb", "libEGL", "libGL", ".Design.so"})
        EXPECT_THAT(libraries, Not(Contains(HasText(gui))));
    // Nor the script engine, for a project without scripts.
    EXPECT_THAT(libraries, Not(Contains(HasText("libQt6Qml"))));
    EXPECT_THAT(libraries.filter(QRegularExpression("^packages/")), ElementsAre("packages/libOxFile.so"));

    EXPECT_THAT(LibrariesOfARun("- {type: action.file.dependency, FileNames: maps.yaml}\n").filter("packages/"),
                testing::UnorderedElementsAre("packages/libOxFile.so", "packages/libOxExtras.so"));
}

TEST_F(PackageLoading, AScriptHasTheConstantsOfPackagesThatItsProjectDoesNotName) {
    Write("a.cs", "[assembly: T(0)]\n");
    Write("constants.yaml", R"(steps:
  - type: action.assemblyinfo.update
    BackupFiles: false
    Selection: [a.cs]
    scripts: {OnProcessFile: 'AssemblyInfo.AddEntry("Root", String(HKEY_CURRENT_USER), true)'})");
    EXPECT_EQ(Call({"run", "constants.yaml"}).ExitCode, 0);
    EXPECT_THAT(Read("a.cs"), HasText("[assembly: Root(\"2147483649\")]"));
}

TEST_F(PackageLoading, AMisspeltTypeOfAPackageNotLoadedIsSuggested) {
    Write("misspelt.yaml", "steps:\n- type: action.spellchek");
    const TProgramResult result = Call({"check", "misspelt.yaml"});
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_THAT(result.Errors, HasText("did you mean \"action.spellcheck\"?"));
}

} // namespace
} // namespace Ox
