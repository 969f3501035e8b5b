/*
 * Turns one Reference element of a project into the assemblies handed to the compiler.
 * ResolveReference builds a short-lived resolver, whose Resolve picks a route from the attributes
 * present: another project's output, a named assembly, a registered primary interop, or wrappers
 * generated from a type library. The routes end in Add, which appends to the action's shared
 * reference list. The assembly and wrapper routes prefer a private copy that already lies in the
 * output folder. Tools that are missing or fail, and type libraries that cannot be found, end the
 * build with EFailAction.
 */
#include "ProjectReferences.h"

#include "Base/OxDotNetUtils.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

constexpr int Decimal = 10;
constexpr int Hexadecimal = 16;

// Serves a single call: it holds references to the build and its action, so both must outlive it.
// The methods can be const because what they change is the action behind the reference, not the
// resolver.
class TReferenceResolver {
public:
    TReferenceResolver(const TProjectBuild& build, TXmlNode reference)
        : FBuild(build), FAction(build.Action), FReference(reference), FName(AttributeOf(reference, "Name")) {}

    void Resolve() const {
        // The order of the tests decides when attributes overlap: an element with both
        // AssemblyName and WrapperTool is treated as a plain assembly. Lowering the tool name lets
        // "TlbImp" match too. An element that fits no branch adds nothing and raises no error.
        const QString tool = Attribute("WrapperTool").toLower();
        if (HasAttribute(FReference, "Project") && HasAttribute(FReference, "Name"))
            AddProject();
        else if (HasAttribute(FReference, "AssemblyName"))
            Add(LocateAssembly(Attribute("AssemblyName"), Attribute("HintPath")));
        else if (tool == "primary")
            Add(GetPrimaryInterop());
        else if (tool == "tlbimp")
            AddInterop();
        else if (tool == "aximp")
            AddAxInterop();
    }

private:
    QString Attribute(const char* name) const { return AttributeOf(FReference, name); }
    // Text that is no number in the given base gives 0, without an error. The base changes the
    // result: "10" is 10 in decimal but 16 in hexadecimal.
    int Number(const char* name, int base) const { return Attribute(name).toInt(nullptr, base); }
    /// A private reference is one that an earlier build has copied to the output folder.
    bool HasPrivateCopy(const QString& path) const { return Attribute("Private") == "True" && FileExists(path); }

    void Add(const QString& assembly) const {
        // An empty path comes from GetPrimaryInterop when nothing is registered; the reference is
        // then dropped without a message.
        if (assembly.isEmpty())
            return;
        FAction.ProjectItems.References << assembly;
        FAction.SendMessage("Adding Reference : " + assembly);
    }

    void AddProject() const {
        FAction.SendMessage("Warning! - Attempting to resolve project reference : " + FName, stWarning);
        QString path = FBuild.InOutputFolder(WithDllExtension(FName));
        if (!FileExists(path))
            path = ResolveProjReferenceEvent(WithDllExtension(FName));
        // With library locations set, a missing file is not fatal: LocateAssembly gets the hint
        // path instead and may fall back to a bare name for the compiler's own search.
        const bool isFound = FileExists(path);
        if (!isFound && FAction.LibLocations.isEmpty())
            throw EFailAction("Unable to resolve project reference: " + FName);
        // The bare file name goes first so that LocateAssembly can look for a private copy under
        // it. The full path of a file that was found serves as the hint.
        Add(LocateAssembly(ExtractFileName(path), isFound ? ExpandFileName(path) : Attribute("HintPath")));
    }

    QString ResolveProjReferenceEvent(const QString& assemblyName) const {
        if (std::ranges::count(FAction.GetScripts(), ResolveProjectReferenceEvent, &TScriptEvent::Name) == 0)
            return assemblyName;
        // The second entry is both input and output. It starts as the plain name and the script
        // may replace it with a path, so a script that leaves it alone has the same effect as
        // having no script.
        QVariantMap arguments{{"AssemblyName", assemblyName}, {"ResolvedAssemblyFilePath", assemblyName}};
        if (!FAction.ExecuteScript(ResolveProjectReferenceEvent, arguments))
            throw EFailAction("Unable to resolve project reference: " + FName);
        return arguments["ResolvedAssemblyFilePath"].toString();
    }

    /// A file name alone leaves the search to the compiler.
    QString LocateAssembly(const QString& assemblyName, const QString& hintPath) const {
        const QString file = WithDllExtension(assemblyName);
        // A private copy wins over the registered folder and the hint, so this test has to come
        // first.
        if (const QString copy = FBuild.InOutputFolder(file); HasPrivateCopy(copy))
            return copy;
        // Without a hint the registered path is returned unchecked. With one, it must exist and
        // must differ from the bare file name, which FileExists would look up in the current
        // directory.
        if (HasAttribute(FReference, "AssemblyFolderKey")) {
            const QString registered = JoinPath(FindAssemblyKeyFolder(Attribute("AssemblyFolderKey")), file);
            if (hintPath.isEmpty() || (registered != file && FileExists(registered)))
                return registered;
        }
        // A hint that leads nowhere still supplies its file name, which may differ from
        // AssemblyName: a missing "..\lib\Core2.dll" gives "Core2.dll".
        if (!hintPath.isEmpty()) {
            const QString hinted = FBuild.Resolve(hintPath);
            return FileExists(hinted) ? hinted : ExtractFileName(hinted);
        }
        // Reached only with neither a folder key nor a hint. The prefix test is case-sensitive,
        // and the path is returned without a check that it exists.
        if (FAction.IsCompactFramework() && !FAction.SDKPath.isEmpty() && file.startsWith("System."))
            return ExpandFileName(file, FAction.Expand("SDK Path", FAction.SDKPath));
        return file;
    }

