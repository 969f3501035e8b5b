/*
 * Edits a text of paths joined by a separator as a list that can be reordered. EditPath splits the
 * text into items, runs the dialog and joins the items again after OK. Inside the dialog the edit
 * field supplies the text for adding and replacing, and the rule in the constructor enables a
 * button only when its command has a valid row or text to work on. The commands rely on that and
 * do not test again.
 */
#include "OxPathEditor.h"

#include "Host/Ui/Form.h"
#include "Host/Ui/Hints.h"

#include <QShortcut>

namespace Ox {
namespace {

class TOxPathEdit final : public TDialogForm {
public:
    /// Without a request there is no browse button.
    TOxPathEdit(const TOxAction* action, const QString& caption, const QString& title,
                const std::optional<TBrowseRequest>& browse);

    QListWidget* lstSPath = Adopt(new QListWidget, "lstSPath");

private:
    void AddBrowseButton(const TOxAction* action, const TBrowseRequest& browse);
    void AddPath();
    void DeletePath();
    void MovePath(int offset);

    QLineEdit* txtEditPath = Edit("txtEditPath");
};

TOxPathEdit::TOxPathEdit(const TOxAction* action, const QString& caption, const QString& title,
                         const std::optional<TBrowseRequest>& browse)
    : TDialogForm(caption) {
    auto* btnUp = Button("btnUp", "Move &Up", [this] { MovePath(-1); });
    auto* btnDown = Button("btnDown", "Move Do&wn", [this] { MovePath(1); });
    auto* btnReplace =
        Button("btnReplace", "&Replace", [this] { lstSPath->currentItem()->setText(txtEditPath->text()); });
    auto* btnAdd = Button("btnAdd", "&Add", [this] { AddPath(); });
    auto* btnDelete = Button("btnDelete", "&Delete", [this] { DeletePath(); });
    Group(title, {WithButtons(lstSPath, {btnUp, btnDown}), txtEditPath, Line({btnReplace, btnAdd, btnDelete})});
    if (browse)
        AddBrowseButton(action, *browse);
    ShowExpandedHints(*this, action);

    // The edit shows an item only once the user selects it: the list's focus alone makes its first item current,
    // without selecting it. The arrow keys select, as clicks do; the buttons' moves leave the edit as it is.
    connect(lstSPath, &QListWidget::itemClicked, txtEditPath,
            [this](const QListWidgetItem* item) { txtEditPath->setText(item->text()); });
    connect(lstSPath, &QListWidget::itemSelectionChanged, txtEditPath, [this] {
        if (const QList<QListWidgetItem*> selected = lstSPath->selectedItems();
            !selected.isEmpty() && lstSPath->hasFocus())
            txtEditPath->setText(selected.front()->text());
    });
    // The shortcut works only while the list itself has the focus, so Delete still removes
    // characters in the edit field. It clicks the button and thus does nothing while that is
    // disabled.
    new QShortcut(QKeySequence::Delete, lstSPath, btnDelete, &QPushButton::click, Qt::WidgetShortcut);
    Rule([=, this] {
        const bool hasText = !txtEditPath->text().isEmpty();
        // A current item that is not selected counts as no row. With three rows, row 0 can only
        // move down and row 2 only up, which keeps MovePath within the list.
        const int row = lstSPath->selectedItems().isEmpty() ? -1 : lstSPath->currentRow();
        btnAdd->setEnabled(hasText);
        btnReplace->setEnabled(hasText && row >= 0);
        btnDelete->setEnabled(row >= 0);
        btnUp->setEnabled(row > 0);
        btnDown->setEnabled(row >= 0 && row < lstSPath->count() - 1);
    });
}

void TOxPathEdit::AddBrowseButton(const TOxAction* action, const TBrowseRequest& browse) {
    const auto icon = browse.Kind == TBrowseRequest::TKind::Folder ? TEditButtonIcon::Folder : TEditButtonIcon::File;
    // The request is captured by value, since the handler runs long after the parameter is gone.
    // The action is captured as a pointer and must outlive the dialog.
    AddEditButton(*txtEditPath, "txtEditPathBrowse", icon, "Browse", [this, action, browse] {
        TBrowseRequest request = browse;
        request.Start = txtEditPath->text();
        if (const auto chosen = TUIFunctions::ActionBrowse(action, request))
            txtEditPath->setText(*chosen);
    });
}

void TOxPathEdit::AddPath() {
    // Paths that differ only in case count as duplicates.
    if (ItemsOf(*lstSPath).contains(txtEditPath->text(), Qt::CaseInsensitive)) {
        UserDialogs().MessageDlg("You can't add duplicate items", TMessageKind::Error);
        return;
    }
    lstSPath->addItem(txtEditPath->text());
    txtEditPath->clear();
}

void TOxPathEdit::DeletePath() {
    const int row = lstSPath->currentRow();
    // takeItem hands over ownership, so the item must be deleted here.
    delete lstSPath->takeItem(row);
    // The selection stays at the same place or moves to the new last row: deleting row 2 of three
    // gives min(2, 1) = 1. Deleting the only row gives -1, which means no current row.
    lstSPath->setCurrentRow(std::min(row, lstSPath->count() - 1));
}

void TOxPathEdit::MovePath(int offset) {
    const int row = lstSPath->currentRow();
    // The item is taken out before the insertion, so the target index applies to the shortened
    // list. Moving A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    lstSPath->insertItem(row + offset, lstSPath->takeItem(row));
    lstSPath->setCurrentRow(row + offset);
}

// Splitting gives at least one part, so back() is valid even for an empty text, which ends as an
// empty list. Only one empty part is dropped at the end: with ";" as separator, "a;b;" gives a and
// b, but "a;;" gives a and an empty path.
QStringList SplitPaths(const QString& text, QChar separator) {
    QStringList paths = text.split(separator);
    if (paths.back().isEmpty())
        paths.removeLast();
    return paths;
}

// Empty paths are dropped at the front only; those further on stay and leave doubled separators.
QString JoinPaths(QStringList paths, QChar separator) {
    while (!paths.isEmpty() && paths.front().isEmpty())
        paths.removeFirst();
    return paths.join(separator);
}

} // namespace

bool EditPath(const TOxAction* action, QString& path, const QString& caption, const QString& title,
              const QString& fileFilter, int helpContext, QChar separator, TOxPathEditOptions options,
              bool hideBrowse) {
    const TBrowseRequest browse = options == poSelectDir
                                      ? TBrowseRequest{TBrowseRequest::TKind::Folder, "Select Directory"}
                                      : TBrowseRequest{TBrowseRequest::TKind::OpenFile, "Select File", fileFilter};
    TOxPathEdit form(action, caption, title, hideBrowse ? std::nullopt : std::optional(browse));
    form.HelpContext = helpContext;
    form.lstSPath->addItems(SplitPaths(path, separator));
    if (!form.ShowModal())
        return false;
    // Even an unedited list may change the text, as "a;b;" comes back as "a;b".
    path = JoinPaths(ItemsOf(*form.lstSPath), separator);
    return true;
}

} // namespace Ox
