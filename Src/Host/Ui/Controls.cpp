#include "Controls.h"

#include "Layout.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

#include <QAction>
#include <QHeaderView>
#include <QLayout>
#include <QStyle>

namespace Ox {
namespace {

void FillWith(QWidget& container, QWidget* content) {
    LayOutRows(container, {content});
    container.layout()->setContentsMargins({});
}

} // namespace

TSpinEdit::TSpinEdit(qint64 minimum, qint64 maximum) {
    setDecimals(0);
    setRange(double(minimum), double(maximum));
}

void TSpinEdit::SetValue(qint64 number) {
    setRange(std::min(minimum(), double(number)), std::max(maximum(), double(number)));
    setValue(double(number));
}

TMemo::TMemo() {
    setLineWrapMode(NoWrap);
    setTabChangesFocus(true);
}

QString TMemo::Typed() const {
    // toPlainText() would turn no-break spaces into blanks.
    return document()->toRawText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

QString TMemo::Text() const {
    QString typed = Typed();
    return typed == FGivenAsShown ? FGiven : typed.replace('\n', LineBreakOf(FGiven, "\n"));
}

void TMemo::SetText(const QString& text) {
    setPlainText(text);
    FGiven = text;
    FGivenAsShown = Typed();
}

QStringList TMemo::Lines() const {
    return SplitLines(Text());
}

void TMemo::SetLines(const QStringList& lines) {
    // An empty last line needs a break after it, or it would not be there.
    SetText(lines.endsWith(QString()) ? JoinLines(lines, "\n") : lines.join('\n'));
}

QAction* AddEditButton(QLineEdit& edit, const QString& name, TEditButtonIcon icon, const QString& hint,
                       const std::function<void()>& onClick) {
    constexpr QStyle::StandardPixmap pixmaps[] = {QStyle::SP_DialogOpenButton, QStyle::SP_DirIcon,
                                                  QStyle::SP_FileDialogDetailedView};
    QAction* button = edit.addAction(edit.style()->standardIcon(pixmaps[int(icon)]), QLineEdit::TrailingPosition);
    button->setObjectName(name);
    button->setText(hint);
    QObject::connect(button, &QAction::triggered, &edit, onClick);
    return button;
}

TFixedValueListEditor::TFixedValueListEditor(const QString& nameTitle, const QString& valueTitle) {
    FGrid->setHorizontalHeaderLabels({nameTitle, valueTitle});
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FGrid->verticalHeader()->hide();
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setTabKeyNavigation(false);
    FAdd->setObjectName("btnAdd");
    FDelete->setObjectName("btnDelete");
    FillWith(*this, WithButtons(FGrid, {FAdd, FDelete}));

    connect(FAdd, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(FDelete, &QPushButton::clicked, this, [this] { DeleteRow(); });
    connect(FGrid, &QTableWidget::cellChanged, FGrid, [this] { UpdateButtons(); });
    connect(FGrid, &QTableWidget::currentCellChanged, FGrid, [this] { UpdateButtons(); });
    SetLines({});
}

QStringList TFixedValueListEditor::Lines() const {
    QStringList lines;
    for (int row = 0; row < FGrid->rowCount(); ++row)
        if (const QString line = Cell(row, 0) + '=' + Cell(row, 1); line != "=")
            lines << line;
    return lines;
}

void TFixedValueListEditor::SetLines(const QStringList& lines) {
    FGrid->setRowCount(0);
    for (const QString& line : lines)
        AppendRow(line.section('=', 0, 0), SplitNameValue(line).Value);
    // Only an empty grid waits with an empty row; after the last entry one would keep "Add" from being offered.
    if (lines.isEmpty())
        AppendRow({}, {});
}

QString TFixedValueListEditor::Cell(int row, int column) const {
    const QTableWidgetItem* item = FGrid->item(row, column);
    return item ? item->text() : QString();
}

void TFixedValueListEditor::AppendRow(const QString& name, const QString& value) {
    const int row = FGrid->rowCount();
    FGrid->insertRow(row);
    FGrid->setItem(row, 0, new QTableWidgetItem(name));
    FGrid->setItem(row, 1, new QTableWidgetItem(value));
}

void TFixedValueListEditor::AddRow() {
    AppendRow({}, {});
    FGrid->setCurrentCell(FGrid->rowCount() - 1, 0);
    FGrid->setFocus();
}

void TFixedValueListEditor::DeleteRow() {
    const int deleted = FGrid->currentRow();
    FGrid->removeRow(deleted);
    if (FGrid->rowCount() == 0)
        AppendRow({}, {});
    const int row = std::min(deleted, FGrid->rowCount() - 1);
    FGrid->setCurrentCell(row, row == 0 && !Cell(0, 0).isEmpty() ? 1 : 0);
    FGrid->setFocus();
    UpdateButtons();
}

void TFixedValueListEditor::UpdateButtons() {
    const int row = FGrid->currentRow();
    FAdd->setEnabled(!Cell(FGrid->rowCount() - 1, 0).isEmpty());
    FDelete->setEnabled(row > 0 || !Cell(row, 0).isEmpty());
}

TListEditor::TListEditor(TAsk ask) : FAsk(std::move(ask)) {
    FAdd->setObjectName("btnAdd");
    FEdit->setObjectName("btnEdit");
    FDelete->setObjectName("btnDelete");
    FillWith(*this, WithButtons(FList, {FAdd, FEdit, FDelete}));

    connect(FAdd, &QPushButton::clicked, this, [this] { AddLine(); });
    connect(FEdit, &QPushButton::clicked, this, [this] { EditLine(); });
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] { EditLine(); });
    connect(FDelete, &QPushButton::clicked, this, [this] { delete FList->takeItem(FList->currentRow()); });
    connect(FList, &QListWidget::currentRowChanged, FList, [this] { UpdateButtons(); });
    UpdateButtons();
}

QStringList TListEditor::Lines() const {
    return ItemsOf(*FList);
}

void TListEditor::SetLines(const QStringList& lines) {
    FList->clear();
    FList->addItems(lines);
}

void TListEditor::AddLine() {
    if (const auto line = FAsk({}); line && !line->isEmpty()) {
        FList->addItem(*line);
        FList->setCurrentRow(FList->count() - 1);
    }
}

void TListEditor::EditLine() {
    QListWidgetItem* item = FList->currentItem();
    if (const auto line = FAsk(item->text()); line && !line->isEmpty())
        item->setText(*line);
}

void TListEditor::UpdateButtons() {
    FEdit->setEnabled(FList->currentRow() >= 0);
    FDelete->setEnabled(FList->currentRow() >= 0);
}

QStringList ItemsOf(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

} // namespace Ox
