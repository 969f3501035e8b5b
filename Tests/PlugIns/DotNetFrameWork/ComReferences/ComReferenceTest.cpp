/*
 * Checks the step that brings a COM reference in a Visual Studio project up to date with the
 * registry. The path under test runs from ProgID to class ID to type library to its newest
 * version, and then into the project file. The fixture registers the first links, each test adds
 * the versions, and Fix writes a project and runs the step on it. Files are compared byte by byte,
 * since everything outside the reference has to survive.
 */
#include "Platform/Registry/Registry.h"
#include "Support/ProjectTest.h"

namespace Ox {
namespace {

class ComReference : public TProjectTest {
protected:
    // Registers no version yet, so a test that wants the step to succeed must call
    // RegisterVersions first.
    ComReference() {
        Registry.WriteString(R"(Lib.Class\CLSID)", {}, "{C}");
        Registry.WriteString(R"(CLSID\{C}\TypeLib)", {}, "{L}");
    }

    void RegisterVersions(const QStringList& versions) {
        for (const QString& version : versions)
            Registry.CreateKey(R"(TypeLib\{L}\)" + version);
    }

    // Rewrites the file on each call, while registry entries pile up within a test. The name
    // stands in double quotes so that it may hold single ones.
    TRun Fix(const QString& file, const QByteArray& text, const QString& name = "Lib",
             const QString& progID = "Lib.Class") {
        Write(file, text);
        return RunStep("action.dotnet.comreference.fix",
                       "ProgID: " + progID + ", ProjectFile: " + file + ", ReferenceName: \"" + name + '"');
    }

    // The byte E4 is a letter in windows-1252 but not valid UTF-8 here, so a change of encoding
    // would show. The first reference has the same name but another wrapper tool and must be
    // passed over.
    static QByteArray OldProject(const QByteArray& attributes) {
        return "<?xml version='1.0' encoding='windows-1252'?>\r\n<VisualStudioProject><!-- \xE4 --><VisualBasic><Build>\r\n"
               "<References><Reference Name='Lib' WrapperTool='aximp'/>\r\n\t<Reference\r\n\t\tName = \"Lib\" " +
               attributes + "\r\n/></References></Build></VisualBasic></VisualStudioProject>";
    }

    static QByteArray NewProject(const QByteArray& children) {
        return "\xEF\xBB\xBF<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n<ItemGroup A='ä&amp;'/>"
               "<ItemGroup><COMReference Include='Lib'>" +
               children + "</COMReference></ItemGroup></Project>\n";
    }

    TRegistry Registry{TRegistryRoot::ClassesRoot};
};

TEST_F(ComReference, WritesTheNewestVersionAndLeavesTheRestOfTheFile) {
    // Version keys are hexadecimal: 1.a is 1.10 and beats 1.9, while 0.ff loses on its major
    // number. FLAGS is no version. The project gets decimal numbers, hence the minor version "10".
    RegisterVersions({"1.9", "1.a", "0.ff", "FLAGS"});
    EXPECT_THAT(Fix("a.VBPROJ", OldProject(R"(Note='"&gt;>' Guid = "{old}" VersionMajor='7' WrapperTool="tlbimp")")),
                Succeeds());
    EXPECT_EQ(Read("a.VBPROJ"),
              OldProject(R"(Note='"&gt;>' Guid = "{L}" VersionMajor='1' WrapperTool="tlbimp" VersionMinor="10")"));

    // b.0 is 11.0 and now the newest. The old content of Guid goes as a whole, including a comment
    // that holds a closing tag, and the empty VersionMinor element is opened to take its value.
    RegisterVersions({"b.0"});
    EXPECT_THAT(Fix("a.csproj", NewProject("<Guid><!-- </Guid> --><a>x</a></Guid> <VersionMajor a='>'>1</VersionMajor>"
                                           "<VersionMinor />")),
                Succeeds());
    EXPECT_EQ(Read("a.csproj"),
              NewProject("<Guid>{L}</Guid> <VersionMajor a='>'>11</VersionMajor><VersionMinor >0</VersionMinor>"));

    // A missing Guid is only logged as an error and the step still succeeds, unlike a missing
    // VersionMinor.
    const TRun withoutGuid = Fix("a.csproj", NewProject("<VersionMajor/><VersionMinor/>"));
    EXPECT_THAT(withoutGuid, Succeeds());
    EXPECT_THAT(withoutGuid.Log, Contains("error: Unable to locate guid key in reference!"));
}

TEST_F(ComReference, SaysWhatTheRegistryLacks) {
    EXPECT_THAT(Fix("a.csproj", "", "Lib", "Other"), FailsWith("Unable to find ProgID : Other in Registry."));
    // Each write gets the lookup one link further, so the order of these lines matters. The
    // project is empty throughout, which shows that the registry is read before the project is
    // parsed.
    Registry.WriteString(R"(Other\Clsid)", {}, "{O}");
    EXPECT_THAT(Fix("a.csproj", "", "Lib", "Other"), FailsWith("Unable to find TypeLib Entry for : Other"));
    EXPECT_THAT(Fix("a.csproj", ""), FailsWith("Unable to update reference!"));
    RegisterVersions({"0.0", "7"});
    EXPECT_THAT(Fix("a.csproj", ""), FailsWith("Unable to determine current version of TypeLib..."));
}

TEST_F(ComReference, LeavesAProjectThatItCannotMend) {
    RegisterVersions({"1.0"});
    // The first case leaves a.proj on disk, so the entity that refers to it has an existing target
    // and the load still fails. A name with quotes is matched as plain text, not as part of a
    // query.
    const std::tuple<QString, QByteArray, QString, QString> cases[] = {
        {"a.proj", NewProject(""), "Lib", "Project type is not supported"},
        {"a.vbproj", OldProject("WrapperTool='tlbimp'"), "x' or @Name='Lib", "Unable to locate reference"},
        {"a.csproj", OldProject("WrapperTool='tlbimp'"), "Lib", "Unable to locate reference"},
        {"a.csproj", NewProject("<Guid/><VersionMajor/>"), "Lib", "Unable to locate VersionMinor key"},
        {"a.csproj", NewProject("<Guid>"), "Lib", "Error Loading project file"},
        {"a.csproj", "<!DOCTYPE a [<!ENTITY e SYSTEM 'a.proj'>]><a>&e;</a>", "Lib", "Error Loading project file"},
        {"a.csproj", QByteArray("MZ\0", 3), "Lib", "Error Loading project file"},
    };
    for (const auto& [file, text, name, error] : cases) {
        EXPECT_THAT(Fix(file, text, name), FailsWith(error));
        EXPECT_EQ(Read(file), text);
    }
}

} // namespace
} // namespace Ox
