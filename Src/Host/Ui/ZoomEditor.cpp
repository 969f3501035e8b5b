#include "ZoomEditor.h"

#include "Form.h"
#include "Host/Action.h"

#include <QStyledItemDelegate>
#include <QTimer>

namespace Ox {
namespace {

using TEdit = std::function<std::optional<QString>(const QString&)>;

class TZoomForm final : public TDialogForm {
public:
    TMemo* memText = Memo("memText");

    explicit TZoomForm(const QStringList& variables) : TDialogForm("Edit Text") {
        QComboBox* choice = Choice("cbVariables", {}, variables);
        QPushButton* insert = Button("btnInsert", "&Insert",
                                     [this, choice] { memText->insertPlainText("$(" + choice->currentText() + ')'); });
        memText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        Add({memText, {"Variable:", {choice, insert}}});
        EnableWhen({choice, insert}, [choice] { return choice->count() > 0; });
    }
};

class TZoomDelegate final : public QStyledItemDelegate {
public:
    TZoomDelegate(QTableWidget& grid, TEdit edit) : QStyledItemDelegate(&grid), FGrid(grid), FEdit(std::move(edit)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        AddEditButton(*editor, "btnZoom", TEditButtonIcon::Other, "Edit in a larger window",
                      [this, editor, cell = QPersistentModelIndex(index)] { Zoom(cell, editor->text()); });
        return editor;
    }

private:
    /// Waits until the click is over, because the window takes the focus, which destroys the editor and its button.
    void Zoom(const QPersistentModelIndex& cell, const QString& typed) const {
        QTimer::singleShot(0, &FGrid, [this, cell, typed] {
            if (const auto text = FEdit(typed))
                FGrid.model()->setData(cell, *text);
        });
    }

    QTableWidget& FGrid;
    TEdit FEdit;
};

} // namespace

std::optional<QString> ZoomEdit(const TOxAction* action, const QString& text) {
    TZoomForm form(action ? action->GetVariablesList() : QStringList());
    form.memText->SetText(text);
    form.memText->moveCursor(QTextCursor::End);
    return form.ShowModal() ? std::optional(form.memText->Text()) : std::nullopt;
}

void AddZoomButtons(QTableWidget& grid, int column, TEdit edit) {
    grid.setItemDelegateForColumn(column, new TZoomDelegate(grid, std::move(edit)));
}

} // namespace Ox
