/*
 * Shows the published properties of one step as an editable tree and writes each edit straight
 * back to that step. ShowStep rebuilds the rows, and each row turns its property into text or
 * check marks and back again. An edit reaches Write through the tree's itemChanged signal or
 * through the button of a row with a dialog, and Write then reads all rows from the step again.
 * The code's own changes to the tree run under a signal blocker, or they would come back as edits.
 * Rows hold a reference to the step, so it has to outlive them.
 */
#include "Inspector.h"

#include "CellDelegate.h"
#include "DesktopDialogs.h"
#include "Host/ActionService.h"
#include "Host/Captions.h"
#include "Host/Properties.h"
#include "Host/Ui/Form.h"
#include "Host/Ui/PropertyEditors.h"
#include "Host/Values.h"
#include "Platform/System/Strings.h"

#include <QHeaderView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Ox {
namespace {

using TKind = TProperty::TKind;

enum TColumn { CaptionColumn, ValueColumn, ButtonColumn };

constexpr int ButtonWidth = 24;

/// The editor that is registered for the property, or else for its type. The base class offers nothing.
std::unique_ptr<TPropertyEditor> CreateEditor(const TOxAction& step, const TProperty& property) {
    const auto& editors = ActionService().GetClass(step.GetTypeName()).Editors;
    auto found = std::ranges::find(editors, property.Name(), &TActionClass::TEditor::PropertyName);
    if (found == editors.end())
        found = std::ranges::find(editors, property.Type(), &TActionClass::TEditor::PropertyType);
    if (found != editors.end())
        return found->Create();
    // Reached only when nothing is registered, so a registered editor also takes the place of the
    // list of variables.
    if (property.Kind() == TKind::Variable)
        return std::make_unique<TVariablesListPropertyEditor>();
    return std::make_unique<TPropertyEditor>();
}

class TLinesDialog final : public TDialogForm {
public:
    // The initialiser of memLines has run by the time this body adds it, although the member is
    // declared further down.
    explicit TLinesDialog(const QString& title) : TDialogForm(title) { Add({memLines}); }

    TMemo* memLines = Memo("memLines");
};

// The flags of a tree item cover its whole row, so an editable row would let its caption be typed
// over if this did not refuse an editor outside the value column.
class TValueDelegate final : public TCellDelegate {
public:
    using TCellDelegate::TCellDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        return index.column() == ValueColumn ? TCellDelegate::createEditor(parent, option, index) : nullptr;
    }
};

class TPropertyTree final : public QTreeWidget {
public:
    /// Typing on a row that takes no text would jump to another property, and go on to overwrite it.
    void keyboardSearch(const QString&) override {}
};

Qt::CheckState StateOf(bool isChecked) {
    return isChecked ? Qt::Checked : Qt::Unchecked;
}

} // namespace

/// One property. A Boolean is a check box, and a set has a row with one for each of its members.
class TInspector::TRow final : public QTreeWidgetItem {
public:
    TRow(const TOxAction& step, const TProperty& property, const TCaptions& captions)
        : Property(property), Help(captions.HelpOf(property.Name())), FStep(step),
          FEditor(CreateEditor(step, property)) {
        setText(CaptionColumn, captions.CaptionOf(property.Name()));
        setToolTip(CaptionColumn, text(CaptionColumn));
        // The rows of the members are plain items and not TRow. That is how the handlers of the
        // tree tell them apart and climb to the row that owns them.
        if (property.Kind() == TKind::Set)
            for (const QString& member : property.Members())
                addChild(new QTreeWidgetItem({member}));
    }

    bool HasDialog() const { return FEditor->HasDialog() || HasLines(); }

    // The row must already be in the tree, which supplies the palette, and the tree's signals must
    // be blocked, because the setters used here raise itemChanged.
    void ShowValue(bool isReadOnly) {
        constexpr Qt::ItemFlags always = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        const Qt::ItemFlags checkable = isReadOnly ? always : always | Qt::ItemIsUserCheckable;
        const bool isTyped = !isReadOnly && Property.Kind() != TKind::Set && !HasLines();
        // The empty brush restores the default colour when a row that was read-only becomes
        // writable.
        setForeground(ValueColumn, isReadOnly ? treeWidget()->palette().placeholderText() : QBrush());
        if (Property.Kind() == TKind::Boolean) {
            setFlags(checkable);
            setCheckState(ValueColumn, StateOf(Value().toBool()));
            return;
        }
        setFlags(isTyped ? always | Qt::ItemIsEditable : always);
        setText(ValueColumn, ValueText());
        setData(ValueColumn, ChoicesRole, Choices());
        // An enumeration takes nothing but its choices, because EnteredValue finds the member by
        // the position of the text among them.
        setData(ValueColumn, TakesAnyTextRole, Property.Kind() != TKind::Enumeration);
        for (int i = 0; i < childCount(); ++i) {
            child(i)->setFlags(checkable);
            // Child i stands for member i, since the constructor added the children in the order
            // of Members().
            child(i)->setCheckState(ValueColumn, StateOf(Value().toStringList().contains(Property.Members()[i])));
        }
    }

