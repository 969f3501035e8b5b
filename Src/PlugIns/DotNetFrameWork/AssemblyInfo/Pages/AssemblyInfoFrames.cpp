/*
 * Builds three property pages: one for the files and options of an assembly info update, one for
 * its attributes, and one that fills a property set from an AssemblyInfo file. The constructors
 * tie each control to an action property by name, so the base page can move the values in and out.
 * Two pages extend the write step. They let the base class fill the action first and then drop
 * blank entries from the list it has just written.
 */
#include "AssemblyInfoFrames.h"

#include "AssemblyInfo/OxAssemblyInfoUpdaterAction.h"
#include "Host/Ui/ZoomEditor.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

// Labels and patterns alternate between the bars, so a new file type needs both parts. The updater
// page and the property set page share this list.
const QString AssemblyInfoFilter =
    "AssemblyInfo Files (AssemblyInfo.*)|AssemblyInfo.*|C# Files (*.cs)|*.cs|VB.Net Files (*.vb)|*.vb|"
    "J# Files (*.jsl)|*.jsl|C++ Files (*.cpp)|*.cpp|Delphi .Net Files (*.pas)|*.pas|All Files (*.*)|*.*";

} // namespace

TAssemblyInfoUpdaterFrame::TAssemblyInfoUpdaterFrame() : TPropertyPage("Options") {
    QCheckBox* version =
        Check("chkAssemblyVersion", "Update AssemblyVersion attribute from property set:", "UpdateAssemblyVersion");
    QCheckBox* fileVersion =
        Check("chkAssemblyFileVersion",
              "Update AssemblyFileVersion attribute from property set:", "UpdateAssemblyFileVersion");
    QComboBox* propertySet = PropertySetCombo("cmbVersionPropertySet", "PropertySetForVersion");

    Group("Files", {WithButtons(memFiles, {Button("btnAddFile", "Add File...", [this] { AddFile(); })}),
                    Note("(Place each AssemblyInfo file on a new line.)")});
    Group("Options", {Check("chkBackupFiles", "Backup files before modifying", "BackupFiles"),
                      Check("chkRecurse", "Recurse subdirectories", "Recurse"),
                      Check("chkUpdateOnly", "Update only (no new attributes)", "UpdateOnly")});
    Group("Versions", {version, fileVersion, propertySet,
                       Check("chkFullyQualify", "Fully Qualify propertyset attributes", "FullyQualifyPropSet")});
    // The lambda runs long after the constructor has returned, so it copies the local pointers;
    // captured by reference, they would dangle. Either version box alone is enough to enable the
    // property set.
    EnableWhen({propertySet}, [=] { return version->isChecked() || fileVersion->isChecked(); });
}

void TAssemblyInfoUpdaterFrame::AddFile() {
    QStringList files = memFiles->Lines();
    // The dialog starts in the folder of the last listed file. The test for an empty list is
    // needed because back() must not be called on one.
    const QString folder = files.isEmpty() ? QString() : ExtractFilePath(files.back());
    if (const auto file = TUIFunctions::ActionBrowseForFile(Action, folder, "Select File", AssemblyInfoFilter))
        memFiles->SetLines(files << *file);
}

void TAssemblyInfoUpdaterFrame::WriteActionData(TOxAction& action) {
    TPropertyPage::WriteActionData(action);
    // Has to follow the base call, which writes the memo's lines to Selection. Empty lines go; a
    // line of spaces is not empty and stays.
    static_cast<TOxAssemblyInfoUpdaterAction&>(action).Selection.removeAll(QString());
}

TAssemblyInfoUpdaterEntriesFrame::TAssemblyInfoUpdaterEntriesFrame() : TPropertyPage("Attributes") {
    constexpr int valueColumn = 1;
    TFixedValueListEditor* list = NameValueGrid("AttributeList", "Attributes", "Attribute", "Value");
    // Action is read when a zoom button is pressed, not while the page is being built.
    AddZoomButtons(list->Grid(), valueColumn, [this](const QString& text) { return ZoomEdit(Action, text); });
    Add({list});
}

void TAssemblyInfoUpdaterEntriesFrame::WriteActionData(TOxAction& action) {
    TPropertyPage::WriteActionData(action);
    // Drops each line whose name part is blank, even if it has a value. A name without a value
    // stays.
    static_cast<TOxAssemblyInfoUpdaterAction&>(action).Attributes.removeIf(
        [](const QString& line) { return SplitNameValue(line).Name.trimmed().isEmpty(); });
}

TAssemblyInfoToPropSetFrame::TAssemblyInfoToPropSetFrame() : TPropertyPage("PropertySet from AssemblyInfo") {
    Group("Property set", {PropertySetCombo("cbPropertySet", "PropertySetName")});
    Group("AssemblyInfo file",
          {FileEdit("txtAssemblyInfoFile", "AssemblyInfoPath", "Select File", AssemblyInfoFilter)});
    Group("Options", {Check("chkFailIncompleteVersion", "Fail if a complete AssemblyVersion attribute is not present",
                            "FailIncompleteVersion"),
                      Check("chkFailNoProperties", "Fail if no properties are assigned", "FailNoProperties")});
}

} // namespace Ox
