#include "OxSandCastleFrames.h"

namespace Ox {

void TSandCastleAssembliesFrame::AssembliesGroup(const QString& title, QRadioButton* useList, QLineEdit* edit,
                                                 TMemo* memo, const QString& useSetProperty,
                                                 const QString& setProperty) {
    auto* useSet = Radio("RadioButtonUseFileSet", "Use FileSet", useSetProperty, true);
    auto* set = FileSetCombo("RzComboBoxFileSet", setProperty);
    Group(title, {useList, Indented(edit), Indented(memo), useSet, Indented(set)});
    EnableWhen({edit, memo}, useList);
    EnableWhen({set}, useSet);
}

TSandCastleMRefBuilderFrame::TSandCastleMRefBuilderFrame() : TSandCastleAssembliesFrame("Input && Output") {
    auto* useList = Radio("RadioButtonSpecifyAssemblies", "Specify assemblies", "UseInputFileSet", false);
    auto* memo = Memo("RzMemoAssemblies", "Assemblies");
    auto* edit =
        AppendingFileEdit("RzButtonEditAssembly", ".Net Assemblies (*.dll, *.exe)|*.dll;*.exe|" + AllFiles, memo);
    AssembliesGroup("Input assemblies", useList, edit, memo, "UseInputFileSet", "InputFileSetName");
    Group("Output file", {FileEdit("RzButtonEditOutputFile", "OutputFile")});
}

TSandCastleMRefBuilderOptionsFrame::TSandCastleMRefBuilderOptionsFrame() : TSandCastleAssembliesFrame("Options") {
    auto* useList =
        Radio("RadioButtonSpecifyDependencyAssemblies", "Specify dependency assemblies", "UseDependencyFileSet", false);
    auto* memo = Memo("RzMemoDepencyAssemblies", "DependencyAssemblies");
    auto* edit = AppendingFileEdit("RzButtonEditDepencyAssemblies", ".Net Assemblies|*.dll;*.exe|All Files|*.*", memo);
    AssembliesGroup("Dependency assemblies", useList, edit, memo, "UseDependencyFileSet", "DependencyFileSetName");
    Group("Output content", {Check("CheckBoxInternalAPI", "Include internal APIs in output", "IncludeInternal"),
                             Check("CheckBoxIncludeNamespaces", "Include namespaces in output", "IncludeNamespace")});
}

TSandCastleBuildAssemblerFrame::TSandCastleBuildAssemblerFrame() : TPropertyPage("BuildAssembler Options") {
    Group("Options",
          {{"Manifest location", FileEdit("RzButtonEditManifestLocation", "ManifestFile", "Select File",
                                          "XML Manifest (*.xml)|*.xml|" + AllFiles)},
           {"Configuration file location", FileEdit("RzButtonEditConfigLocation", "ConfigFile", "Select File",
                                                    "Configuration File (*.config)|*.config|" + AllFiles)},
           Note("Note: The working directory will be set to the directory that contains the configuration file.")});
}

TSandCastleXslTransformFrame::TSandCastleXslTransformFrame() : TToolPage("XslTransform Options") {
    const QString xmlFiles = "Xml Files (*.xml)|*.xml|" + AllFiles;
    auto* memo = Memo("RzMemoTransformFiles", "TransformFiles");
    Group("File locations", {{"Input file", FileEdit("RzButtonEditInputFile", "InputFile", "Select File", xmlFiles)},
                             {"Output file", FileEdit("RzButtonEditOutputFile", "OutputFile", "Select File", xmlFiles)},
                             {"Transform files", AppendingFileEdit("RzButtonEditTransformFiles",
                                                                   "Xsl Files (*.xsl)|*.xsl|" + AllFiles, memo)},
                             memo});
}

TSandCastleXslTransformArgumentsFrame::TSandCastleXslTransformArgumentsFrame() : TPropertyPage("Arguments") {
    Group("Arguments", {NameValueGrid("ValueListEditorArguments", "Arguments", "Name", "Value")});
}

TSandCastleOptionsFrame::TSandCastleOptionsFrame() : TOptionsPage("SandCastle Options") {
    TRows rows;
    for (const QString program : {"MRefBuilder", "BuildAssembler", "XslTransform"}) {
        const QString filter = QString("%1.exe|%1.exe|All Files|*.*").arg(program);
        rows.emplace_back(program + " location", FileEdit("txt" + program, program + "Path", "Select File", filter));
    }
    Group("SandCastle location", rows);
}

} // namespace Ox
