/*
 * Turns rows of controls into nested Qt layouts and then finishes the form as a whole. LayOutRows
 * stacks the rows, and LayOutRow places each row's label beside or above its controls.
 * FinishLayout must come after all rows are in place, because it walks the whole tree to give the
 * labels a common width and to chain the tab order.
 */
#include "Layout.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace Ox {
namespace {

constexpr int IndentWidth = 22;
/// A longer label stands above its control, where it does not squeeze all the others.
constexpr int LongestLabelBeside = 32;

// Follows its control: the event filter copies the control's enabled and hidden states to the
// label, so rules need to name only the control.
class TRowLabel final : public QLabel {
public:
    TRowLabel(const QString& text, QWidget& control) : QLabel(text), FControl(control) {
        setBuddy(&control);
        control.installEventFilter(this);
        // Looks at whether the control itself was disabled; isEnabled() would also be false
        // because of a disabled parent.
        setEnabled(!control.testAttribute(Qt::WA_ForceDisabled));
        if (IsExplicitlyHidden())
            hide();
    }

    /// Whether it takes part in the form's column of labels.
    bool IsBeside = true;

private:
    bool IsExplicitlyHidden() const {
        // Qt counts a widget that was never shown as hidden, so isHidden() alone would hide the
        // label of every new control. The attribute tells that hide() or show() was called.
        return FControl.isHidden() && FControl.testAttribute(Qt::WA_WState_ExplicitShowHide);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // The ToParent events tell of the control's own hiding and showing, so the label is not
        // hidden one by one when the whole form is.
        if (event->type() == QEvent::EnabledChange)
            setEnabled(FControl.isEnabled());
        else if (event->type() == QEvent::HideToParent || event->type() == QEvent::ShowToParent)
            setHidden(event->type() == QEvent::HideToParent);
        return false;
    }

    QWidget& FControl;
};

/// A part of the form whose labels line up among themselves.
class TColumns final : public QWidget {};

bool GrowsSideways(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return (widget->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) || widget->layout() ||
           (label && label->wordWrap());
}

QWidget* Borderless(QWidget* widget) {
    widget->layout()->setContentsMargins({});
    return widget;
}

QLayout* LayOutRow(const TRow& row, QWidget& container) {
    // Parents first: a control that has none would become a window when it is shown.
    for (QWidget* control : row.Controls)
        if (control->parentWidget() != &container)
            control->setParent(&container);

    auto* line = new QHBoxLayout;
    for (QWidget* control : row.Controls)
        line->addWidget(control, GrowsSideways(control));
    // Without a control that takes the spare width, a stretch does, and the controls stay at the
    // left.
    if (std::ranges::none_of(row.Controls, GrowsSideways))
        line->addStretch();

    QBoxLayout* outer = line;
    if (!row.Label.isEmpty()) {
        // A row with a label needs at least one control, as the first becomes the label's buddy.
        auto* label = new TRowLabel(row.Label, *row.Controls.front());
        // A label of 32 characters still stands beside its control, one of 33 above it. A control
        // that grows downward has its label above in either case.
        label->IsBeside = row.Label.size() <= LongestLabelBeside && !GrowsDownward(*row.Controls.front());
        if (!label->IsBeside) {
            outer = new QVBoxLayout;
            outer->addLayout(line, 1);
        }
        outer->insertWidget(0, label);
        // The label takes the indent, so that the control stays in line with the others.
        if (row.IsIndented && label->IsBeside) {
            label->setContentsMargins(IndentWidth, 0, 0, 0);
            return outer;
        }
    }
    outer->setContentsMargins(row.IsIndented ? IndentWidth : 0, 0, 0, 0);
    return outer;
}

// Nested layouts are always entered, but the contents of a widget only if `enter` returns true for
// it. Spacers are passed over.
void VisitInReadingOrder(const QLayout& layout, const std::function<bool(QWidget&)>& enter) {
    for (int i = 0; i < layout.count(); ++i) {
        QWidget* widget = layout.itemAt(i)->widget();
        const QLayout* inner = widget ? widget->layout() : layout.itemAt(i)->layout();
        if ((!widget || enter(*widget)) && inner)
            VisitInReadingOrder(*inner, enter);
    }
}

void AlignLabels(const QLayout& layout) {
    QList<TRowLabel*> labels;
    VisitInReadingOrder(layout, [&](QWidget& widget) {
        if (auto* label = dynamic_cast<TRowLabel*>(&widget); label && label->IsBeside)
            labels << label;
        if (!dynamic_cast<TColumns*>(&widget))
            return true;
        // Each cell lines up its labels by itself, so a long one in one column does not widen the
        // others. Returning false keeps the walk out of the cells, which the recursive call has
        // dealt with.
        VisitInReadingOrder(*widget.layout(), [](QWidget& cell) {
            if (cell.layout())
                AlignLabels(*cell.layout());
            return false;
        });
        return false;
    });
    // The size hint includes the indent: an indented label with 60 pixels of text counts as 82,
    // and next to one of 90 both become 90 wide, so their controls line up.
    int width = 0;
    for (const TRowLabel* label : labels)
        width = std::max(width, label->sizeHint().width());
    for (TRowLabel* label : labels)
        label->setMinimumWidth(width);
}

} // namespace

