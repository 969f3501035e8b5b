#pragma once

#include <QString>

#include <functional>
#include <optional>

class QTableWidget;

// More room for a text than its edit or cell has.

namespace Ox {

class TOxAction;

/// Edits the text in a window that can insert the action's variables. Nothing when it is cancelled.
std::optional<QString> ZoomEdit(const TOxAction* action, const QString& text);

/// Gives each cell of the column, while it is being edited, the button "btnZoom", which hands its text to `edit`.
void AddZoomButtons(QTableWidget& grid, int column, std::function<std::optional<QString>(const QString&)> edit);

} // namespace Ox
