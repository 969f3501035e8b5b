/*
 * Keeps a form's controls in step with an object's properties and with each other. Parts stack in
 * one column that ends in a stretch. Each registered control reports to Changed, which runs that
 * control's handlers and then the rules. ReadBindings and WriteBindings carry values through the
 * bindings, and FHeedsChanges mutes the reports while values are loaded or rules run.
 */
#include "Form.h"

#include "Host/Properties.h"

#include <QAbstractItemView>
#include <QLayout>
#include <QVBoxLayout>

// The workings of a form. The controls that it offers are in FormControls.cpp.

namespace Ox {

TForm::TForm() {
    (new QVBoxLayout(this))->addStretch();
}

TForm::~TForm() {
    FHeedsChanges = false;
    // Controls report changes while they are destroyed, which QWidget would do when this part is gone.
    while (QWidget* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

QGroupBox* TForm::Group(const QString& title, const TRows& rows) {
    // Qt takes a single ampersand in a group title as a shortcut mark, so "A & B" is passed as "A
    // && B".
    auto* group = new QGroupBox(QString(title).replace('&', "&&"));
    LayOutRows(*group, rows);
    Append(group);
    return group;
}

QWidget* TForm::Add(const TRows& rows) {
    QWidget* panel = Panel({}, rows);
    Append(panel);
    return panel;
}

void TForm::MoveToEnd(QWidget* group) {
    layout()->removeWidget(group);
    Append(group);
}

void TForm::Append(QWidget* part) {
    // Spare height goes to the parts that have a use for it, and otherwise to the stretch at the end.
    constexpr int outweighsTheEnd = 1000;
    auto* column = static_cast<QVBoxLayout*>(layout());
    // The last item is the stretch, so count() - 1 is the place just above it: with two parts and
    // the stretch, a new part goes to index 2.
    column->insertWidget(column->count() - 1, part, GrowsDownward(*part) ? outweighsTheEnd : 0);
    column->setStretch(column->count() - 1, 1);
}

void TForm::Register(QWidget& control, const QString& name) {
    control.setObjectName(name);
    control.setParent(this);
    const auto changed = [this, &control] { Changed(&control); };
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        connect(button, &QAbstractButton::toggled, this, changed);
    else if (auto* edit = qobject_cast<QLineEdit*>(&control))
        connect(edit, &QLineEdit::textChanged, this, changed);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(&control))
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(&control))
        connect(spin, &QDoubleSpinBox::valueChanged, this, changed);
    else if (auto* combo = qobject_cast<QComboBox*>(&control))
        connect(combo, &QComboBox::currentTextChanged, this, changed);
    else if (auto* view = qobject_cast<QAbstractItemView*>(&control); view && view->model()) {
        // These connections belong to the model and selection model that the view has now, so a
        // view must be given its model before it is registered.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, changed);
        connect(view->model(), &QAbstractItemModel::dataChanged, this, changed);
        connect(view->model(), &QAbstractItemModel::rowsInserted, this, changed);
        connect(view->model(), &QAbstractItemModel::rowsRemoved, this, changed);
        connect(view->model(), &QAbstractItemModel::modelReset, this, changed);
    }
}

void TForm::Bind(QWidget* control, const QString& property, std::function<void(const QVariant&)> show,
                 std::function<QVariant()> take) {
    // A control without a property gets no binding. The stored Take ignores the current value,
    // since such a control holds the whole of it.
    if (!property.isEmpty())
        FBindings.push_back({control, property, std::move(show), [take](const QVariant&) { return take(); }});
}

void TForm::EnableWhen(const QWidgetList& controls, const std::function<bool()>& condition) {
    Rule([=] {
        for (QWidget* control : controls)
            control->setEnabled(condition());
    });
}

void TForm::EnableWhen(const QWidgetList& controls, const QAbstractButton* isChecked) {
    EnableWhen(controls, [isChecked] { return isChecked->isChecked(); });
}

void TForm::ShowWhen(const QWidgetList& controls, const std::function<bool()>& condition) {
    Rule([=] {
        for (QWidget* control : controls)
            control->setVisible(condition());
    });
}

void TForm::Changed(const QWidget* control) {
    if (!FHeedsChanges)
        return;
    // Handlers run while changes still count, so one that alters another control leads back into
    // Changed.
    for (auto [handler, end] = FHandlers.equal_range(control); handler != end; ++handler)
        handler->second();
    ApplyRules();
}

void TForm::ApplyRules() {
    // Rules may alter controls without setting off handlers or another round. They run once each
    // in the order they were added, so a rule that builds on another must come after it.
    FHeedsChanges = false;
    for (const auto& rule : FRules)
        rule();
    FHeedsChanges = true;
}

void TForm::Load(const std::function<void()>& fill) {
    FHeedsChanges = false;
    fill();
    ApplyRules();
}

void TForm::ReadBindings(const QObject& object) {
    Load([&] {
        for (const TBinding& binding : FBindings) {
            if (binding.IsOptional && !FindProperty(*object.metaObject(), binding.Property))
                binding.Control->hide();
            else
                binding.Show(GetProperty(*object.metaObject(), binding.Property).Read(object));
        }
    });
}

void TForm::WriteBindings(QObject& object) const {
    // Names put first win, because removeDuplicates keeps the first occurrence: B before the
    // published A, B, C gives B, A, C.
    QStringList order = FWriteFirst;
    for (const TProperty& property : PublishedProperties(*object.metaObject()))
        order << property.Name();
    order.removeDuplicates();

    for (const QString& name : order) {
        const TProperty* property = FindProperty(*object.metaObject(), name);
        // Bindings of one property are chained and written once. With value 2 and checked boxes
        // for members 1 and 4, the first gives 3 and the second 7. A name that the object lacks
        // gets no value and is passed over.
        std::optional<QVariant> value;
        for (const TBinding& binding : FBindings)
            if (property && binding.Property == name)
                value = binding.Take(value ? *value : property->Read(object));
        if (value)
            property->Write(object, *value);
    }
}

void TForm::showEvent(QShowEvent*) {
    // Waits for the first showing because labels and tab order depend on all the rows being there.
    FinishLayout(*this);
    ApplyRules();
}

bool TDialogForm::ShowModal() {
    Load([] {});
    return UserDialogs().ShowModal(*this);
}

} // namespace Ox
