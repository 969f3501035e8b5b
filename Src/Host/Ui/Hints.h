#pragma once

#include <QWidget>

#include <functional>

namespace Ox {

class TOxAction;

/// Makes the hint of every edit in the form that holds text that text with its variables expanded, or the reason why
/// it cannot be. Without an action it is the plain text. `rewrite` may change an expanded text. Passwords get none.
void ShowExpandedHints(QWidget& form, const TOxAction* action,
                       const std::function<QString(const QString&)>& rewrite = {});

} // namespace Ox
