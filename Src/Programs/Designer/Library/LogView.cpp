/*
 * Keeps the log of a run as a flat list of lines and shows those that are not folded away as table
 * rows. Append turns headings and their ends into depths, the model maps rows to lines, the
 * delegate paints the indent and the arrow, and the view handles mouse, keys and scrolling. Rows
 * and open headings are kept as indexes into the lines, which stay valid because lines are only
 * added at the end until Clear drops everything. Each end event closes the innermost open heading,
 * so one must be open when it arrives.
 */
#include "LogView.h"

#include "ActionPalette.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace Ox {
namespace {

using TKind = TLogEvent::TKind;

// The width of one level in pixels. The delegate and mousePressEvent both use it and must agree on
// where the arrow is.
constexpr int IndentWidth = 20;

struct TLine : TLogEvent {
    int Depth = 0;
    bool HasChildren = false;
    bool IsFolded = false;
};

// The levels other than stInformation index the arrays by their distance from stSuccess, so they
// must be consecutive and in the order of the colours. An empty result leaves the text in its
// default colour.
QVariant ColourOf(TStatusTag level) {
    constexpr QRgb onLight[] = {0x1a7f37, 0x9a6700, 0xcf222e};
    constexpr QRgb onDark[] = {0x57ab5a, 0xdaaa3f, 0xf47067};
    if (level == stInformation)
        return {};
    const bool isDark = QApplication::palette().color(QPalette::Base).lightness() < 128;
    return QColor((isDark ? onDark : onLight)[level - stSuccess]);
}

} // namespace

class TLogView::TModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const TLine& LineAt(int row) const { return FLines[FRows[row]]; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(FRows.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        const TLine& line = LineAt(index.row());
        if (role == Qt::DisplayRole)
            return line.Text;
        // The paragraph tag makes the hint rich text, which Qt wraps. The cut comes before the
        // escaping, so it cannot split an escaped character.
        if (role == Qt::ToolTipRole && line.Text.size() > LongestLineWithoutHint)
            return "<p>" + line.Text.left(LongestHint).toHtmlEscaped() + "</p>";
        if (role == Qt::DecorationRole && !line.IconName.isEmpty())
            return PackageIcon(line.IconName);
        return role == Qt::ForegroundRole ? ColourOf(line.Level) : QVariant();
    }

    void Clear() {
        beginResetModel();
        FLines.clear();
        FRows.clear();
        FOpen.clear();
        endResetModel();
    }

    // Collects the new visible lines and inserts them together, so that a batch costs the view one
    // insertion however many events it has.
    void Append(std::vector<TLogEvent> events) {
        std::vector<size_t> shown;
        for (TLogEvent& event : events) {
            // An end adds no line of its own. Its level and step go to the heading it closes.
            if (event.Kind == TKind::End) {
                CloseHeading(event);
                continue;
            }
            // One folded heading at any level hides the line, even when the innermost heading is
            // unfolded.
            if (std::ranges::none_of(FOpen, [this](size_t heading) { return FLines[heading].IsFolded; }))
                shown.push_back(FLines.size());
            if (!FOpen.empty())
                FLines[FOpen.back()].HasChildren = true;
            // Fills the event and the depth and leaves the two flags false. The event is moved
            // from here, so its kind is read from the stored line below.
            FLines.push_back({std::move(event), int(FOpen.size())});
            if (FLines.back().Kind == TKind::Heading)
                FOpen.push_back(FLines.size() - 1);
        }
        InsertRows(rowCount(), shown);
    }

    void Toggle(int row) {
        TLine& heading = FLines[FRows[row]];
        if (!heading.HasChildren)
            return;
        // UnfoldedBelow does not look at the fold state of the heading itself, so the same list
        // tells which rows to insert and how many to remove.
        const std::vector<size_t> below = UnfoldedBelow(FRows[row]);
        heading.IsFolded = !heading.IsFolded;
        if (!heading.IsFolded)
            return InsertRows(row + 1, below);
        beginRemoveRows({}, row + 1, row + int(below.size()));
        FRows.erase(FRows.begin() + row + 1, FRows.begin() + row + 1 + below.size());
        endRemoveRows();
    }

private:
    static constexpr int LongestLineWithoutHint = 100;
    static constexpr int LongestHint = 4000;

    void CloseHeading(const TLogEvent& end) {
        TLine& heading = FLines[FOpen.back()];
        heading.Level = end.Level;
        heading.Step = end.Step;
        FOpen.pop_back();
    }

