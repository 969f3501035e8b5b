/*
 * Builds the rows and groups that the C#, J# and VB.NET compiler pages share. A row joins a
 * caption with an editor that is bound to a property by name. WithEditor is the common path for
 * edits with a dialog behind them: it adds the button, and the path list, code page and resource
 * list supply the function that changes the text. The With... helpers return the edit they were
 * given, so they can be nested inside a row.
 */
#include "CompilerPage.h"

#include "CompilerDialogs.h"
#include "Platform/System/CodePages.h"

namespace Ox {
namespace {

/// Gives the edit a button that lets `change` work on its text, which is kept when that returns true.
QLineEdit* WithEditor(QLineEdit* edit, const QString& hint, const std::function<bool(QString&)>& change) {
    // The button takes its name from the edit: "txtCodePage" gives "txtCodePageBrowse". Capturing
    // by value is needed because the click comes long after this call has returned, when `change`
    // and the parameters are gone.
    AddEditButton(*edit, edit->objectName() + "Browse", TEditButtonIcon::Other, hint, [=] {
        // The dialog works on a copy, so whatever it did to the text before being cancelled does
        // not reach the edit.
        if (QString text = edit->text(); change(text))
            edit->setText(text);
    });
    return edit;
}

/// Shows a hint in the edit while it is empty, and as its tool tip.
QLineEdit* WithHint(QLineEdit* edit, const QString& hint) {
    // The placeholder vanishes as soon as something is typed; the tool tip keeps the hint within
    // reach.
    edit->setPlaceholderText(hint);
    edit->setToolTip(hint);
    return edit;
}

// The current text is not passed to the picker, which opens without a selection taken from it.
// Cancelling leaves codePage alone.
bool PickCodePage(QString& codePage) {
    TCodePageForm picker;
    if (!picker.ShowModal())
        return false;
    codePage = QString::number(picker.GetCodePage());
    return true;
}

} // namespace

QLineEdit* WithPathList(QLineEdit* edit, TOxAction* const& action, const TPathList& list) {
    // `action` is captured by reference, so the pointer it refers to must live as long as the
    // edit; the pages pass their own Action member. A copy would keep the value from the time the
    // page was built. `list` is copied because callers pass temporaries and locals.
    return WithEditor(edit, list.Caption, [&action, list](QString& text) {
        return EditPath(action, text, list.Caption, list.Title, list.FileSpec, 0, list.Separator, list.Options,
                        list.HideBrowse);
    });
}

void TCompilerMainFrame::AddSources(TOxPathEditOptions options, const QString& folderHint, const QString& maskHint) {
    // Source files are separated by semicolons, as in "a.cs;b.cs", not by the comma that TPathList
    // has as its default.
    const TPathList files{"Files to compile", "Files", "*.*", ';', options};
    Group("Sources",
          {{"Project directory:", FolderEdit("txtProjectDirectory", "ProjectDir", "Select the working folder")},
           {"Files to compile:", WithPathList(Edit("txtFilesToCompile", "Files"), Action, files)}});
    // The hints come from the caller because the meaning of a blank folder and the file extension
    // differ between the languages.
    Group("Search sub-directories for sources",
          {{"Sub-directory:", WithHint(Edit("txtSearchSubDir", "RecurseDir"), folderHint)},
           {"Files:", WithHint(Edit("txtSearchFile", "RecurseFiles"), maskHint)}});
}

void TCompilerMainFrame::AddOutput(const QString& fileFilter, const TRows& more) {
    TRows rows = {{"Output file:", FileEdit("txtOutputfile", "OutputFile", "Select File", fileFilter)},
                  {"Target:", Choice("cbTarget", "Target", {"Executable", "Library", "Module", "Windows Executable"})}};
    // Extra rows go after the two fixed ones, so a language can extend the group but not reorder
    // it.
    rows.insert(rows.end(), more.begin(), more.end());
    Group("Output", rows);
}

QLineEdit* TCompilerPage::PathListEdit(const QString& name, const QString& property, const TPathList& list) {
    // Hands on the Action member itself, not its present value, so that the button sees a later
    // change.
    return WithPathList(Edit(name, property), Action, list);
}

TRow TCompilerPage::DebugRow() {
    return {"Debug information:", Choice("cbDebug", "Debug", {"Debug Off", "Full Debug", "Debug PDB Only"})};
}

// The texts stand in the order of their levels, so that position and level agree: entry 0 is level
// 0, entry 4 is level 4. Keep that order when editing them.
TRow TCompilerPage::WarningLevelRow() {
    return {"Warning level:",
            Choice("cbWarningLevel", "WarningLevel",
                   {"0 - Turns off emission of all warning messages.", "1 - Displays severe warning messages.",
                    "2 - Displays level 1 warnings plus less severe warnings.",
                    "3 - Displays level 2 warnings plus minor warnings.",
                    "4 - Displays all level 3 warnings plus informational warnings."})};
}

TRow TCompilerPage::WarnAsErrorRow() {
    return Check("chkWarnAsError", "Promote warnings to errors", "WarnAsError");
}

TRow TCompilerPage::SupressWarningsRow() {
    return {"Suppress warnings:",
            WithHint(Edit("txtSupressWarnings", "SupressWarnings"), "Separate multiple warning numbers with a comma")};
}

// The settings left out of the braces keep the TPathList defaults, so the modules are separated by
// commas. The same goes for the locations and references below.
TRow TCompilerPage::ModulesRow() {
    return {"Add modules:",
            PathListEdit("txtAddModules", "Modules", {"Modules to be part of the assembly", "Add Modules"})};
}

TRow TCompilerPage::AssemblyLocationsRow() {
    return {"Assembly locations:",
            PathListEdit("txtAssemblyLocation", "LibLocations", {"Location of Assemblies", "Add Assembly Locations"})};
}

TRow TCompilerPage::ReferencesRow() {
    return {"References:", PathListEdit("txtReferences", "References",
                                        {"Import metadata from files that contain assemblies", "Add References"})};
}

// This and the next two return the check box instead of a row, so a page can also place them side
// by side, as the J# options do with Columns.
QCheckBox* TCompilerPage::OptimizeCheck() {
    return Check("chkOptimize", "Optimize", "Optimize");
}

QCheckBox* TCompilerPage::NoLogoCheck() {
    return Check("chkNoLogo", "Suppress compiler banner information", "NoLogo");
}

QCheckBox* TCompilerPage::Utf8Check() {
    return Check("chkUTF8", "Display compiler output using UTF-8 encoding", "OutputInUTF8");
}

TRow TCompilerPage::DefinesRow(TOxPathEditOptions options) {
    // The empty file pattern replaces the default "*.*", and the last value hides the browse
    // button, because symbols are not files. The semicolon has to agree with the hint below.
    const TPathList symbols{"Define Preprocessor Symbols", "Preprocessor Symbols", {}, ';', options, true};
    return {"Define symbols:",
            WithHint(PathListEdit("txtDefine", "Defines", symbols), "(separate multiple symbols with a semicolon)")};
}

TRow TCompilerPage::BaseAddressRow() {
    return {"Base address:", WithHint(Edit("txtBaseAddress", "BaseAddress"),
                                      "(decimal, hexadecimal, or octal number - if target is dll)")};
}

TRow TCompilerPage::CodePageRow() {
    // The number can still be typed; the picker is just a way to look it up.
    QLineEdit* number = WithEditor(Edit("txtCodePage", "CodePage"), "Choose a Code page", PickCodePage);
    // Starts empty and gets its text from the rule below.
    QLabel* name = Label({}, "lblCodePage");
    name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    constexpr int numberWidth = 120;
    number->setFixedWidth(numberWidth);
    // Shows the name that belongs to the number in the edit. Empty or non-numeric text makes toInt
    // return 0, and the name is then looked up for 0. The pointers are captured by value, since
    // the local variables end with this method.
    Rule([=] { name->setText(CodePageToString(number->text().toInt())); });
    return {"Code page:", {number, name}};
}

// The entry point completes the hint: "Main method" gives "(For compiling an .exe with more than
// one Main method)".
TRow TCompilerPage::MainClassRow(const QString& entryPoint) {
    return {"Main class:", WithHint(Edit("txtMainMethod", "MainClass"),
                                    "(For compiling an .exe with more than one " + entryPoint + ')')};
}

QLineEdit* TCompilerPage::ResourceListEdit(const QString& name, const QString& property) {
    const QString caption = "Resource Files";
    // Uses its own dialog instead of the path-list editor because an item may carry an identifier,
    // as in "file=identifier".
    return WithEditor(Edit(name, property), caption, [caption](QString& list) {
        return EditResourceList(
            caption,
            "Resource Files (*.resource)|*.resource|Resources Files (*.resources)|*.resources|All Files (*.*)|*.*",
            list);
    });
}

// The caption for the linked resources is the one text that varies between the languages. Linked
// and embedded resources are edited alike but kept in separate properties.
void TCompilerPage::AddManagedResources(const QString& linkCaption) {
    Group("Managed resources", {Label(linkCaption), ResourceListEdit("txtResource", "LinkResources"),
                                Label("Embed .NET Framework resources into the output file"),
                                ResourceListEdit("txtEmbedResrouce", "Resources")});
}

} // namespace Ox
