/*
 * Reads a project file and its imports as XML and gathers the names of targets and properties. The
 * constructor fills FValues with well-known MSBuild properties and then walks the file in document
 * order. ReadFile, ReadElements and Import call each other, so an imported file is read at the
 * point where it is imported, and the values set before it are there to resolve its path.
 * FReadFiles ends the recursion when files import each other.
 */
#include "OxMSBuildProjectInfo.h"

#include "Host/DotNetInfo.h"
#include "Platform/System/ChildProcess.h"
#include "Platform/System/Listing.h"
#include "Platform/System/Paths.h"

#include <QRegularExpression>
#include <QRegularExpressionMatch>

namespace Ox {
namespace {

/// Values only serve to find imports, so a longer one is of no use. Properties that double each other stop here.
constexpr qsizetype LongestValue = 4096;

/// Mono's Framework folder holds only our launchers; its own files lie beside its programs.
QString MonoFolder(const QString& name) {
    // With mono in /usr/bin, "xbuild" gives /usr/lib/mono/xbuild. Empty when mono is not found.
    const std::optional<QString> mono = FindExecutable("mono");
    return mono ? ExpandFileName("../lib/mono/" + name, ExtractFileDir(*mono)) : QString();
}

} // namespace

TMSBuildProjectInfo::TMSBuildProjectInfo(const QString& frameworkVersion, const QString& projectPath) {
    if (!FileExists(projectPath))
        throw EOxError("File not found at project path.");
    const QString path = ExpandFileName(projectPath), tools = GetMSBuildDir(frameworkVersion);
    // Must be set before ReadFile, since import paths often start with one of these, such as
    // $(MSBuildToolsPath). For App.csproj the project name is App.
    FValues = {{"MSBuildBinPath", tools},
               {"MSBuildToolsPath", tools},
               {"MSBuildExtensionsPath", MonoFolder("xbuild")},
               {"MSBuildProjectDirectory", ExtractFileDir(path)},
               {"MSBuildProjectFullPath", path},
               {"MSBuildProjectName", ChangeFileExt(ExtractFileName(path), {})}};
    // Not wrapped as in Import, so an error in the project itself reaches the caller.
    ReadFile({path, false});
}

QString TMSBuildProjectInfo::GetMSBuildDir(const QString& frameworkVersion) {
    const auto version = DotNetFrameWorkInfoService().FindVersion(frameworkVersion);
    const QString folder = version ? ExcludeTrailingPathDelimiter(version->FrameworkFolder32) : QString();
    // Under Mono the 4.5 folder is used whichever version was asked for.
    return folder == MonoLauncherFolder() ? MonoFolder("4.5") : folder;
}

void TMSBuildProjectInfo::TNames::Add(const QString& name, bool isImported) {
    // Each list is searched on its own, so a name met first in an import still enters Own when the
    // project defines it later. Case is ignored and the first spelling stays.
    const auto addTo = [&](QStringList& names) {
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    };
    addTo(All);
    if (!isImported)
        addTo(Own);
}

void TMSBuildProjectInfo::ReadFile(const TSource& source) {
    // The file is marked before it is read, so one that imports itself, directly or through
    // others, is not entered again. The identity is compared rather than the path, as one file can
    // be reached by several spellings.
    if (!FReadFiles.insert(GetFileInfo(source.Path).Identity).second)
        return;
    const TXmlDocument document = TXmlDocument::FromFile(source.Path);
    ReadElements(document.Root(), source);
}

void TMSBuildProjectInfo::ReadElements(TXmlNode parent, const TSource& source) {
    // These only wrap other elements, so their content is read as if it stood in the parent. All
    // branches of a Choose are therefore read.
    static const QStringList containers = {"ImportGroup", "Choose", "When", "Otherwise"};
    for (const TXmlNode element : parent.children()) {
        const QString kind = NameOf(element);
        if (kind == "Target")
            FTargets.Add(AttributeOf(element, "Name"), source.IsImported);
        else if (kind == "Import")
            Import(AttributeOf(element, "Project"), source);
        else if (containers.contains(kind))
            ReadElements(element, source);
        else if (kind == "PropertyGroup")
            for (const TXmlNode property : element.children())
                ReadProperty(property, source);
    }
}

void TMSBuildProjectInfo::ReadProperty(TXmlNode property, const TSource& source) {
    const QString name = NameOf(property);
    FProperties.Add(name, source.IsImported);
    // Most conditions supply a default, so a conditional value does not replace one that is there.
    const bool isConditional = HasAttribute(property, "Condition") || HasAttribute(property.parent(), "Condition");
    // The value is expanded before it is stored, so a property that refers to itself picks up its
    // earlier value.
    if (!isConditional || !FValues.contains(name))
        FValues.insert_or_assign(name, ExpandProperties(TextOf(property).trimmed(), source));
}

void TMSBuildProjectInfo::Import(const QString& spec, const TSource& source) {
    const auto unlessUnreadable = [](const auto& read) {
        try {
            read();
        } catch (const EOxError&) {
            // The other imports still have something to offer.
        }
    };
    unlessUnreadable([&] {
        const QString path = ExpandFileName(ExpandProperties(spec, source), ExtractFileDir(source.Path));
        // The inner guard lets the remaining files be read when one fails; the outer one covers
        // the path and the search.
        for (const TFileEntry& file : FindFiles(path))
            unlessUnreadable([&] { ReadFile({file.Path, true}); });
    });
}

// Replaces references in a single pass; stored values are already expanded, so the inserted text
// is not searched again. With A set to lib, "$(A)/x.targets" gives "lib/x.targets". Property
// functions such as $([...]) do not match the pattern and stay as text.
QString TMSBuildProjectInfo::ExpandProperties(const QString& text, const TSource& source) const {
    static const QRegularExpression reference(R"(\$\(([\w-]+)\))");
    const auto valueOf = [&](const QString& name) {
        // Depends on the file being read, so it is worked out here and not kept in FValues.
        if (SameText(name, u"MSBuildThisFileDirectory"))
            return ExtractFilePath(source.Path);
        const auto found = FValues.find(name);
        // An unknown name falls back to the environment variable, and to nothing if that is unset
        // too.
        return found != FValues.end() ? found->second : FromBytes(qgetenv(ToBytes(name)));
    };
    // Both the input and the result are cut, so neither a long text nor long values can make a
    // stored value grow past the limit.
    const QString start = text.left(LongestValue);
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(start)) {
        result += start.sliced(done, match.capturedStart() - done) + valueOf(match.captured(1));
        done = match.capturedEnd();
    }
    return (result + start.sliced(done)).left(LongestValue);
}

} // namespace Ox
