#include "FileFrames.h"

#include "Files/OxCheckFileAction.h"
#include "Files/OxConcatFilesAction.h"
#include "Files/OxFileAttrib.h"
#include "Files/OxFileSetCopyMove.h"
#include "Files/OxTouchFile.h"
#include "Platform/System/Paths.h"

#include <QAction>
#include <QCalendarWidget>
#include <QTimeEdit>

namespace Ox {

QLineEdit* TFileOrFolderPage::FileOrFolderEdit(const QString& name, const QString& property, TFolderStyle style) {
    QLineEdit* edit = FileEdit(name, property, "Select File", "All Files(*.*)|*.*");
    edit->actions().front()->setText("Browse for File");
    AddEditButton(*edit, name + "BrowseFolder", TEditButtonIcon::Folder, "Browse for Folder", [=, this] {
        if (const auto folder = TUIFunctions::ActionBrowseForDirectory(Action, edit->text(), "Select Directory"))
            edit->setText(style == TFolderStyle::WithDelimiter ? IncludeTrailingPathDelimiter(*folder) : *folder);
    });
    return edit;
}

TFileSourcePage::TFileSourcePage(const QString& groupTitle, const QString& editName) : TPropertyPage("Details") {
    auto* edit = FileEdit(editName, "FileSpec");
    auto* rbFileSet = Radio("rbFileSet", "FileSet", "UseFileSet", true);
    auto* cbFileSet = FileSetCombo("cbFileSet", "FileSetName");
    Group(groupTitle, {Line({rbFileSpec, edit}), Line({rbFileSet, cbFileSet})});
    rbFileSet->setMinimumWidth(rbFileSpec->sizeHint().width());

    EnableWhen({edit, chkRecurse}, rbFileSpec);
    EnableWhen({cbFileSet}, rbFileSet);
}

TCheckFileFrame::TCheckFileFrame() : TFileOrFolderPage("Details") {
    using enum TFileExistsAction::TFileExistsMode;
    auto* byFileSpec = Radio("RadioButtonFileSpec", "File spec or folder name", "UseFileSpec", true);
    auto* edtFileOrDir = FileOrFolderEdit("edtFileOrDir", "FileOrDirectory", TFolderStyle::AsChosen);
    auto* byFileSet = Radio("RadioButtonFileSet", "FileSet", "UseFileSpec", false);
    auto* fileSets = FileSetCombo("RzComboBoxFileSets", "FileSet");

    Group("Look for", {byFileSpec, Indented(edtFileOrDir), byFileSet, Indented(fileSets)});
    Group("Fail action if", {Radio("rbFailIfMissing", "File or folder is missing", "ExistsMode", feFailIfMissing),
                             Radio("rbFailIfExists", "File or folder exists", "ExistsMode", feFailIfExists),
                             Radio("rbIgnore", "Do not fail", "ExistsMode", feIgnore)});
    Group("Set variable", {VariableCombo("cbVariable", "Variable"),
                           Note("The variable will be set to true if the file/folder is found, false otherwise")});

    EnableWhen({edtFileOrDir}, byFileSpec);
    EnableWhen({fileSets}, byFileSet);
}

TDeleteFilesFrame::TDeleteFilesFrame() : TPropertyPage("Details") {
    Group("File spec", {FileEdit("txtSource", "FileSpec")});
    Group("Options", {Check("chkDeleteReadOnly", "Delete read only files", "DeleteReadOnly"),
                      Check("chkDeleteHiddenFiles", "Delete hidden files", "DeleteHidden"),
                      Check("chkFailIfZero", "Fail if zero files affected", "FailIfNoFile")});
}

TFileAttributeFrame::TFileAttributeFrame() : TFileSourcePage("File Source", "txtSource") {
    auto* chkFailNotfound = Check("chkFailNotfound", "Fail if no files are found", "FailIfFileNotFound");
    Group("Options", {chkRecurse, Check("chkLogFiles", "Log all affected files", "LogAllFiles"), chkFailNotfound});
    Group("Attributes", {AttributeRow("Archive :", "Archive"), AttributeRow("Hidden :", "Hidden"),
                         AttributeRow("System :", "SystemFile"), AttributeRow("Read Only :", "ReadOnly")});
    EnableWhen({chkFailNotfound}, rbFileSpec);
}

TRow TFileAttributeFrame::AttributeRow(const QString& label, const QString& property) {
    using enum TSetFileAttributesAction::TAttributeSetting;
    return {label, QWidgetList{Radio("rb" + property + "None", "Don't touch", property, asNone),
                               Radio("rb" + property + "Clear", "Clear attribute", property, asClear),
                               Radio("rb" + property + "Set", "Set attribute", property, asSet)}};
}

TTouchFrame::TTouchFrame() : TFileSourcePage("File source", "txtFileSpec") {
    using enum TTouchFilesAction::TTouchOperation;
    AddDateTimeGroup();
    auto* options = Group("Options", {Check("chkTouchReadOnly", "Touch read only files", "TouchReadOnly"), chkRecurse,
                                      Check("chkAffected", "Log files affected", "LogFilesAffected")});
    auto* touch = Group("Touch", {Radio("radFilesOnly", "Files only", "TouchOperation", toFiles),
                                  Radio("radDirs", "Directories only", "TouchOperation", toDirs),
                                  Radio("radFilesDirs", "Files and directories", "TouchOperation", toFilesDirs)});
    Add({Columns({options, touch})});
}

void TTouchFrame::AddDateTimeGroup() {
    auto* calendar = Adopt(new QCalendarWidget, "calDate");
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto* timePicker = Adopt(new QTimeEdit, "dtpTime");
    timePicker->setDisplayFormat("HH:mm:ss");
    const auto show = [=](const QVariant& value) {
        const QDateTime local = value.toDateTime().toLocalTime();
        calendar->setSelectedDate(local.date());
        timePicker->setTime(local.time());
    };
    Bind(calendar, "DateTime", show, [=] { return QDateTime(calendar->selectedDate(), timePicker->time()); });

    auto* chkUseNow = Check("chkUseNow", "Use now for date/time", "UseNow");
    auto* cboVariable = VariableCombo("cboVariable", "VariableName");
    auto* choices = Panel({}, {timePicker, Check("chkTouchDate", "Touch date", "TouchDate"),
                               Check("chkTouchTime", "Touch time", "TouchTime"), chkUseNow,
                               Label("Use Date/Time from Variable"), cboVariable});
    Group("Touch date/time", {Columns({calendar, choices})});

    OnChange(chkUseNow, [=] {
        if (chkUseNow->isChecked())
            cboVariable->setCurrentIndex(0);
    });
    OnChange(cboVariable, [=] {
        if (cboVariable->currentIndex() > 0)
            chkUseNow->setChecked(false);
    });
}

TConcatFilesFrame::TConcatFilesFrame() : TPropertyPage("Concat Files") {
    using enum TConcatAction::TDestExistsAct;
    Group("Files", {Label("Source file one:"), FileEdit("txtSource1", "SourceFile1"),
                    Label("Source file two (optional if appending file 1 to destination):"),
                    FileEdit("txtSource2", "SourceFile2"), Label("Destination file:"),
                    SaveFileEdit("txtDest", "DestinationFile")});
    Group("If destination file exists",
          {Radio("rbFail", "Fail if exists", "DestExistsAction", FailIfExists),
           Radio("rbAppend", "Append to if exists", "DestExistsAction", AppendIfExists),
           Radio("rbOverwrite", "Overwrite if exists", "DestExistsAction", OverwriteIfExists)});
}

TFileSetCopyMoveFrame::TFileSetCopyMoveFrame() : TPropertyPage("FileSet Copy") {
    Add({{"FileSet", FileSetCombo("cbFileSet", "FileSetName")},
         {"Destination directory", FolderEdit("edtDestDir", "DestinationFolder", "Select Destination Directory")}});
    Group("Copy/Move files",
          {Line({Radio("rbCopy", "Copy files", "Move", false), Radio("rbMove", "Move files", "Move", true)})});
    Group("Options", {Check("cbRefreshFileSet", "Refresh file set before starting", "RefreshBefore"),
                      Check("cbRecreateHierarchy", "Recreate source hierarchy (relative to FileSet base directory)",
                            "RecreateHierarchy"),
                      Check("cbFileNotFound", "Fail if any files not found", "FailIfFileNotFound"),
                      Check("cbClearAttributes", "Clear attributes of created files", "ClearAttributes")});
    AddExistingFilesGroup();
}

void TFileSetCopyMoveFrame::AddExistingFilesGroup() {
    using enum TOxFileSetCopyMoveAction::TCopyOverwriteMode;
    auto* rbFail = Radio("rbFail", "Fail if any destination files exist");
    auto* rbSkip = Radio("rbSkip", "Skip existing files");
    auto* rbOverwrite = Radio("rbOverwrite", "Overwrite existing files");
    auto* cbOverwriteReadonly = Check("cbOverwriteReadonly", "Overwrite read-only files");
    Group("Existing files", {rbFail, rbSkip, rbOverwrite, Indented(cbOverwriteReadonly)});

    const auto show = [=](const QVariant& value) {
        const int mode = value.toInt();
        (mode == owFail ? rbFail : mode == owIgnore ? rbSkip : rbOverwrite)->setChecked(true);
        cbOverwriteReadonly->setChecked(mode == owReadOnly);
    };
    Bind(rbOverwrite, "OverwriteMode", show, [=] {
        const auto overwrite = cbOverwriteReadonly->isChecked() ? owReadOnly : owOverwrite;
        return int(rbFail->isChecked() ? owFail : rbSkip->isChecked() ? owIgnore : overwrite);
    });
    EnableWhen({cbOverwriteReadonly}, rbOverwrite);
}

} // namespace Ox
