/*
 * Presents the variables, file sets and property sets of a project as tables that are edited in
 * place. TProjectTable does the work of the Qt model: it names new rows, checks names, reports
 * errors and emits the signals, while each subclass reads and changes its own list in the project.
 * The subclasses use FProject without a check, so ShowProject has to run before rows are asked
 * for. NewTableEditor puts a table into a grid with buttons to add and delete.
 */
#include "ProjectTables.h"

#include "CellDelegate.h"
#include "DesktopDialogs.h"
#include "Host/Properties.h"
#include "Host/Ui/Layout.h"
#include "Host/Values.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidgetList>

namespace Ox {
namespace {

class TVariablesTable final : public TProjectTable {
public:
    TVariablesTable() : TProjectTable("Variable", {"Name", "Type", "Value"}) {}

private:
    enum { TypeColumn = 1, ValueColumn };

    int Count() const override { return int(FProject->Variables.Own().size()); }
    QStringList Choices(int column) const override { return column == TypeColumn ? VariableTypeNames : QStringList(); }
    void Append(const QString& name) override { FProject->Variables.Define(name, TVariableType::Variant, {}); }

    std::optional<QString> Text(int row, int column) const override {
        const TVariable& variable = FProject->Variables.Own()[row];
        // The type is cast to a position here and back from one in SetText, so VariableTypeNames
        // must follow the order of TVariableType.
        return QStringList{variable.Name, VariableTypeNames[int(variable.Type)], ValueToString(variable.Value)}[column];
    }

    // Changes a copy of the variables and then defines them all anew in the same order, so a row
    // keeps its place.
    void SetText(int row, int column, const QString& text) override {
        std::vector<TVariable> all = FProject->Variables.Own();
        TVariable& variable = all[row];
        // Copied before the name is overwritten, because the steps are searched for the old one.
        const QString oldName = variable.Name;
        // Only a Variant has its value guessed from the text. For the other types the text goes to
        // Define together with the type.
        if (column == NameColumn)
            variable.Name = text;
        else if (column == TypeColumn)
            variable.Type = TVariableType(VariableTypeNames.indexOf(text));
        else
            variable.Value = variable.Type == TVariableType::Variant ? GuessValue(text) : text;
        // An empty text is stored as no value at all.
        if (ValueToString(variable.Value).isEmpty())
            variable.Value.clear();
        // The new name is in the project before any step is told about it.
        Replace(all);
        if (column == NameColumn)
            FProject->ForEachStep([&](TOxAction& step) { TellOfRename(step, oldName, text); });
    }

    void Erase(int row) override {
        std::vector<TVariable> all = FProject->Variables.Own();
        all.erase(all.begin() + row);
        Replace(all);
    }

    // Builds the new variables on the side and moves them in at the end, so if Define throws, the
    // project still has its old ones. The folder is set first, since a fresh object does not carry
    // it over.
    void Replace(const std::vector<TVariable>& all) {
        TVariables variables;
        variables.SetProjectDir(FProject->Folder());
        for (const TVariable& variable : all)
            variables.Define(variable.Name, variable.Type, variable.Value);
        FProject->Variables = std::move(variables);
    }

    // Properties that hold the name of a variable are rewritten here, compared without regard to
    // case. Other references are left to the step, which gets the pair as one string, such as
    // "Source=Target".
    static void TellOfRename(TOxAction& step, const QString& oldName, const QString& newName) {
        for (const TProperty& property : PublishedProperties(*step.metaObject()))
            if (property.Kind() == TProperty::TKind::Variable && property.IsWritable() &&
                SameText(property.Read(step).toString(), oldName))
                property.Write(step, newName);
        step.RenameVariableReference({oldName + '=' + newName});
    }
};

class TFileSetsTable final : public TProjectTable {
public:
    TFileSetsTable() : TProjectTable("FileSet", {"Name", "Base folder", "Include", "Exclude"}) {}

private:
    enum { BaseColumn = 1, IncludeColumn };

    int Count() const override { return int(FProject->FileSets.size()); }
    void Append(const QString& name) override { FProject->FileSets.emplace_back().Name = name; }
    void Erase(int row) override { FProject->FileSets.erase(FProject->FileSets.begin() + row); }

    std::optional<QString> Text(int row, int column) const override {
        const TFileSet& set = FProject->FileSets[row];
        return QStringList{set.Name, set.Base, set.Include.join("; "), set.Exclude.join("; ")}[column];
    }

    // The pattern swallows the blanks around a semicolon, and empty parts are dropped: "*.cpp ;
    // *.h;" becomes the two patterns *.cpp and *.h, which Text shows as "*.cpp; *.h".
    void SetText(int row, int column, const QString& text) override {
        static const QRegularExpression separator(R"(\s*;\s*)");
        TFileSet& set = FProject->FileSets[row];
        if (column <= BaseColumn)
            (column == NameColumn ? set.Name : set.Base) = text;
        else
            (column == IncludeColumn ? set.Include : set.Exclude) = text.trimmed().split(separator, Qt::SkipEmptyParts);
    }
};

class TPropertySetsTable final : public TProjectTable {
public:
    TPropertySetsTable() : TProjectTable("PropertySet", QStringList{"Name", "Template"} + AllProperties()) {}

private:
    enum { TemplateColumn = 1, FirstValueColumn };

    // The columns come from one template for all rows, and Text gives nothing where a set lacks
    // the property. It is static because the constructor calls it before the base class exists.
    static QStringList AllProperties() { return TPropertySet{{}, AssemblyInfoTemplate}.PropertyNames(); }