    QVariant EnteredValue() const {
        if (Property.Kind() == TKind::Boolean)
            return checkState(ValueColumn) == Qt::Checked;
        // Goes from the shown text back to the member at the same position. With members A, B and
        // choices "First", "Second", the text "Second" has index 1 and gives B. A text that is not
        // among the choices has index -1 and gives an empty string.
        if (Property.Kind() == TKind::Enumeration)
            return Property.Members().value(Choices().indexOf(text(ValueColumn)));
        if (Property.Kind() != TKind::Set)
            return text(ValueColumn);
        QStringList members;
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->checkState(ValueColumn) == Qt::Checked)
                members << Property.Members()[i];
        return members;
    }

    /// Nothing when it was cancelled.
    std::optional<QString> AskInDialog() const {
        const QString current =
            Property.Kind() == TKind::StringList ? JoinLines(Value().toStringList(), "\n") : ValueText();
        if (FEditor->HasDialog())
            return FEditor->Edit(FStep, current);
        TLinesDialog dialog(text(CaptionColumn));
        dialog.memLines->SetText(current);
        // An emptied memo that is confirmed still counts as a value; only a cancelled dialog gives
        // nothing.
        return dialog.ShowModal() ? std::optional(dialog.memLines->Text()) : std::nullopt;
    }

    // Held by reference, so the property has to live as long as the row.
    const TProperty& Property;
    const QString Help;

private:
    QVariant Value() const { return Property.ToPlain(Property.Read(FStep)); }
    // A string list has lines whatever it holds, any other property only while its value contains
    // a line break.
    bool HasLines() const { return Property.Kind() == TKind::StringList || Value().toString().contains('\n'); }

    // For an enumeration, position i here belongs to member i, which ValueText and EnteredValue
    // rely on. The editor's values name the first members and the plain member names fill the
    // rest: members A, B, C with the single value "One" give "One", B, C.
    QStringList Choices() const {
        const QStringList values = FEditor->GetValues(FStep);
        return Property.Kind() == TKind::Enumeration ? values + Property.Members().mid(values.size()) : values;
    }

    // A stored enumeration value that is not among the members is shown as an empty text.
    QString ValueText() const {
        if (Property.Kind() == TKind::Enumeration)
            return Choices().value(Property.Members().indexOf(Value().toString()));
        if (Property.Kind() == TKind::Set || Property.Kind() == TKind::StringList)
            return Value().toStringList().join(Property.Kind() == TKind::Set ? ", " : "\n");
        return ValueToString(Value());
    }

    const TOxAction& FStep;
    std::unique_ptr<TPropertyEditor> FEditor;
};

TInspector::TInspector() : FTree(new TPropertyTree), FHelp(new QLabel) {
    FTree->setObjectName("tvProperties");
    FTree->setHeaderLabels({"Property", "Value", QString()});
    FTree->setIndentation(12);
    FTree->setUniformRowHeights(true);
    FTree->setEditTriggers(QAbstractItemView::AllEditTriggers);
    FTree->setItemDelegate(new TValueDelegate(this));
    QHeaderView* header = FTree->header();
    // The last column is the narrow one for buttons, so the stretching is moved from it to the
    // value column.
    header->setStretchLastSection(false);
    // Set before the columns are sized, because a section cannot be made narrower than the
    // minimum.
    header->setMinimumSectionSize(ButtonWidth);
    header->resizeSection(CaptionColumn, 190);
    header->resizeSection(ButtonColumn, ButtonWidth);
    header->setSectionResizeMode(ValueColumn, QHeaderView::Stretch);

    FHelp->setObjectName("lblHelp");
    FHelp->setWordWrap(true);
    FHelp->setTextFormat(Qt::RichText);
    FHelp->setAlignment(Qt::AlignTop);
    FHelp->setFrameShape(QFrame::StyledPanel);
    FHelp->setMargin(4);
    FHelp->setMinimumHeight(4 * fontMetrics().height());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(FTree, 1);
    column->addWidget(FHelp);

    connect(FTree, &QTreeWidget::currentItemChanged, this, &TInspector::ShowHelp);
    // A tick on a member of a set arrives with the child item, and the set is then collected and
    // written as a whole. The titles of groups can be neither edited nor ticked, so an item that
    // is not a TRow has one as its parent.
    connect(FTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        const auto* row = dynamic_cast<TRow*>(item);
        row = row ? row : static_cast<TRow*>(item->parent());
        Write(*row, row->EnteredValue());
    });
}

