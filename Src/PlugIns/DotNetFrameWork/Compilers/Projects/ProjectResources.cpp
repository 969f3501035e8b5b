/*
 * Compiles a project's resources and license lists with SDK tools and records the results on the
 * action. ProcessResx and ProcessFormResx differ in how they name a resource, then share
 * CompileResx, which runs the compiler and appends the output to the resource list. ProcessLicx
 * collects the modules that a list names, runs the license compiler and appends to the license
 * list. Output paths are joined to the intermediate folder by plain concatenation, so that folder
 * must end with a delimiter.
 */
#include "ProjectResources.h"

#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {

// FResGen must stay declared after FAction: members are initialised in the order of declaration,
// and GetResgenPath uses the action. The lookup runs for the Compact Framework too, although
// ChooseResourceCompiler then returns another program.
TProjectResources::TProjectResources(const TProjectBuild& build)
    : FBuild(build), FAction(build.Action), FResGen(GetResgenPath()) {}

QString TProjectResources::GetResgenPath() const {
    const QString versionName = FAction.GetSDKVersion();
    const auto version = DotNetFrameWorkInfoService().FindVersion(versionName);
    if (!version)
        throw EFailAction(".NET Framework Version " + versionName + " - not detected on this machine");
    // A framework can be installed without its SDK, so a known version does not prove that the
    // tool is there. The two error messages tell these cases apart.
    const QString path = version->LocateTool("resgen.exe", TOxDotNetToolType::SDK, DotNet::x86);
    if (!FileExists(path))
        throw EFailAction("SDK for .NET Framework " + version->VersionName + " - not detected on this machine");
    return path;
}

QString TProjectResources::ChooseResourceCompiler() const {
    if (!FAction.IsCompactFramework())
        return FResGen;
    // Trimming comes after expansion, so a setting that expands to blanks counts as not specified.
    // Whether the program exists shows only when CompileResx runs it.
    const QString compiler = FAction.Expand("Compact Framework Resource Compiler", FAction.CFResGen).trimmed();
    if (compiler.isEmpty())
        throw EFailAction("Compact Framework resource compiler not specified!");
    return compiler;
}

void TProjectResources::CompileResx(const QString& source, const QString& resourceName) const {
    const QString target = FBuild.IntermediateFolder + resourceName + ".resources";
    TCommandLineBuilder arguments;
    arguments.AddValue(source);
    arguments.AddValue(target);
    try {
        // Success leaves from inside the try block. A nonzero exit code and an operating system
        // error each log their detail and then meet at the throw below, which names the source.
        const quint32 exitCode = FBuild.RunTool(ChooseResourceCompiler(), arguments, FBuild.ProjectFolder);
        if (exitCode == 0)
            return FAction.ProjectItems.Resources.append(target);
        FAction.SendMessage("ResGen returned : " + QString::number(exitCode), stError);
    } catch (const EOSError& error) {
        FAction.SendMessage("Error executing ResGen : " + MessageOf(error), stError);
    }
    throw EFailAction("Error compiling resource : " + source);
}

void TProjectResources::ProcessResx(const QString& source) const {
    // The extension goes first because CompileResx adds ".resources" to the name:
    // "Images\Icons.resx" is passed on as "Images\Icons".
    CompileResx(source, ResourceNameOf(ChangeFileExt(source, {}), FBuild.ProjectFolder, FAction.RootNameSpace));
}

void TProjectResources::ProcessFormResx(const QString& source, const QString& formSource) const {
    // The form's source supplies the resource name, so a missing file is an error, while a file in
    // which no name is detected only leads to the fallback below.
    if (!FileExists(formSource)) {
        FAction.SendMessage("File : " + formSource + " - does not exist", stError);
        throw EFailAction("Unable to determine namespace for resource file");
    }
    std::optional<QString> name = FBuild.Language.DetectNameSpace(SplitLines(TTextFile::Load(formSource).Text));
    if (!name) {
        const QString fileName = ExtractFileName(formSource);
        FAction.SendMessage("Warning - unable to determine resource Namespace from file : " + fileName, stWarning);
        FAction.SendMessage("          using RootNamespace + FileName", stWarning);
        // For "MainForm.cs" this puts "MainForm" after the root namespace. A form looks up its
        // resources by its class name, so the fallback works only if class and file share a name.
        name = QualifiedName(FBuild.Language.GetRootNamespace(), ChangeFileExt(fileName, {}));
    }
    // Whatever the source holds, the name must not lead out of the intermediate folder.
    CompileResx(source, WithDelimiter(*name, '.'));
}

