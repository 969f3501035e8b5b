#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <optional>

// The controls that the kit adds to Qt's. Forms create them through TForm, which binds them.

namespace Ox {

/// Whole numbers, beyond the 31 bits of QSpinBox.
class TSpinEdit : public QDoubleSpinBox {
public:
    TSpinEdit(qint64 minimum, qint64 maximum);

    qint64 Value() const { return qRound64(value()); }
    /// Widens the range rather than changing a value outside it.
    void SetValue(qint64 number);
};

/// A text of several lines that comes back as it went in until the user changes it.
class TMemo : public QPlainTextEdit {
public:
    TMemo();

    /// A changed text has the line breaks that it was given with.
    QString Text() const;
    void SetText(const QString& text);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);

    QSize sizeHint() const override { return {300, 100}; }

private:
    QString Typed() const;

    QString FGiven;
    QString FGivenAsShown;
};

enum class TEditButtonIcon { File, Folder, Other };
/// Puts a button inside the edit's right end. It is a QAction with the given name.
QAction* AddEditButton(QLineEdit& edit, const QString& name, TEditButtonIcon icon, const QString& hint,
                       const std::function<void()>& onClick);

/// A grid of "Name=Value" lines with the buttons "btnAdd" and "btnDelete". Without any, an empty row waits for one.
class TFixedValueListEditor : public QWidget {
public:
    TFixedValueListEditor(const QString& nameTitle, const QString& valueTitle);

    /// Without the empty rows.
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QTableWidget& Grid() const { return *FGrid; }

private:
    QString Cell(int row, int column) const;
    void AppendRow(const QString& name, const QString& value);
    void AddRow();
    void DeleteRow();
    void UpdateButtons();

    QTableWidget* FGrid = new QTableWidget(0, 2);
    QPushButton* FAdd = new QPushButton("&Add");
    QPushButton* FDelete = new QPushButton("&Delete");
};

/// A list of lines with the buttons "btnAdd", "btnEdit" and "btnDelete".
class TListEditor : public QWidget {
public:
    /// Asks the user for a line, starting from the current one, which is empty for a new line.
    using TAsk = std::function<std::optional<QString>(const QString& current)>;

    explicit TListEditor(TAsk ask);

    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QListWidget& List() const { return *FList; }

private:
    void AddLine();
    void EditLine();
    void UpdateButtons();

    TAsk FAsk;
    QListWidget* FList = new QListWidget;
    QPushButton* FAdd = new QPushButton("&Add...");
    QPushButton* FEdit = new QPushButton("&Edit...");
    QPushButton* FDelete = new QPushButton("&Delete");
};

/// The texts of a list's items.
QStringList ItemsOf(const QListWidget& list);

} // namespace Ox
