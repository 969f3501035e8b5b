#pragma once

#include <QGroupBox>

#include <vector>

// How forms arrange their controls: in rows, whose labels line up throughout the form.

namespace Ox {

/// Controls side by side, with an optional label that is enabled and shown along with the first of them.
struct TRow {
    TRow(QWidget* control) : Controls{control} {}
    TRow(QString label, QWidget* control) : Label(std::move(label)), Controls{control} {}
    TRow(QString label, QWidgetList controls) : Label(std::move(label)), Controls(std::move(controls)) {}

    QString Label;
    QWidgetList Controls;
    bool IsIndented = false;
};
using TRows = std::vector<TRow>;

/// Several controls in one row without a label.
TRow Line(const QWidgetList& controls);
/// A row that belongs to the check box or radio button above it.
TRow Indented(TRow row);

/// Rows as one control, to be shown, enabled or placed together.
QWidget* Panel(const QString& name, const TRows& rows);
/// Controls in columns of equal width, filled from top to bottom.
QWidget* Columns(const QWidgetList& controls, int columnCount = 2);
/// A list or a memo with its buttons on its right.
QWidget* WithButtons(QWidget* control, const QWidgetList& buttons);

/// Fills `container` with the rows.
void LayOutRows(QWidget& container, const TRows& rows);
/// Whether the widget has a use for spare height.
bool GrowsDownward(const QWidget& widget);
/// Lines up the labels in a form, and makes its tab order the reading order.
void FinishLayout(QWidget& form);

} // namespace Ox