void TProjectResources::ProcessLicx(const QString& licx) const {
    const QString failure = "Error compiling licenses file : ";
    const QString compiler = FBuild.SdkTool("lc.exe");
    if (!FileExists(compiler))
        throw EFailAction(failure + "License Compiler not found at : " + compiler);

    FAction.SendMessage("Processing Licenses file : " + licx);
    TCommandLineBuilder arguments;
    arguments.SetSeparator(":");
    arguments.AddArgument("/target", FBuild.AssemblyFile);
    arguments.AddArgument("/complist", licx);
    for (const QString& module : ReadLicensedModules(licx)) {
        FAction.SendMessage("Adding Module : " + module);
        arguments.AddArgument("/i", module);
    }
    // If the path gets quoted, a backslash just before the closing quote would be read as an
    // escape, so the trailing delimiter is removed.
    arguments.AddArgument("/outdir", ExcludeTrailingPathDelimiter(FBuild.IntermediateFolder));

    try {
        if (RunLicenseCompiler(compiler, arguments) != 0)
            throw EFailAction(failure + licx);
    } catch (const EOSError& error) {
        throw EFailAction(failure + MessageOf(error));
    }
    // The license compiler names its output after /target and puts it in /outdir, so this path
    // must follow both arguments. For "App.exe" the file is "App.exe.licenses".
    FAction.ProjectItems.Licenses << FBuild.IntermediateFolder + FBuild.AssemblyFile + ".licenses";
}

QStringList TProjectResources::ReadLicensedModules(const QString& licx) const {
    QStringList modules;
    for (const QString& line : SplitLines(TTextFile::Load(licx).Text)) {
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        FAction.SendMessage("Processing License string : " + line);
        modules << line.section(',', 1, 1).trimmed() + ".dll";
        const QString licence = FBuild.InOutputFolder(line.section(',', 0, 0).trimmed() + ".lic");
        if (FileExists(licence))
            continue;
        FAction.SendMessage("Warning : Unable to locate Lic file : " + licence, stWarning);
        FAction.SendMessage(
            "Lic files need to be copied to the Bin\\<ConfigName> folder otherwise the license compiler will not find them!",
            stWarning);
        FAction.SendMessage("If the control does not use .lic files then ignore this warning.", stWarning);
    }
    return modules;
}

quint32 TProjectResources::RunLicenseCompiler(const QString& compiler, const TCommandLineBuilder& arguments) const {
    // The SDK's compiler finds the licensed assemblies only beside itself. Mono's launcher needs its own neighbours.
    if (IsSameFile(ExtractFileDir(compiler), MonoLauncherFolder()))
        return FBuild.RunTool(compiler, arguments, FBuild.OutputFolder);

    const QString copy = FBuild.InOutputFolder("lc.exe");
    CopyFile(compiler, copy, {.ReplaceReadOnly = true});
    // The guard is set after the copy succeeds and runs once the tool has finished or thrown.
    // Attributes are reset first because a read-only copy could not be deleted. Errors are caught
    // inside, as an exception leaving a destructor would end the program.
    const auto removeCopy = qScopeGuard([&] {
        try {
            SetFileAttributes(copy, faNormal);
            DeleteFile(copy);
        } catch (const EOSError& error) {
            FAction.SendMessage("Could not delete the copy of the license compiler: " + MessageOf(error), stWarning);
        }
    });
    return FBuild.RunTool(copy, arguments, FBuild.OutputFolder);
}

} // namespace Ox