    /// The lines that an unfolded heading shows.
    std::vector<size_t> UnfoldedBelow(size_t heading) const {
        std::vector<size_t> lines;
        int deepestShown = INT_MAX;
        for (size_t i = heading + 1; i < FLines.size() && FLines[i].Depth > FLines[heading].Depth; ++i) {
            if (FLines[i].Depth > deepestShown)
                continue;
            lines.push_back(i);
            deepestShown = FLines[i].IsFolded ? FLines[i].Depth : INT_MAX;
        }
        return lines;
    }

    // Qt wants the last row inclusive, so an empty list would end before it starts and has to
    // return first.
    void InsertRows(int row, const std::vector<size_t>& lines) {
        if (lines.empty())
            return;
        beginInsertRows({}, row, row + int(lines.size()) - 1);
        FRows.insert(FRows.begin() + row, lines.begin(), lines.end());
        endInsertRows();
    }

    // A deque grows at its end without moving the lines it already holds.
    std::deque<TLine> FLines;
    /// The lines that are not folded away.
    std::vector<size_t> FRows;
    /// The headings that have not ended yet.
    std::vector<size_t> FOpen;
};

class TLogView::TDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const TLine& line = static_cast<const TModel*>(index.model())->LineAt(index.row());
        QStyleOptionViewItem text = option;
        // The text starts one level further in than its depth, which leaves room for the arrow. At
        // depth 2 the text begins at 60 and the arrow fills 40 to 59, the range that
        // mousePressEvent divides back to 2.
        text.rect.setLeft(option.rect.left() + (line.Depth + 1) * IndentWidth);
        text.font.setBold(line.Kind == TKind::Heading);
        QStyledItemDelegate::paint(painter, text, index);
        if (!line.HasChildren)
            return;
        QStyleOption arrow = option;
        arrow.rect = {text.rect.left() - IndentWidth, text.rect.top(), IndentWidth, text.rect.height()};
        arrow.state = QStyle::State_Enabled | QStyle::State_Children;
        arrow.state.setFlag(QStyle::State_Open, !line.IsFolded);
        option.widget->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &arrow, painter);
    }
};

TLogView::TLogView() : FModel(new TModel(this)) {
    setObjectName("lvLog");
    setModel(FModel);
    setItemDelegate(new TDelegate(this));
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // Without this a style's own minimum could make the rows taller than the height set next.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    connect(this, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (const QString step = FModel->LineAt(index.row()).Step; !step.isEmpty())
            emit StepChosen(step);
        else
            ToggleRow(index.row());
    });
}

void TLogView::Clear() {
    FModel->Clear();
    updateGeometries();
}

void TLogView::Append(std::vector<TLogEvent> events) {
    if (events.empty())
        return;
    // Read before the lines are added, because they move the maximum.
    const bool isAtEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    FModel->Append(std::move(events));
    if (isAtEnd) {
        // Brings the scroll range up to date with the new rows before going to its end.
        updateGeometries();
        scrollToBottom();
    }
    // An ended heading changes its colour, and a first child gives it an arrow, without a
    // dataChanged signal from the model, so the visible part is painted again.
    viewport()->update();
}

void TLogView::ToggleRow(int row) {
    FModel->Toggle(row);
    viewport()->update();
}

void TLogView::mousePressEvent(QMouseEvent* event) {
    const int row = rowAt(event->pos().y());
    // A click on the arrow stops here and leaves the selection as it is.
    if (row >= 0 && FModel->LineAt(row).HasChildren && event->pos().x() / IndentWidth == FModel->LineAt(row).Depth)
        ToggleRow(row);
    else
        QTableView::mousePressEvent(event);
}

void TLogView::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Copy))
        return QTableView::keyPressEvent(event);
    QModelIndexList rows = selectedIndexes();
    // The selection comes in no promised order; model indexes sort by row, which restores the
    // order of the log.
    std::sort(rows.begin(), rows.end());
    QString text;
    for (const QModelIndex& row : rows) {
        const TLine& line = FModel->LineAt(row.row());
        // Two spaces stand for each level, so a line at depth 2 is copied with four in front.
        text += QString(2 * line.Depth, ' ') + line.Text + '\n';
    }
    QApplication::clipboard()->setText(text);
}

} // namespace Ox

#include "moc_LogView.cpp"