TRow Line(const QWidgetList& controls) {
    return {QString(), controls};
}

TRow Indented(TRow row) {
    row.IsIndented = true;
    return row;
}

QWidget* Panel(const QString& name, const TRows& rows) {
    auto* panel = new QWidget;
    panel->setObjectName(name);
    LayOutRows(*panel, rows);
    return Borderless(panel);
}

QWidget* Columns(const QWidgetList& controls, int columnCount) {
    auto* columns = new TColumns;
    auto* grid = new QGridLayout(columns);
    // Rounds up, and fills column by column: 7 controls in 3 columns make 3 rows, and the control
    // at index 4 goes to row 1, column 1. Without controls the count is 0, but the loop that
    // divides by it does not run.
    const int rowCount = int(controls.size() + columnCount - 1) / columnCount;
    for (int i = 0; i < controls.size(); ++i) {
        grid->addWidget(controls[i], i % rowCount, i / rowCount);
        grid->setColumnStretch(i / rowCount, 1);
    }
    return Borderless(columns);
}

QWidget* WithButtons(QWidget* control, const QWidgetList& buttons) {
    auto* panel = new QWidget;
    auto* line = new QHBoxLayout(panel);
    auto* stack = new QVBoxLayout;
    line->addWidget(control, 1);
    line->addLayout(stack);
    for (QWidget* button : buttons)
        stack->addWidget(button);
    // Keeps the buttons together at the top when the control is taller.
    stack->addStretch();
    return Borderless(panel);
}

void LayOutRows(QWidget& container, const TRows& rows) {
    // The container must not have a layout yet, as Qt does not replace one.
    auto* column = new QVBoxLayout(&container);
    bool grows = false;
    for (const TRow& row : rows) {
        const bool rowGrows = std::ranges::any_of(row.Controls, [](QWidget* each) { return GrowsDownward(*each); });
        column->addLayout(LayOutRow(row, container), rowGrows);
        grows = grows || rowGrows;
    }
    // When no row can use spare height, the stretch takes it and the rows stay together at the
    // top.
    if (!grows)
        column->addStretch();
}

bool GrowsDownward(const QWidget& widget) {
    const auto expands = [](const QWidget& each) {
        return each.sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
    };
    bool grows = expands(widget);
    // A panel grows if anything within it does. Once one such widget is found, the walk enters no
    // further widgets.
    if (widget.layout())
        VisitInReadingOrder(*widget.layout(), [&](QWidget& inner) { return !(grows = grows || expands(inner)); });
    return grows;
}

void FinishLayout(QWidget& form) {
    AlignLabels(*form.layout());
    QWidget* previous = nullptr;
    // Tab would otherwise follow the order in which the controls were created, which need not be
    // the order in which they are laid out.
    VisitInReadingOrder(*form.layout(), [&](QWidget& widget) {
        if (widget.focusPolicy() & Qt::TabFocus) {
            if (previous)
                QWidget::setTabOrder(previous, &widget);
            previous = &widget;
        }
        return true;
    });
}

} // namespace Ox
