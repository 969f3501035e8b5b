/*
 * Posts an F4 key release to the focused widget; without one, nothing happens.
 */
#include "OxVariableEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace Ox {

void ShowVariableEditor() {
    if (QWidget* focused = QApplication::focusWidget())
        QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier));
}

} // namespace Ox
