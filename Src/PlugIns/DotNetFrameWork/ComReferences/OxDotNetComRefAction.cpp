/*
 * Updates a COM reference in a Visual Studio project to the newest registered version of its type
 * library. Execute checks the project file, follows the registry from the ProgID to the class and
 * on to the library's GUID, picks the highest version, and then edits the XML. UpdateReference
 * handles two project layouts, one with attributes and one with child elements. Failures are
 * returned through FailWith or thrown as EFailAction; those found before Save leave the file on
 * disk unchanged.
 */
#include "OxDotNetComRefAction.h"

#include "Platform/Registry/Registry.h"
#include "Platform/System/Paths.h"
#include "Platform/Xml/XmlEditor.h"

namespace Ox {
namespace {

/// The element that holds the settings in a 2003-style project; null for a file that is no such project.
const char* LanguageElement(const QString& projectFile) {
    // The keys are lower case because the extension is lowered before the lookup, so ".CSPROJ"
    // matches too.
    static const QHash<QString, const char*> elements = {
        {".csproj", "CSHARP"}, {".vbproj", "VisualBasic"}, {".vjsproj", "VISUALJSHARP"}};
    return elements.value(ExtractFileExt(projectFile).toLower());
}

/// The first element that `isWanted` among those to which the names lead from `parent`.
TXmlNode FindElement(TXmlNode parent, std::span<const char* const> path, const auto& isWanted) {
    // Each level uses up one name, and the test runs on the element where the path ends. A branch
    // without a match returns an empty node and the next sibling is tried, so a reference in the
    // second ItemGroup is found as well.
    if (path.empty())
        return isWanted(parent) ? parent : TXmlNode();
    for (const TXmlNode child : parent.children(path.front()))
        if (const TXmlNode found = FindElement(child, path.subspan(1), isWanted))
            return found;
    return {};
}

} // namespace

bool TOxDotNetComReferenceFixAction::Execute() {
    const QString progID = Expand("ProgID", ProgID);
    const QString name = Expand("ReferenceName", ReferenceName);
    const QString file = Expand("ProjectFile", ProjectFile);
    const char* language = LanguageElement(file);
    if (!language)
        return FailWith("Project type is not supported by this action!");
    if (!FileExists(file))
        return FailWith("Project file not found : " + file);
    if (GetFileInfo(file).IsReadOnly)
        return FailWith("Cannot update project file, file is read only");

    // FindLibraryGuid throws when a lookup fails, so the GUID is never empty from here on.
    const QString guid = FindLibraryGuid(progID);
    const std::optional<TVersion> version = FindNewestVersion(guid);
    if (!version)
        return FailWith("Unable to update reference!");

    SendMessage("Found TypeLib information, updating project reference..");
    // The optional lets the editor be created inside the try block and still be used after it.
    std::optional<TXmlEditor> project;
    try {
        project.emplace(file);
    } catch (const EOxError& error) {
        SendMessage("Error Loading project file", stError);
        return FailWith(MessageOf(error));
    }
    UpdateReference(*project, language, name, {guid, *version});
    project->Save();
    SendMessage("Project Reference for " + name + " Updated OK.", stSuccess);
    return true;
}

QString TOxDotNetComReferenceFixAction::FindLibraryGuid(const QString& progID) const {
    const TRegistry registry(TRegistryRoot::ClassesRoot);
    SendMessage("Checking registry for CLSID...");
    // Reads the default value of the ProgID's Clsid key, which leads to the class and, further
    // down, to its TypeLib key.
    const QString classID = registry.ReadString(progID + "\\Clsid");
    if (classID.isEmpty())
        throw EFailAction("Unable to find ProgID : " + progID + " in Registry.");
    SendMessage("Found CLSID : " + classID);

    SendMessage("Checking for TypeLib Guid...");
    const QString guid = registry.ReadString("CLSID\\" + classID + "\\TypeLib");
    if (guid.isEmpty())
        throw EFailAction("Unable to find TypeLib Entry for : " + progID + " in Registry.");
    SendMessage("Found typelib guid : " + guid);
    return guid;
}

auto TOxDotNetComReferenceFixAction::FindNewestVersion(const QString& guid) const -> std::optional<TVersion> {
    const TRegistry registry(TRegistryRoot::ClassesRoot);
    const QString key = "TypeLib\\" + guid;
    if (!registry.KeyExists(key))
        return std::nullopt;
    SendMessage("Checking for current version of TypeLib in registry  key : " + key);

    const QStringList names = registry.GetKeyNames(key);
    TVersion newest;
    QString newestName;
    for (const QString& name : names) {
        SendMessage("Processing Key : " + name);
        // Both parts of a version key are hexadecimal: "1.a" is minor version 10 and beats "1.9".
        // A part that does not parse counts as 0.
        const TVersion version{name.section('.', 0, 0).toUInt(nullptr, 16), name.section('.', 1).toUInt(nullptr, 16)};
        // Major numbers are compared before minor ones. A name without a dot is skipped, and "0.0"
        // is never chosen because it does not exceed the starting value.
        if (name.contains('.') && version > newest)
            std::tie(newest, newestName) = std::tie(version, name);
    }
    // An empty name means that no key qualified, as newest alone cannot show it.
    if (newestName.isEmpty()) {
        SendMessage(names.isEmpty() ? "No version keys found under : " + key
                                    : "Unable to determine current version of TypeLib...",
                    stError);
        return std::nullopt;
    }
    SendMessage("Found current version : " + newestName);
    return newest;
}

void TOxDotNetComReferenceFixAction::UpdateReference(TXmlEditor& project, const char* language, const QString& name,
                                                     const TTypeLibrary& library) const {
    // The registry's hexadecimal numbers are written to the project in decimal, so "2.a" becomes 2
    // and 10. The same names serve as attributes in one layout and as child elements in the other.
    const std::pair<const char*, QString> numbers[] = {{"VersionMajor", QString::number(library.Version.first)},
                                                       {"VersionMinor", QString::number(library.Version.second)}};
    // The search starts above the root, so the first name of each path is matched against the root
    // element itself.
    const TXmlNode document = project.Root().parent();

    const std::array oldPath{"VisualStudioProject", language, "Build", "References", "Reference"};
    const auto isOldReference = [&](TXmlNode element) {
        // The name alone is not enough: only a reference imported with tlbimp stands for a type
        // library.
        return AttributeOf(element, "Name") == name && AttributeOf(element, "WrapperTool") == "tlbimp";
    };
    // A match in this layout ends the update, and the other one is not searched.
    if (const TXmlNode reference = FindElement(document, oldPath, isOldReference)) {
        project.SetAttribute(reference, "Guid", library.Guid);
        for (const auto& [key, number] : numbers)
            project.SetAttribute(reference, key, number);
        return;
    }

    const TXmlNode reference = FindElement(document, std::array{"Project", "ItemGroup", "COMReference"},
                                           [&](TXmlNode element) { return AttributeOf(element, "Include") == name; });
    if (!reference)
        throw EFailAction("Unable to locate reference in project file!");
    // A missing Guid element is reported and the version numbers are still written.
    if (const TXmlNode guid = reference.child("Guid"))
        project.SetText(guid, library.Guid);
    else
        SendMessage("Unable to locate guid key in reference!", stError);
    for (const auto& [key, number] : numbers) {
        // A missing number ends the action before Execute reaches Save, so changes already made in
        // memory are not written.
        if (!reference.child(key))
            throw EFailAction(QString("Unable to locate %1 key in reference!").arg(key));
        project.SetText(reference.child(key), number);
    }
}

QStringList TOxDotNetComReferenceFixAction::GetPropertyHelp() const {
    return {"ProgID=The COM class, such as Word.Document, whose newest registered type library the reference gets.",
            "ReferenceName=The reference's name as the project shows it.",
            "ProjectFile=The C#, VB.NET or J# project file to change."};
}

} // namespace Ox

#include "moc_OxDotNetComRefAction.cpp"
