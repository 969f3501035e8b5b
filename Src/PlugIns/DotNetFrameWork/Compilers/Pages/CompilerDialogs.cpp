/*
 * Implements two dialogs: one picks a code page from a list, the other edits a resource list in a
 * grid with a browse button on the rows. SetList splits the comma-separated text into grid lines,
 * and GetList joins them again without empty identifiers. EditResourceList wraps that round trip
 * and hands the text back after OK.
 */
#include "CompilerDialogs.h"

#include "Platform/System/CodePages.h"

#include <QHeaderView>
#include <QToolButton>

namespace Ox {
namespace {

// Logical column numbers: 0 is the file, 1 the identifier and 2 the button, wherever they are
// shown.
constexpr int FileColumn = 0;
constexpr int BrowseColumn = 2;

} // namespace

TCodePageForm::TCodePageForm() : TDialogForm("Choose a Code page") {
    Add({Label("Available code pages"), ListBox1});
    // GetCodePage reads the number back from this text, so it has to stay first, with a space
    // after it.
    for (const int codePage : SupportedCodePages())
        ListBox1->addItem(QString::number(codePage) + " - " + CodePageToString(codePage));
}

int TCodePageForm::GetCodePage() const {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    // Takes the text up to the first space: "1252 - ..." gives "1252" and so 1252.
    return selected.isEmpty() ? 0 : selected.front()->text().section(' ', 0, 0).toInt();
}

bool TCodePageForm::Validate() {
    if (GetCodePage() != 0)
        return true;
    UserDialogs().MessageDlg("Please select a code page.", TMessageKind::Error);
    return false;
}

TDotNetResourceListEditForm::TDotNetResourceListEditForm(const QString& caption, const QString& filter)
    : TDialogForm(caption), FFilter(filter) {
    constexpr int width = 560;
    setMinimumWidth(width);
    Add({ResourceList});

    QTableWidget& grid = ResourceList->Grid();
    // Inserted behind the two existing columns, which keep their logical numbers 0 and 1.
    grid.insertColumn(BrowseColumn);
    grid.setHorizontalHeaderItem(BrowseColumn, new QTableWidgetItem);
    QHeaderView& header = *grid.horizontalHeader();
    header.setSectionResizeMode(BrowseColumn, QHeaderView::Fixed);
    // As wide as a row is high, which makes the button cell square.
    header.resizeSection(BrowseColumn, grid.verticalHeader()->defaultSectionSize());
    // Changes the display alone: the button appears right beside the file name, while its logical
    // column stays 2.
    header.moveSection(BrowseColumn, FileColumn + 1);
    // Has to be connected before SetList runs below, or rows inserted by that call would get no
    // button.
    connect(grid.model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int row) { AddBrowseButton(row); });
    SetList({});
}

void TDotNetResourceListEditForm::AddBrowseButton(int row) {
    auto* button = new QToolButton;
    button->setText("...");
    ResourceList->Grid().setCellWidget(row, BrowseColumn, button);
    // Deleting rows moves the button up.
    const QPersistentModelIndex cell = ResourceList->Grid().model()->index(row, FileColumn);
    // The row is looked up at the click, not fixed here. A button made for row 3 browses row 2
    // once row 1 has been deleted.
    connect(button, &QToolButton::clicked, this, [this, cell] { Browse(cell.row()); });
}

void TDotNetResourceListEditForm::Browse(int row) {
    QTableWidgetItem& cell = *ResourceList->Grid().item(row, FileColumn);
    // A cancelled choice gives no file and leaves the cell as it was.
    if (const auto file = TUIFunctions::ActionBrowseForFile(nullptr, cell.text(), "Select File", FFilter))
        cell.setText(*file);
}

QString TDotNetResourceListEditForm::GetList() const {
    // A line whose first = is its last character has no identifier and loses the =: "a.resources="
    // becomes "a.resources", while "a.resources=id" stays. Without any =, indexOf gives -1, which
    // equals size() - 1 just for an empty line, where chopping does nothing.
    QStringList items = ResourceList->Lines();
    for (QString& item : items)
        if (item.indexOf('=') == item.size() - 1)
            item.chop(1);
    return items.join(',');
}

void TDotNetResourceListEditForm::SetList(const QString& list) {
    // Empty parts are dropped, so an empty list gives no lines and "a,,b" gives two.
    ResourceList->SetLines(list.split(',', Qt::SkipEmptyParts));
}

bool EditResourceList(const QString& caption, const QString& filter, QString& list) {
    TDotNetResourceListEditForm form(caption, filter);
    form.SetList(list);
    if (!form.ShowModal())
        return false;
    list = form.GetList();
    return true;
}

} // namespace Ox
