/*
 * Builds the pages on which a user edits an FxCop step, and the options page for the program's
 * location. Each list shows one comma text property of the step: binding splits the text into
 * items and joins the items again. Whatever a dialog returns passes through `AddIfNew`, which
 * keeps empty texts and duplicates out. The page constructors differ mainly in the dialogs and
 * properties they connect to these shared parts.
 */
#include "OxFxCopFrames.h"

#include "ExternalTools/CommaText.h"
#include "FxCop/OxFxCopOptions.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

// Begins with the bar that separates filters, so it can only follow another filter.
const QString OrAllFiles = "|All files (*.*)|*.*";
// Reads `OrAllFiles` during static initialisation, so it has to be defined after it.
const QString AssemblyFiles = "Assemblies (*.exe;*.dll)|*.exe;*.dll" + OrAllFiles;

/// With an empty one first.
QStringList Cultures() {
    // The blank at the start is what gives the empty entry, as `split` keeps empty parts. It lets
    // the user choose no culture.
    return QString(" af ar az be bg ca cs da de dv el en es et eu fa fi fo fr gl gu he hi hr hu hy id is it ja ka kk "
                   "kn ko kok ky lt lv mk mn mr ms nl no pa pl pt ro ru sa sk sl sq sr sv sw syr ta te th tr tt uk "
                   "ur uz vi zh-CHS zh-CHT")
        .split(' ');
}

} // namespace

// Shows the analyser's folder in place of its reference, while the stored text keeps the
// reference.
QString TFxCopFrame::GetHint(const QString& text) const {
    return ReplaceFxCopDir(text, LocationOf(FxCopOptions()));
}

// The first function fills the list from the property, the second makes the property's text from
// the items.
TItemList* TFxCopFrame::CommaTextList(const QString& name, const QString& property) {
    auto* list = Adopt(new TItemList, name);
    const auto show = [=](const QVariant& text) { list->SetLines(SplitCommaText(text.toString())); };
    Bind(list, property, show, [=] { return JoinCommaText(ItemsOf(*list)); });
    return list;
}

// No text, as after a cancelled dialog, and an empty text change nothing. A text already in the
// list is selected instead of added. The comparison is exact, so two paths that differ only in
// letter case are two items.
void TFxCopFrame::AddIfNew(TItemList* list, const std::optional<QString>& text) {
    if (!text || text->isEmpty())
        return;
    if (QListWidgetItem* listed = list->findItems(*text, Qt::MatchExactly).value(0))
        list->Select(listed);
    else
        list->AddAndSelect(*text);
}

// The entries run long after this call has returned, so the functions hold their own copies of
// `dialogs` and of the list pointer.
std::vector<TToolPage::TMenuEntry> TFxCopFrame::AddMenu(TItemList* list, const TAddDialogs& dialogs) {
    const auto addFiles = [=, this] {
        const TBrowseRequest request{TBrowseRequest::TKind::OpenFile, "Select File", dialogs.Filter};
        // The single file is asked for through the action, whereas the dialog for several files is
        // not given the action.
        if (!dialogs.TakesSeveralFiles)
            return AddIfNew(list, TUIFunctions::ActionBrowse(Action, request));
        // Files are added one at a time, so those already listed are skipped and the last one ends
        // up selected.
        for (const QString& file : UserDialogs().BrowseFiles(request))
            AddIfNew(list, file);
    };
    const auto addFolder = [=, this] {
        AddIfNew(list, TUIFunctions::ActionBrowseForDirectory(Action, dialogs.StartFolder, dialogs.FolderTitle));
    };
    const auto addOther = [=] {
        // The last argument is the text that the prompt starts with.
        AddIfNew(list, UserDialogs().InputQuery(dialogs.OtherTitle, dialogs.OtherPrompt, "*.*"));
    };
    return {{"miFiles", "Files...", addFiles}, {"miFolder", "Folder...", addFolder}, {"miOther", "Other...", addOther}};
}

QWidget* TFxCopFrame::Editable(TItemList* list, QPushButton* add) {
    return ListWithButtons(list, add, [list](QListWidgetItem& item) {
        if (const auto answer = UserDialogs().InputQuery("Edit value", "New value:", item.text())) {
            // The old item has to go before the answer is added. Otherwise an unchanged text would
            // be found in the list, merely selected, and then deleted with the old item. A
            // cancelled dialog doesn't get here; an empty answer removes the item. As the answer
            // is added as a new item, it moves to the end of an unsorted list.
            delete &item;
            AddIfNew(list, answer);
        }
    });
}

TFrameFxCopTargets::TFrameFxCopTargets() : TFxCopFrame("Targets") {
    auto* lbTargets = CommaTextList("lbTargets", "Targets");
    // The only one of these lists that is sorted; the others show new items at the end.
    lbTargets->setSortingEnabled(true);
    const auto menu = AddMenu(lbTargets, {.Filter = AssemblyFiles,
                                          .FolderTitle = "Select a folder containing target assemblies",
                                          .OtherTitle = "Other target"});

    Group("Project file",
          {FileEdit("edProjectFile", "ProjectFile", "Select File", "FxCop Projects (*.FxCop)|*.FxCop" + OrAllFiles)});
    Group("Targets", {Editable(lbTargets, MenuButton("lbTargetsAdd", "&Add", menu))});
}

