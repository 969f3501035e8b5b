/*
 * Edits a cell in a drop-down list if the cell offers choices, or else in a line edit. The editor
 * gets the whole text from the model and writes it back, while the table shows that text squeezed
 * onto one line.
 */
#include "CellDelegate.h"

#include "Platform/System/Strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QWidget>

namespace Ox {

QString OnOneLine(const QString& text) {
    return Printable(SplitLines(text).join(" ¶ "));
}

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const QStringList choices = index.data(ChoicesRole).toStringList();
    if (choices.isEmpty()) {
        auto* edit = new QLineEdit(parent);
        // By default a QLineEdit cuts a text after 32767 characters.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    auto* combo = new QComboBox(parent);
    combo->addItems(choices);
    combo->setEditable(index.data(TakesAnyTextRole).toBool());
    // Hands over a choice at once, not only when the list loses the focus. The signal is not
    // const, but this method is.
    connect(combo, &QComboBox::activated, this,
            [this, combo] { emit const_cast<TCellDelegate*>(this)->commitData(combo); });
    return combo;
}

void TCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentText(text);
    else
        static_cast<QLineEdit*>(editor)->setText(text);
}

void TCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // The user property is the text of a line edit and the current text of a combo box, so one
    // read serves both.
    const QString text = editor->metaObject()->userProperty().read(editor).toString();
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text);
}

QSize TCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    constexpr int roomForAnEditor = 8;
    // One line high, however many lines the text has.
    return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height() + roomForAnEditor};
}

QString TCellDelegate::displayText(const QVariant& value, const QLocale&) const {
    return OnOneLine(value.toString());
}

} // namespace Ox