    /// Empty when the library has none registered.
    QString GetPrimaryInterop() const {
        const QString cache = GetGACFolder();
        if (cache.isEmpty())
            throw EFailAction("Could not detect the location of the GAC!");
        const QString key =
            "TypeLib\\" + Attribute("Guid") +
            QString("\\%1.%2").arg(Number("VersionMajor", Hexadecimal)).arg(Number("VersionMinor", Hexadecimal));
        const QStringList items =
            TRegistry(TRegistryRoot::ClassesRoot).ReadString(key, "PrimaryInteropAssemblyName").split(',');
        // Splitting an empty registry value still yields one empty item, so front() is valid and
        // an empty name means that there is no primary interop.
        const QString name = items.front().trimmed();
        if (name.isEmpty())
            return {};

        std::map<QString, QString, TLessIgnoringCase> values;
        for (const QString& item : items)
            values[SplitNameValue(item).Name.trimmed()] = SplitNameValue(item).Value.trimmed();
        const QString versionFolder = values["Version"] + "__" + values["PublicKeyToken"];
        return JoinPath(JoinPath(JoinPath(cache, name), versionFolder), name + ".dll");
    }

    void AddInterop() const {
        const QString existing = FBuild.InOutputFolder(WithDllExtension("Interop." + FName));
        Add(HasPrivateCopy(existing) ? existing : GenerateInterop());
    }

    QString GenerateInterop() const {
        // This path goes to tlbimp as /out and back to AddInterop, so the reference names the file
        // that the tool was told to write.
        const QString assembly = FBuild.InOutputFolder("Interop." + FName + ".dll");
        TCommandLineBuilder arguments;
        arguments.SetSeparator(":");
        arguments.AddValue(LocateTypeLibrary(FName, Decimal, "Interop"));
        arguments.AddArgument("/out", assembly);
        arguments.AddSwitch("/nologo /silent");
        arguments.AddArgument("/namespace", FName);
        RunImporter("tlbimp.exe", arguments, assembly);
        return assembly;
    }

    void AddAxInterop() const {
        // Both file names are built from one stem: "AxGrid" and "Grid" alike lead to "AxGrid.dll"
        // for the control and "Grid.dll" for its types. The size test keeps a name of just "Ax"
        // from becoming empty.
        const QString name = FName.size() > 2 && FName.startsWith("Ax") ? FName.sliced(2) : FName;
        const QString control = FBuild.InOutputFolder("Ax" + name + ".dll");
        const QString types = FBuild.InOutputFolder(name + ".dll");
        // One run of aximp makes both assemblies, so it is repeated when either lacks a private
        // copy.
        if (!HasPrivateCopy(control) || !HasPrivateCopy(types))
            GenerateAxInterop(name);
        Add(control);
        Add(types);
    }

    void GenerateAxInterop(const QString& name) const {
        TCommandLineBuilder arguments;
        arguments.SetSeparator(":");
        // No output name is passed, so aximp chooses the names itself and AddAxInterop has to
        // predict them.
        arguments.AddValue(LocateTypeLibrary(name, Hexadecimal, "AxInterop"));
        arguments.AddSwitch("/nologo /verbose");
        RunImporter("aximp.exe", arguments, name);
    }

    QString LocateTypeLibrary(const QString& name, int versionBase, const QString& product) const {
        FAction.SendMessage("Resolving Type Library for : " + name);
        const QString registered = FindTypLib(Attribute("Guid"), Number("VersionMajor", versionBase),
                                              Number("VersionMinor", versionBase), Number("Lcid", Decimal));
        // A registered path can end in a resource index, as in "C:\Lib\grid.ocx\2", which is not a
        // file. Cutting two characters leaves "C:\Lib\grid.ocx" to test and return. The size test
        // rules out a text that is only a backslash.
        const bool hasResourceIndex = registered.right(2).size() == 2 && registered.right(2).startsWith('\\');
        const QString file = hasResourceIndex ? registered.chopped(2) : registered;
        if (!FileExists(file))
            throw EFailAction("Unable to locate Type Library for : " + name);
        FAction.SendMessage("Generating " + product + " for TypeLib : " + registered);
        return file;
    }

    void RunImporter(const QString& tool, TCommandLineBuilder& arguments, const QString& product) const {
        const QString executable = FBuild.SdkTool(tool);
        if (!FileExists(executable))
            throw EFailAction(FAction.DescribeMissingTool(tool, TOxDotNetToolType::SDK));
        // Adding the key file here gives both importers the same signing option. It changes the
        // caller's builder, which must already have ":" as its separator.
        arguments.AddIfSet("/keyfile", FBuild.KeyFile);
        if (FBuild.RunTool(executable, arguments, FBuild.OutputFolder) != 0)
            throw EFailAction("Interop Assembly Generation Failed!");
        FAction.SendMessage("Interop Assembly Generated : " + product);
    }

    const TProjectBuild& FBuild;
    TOxManagedCompilerAction& FAction;
    TXmlNode FReference;
    QString FName;
};

} // namespace

QString WithDllExtension(const QString& name) {
    return name.contains(".dll", Qt::CaseInsensitive) ? name : name + ".dll";
}

void ResolveReference(const TProjectBuild& build, TXmlNode reference) {
    TReferenceResolver(build, reference).Resolve();
}

} // namespace Ox
