#include "VariableDropDown.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>

namespace Ox {
namespace {

constexpr const char* IsScriptProperty = "isScript";

bool IsField(const QObject* object) {
    if (auto* edit = qobject_cast<const QLineEdit*>(object))
        return !edit->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(edit->parent());
    auto* memo = qobject_cast<const QPlainTextEdit*>(object);
    return memo && !memo->isReadOnly();
}

void InsertReference(QWidget& field, const QString& name) {
    const QString reference = field.property(IsScriptProperty).toBool() ? "Variables." + name : "$(" + name + ')';
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->insert(reference);
    else
        static_cast<QPlainTextEdit&>(field).insertPlainText(reference);
    field.setFocus();
}

/// The memo or edit beside a button, for when the user has not been in any field yet.
QWidget* FieldNear(const QWidget& button) {
    for (const QWidget* around = button.parentWidget(); around; around = around->parentWidget())
        for (QWidget* widget : around->findChildren<QWidget*>())
            if (IsField(widget) && widget->isVisible())
                return widget;
    return nullptr;
}

} // namespace

TVariableDropDown::TVariableDropDown(std::function<QStringList()> names) : FNames(std::move(names)) {
    qApp->installEventFilter(this);
}

void TVariableDropDown::MarkAsScript(QWidget& field) {
    field.setProperty(IsScriptProperty, true);
}

bool TVariableDropDown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && IsField(watched))
        FLastField = static_cast<QWidget*>(watched);
    if (event->type() != QEvent::KeyRelease ||
        static_cast<QKeyEvent*>(event)->keyCombination() != QKeyCombination(Qt::Key_F4))
        return false;

    // A list of variables opens by itself for the key, but not for a page that asks.
    if (auto* combo = qobject_cast<QComboBox*>(watched); combo && !event->spontaneous()) {
        combo->showPopup();
        return true;
    }
    QWidget* field = IsField(watched) ? static_cast<QWidget*>(watched) : nullptr;
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
        const bool wasInField = FLastField && FLastField->isVisible() && FLastField->window() == button->window();
        field = wasInField ? FLastField.data() : FieldNear(*button);
    }
    if (field)
        DropDown(*field);
    return field;
}

void TVariableDropDown::DropDown(QWidget& field) const {
    auto* menu = new QMenu(&field);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet("QMenu { menu-scrollable: 1; }");
    for (const QString& name : FNames())
        menu->addAction(name, &field, [&field, name] { InsertReference(field, name); });
    menu->setActiveAction(menu->actions().value(0));
    menu->popup(field.mapToGlobal(field.inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft()));
}

} // namespace Ox
