#include "OxNDOCFrame.h"

#include "OxNDocDocumenterFrame.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"

#include <QAction>
#include <QDialogButtonBox>

namespace Ox {
namespace {

using enum TOxNDocAction::TNDocMode;
using enum TOxNDocOptions::TNDocVersion;

constexpr int LineRole = Qt::UserRole;

void SetAssemblyLine(QListWidgetItem& item, const QString& line) {
    const TNDocAssembly parts(line);
    item.setData(LineRole, line);
    item.setText(parts.Assembly + (parts.DocFile.isEmpty() ? QString() : " (" + ExtractFileName(parts.DocFile) + ')'));
}

QStringList AssemblyLines(const QListWidget& list) {
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines << list.item(row)->data(LineRole).toString();
    return lines;
}

} // namespace

TNDOCFrame::TNDOCFrame() : TPropertyPage("NDoc Options") {
    auto* rbProj = Radio("rbProj", "Use NDoc project file", "NDocMode", ndocUseProjectFile);
    auto* chkVerbose = Check("chkVerbose", "Verbose output", "Verbose");
    auto* txtNamespaceSumm =
        FileEdit("txtNamespaceSumm", "NamespaceSummFile", "Select File", "Text Files (*.txt)|*.txt|All Files|*.*");

    Group("NDoc modes",
          {rbProj,
           Indented(FileEdit("txtProjFile", "ProjectFile", "Select File", "NDoc Project Files (*.ndoc)|*.ndoc")),
           Radio("rbAss", "Specify assemblies", "NDocMode", ndocAssemblies), Indented(AssemblyList()),
           Radio("rbFind", "Search for assembiles (specify a starting directory)", "NDocMode", ndocFindAssemblies),
           Indented(FolderEdit("txtFindDir", "FindDirectory", "Select the base directory")),
           Indented({"Maximum depth", Edit("txtMaxDepth", "MaximumDepth")})});
    Group("Options", {chkVerbose, {"Namespace summaries file:", txtNamespaceSumm}});
    AddVersionGroup();
    EnableWhen({chkVerbose, txtNamespaceSumm}, [=] { return !rbProj->isChecked(); });
}

QWidget* TNDOCFrame::AssemblyList() {
    auto* list = Adopt(new TItemList, "lbAssemblies");
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    const auto show = [=](const QVariant& lines) {
        list->clear();
        for (const QString& line : lines.toStringList())
            SetAssemblyLine(*new QListWidgetItem(list), line);
    };
    Bind(list, "Assemblies", show, [=] { return AssemblyLines(*list); });

    auto* btnAdd = Button("btnAdd", "Add", [=, this] {
        if (const auto line = AskForAssembly({}))
            SetAssemblyLine(*list->AddAndSelect({}), *line);
    });
    auto* btnEdit = Button("btnEdit", "Edit", [=, this] {
        if (const auto line = AskForAssembly(list->Selected()->data(LineRole).toString()))
            SetAssemblyLine(*list->Selected(), *line);
    });
    auto* btnRemove = Button("btnRemove", "Remove", [=] {
        if (UserDialogs().MessageDlg("Are you sure you want to delete the selected assembly reference?",
                                     TMessageKind::Confirmation))
            delete list->Selected();
    });
    EnableWhen({btnEdit, btnRemove}, [=] { return list->Selected() != nullptr; });
    return WithButtons(list, {btnAdd, btnEdit, btnRemove});
}

std::optional<QString> TNDOCFrame::AskForAssembly(const QString& line) const {
    TNDocEditAssemblyForm form(Action, line);
    return form.ShowModal() ? std::optional(form.ResultLine()) : std::nullopt;
}

void TNDOCFrame::AddVersionGroup() {
    auto* rbNDoc12 = Radio("rbNDoc12", "1.2", "NDocVersion", NDoc12);
    auto* rbNDoc13 = Radio("rbNDoc13", "1.3", "NDocVersion", NDoc13);
    Group("NDoc version", {Line({rbNDoc12, rbNDoc13})});
    OnChange(rbNDoc13, [=, this] {
        if (auto* page = Container()->Find<IOxNDocPropertyPage>())
            page->NDocVersionChanged(rbNDoc13->isChecked() ? NDoc13 : NDoc12);
    });
}

TNDocEditAssemblyForm::TNDocEditAssemblyForm(TOxAction* action, const QString& line)
    : TDialogForm("Add Assembly Filename and  XML Documentaion Filename") {
    Action = action;
    Add({{"Assembly filename:", txtAss}, {"XML doc filename:", txtDoc}});
    const TNDocAssembly parts(line);
    txtAss->setText(parts.Assembly);
    txtDoc->setText(parts.DocFile);
    connect(findChild<QAction*>("txtAssBrowse"), &QAction::triggered, this, [this] { SuggestDocFile(); });
    Rule([this] {
        if (auto* buttons = window()->findChild<QDialogButtonBox*>())
            buttons->button(QDialogButtonBox::Ok)->setEnabled(Validate());
    });
}

void TNDocEditAssemblyForm::SuggestDocFile() {
    const QString docFile = ChangeFileExt(txtAss->text(), ".xml");
    if (txtDoc->text().isEmpty() && FileExists(docFile))
        txtDoc->setText(docFile);
}

TNDocOptionsFrame::TNDocOptionsFrame() : TToolOptionsPage("NDoc") {
    const QString filter = "NDoc Console (NDocConsole.exe)|ndocconsole.exe";
    Group("NDoc location", {{"NDoc 1.2", LocationEdit("txtLocation", "NDocLocation", filter)},
                            {"NDoc 1.3", LocationEdit("txtNDoc13Location", "NDoc13Location", filter)}});
    Group("Default NDoc version", {Radio("rbNDoc12", "NDoc 1.2", "DefaultNDocVer", NDoc12),
                                   Radio("rbNDoc13", "NDoc 1.3", "DefaultNDocVer", NDoc13)});
}

} // namespace Ox