void TInspector::ShowStep(TOxAction* step) {
    const QSignalBlocker notTheUser(FTree);
    // The tree owns the rows and deletes them when it is cleared, so these pointers go first.
    FRows.clear();
    FTree->clear();
    // Cleared by hand, because currentItemChanged is blocked too and ShowHelp does not run.
    FHelp->clear();
    FStep = step;
    if (step) {
        AddRows();
        ShowValues();
    }
}

// Goes over the properties once for each title, so rows keep the published order within a group. A
// property whose group is not in GroupOrder gets no row.
void TInspector::AddRows() {
    const TCaptions captions(*FStep);
    QFont bold = font();
    bold.setBold(true);
    for (const QString& title : captions.GroupOrder()) {
        auto* group = new QTreeWidgetItem(FTree, {title});
        group->setFlags(Qt::ItemIsEnabled);
        group->setFirstColumnSpanned(true);
        group->setFont(CaptionColumn, bold);
        group->setBackground(CaptionColumn, palette().window());
        for (const TProperty& property : PublishedProperties(*FStep->metaObject())) {
            if (captions.GroupOf(property.Name()) != title)
                continue;
            TRow* row = FRows.emplace_back(new TRow(*FStep, property, captions));
            group->addChild(row);
            // The button comes after addChild, because a widget can only be set on an item that is
            // in the tree.
            if (row->HasDialog())
                AddButton(*row);
        }
        group->setExpanded(true);
    }
}

void TInspector::AddButton(TRow& row) {
    auto* button = new QToolButton;
    button->setObjectName("btn" + row.Property.Name());
    button->setText("…");
    connect(button, &QToolButton::clicked, this, [this, &row] {
        if (const auto value = row.AskInDialog())
            Write(row, *value);
    });
    FTree->setItemWidget(&row, ButtonColumn, button);
}

void TInspector::ShowValues() {
    // The blocker restores the state it found, so a call from ShowStep leaves the signals blocked
    // until ShowStep itself ends.
    const QSignalBlocker notTheUser(FTree);
    const QStringList hidden = FStep->GetHiddenProperties();
    const QStringList readOnly = FStep->GetReadOnlyProperties();
    QSet<QTreeWidgetItem*> groupsInUse;
    for (TRow* row : FRows) {
        const QString& name = row->Property.Name();
        const bool isReadOnly = !row->Property.IsWritable() || readOnly.contains(name, Qt::CaseInsensitive);
        row->ShowValue(isReadOnly);
        row->setHidden(hidden.contains(name, Qt::CaseInsensitive));
        if (!row->isHidden())
            groupsInUse << row->parent();
        if (QWidget* button = FTree->itemWidget(row, ButtonColumn))
            button->setEnabled(!isReadOnly);
    }
    // A title whose rows are all hidden is hidden with them.
    for (int i = 0; i < FTree->topLevelItemCount(); ++i)
        FTree->topLevelItem(i)->setHidden(!groupsInUse.contains(FTree->topLevelItem(i)));
}

void TInspector::ShowHelp(const QTreeWidgetItem* item) {
    // Climbs from a member of a set to its row. From the title of a group it ends at null, which
    // empties the help.
    while (item && !dynamic_cast<const TRow*>(item))
        item = item->parent();
    const auto* row = static_cast<const TRow*>(item);
    // The label shows rich text, so the help is escaped to keep its angle brackets from being read
    // as markup.
    FHelp->setText(row ? "<b>" + row->Property.Name() + "</b><br>" + row->Help.toHtmlEscaped() : QString());
}

void TInspector::Write(const TRow& row, const QVariant& value) {
    try {
        row.Property.Write(*FStep, value);
    } catch (const EOxError& error) {
        ShowErrorLater(MessageOf(error));
    }
    // Runs after a refused value as well, so that the cell goes back to what the step really
    // holds.
    ShowValues();
    emit StepChanged();
}

} // namespace Ox

#include "moc_Inspector.cpp"