TFrameFxCopRules::TFrameFxCopRules() : TFxCopFrame("Rules") {
    auto* lbRules = CommaTextList("lbRules", "Rules");
    auto menu = AddMenu(lbRules, {.Filter = AssemblyFiles,
                                  .FolderTitle = "Select a folder containing rules assemblies",
                                  .StartFolder = GetCurrentDir(),
                                  .OtherTitle = "Other rule"});
    // An entry without a caption becomes the separator before the default folder.
    menu.emplace_back();
    // Stores the reference and not the folder itself, so the step still works where the analyser
    // is installed elsewhere.
    menu.push_back(
        {"miDefaultRules", "Default Rules Folder", [=] { AddIfNew(lbRules, FxCopDirReference + "\\Rules"); }});

    auto* edtExcludeRules = Memo("edtExcludeRules");
    // Does for a memo what `CommaTextList` does for a list: each line is one item of the comma
    // text, so A,B shows as two lines.
    const auto show = [=](const QVariant& text) { edtExcludeRules->SetLines(SplitCommaText(text.toString())); };
    Bind(edtExcludeRules, "ExludeRules", show, [=] { return JoinCommaText(edtExcludeRules->Lines()); });

    Group("Rules", {Editable(lbRules, MenuButton("lbRulesAdd", "&Add", menu))});
    Group("Exclude specific rules", {Label("one rule per line"), edtExcludeRules});
}

TFrameFxCopAdditional::TFrameFxCopAdditional() : TFxCopFrame("Directories and Imports") {
    auto* lbDirectories = CommaTextList("lbDirectories", "Directories");
    auto* addDirectory = Button("lbDirectoriesAdd", "&Add...", [=, this] {
        // Starts in the selected folder, which makes adding a neighbouring one quick. The current
        // directory is looked up at each click, unlike the `StartFolder` of a menu, which is fixed
        // when the page is built.
        const QString start = lbDirectories->Selected() ? lbDirectories->Selected()->text() : GetCurrentDir();
        AddIfNew(lbDirectories, TUIFunctions::ActionBrowseForDirectory(Action, start, "Select Directory"));
    });
    auto* lbImports = CommaTextList("lbImports", "ImportReports");
    const auto menu =
        AddMenu(lbImports, {.Filter = "FxCop Projects and Reports (*.FxCop;*.xml)|*.FxCop;*.xml" + OrAllFiles,
                            .TakesSeveralFiles = false,
                            .FolderTitle = "Select a folder containing reports and/or project sto import:",
                            .StartFolder = GetCurrentDir(),
                            .OtherTitle = "Other imports",
                            .OtherPrompt = "File/Folder:"});

    Group("Target assemblies dependency folders",
          {Editable(lbDirectories, addDirectory),
           Check("chkSearchGac", "Search global assembly cache for missing references", "SearchGac")});
    Group("Import reports and projects", {Editable(lbImports, MenuButton("lbImportsAdd", "Add", menu))});
}

TFrameFxCopTypesAndMembers::TFrameFxCopTypesAndMembers() : TFxCopFrame("Types and Members") {
    auto* lbTypes = CommaTextList("lbTypes", "AnalyzeTypes");
    auto* add = Button("lbTypesAdd", "&Add...", [=] {
        // Types and members are no files, so a plain prompt takes the place of the menu.
        AddIfNew(lbTypes, UserDialogs().InputQuery("Add type or member to check", "Name:", "*"));
    });
    Group("Types and members", {Editable(lbTypes, add)});
}

TFrameFxCopOptions::TFrameFxCopOptions() : TFxCopFrame("Options") {
    const QString xslFiles = "XSL files (*,xsl;*.xslt)|*.xsl;*.xslt" + OrAllFiles;
    // The analyser knows more cultures than the list, and a stored one that it lacks is kept.
    QComboBox* culture = TextChoice("ComboBoxCulture", "Culture", Cultures());
    // Allows a culture to be typed that the list doesn't offer.
    culture->setEditable(true);
    const QString platformTitle =
        "Select the folder containing the mscorlib.dll used when compiling the target assemblies:";

    Group("Files & directories",
          {{"Output filename:",
            FileEdit("edOutput", "OutputFilename", "Select File", "Report files (*.xml)|*.xml" + OrAllFiles)},
           {"Platform folder:", FolderEdit("edPlatform", "PlatformFolder", platformTitle)},
           {"Transformation XSL:", FileEdit("edXSLT", "TransformationXSL", "Select File", xslFiles)},
           {"Out XSL file (referenced by the xml-stylesheet processing instruction in the analysys report):",
            FileEdit("edtOutXSL", "OutXSL", "Select File", xslFiles)}});
    Group("Options", {Check("chkCapture", "Capture output", "CaptureOutput"),
                      Check("chkSummary", "Include summary report in output", "SummaryReport"),
                      Check("chkUpdate", "Update project file", "UpdateProjectFile"),
                      Check("chkVerbose", "Verbose", "VerboseReport"),
                      Check("chkApplyXSL", "Apply XSL tranformation to the analysis report", "ApplyXSLToReport"),
                      Check("chkIgnoreGenerated", "Ignore generated code", "IgnoreGenerated"),
                      {"Spelling culture:", culture}});
}

TFxCopOptionsFrame::TFxCopOptionsFrame() : TToolOptionsPage("FxCop") {
    // Bound to the property `FxCopExe`, whose getter searches for the program while no path is
    // set, so the edit can show a path that nobody has entered.
    Group("FxCop location", {LocationEdit("txtLocation", "FxCopExe", "FxCopCmd.Exe|FxCopCmd.exe")});
}

} // namespace Ox
