/*
 * Keeps the file lines of a disc image action as text and lets the user edit them in a dialog.
 * ReadActionData fills FLines from the action, EditList parses the lines for the dialog and takes
 * its result back, and WriteActionData stores them again. The list widget is rebuilt from FLines
 * after each change and is not a source of data itself.
 */
#include "OxCDFilesFrame.h"

#include "Forms/FileSelectionsForm.h"
#include "OxCDImageAction.h"

namespace Ox {

TCDFileSelectionFrame::TCDFileSelectionFrame() : TPropertyPage("Files") {
    auto* rbSpecify = Radio("rbSpecify", "Specify Files", "UseFileSet", false);
    auto* rbFileset = Radio("rbFileset", "Use FileSet", "UseFileSet", true);
    auto* btnEditFileList = Button("btnEditFileList", "Edit List", [this] { EditList(); });
    auto* cboFileSet = FileSetCombo("cboFileSet", "FileSetName");

    Group("Files", {rbSpecify, Indented(WithButtons(lbFiles, {btnEditFileList})), Line({rbFileset, cboFileSet})});
    Group("File Options",
          {Check("chkFailIfMissing", "Fail if files or folders don't exist", "FailIfFilesMissing"),
           Check("chkReportAllFiles", "Report each file or folder added", "ReportFilesAdded"), CheckBoxIncludeHidden});

    connect(lbFiles, &QListWidget::doubleClicked, this, [this] { EditList(); });
}

void TCDFileSelectionFrame::ReadActionData(TOxAction& action) {
    TPropertyPage::ReadActionData(action);
    // The cast is unchecked, so this page may only be registered for actions that derive from
    // TOxCDImageAction.
    FLines = static_cast<TOxCDImageAction&>(action).FileListStr;
    DisplayFileSelections();
}

void TCDFileSelectionFrame::WriteActionData(TOxAction& action) {
    static_cast<TOxCDImageAction&>(action).FileListStr = FLines;
    TPropertyPage::WriteActionData(action);
}

void TCDFileSelectionFrame::DisplayFileSelections() {
    lbFiles->clear();
    for (const QString& line : FLines) {
        try {
            const TFileSelection selection(line);
            lbFiles->addItem(selection.GetSelection() + " -> " + selection.FDestination);
        } catch (const EOxError& error) {
            // A malformed line shows its error text as its row, so the rows still match FLines one
            // to one.
            lbFiles->addItem(MessageOf(error));
        }
    }
}

/// Tells the user of each line that is left out for being malformed.
TFileSelectionList TCDFileSelectionFrame::Selections() const {
    TFileSelectionList selections;
    for (const QString& line : FLines) {
        try {
            selections.AddSelection(line);
        } catch (const EOxError& error) {
            UserDialogs().MessageDlg(MessageOf(error), TMessageKind::Error);
        }
    }
    return selections;
}

void TCDFileSelectionFrame::EditList() {
    TFrmFileSelections form;
    form.Initialise(Selections());
    if (!form.ShowModal())
        return;
    // Reached only when the dialog is accepted. From here on the malformed lines that Selections
    // left out are gone; after a cancel FLines still holds them.
    FLines = form.GetFileSelections().SaveSelections();
    CheckBoxIncludeHidden->setChecked(form.RzCheckBoxShowHidden->isChecked());
    DisplayFileSelections();
}

} // namespace Ox
