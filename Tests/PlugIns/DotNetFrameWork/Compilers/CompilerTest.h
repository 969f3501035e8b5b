#pragma once

#include "DotNetTest.h"
#include "Platform/System/Strings.h"

namespace Ox {

inline const QString CSharp = "action.donet.csharp";
inline const QString VB = "action.vb.net";
inline const QString JSharp = "action.dotnet.jsharp";
inline const QString CSharpProject = "action.dotnet.csproj";
inline const QString VBProject = "action.vb.net.project";
inline const QString JSharpProject = "action.dotnet.jsharp.proj";
inline const QString BuilderProject = "action.borland.csharp.project";

/// The parts of a Visual Studio .NET 2003 project with the configurations Debug and Release.
struct TOldProject {
    QByteArray Language = "CSHARP";
    QByteArray Settings = "AssemblyName='App' OutputType='Exe' RootNamespace='Ns'";
    QByteArray Debug;
    /// Further children of Settings, and of Build.
    QByteArray InSettings;
    QByteArray InBuild;
    QByteArray References;
    QByteArray Files = R"(<File RelPath='src\Main.cs' BuildAction='Compile'/>)";

    QByteArray Text() const {
        return "<VisualStudioProject>\r\n<" + Language + " SchemaVersion='2.0'><Build><Settings " + Settings + ">" +
               InSettings + "<Config Name='Release'/><Config Name='Debug' OutputPath='bin\\Debug\\' " + Debug +
               "/></Settings><References>" + References + "</References>" + InBuild + "</Build><Files><Include>" +
               Files + "</Include></Files></" + Language + "></VisualStudioProject>";
    }
};

/// Compiles in the folder "p", with fakes for the compilers.
class TCompilerTest : public TDotNetTest {
protected:
    TCompilerTest() { Make({"p/"}); }

    /// The lines, with "~" for the test's folder.
    QStringList Short(QStringList lines) const { return lines.replaceInStrings(Path(), "~"); }
    QStringList Response(const QString& file = "p/oxresp.rsp") const {
        return Short(SplitLines(QString::fromUtf8(Read(file))));
    }

    TFakeTool Csc = FrameworkTool("csc.exe");
    TFakeTool Vbc = FrameworkTool("vbc.exe");
    TFakeTool Vjc = FrameworkTool("vjc.exe");
};

} // namespace Ox
