#include "ResGenFrames.h"

#include "FileFilters.h"

namespace Ox {
namespace {

const QString CompatibleFiles =
    SdkFilters::OrAny("Compatible Files (*.txt *.resources *.resx)|*.txt;*.resources;*.resx");

} // namespace

TResGenFrame::TResGenFrame() : TDotNetToolBaseFrame("Resources") {
    const QString outputFilter =
        "Resources (*.resources)|*.resources|ResX Files (*.resx)|*.resx|Text Files (*.txt)|*.txt|" + AllFiles;
    Group("Files", {{"Output file", SaveFileEdit("txtOuputFile", "OutputFile", "Select File", outputFilter)},
                    {" ", Note("Ignored if using multiple input files")},
                    {"Type assembly", FileEdit("RzButtonEditTypeAssembly", "TypeAssemblyFileName", "Select File",
                                               SdkFilters::OrAny("Assemblies|*.dll;*.exe"))},
                    {"Working directory", FolderEdit("RzButtonEditWorkingDir", "WorkingDirectory")}});
    AddClassGroup();
}

void TResGenFrame::AddClassGroup() {
    auto* create = Check("CheckBoxCreateStrongType", "Create a strongly-typed resource class file", "CreateClassFile");
    auto* language = Choice("RzComboBoxLanguage", {}, {"C#", "VisualBasic"});
    auto* isPublic = Check("CheckBoxPublicClass", "Public Class", "IsPublicClass");
    auto* nameSpace = Edit("RzEditNamespace", "Namespace");
    auto* className = Edit("RzEditClass", "StrongClassName");
    auto* file = SaveFileEdit("RzButtonEditClassFile", "ClassFileName", "Select File", CompatibleFiles);
    Group("Class",
          {create, {"Language", {language, isPublic}}, {"Namespace", nameSpace}, {"Class", className}, {"File", file}});

    // A project file may name any language that the tool knows.
    const auto showLanguage = [=](const QVariant& stored) {
        if (const QString name = stored.toString(); !name.isEmpty() && language->findText(name) < 0)
            language->addItem(name);
        language->setCurrentText(stored.toString());
    };
    Bind(language, "ClassLanguage", showLanguage, [=] { return language->currentText(); });
    EnableWhen({language, isPublic, nameSpace, className, file}, create);
}

TResGenInputFrame::TResGenInputFrame()
    : TPropertyPage("Input Files"), txtInputFiles(FileEdit("txtInputFiles", {}, "Select File", CompatibleFiles)) {
    const QWidgetList buttons{Button("btnAdd", "Add", [this] { AddFile(); }),
                              Button("btnRemove", "Remove", [this] { qDeleteAll(RzListBoxFiles->selectedItems()); }),
                              Button("btnClear", "Clear", [this] { RzListBoxFiles->clear(); })};
    Group("Input files", {txtInputFiles, WithButtons(RzListBoxFiles, buttons),
                          Note("Multiple input file support only available when using SDK versions above 2.0.")});

    const auto show = [this](const QVariant& files) {
        RzListBoxFiles->clear();
        RzListBoxFiles->addItems(files.toStringList());
    };
    Bind(RzListBoxFiles, "InputFiles", show, [this] { return ItemsOf(*RzListBoxFiles); });
}

void TResGenInputFrame::WriteActionData(TOxAction& action) {
    TakeTypedFile();
    TPropertyPage::WriteActionData(action);
}

bool TResGenInputFrame::TakeTypedFile() {
    if (txtInputFiles->text().isEmpty())
        return false;
    RzListBoxFiles->addItem(txtInputFiles->text());
    txtInputFiles->clear();
    return true;
}

void TResGenInputFrame::AddFile() {
    if (TakeTypedFile())
        return;
    if (const auto file = TUIFunctions::ActionBrowseForFile(Action, {}, "Select File", CompatibleFiles))
        RzListBoxFiles->addItem(*file);
}

} // namespace Ox
