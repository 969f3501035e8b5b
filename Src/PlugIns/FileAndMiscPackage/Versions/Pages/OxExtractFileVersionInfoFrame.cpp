/*
 * Edits the "Field=Variable" lines of VerInfoList as a grid, in place or through a small dialog.
 * SetLines makes a row of each line, and Lines turns the rows back into text for the bound
 * property. A row consists of two line edits set as cell widgets and an icon item that remembers
 * the line as it was read. The buttons act on the selected row, and the rules that enable them
 * also keep the row numbers within range.
 */
#include "OxExtractFileVersionInfoFrame.h"

#include "Platform/System/Strings.h"

#include <QHeaderView>
#include <QStyle>

namespace Ox {
namespace {

class TVariableSelectForm : public TDialogForm {
public:
    TVariableSelectForm() : TDialogForm("Edit") {
        // The list offers a set of common names, and other fields can be typed in.
        cboVersionInfo->setEditable(true);
        // Before they are laid out, which otherwise leaves them narrow at the left of the window.
        for (QComboBox* combo : {cboVersionInfo, cboVariables})
            combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Add({Label("File version info"), cboVersionInfo, Label("Save to variable"), cboVariables});
    }

    QComboBox* cboVersionInfo =
        Choice("cboVersionInfo", {},
               {"CompanyName", "Company", "Assembly Version", "FileVersion", "File Version", "ProductVersion",
                "Product Version", "InternalName", "Internal Name", "LegalCopyright", "LegalTradeMarks",
                "Legal Trademarks", "OriginalFileName", "Original File name", "ProductName", "Product Name", "Comments",
                "Language", "FileDescription"});
    QComboBox* cboVariables = Choice("cboVariables", {}, {});
};

} // namespace

// The two strings serve as input and output. They change only when the dialog is accepted, so
// after a false the caller still has its old values.
bool SelectVariable(const TOxAction& action, QString& fieldName, QString& variableName) {
    TVariableSelectForm form;
    form.cboVariables->addItems(action.GetVariablesList(true));
    // For a variable that is not offered findText gives -1, which leaves the box without a choice
    // instead of suggesting the first variable.
    form.cboVariables->setCurrentIndex(form.cboVariables->findText(variableName, Qt::MatchFixedString));
    form.cboVersionInfo->setCurrentIndex(form.cboVersionInfo->findText(fieldName));
    // Has to follow setCurrentIndex, which replaces the text of the box and clears it for -1. In
    // this order a field that is not in the list is still shown.
    form.cboVersionInfo->setEditText(fieldName);
    if (!form.ShowModal())
        return false;
    fieldName = form.cboVersionInfo->currentText();
    variableName = form.cboVariables->currentText();
    return true;
}

TExtractFileVersionInfoFrame::TExtractFileVersionInfoFrame() : TPropertyPage("Details") {
    gridFileVer->setHorizontalHeaderLabels({"", "File Version Info", "Save to Variable"});
    gridFileVer->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    gridFileVer->horizontalHeader()->setSectionResizeMode(ImageColumn, QHeaderView::ResizeToContents);
    gridFileVer->verticalHeader()->hide();
    gridFileVer->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridFileVer->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid's own editors are not needed, as the text is edited in the line edits that fill the
    // cells.
    gridFileVer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Otherwise the grid would use Tab to step through its cells, and the key could not be used to
    // leave it.
    gridFileVer->setTabKeyNavigation(false);
    const auto show = [this](const QVariant& lines) { SetLines(lines.toStringList()); };
    Bind(gridFileVer, "VerInfoList", show, [this] { return Lines(); });

    auto* btnAdd = Button("btnAdd", "&Add", [this] {
        // Starting from "=" makes the new row an empty pair, which Lines gives back as "=" until
        // something is filled in.
        AppendRow("=");
        gridFileVer->setCurrentCell(gridFileVer->rowCount() - 1, FieldColumn);
    });
    auto* btnDelete = Button("btnDelete", "&Delete", [this] { gridFileVer->removeRow(SelectedRow()); });
    auto* btnMoveUp = Button("btnMoveUp", "Move &Up", [this] { MoveRow(-1); });
    auto* btnMoveDown = Button("btnMoveDown", "Move Do&wn", [this] { MoveRow(1); });

    Group("File", {FileEdit("txtFilename", "FileName", "Select File",
                            "Win32 and .Net Executables (*.exe, *.dll, *.ocx)|*.exe;*.dll;*.ocx")});
    Group("Version/File information", {WithButtons(gridFileVer, {btnAdd, btnDelete, btnMoveUp, btnMoveDown})});
    Group("Options",
          {Check("chkIgnoreNotFound", "Ignore version information fields that aren't found", "IgnoreIfNotFound"),
           Check("chkIgnoreMissingBlock", "Ignore missing version info block", "IgnoreVerBlockMissing")});

    // removeRow and MoveRow are called without a check of their own and depend on these
    // conditions. With three rows, the first can only move down and the last only up; with nothing
    // selected, all three buttons are off.
    EnableWhen({btnDelete}, [this] { return SelectedRow() >= 0; });
    EnableWhen({btnMoveUp}, [this] { return SelectedRow() > 0; });
    EnableWhen({btnMoveDown}, [this] { return SelectedRow() >= 0 && SelectedRow() + 1 < gridFileVer->rowCount(); });
}

// Valid only for an existing row and for FieldColumn or VariableColumn. ImageColumn holds an item
// and no widget, so the pointer would be null there.
QLineEdit& TExtractFileVersionInfoFrame::Cell(int row, TColumn column) const {
    return *static_cast<QLineEdit*>(gridFileVer->cellWidget(row, column));
}

QStringList TExtractFileVersionInfoFrame::Lines() const {
    QStringList lines;
    for (int row = 0; row < gridFileVer->rowCount(); ++row) {
        const QString field = Cell(row, FieldColumn).text(), variable = Cell(row, VariableColumn).text();
        // A line without "=" shows whole as its field, and stays as it was written while its row is unchanged.
        const QString read = gridFileVer->item(row, ImageColumn)->data(Qt::UserRole).toString();
        // A row read from "Comments" gives "Comments" while untouched, and "Comments=Note" once
        // Note is entered as its variable. A row read from a line with "=" is always put together
        // again from its two cells.
        lines << (!read.contains('=') && field == read && variable.isEmpty() ? read : field + '=' + variable);
    }
    return lines;
}

void TExtractFileVersionInfoFrame::SetLines(const QStringList& lines) {
    gridFileVer->setRowCount(0);
    for (const QString& line : lines)
        AppendRow(line);
}

void TExtractFileVersionInfoFrame::AppendRow(const QString& line) {
    auto* field = new QLineEdit(line.contains('=') ? SplitNameValue(line).Name : line);
    auto* variable = new QLineEdit(SplitNameValue(line).Value);
    // Captures the two line edits and not a row number, which would go stale when a row above is
    // deleted.
    const auto pick = [=, this] {
        if (QString fieldName = field->text(), variableName = variable->text();
            SelectVariable(*Action, fieldName, variableName)) {
            field->setText(fieldName);
            variable->setText(variableName);
        }
    };

    const int row = gridFileVer->rowCount();
    gridFileVer->insertRow(row);
    auto* image = new QTableWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), {});
    // Kept for Lines, which compares the field with it to tell whether the row is unchanged.
    image->setData(Qt::UserRole, line);
    gridFileVer->setItem(row, ImageColumn, image);
    for (const auto& [column, edit] : {std::pair(FieldColumn, field), std::pair(VariableColumn, variable)}) {
        edit->setFrame(false);
        AddEditButton(*edit, "btnPick", TEditButtonIcon::Other, "Choose the field and the variable", pick);
        // The table takes ownership of the line edit here and deletes it together with its row.
        gridFileVer->setCellWidget(row, column, edit);
    }
}

// Only the texts change places, while the line edits and their buttons stay in their rows. The
// selection follows the moved text, so the same button can be pressed again to move it further.
void TExtractFileVersionInfoFrame::MoveRow(int step) {
    const int from = SelectedRow(), to = from + step;
    for (const TColumn column : {FieldColumn, VariableColumn}) {
        const QString moved = Cell(from, column).text();
        Cell(from, column).setText(Cell(to, column).text());
        Cell(to, column).setText(moved);
    }
    gridFileVer->selectRow(to);
}

int TExtractFileVersionInfoFrame::SelectedRow() const {
    const QModelIndexList rows = gridFileVer->selectionModel()->selectedRows();
    // Single selection allows one row at most, so the first is the only one. The -1 for no
    // selection is what the enabling rules test for.
    return rows.isEmpty() ? -1 : rows.front().row();
}

} // namespace Ox
