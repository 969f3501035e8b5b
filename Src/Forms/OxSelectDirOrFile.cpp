/*
 * Runs a modal dialog with a folder tree beside the entries of the current folder, and a label
 * that holds the choice. Choosing a folder puts its path in the label, choosing an entry puts its
 * name there, and the label's text goes back to the caller only on OK.
 */
#include "OxSelectDirOrFile.h"

#include "Host/Ui/Form.h"
#include "Platform/System/Paths.h"
#include "ShellControls.h"

namespace Ox {
namespace {

class TOxSelectFileOrDirectory final : public TDialogForm {
public:
    TOxSelectFileOrDirectory(const QString& caption, const QString& selection, const QString& fileFilter)
        : TDialogForm(caption) {
        auto* tree = Adopt(new TShellTree, "ShellTree");
        auto* list = Adopt(new TShellList(*tree), "ShellList");
        Add({ShellBrowser(tree, list), {"Selection : ", lblSelection}});
        lblSelection->setText(selection);
        // Takes the part after the last "|": "Texts|*.txt;*.log" gives "*.txt;*.log". A filter
        // without "|" is used whole.
        list->SetFileFilter(fileFilter.section('|', -1));
        tree->SelectPath(ExtractFileDir(selection));

        connect(tree, &TShellTree::FolderChosen, lblSelection, &QLabel::setText);
        connect(list, &TShellList::EntriesChosen, lblSelection, [list, label = lblSelection] {
            if (const TFileEntries entries = list->SelectedEntries(); !entries.empty())
                label->setText(entries.front().Name);
        });
    }

    QLabel* lblSelection = Note({}, "lblSelection");
};

} // namespace

bool SelectFileOrDirectory(const QString& caption, QString& selection, const QString& fileFilter) {
    TOxSelectFileOrDirectory dialog(caption, selection, fileFilter);
    if (!dialog.ShowModal())
        return false;
    selection = dialog.lblSelection->text();
    return true;
}

} // namespace Ox
