#pragma once

#include <QStyledItemDelegate>

namespace Ox {

/// What a cell tells its editor.
enum TCellRole {
    /// The texts of a drop-down list. A cell without any gets an edit.
    ChoicesRole = Qt::UserRole + 1,
    /// Whether the list also takes other texts.
    TakesAnyTextRole,
};

/// Edits a cell's text. The model hears only of a text that was changed.
class TCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

/// The text on one line, fit to be shown.
QString OnOneLine(const QString& text);

} // namespace Ox
