// Every YAML example of README.md and Docs/ runs as it is written, in a folder that holds the files it names.

#include "Host/ActionPackage.h"
#include "Platform/System/Strings.h"
#include "Support/ProjectTest.h"

#include <QDir>
#include <QRegularExpression>

namespace Ox {
namespace {

const QString SourceFolder = OX_SOURCE_FOLDER;

struct TExample {
    QString Document;
    int Number = 0;
    QString Text;

    QString Name() const { return Document + " #" + QString::number(Number); }
};

void PrintTo(const TExample& example, std::ostream* stream) {
    *stream << qPrintable(example.Name());
}

std::vector<TExample> Examples() {
    static const QRegularExpression block("^```yaml\\n(.*?)^```", QRegularExpression::MultilineOption |
                                                                      QRegularExpression::DotMatchesEverythingOption);
    QStringList documents{"README.md"};
    for (const QString& name : QDir(SourceFolder + "/Docs").entryList({"*.md"}, QDir::Files, QDir::Name))
        documents << "Docs/" + name;
    std::vector<TExample> examples;
    for (const QString& document : documents) {
        QFile file(SourceFolder + '/' + document);
        if (!file.open(QIODevice::ReadOnly))
            throw EOxError("Cannot read " + document);
        int number = 0;
        for (const QRegularExpressionMatch& match : block.globalMatch(QString::fromUtf8(file.readAll())))
            examples.push_back({document, ++number, match.captured(1)});
    }
    return examples;
}

/// The files that the examples of a document work on.
const std::map<QString, QStringList> Inputs = {
    {"README.md", {"src/notes.txt"}},
    {"Docs/Projects.md", {"src/a.txt", "src/b.txt"}},
    {"Docs/Discs.md", {"README.txt", "build/docs/index.html", "build/docs/api/types.html", "build/libapp.so"}},
};

/// What an example leaves behind, by its document and number.
const std::map<QString, QStringList> Outputs = {
    {"README.md #1", {"dist/notes.txt"}},
    {"Docs/Projects.md #1", {"dist/a.txt", "dist/b.txt"}},
    {"Docs/Compilers.md #1", {"out/App.exe", "legacy/bin/Release/App.exe"}},
    {"Docs/Discs.md #1", {"out/product.iso"}},
};

class DocumentExamples : public TProjectTest, public testing::WithParamInterface<TExample> {
protected:
    void MakeInputs(const QString& document) {
        if (const auto found = Inputs.find(document); found != Inputs.end())
            Make(found->second);
        if (document == "Docs/Compilers.md")
            MakeSources();
    }

    /// A program of two files, and a project of the old Visual Studio .NET kind that builds one.
    void MakeSources() {
        Write("src/Main.cs", "class App { static void Main() { System.Console.Write(Util.Greeting); } }");
        Write("src/Util.cs", "static class Util { public const string Greeting = \"Hello\"; }");
        Write("legacy/Main.cs", "class App { static void Main() {} }");
        Write("legacy/App.csproj",
              "<VisualStudioProject><CSHARP SchemaVersion='2.0'><Build>"
              "<Settings AssemblyName='App' OutputType='Exe'><Config Name='Release' OutputPath='bin\\Release\\'/>"
              "</Settings><References/></Build><Files><Include><File RelPath='Main.cs' BuildAction='Compile'/>"
              "</Include></Files></CSHARP></VisualStudioProject>");
    }

    /// A list of steps is the steps of a project.
    static QString ProjectOf(const QString& example) {
        return example.startsWith("- ") ? "steps:\n" + example : example;
    }

    static bool IsPackage(const QString& example) {
        return example.contains(QRegularExpression("^actions:", QRegularExpression::MultilineOption));
    }

    // The compilers are Mono's, which keep files in the home folder.
    TPrivateHome FHome;
};

TEST_P(DocumentExamples, RunAsWritten) {
    const TExample& example = GetParam();
    MakeInputs(example.Document);
    if (IsPackage(example.Text)) {
        Write("Tools.pkg", ToBytes(example.Text));
        EXPECT_EQ(TCustomActionPackageDef::LoadFromFile("Tools.pkg", 80).Content, ToBytes(example.Text));
        return;
    }

    EXPECT_THAT(Run(ProjectOf(example.Text)), Succeeds());
    const auto found = Outputs.find(example.Name());
    QStringList missing = found == Outputs.end() ? QStringList() : found->second;
    missing.removeIf(Exists);
    EXPECT_THAT(missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, DocumentExamples, testing::ValuesIn(Examples()), [](const auto& info) {
    return (info.param.Document.section('/', -1).section('.', 0, 0) + QString::number(info.param.Number)).toStdString();
});

} // namespace
} // namespace Ox