    int Count() const override { return int(FProject->PropertySets.size()); }
    QStringList Choices(int column) const override {
        return column == TemplateColumn ? PropertySetTemplates : QStringList();
    }
    void Append(const QString& name) override { FProject->PropertySets.push_back({name, AssemblyNumbersTemplate}); }
    void Erase(int row) override { FProject->PropertySets.erase(FProject->PropertySets.begin() + row); }

    std::optional<QString> Text(int row, int column) const override {
        const TPropertySet& set = FProject->PropertySets[row];
        if (column < FirstValueColumn)
            return column == NameColumn ? set.Name : set.Template;
        // The value columns start at 2, so column 4 is the property with index 2.
        const QString property = AllProperties()[column - FirstValueColumn];
        return set.HasProperty(property) ? std::optional(set.GetValue(property)) : std::nullopt;
    }

    void SetText(int row, int column, const QString& text) override {
        TPropertySet& set = FProject->PropertySets[row];
        if (column < FirstValueColumn)
            (column == NameColumn ? set.Name : set.Template) = text;
        else
            set.SetValue(AllProperties()[column - FirstValueColumn], text);
    }
};

} // namespace

// Only the address is kept, so the project must live for as long as the table shows it.
void TProjectTable::ShowProject(TProject& project) {
    beginResetModel();
    FProject = &project;
    endResetModel();
}

void TProjectTable::AddRow() {
    // Takes the first free number: with Variable1 and Variable3 present the new row is Variable2,
    // though it is still added at the end.
    int number = 1;
    while (RowNamed(FNewName + QString::number(number)) >= 0)
        ++number;
    // Append must add exactly one entry at the end, because that is the row announced here.
    beginInsertRows({}, Count(), Count());
    Append(FNewName + QString::number(number));
    endInsertRows();
    emit ProjectChanged();
}

// The row must exist; it goes to Erase unchecked.
void TProjectTable::DeleteRow(int row) {
    beginRemoveRows({}, row, row);
    Erase(row);
    endRemoveRows();
    emit ProjectChanged();
}

QVariant TProjectTable::headerData(int section, Qt::Orientation orientation, int role) const {
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? FTitles[section] : QVariant();
}

Qt::ItemFlags TProjectTable::flags(const QModelIndex& index) const {
    // A cell without a text does not exist for its row. It gets no flags, so it can be neither
    // selected nor edited, and data shows a dash in it.
    const bool exists = index.isValid() && Text(index.row(), index.column());
    return exists ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QVariant TProjectTable::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Text(index.row(), index.column()).value_or("–");
    return role == ChoicesRole ? Choices(index.column()) : QVariant();
}

bool TProjectTable::setData(const QModelIndex& index, const QVariant& value, int) {
    const QString text = value.toString();
    // The checks throw as well, so that a bad name and an error from SetText are reported in the
    // same way and both leave without a signal.
    try {
        if (index.column() == NameColumn && text.trimmed().isEmpty())
            throw EOxError("The name cannot be empty");
        // A row may match its own name, which allows a change of case alone, as from "path" to
        // "Path".
        if (index.column() == NameColumn && RowNamed(text) >= 0 && RowNamed(text) != index.row())
            throw EOxError("The name \"" + text + "\" is already in use");
        SetText(index.row(), index.column(), text);
    } catch (const EOxError& error) {
        ShowErrorLater(MessageOf(error));
        return false;
    }
    // Announces the whole row, because one cell can affect others: a new template can change which
    // property cells a set has.
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    emit ProjectChanged();
    return true;
}

// Gives the first match, or -1. The name is dereferenced unchecked, so Text has to return one for
// every row.
int TProjectTable::RowNamed(const QString& name) const {
    for (int row = 0; row < Count(); ++row)
        if (SameText(*Text(row, NameColumn), name))
            return row;
    return -1;
}

std::unique_ptr<TProjectTable> NewVariablesTable() {
    return std::make_unique<TVariablesTable>();
}

std::unique_ptr<TProjectTable> NewFileSetsTable() {
    return std::make_unique<TFileSetsTable>();
}

std::unique_ptr<TProjectTable> NewPropertySetsTable() {
    return std::make_unique<TPropertySetsTable>();
}

// The view does not own the table, and the buttons refer to it, so the table must outlive the
// editor.
QWidget* NewTableEditor(TProjectTable& table, const QString& note) {
    auto* view = new QTableView;
    view->setObjectName("grid");
    view->setModel(&table);
    view->setItemDelegate(new TCellDelegate(view));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the Tab key leave the grid for the buttons instead of moving from cell to cell.
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(110);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);

    auto* btnAdd = new QPushButton("&Add");
    auto* btnDelete = new QPushButton("&Delete");
    btnAdd->setObjectName("btnAdd");
    btnDelete->setObjectName("btnDelete");
    QObject::connect(btnAdd, &QPushButton::clicked, view, [&table, view] {
        table.AddRow();
        // The new row is the last one. Its name opens for editing at once, so the made-up name can
        // be typed over.
        view->setCurrentIndex(table.index(table.rowCount() - 1, 0));
        view->edit(view->currentIndex());
    });
    QObject::connect(btnDelete, &QPushButton::clicked, view, [&table, view] {
        // Without a current cell there is no row to delete.
        if (view->currentIndex().isValid())
            table.DeleteRow(view->currentIndex().row());
    });

    auto* label = new QLabel(note);
    label->setWordWrap(true);
    auto* editor = new QWidget;
    LayOutRows(*editor, {WithButtons(view, {btnAdd, btnDelete}), label});
    return editor;
}

} // namespace Ox

#include "moc_ProjectTables.cpp"
