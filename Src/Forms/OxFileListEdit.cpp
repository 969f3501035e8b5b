/*
 * Edits a list of file names, one on each line, to which a field adds names that are typed or
 * picked in a dialog.
 */
#include "OxFileListEdit.h"

#include "Host/CommaText.h"
#include "Host/Ui/Hints.h"
#include "Platform/System/Strings.h"

namespace Ox {

TFileListEditor::TFileListEditor(const TOxAction* expander) : TDialogForm("File List") {
    auto* btnAccept = Hint(Button("btnAccept", "&Add", [this] { AddFiles(); }), "Add File To List");
    AddEditButton(*txtAddFiles, "txtAddFilesBrowse", TEditButtonIcon::File, "Browse", [this] { BrowseForFiles(); });
    Add({Line({txtAddFiles, btnAccept}), txtFiles});
    ShowExpandedHints(*this, expander);
}

void TFileListEditor::BrowseForFiles() {
    const QStringList files = UserDialogs().BrowseFiles({TBrowseRequest::TKind::OpenFile, "Select Files", AllFiles});
    if (files.isEmpty())
        return;
    // Without its quotes, a name with a comma would be taken for two.
    const bool isPlain = files.size() == 1 && !files.front().contains(',');
    txtAddFiles->setText(isPlain ? files.front() : JoinCommaText(files));
}

void TFileListEditor::AddFiles() {
    const QString text = txtAddFiles->text();
    // A comma marks the text as a quoted list: a.txt,b.txt adds two files. Without one it is taken
    // as it stands, so the plain name that BrowseForFiles leaves unquoted, spaces included, stays
    // one file.
    SetFiles(Files() + (text.contains(',') ? SplitCommaText(text) : SplitLines(text)));
}

} // namespace Ox
