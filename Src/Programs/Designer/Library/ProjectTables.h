#pragma once

#include "Host/Project.h"

#include <QAbstractTableModel>

namespace Ox {

/// Some of a project's named things as rows of texts, the name first.
class TProjectTable : public QAbstractTableModel {
    Q_OBJECT

public:
    void ShowProject(TProject& project);
    /// With a name that is not yet in use.
    void AddRow();
    void DeleteRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override { return FProject && !parent.isValid() ? Count() : 0; }
    int columnCount(const QModelIndex& = {}) const override { return int(FTitles.size()); }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// Tells the user why a text is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void ProjectChanged();

protected:
    static constexpr int NameColumn = 0;

    TProjectTable(QString newName, QStringList titles) : FNewName(std::move(newName)), FTitles(std::move(titles)) {}

    virtual int Count() const = 0;
    /// Nothing for a cell that the row does not have.
    virtual std::optional<QString> Text(int row, int column) const = 0;
    /// Throws EOxError, and then changes nothing.
    virtual void SetText(int row, int column, const QString& text) = 0;
    virtual QStringList Choices(int /*column*/) const { return {}; }
    virtual void Append(const QString& name) = 0;
    virtual void Erase(int row) = 0;

    TProject* FProject = nullptr;

private:
    /// -1 when there is none.
    int RowNamed(const QString& name) const;

    QString FNewName;
    QStringList FTitles;
};

std::unique_ptr<TProjectTable> NewVariablesTable();
std::unique_ptr<TProjectTable> NewFileSetsTable();
std::unique_ptr<TProjectTable> NewPropertySetsTable();

/// A view of the table, with the buttons "btnAdd" and "btnDelete", and a note below.
QWidget* NewTableEditor(TProjectTable& table, const QString& note);

} // namespace Ox
