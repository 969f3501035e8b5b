#include "StepTree.h"

#include "ActionPalette.h"
#include "CellDelegate.h"

#include <QPainter>

namespace Ox {
namespace {

/// Asks its step when it is painted, so it is never out of date, and steps out of sight cost nothing.
class TStepItem final : public QTreeWidgetItem {
public:
    explicit TStepItem(TOxAction& step) : Step(step) { addChildren(ItemsBelow(step)); }

    static QList<QTreeWidgetItem*> ItemsBelow(const TOxAction& parent) {
        QList<QTreeWidgetItem*> items;
        for (const auto& child : parent.GetChildren())
            items << new TStepItem(*child);
        return items;
    }

    QVariant data(int column, int role) const override {
        switch (role) {
        case Qt::DisplayRole:
            return Step.GetStepDescription();
        case Qt::DecorationRole:
            return PackageIcon(ActionService().GetClass(Step.GetTypeName()).IconName);
        case Qt::ToolTipRole:
            return "Step " + StepNumber(Step) + ": " + Step.GetActionName();
        default:
            return QTreeWidgetItem::data(column, role);
        }
    }

    TOxAction& Step;
};

std::unique_ptr<TOxAction> Detach(TOxAction& step) {
    const TOxAction::TChildren& siblings = step.GetParent()->GetChildren();
    return step.GetParent()->TakeChild(std::ranges::find(siblings, &step, &std::unique_ptr<TOxAction>::get) -
                                       siblings.begin());
}

} // namespace

TStepTree::TStepTree() {
    setObjectName("tvSteps");
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    setDragDropMode(InternalMove);
    setItemDelegate(new TCellDelegate(this));
}

void TStepTree::ShowProject(TProject& project) {
    clear();
    FProject = &project;
    addTopLevelItems(TStepItem::ItemsBelow(project.Root()));
    expandAll();
    setCurrentItem(topLevelItem(0));
}

TOxAction* TStepTree::SelectedStep() const {
    return currentItem() ? &StepOf(*currentItem()) : nullptr;
}

void TStepTree::SelectStep(const QString& number) {
    QTreeWidgetItem* item = invisibleRootItem();
    for (const QString& position : number.split('.'))
        item = item ? item->child(position.toInt() - 1) : nullptr;
    if (item)
        setCurrentItem(item);
}

void TStepTree::InsertStep(std::unique_ptr<TOxAction> step) {
    auto* item = new TStepItem(*step);
    if (QTreeWidgetItem* selected = currentItem())
        ParentOf(*selected)->insertChild(ParentOf(*selected)->indexOfChild(selected) + 1, item);
    else
        addTopLevelItem(item);
    FollowItem(*item, std::move(step));
}

void TStepTree::RemoveSelected() {
    // The step lives until nothing shows it any more.
    const std::unique_ptr<TOxAction> step = Detach(*SelectedStep());
    delete currentItem();
    emit StepsChanged();
}

void TStepTree::MoveSelected(TMove move) {
    const std::optional<TPlace> place = DestinationOf(move);
    if (!place)
        return;
    QTreeWidgetItem* item = currentItem();
    ParentOf(*item)->removeChild(item);
    place->Parent->insertChild(place->Index, item);
    FollowItem(*item, Detach(StepOf(*item)));
}

void TStepTree::dropEvent(QDropEvent* event) {
    QTreeWidgetItem* dragged = currentItem();
    QTreeWidget::dropEvent(event);
    if (dragged)
        FollowItem(*dragged, Detach(StepOf(*dragged)));
}

void TStepTree::paintEvent(QPaintEvent* event) {
    QTreeWidget::paintEvent(event);
    if (topLevelItemCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect(), Qt::AlignCenter, "Double-click an action on the left to add the first step.");
}

QTreeWidgetItem* TStepTree::ParentOf(const QTreeWidgetItem& item) const {
    return item.parent() ? item.parent() : invisibleRootItem();
}

TOxAction& TStepTree::StepOf(const QTreeWidgetItem& item) const {
    return &item == invisibleRootItem() ? FProject->Root() : static_cast<const TStepItem&>(item).Step;
}

std::optional<TStepTree::TPlace> TStepTree::DestinationOf(TMove move) const {
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return std::nullopt;
    QTreeWidgetItem* parent = ParentOf(*item);
    const int index = parent->indexOfChild(item);
    if (move == TMove::Up && index > 0)
        return TPlace{parent, index - 1};
    if (move == TMove::Down && index + 1 < parent->childCount())
        return TPlace{parent, index + 1};
    if (move == TMove::In && index > 0)
        return TPlace{parent->child(index - 1), parent->child(index - 1)->childCount()};
    if (move == TMove::Out && item->parent())
        return TPlace{ParentOf(*parent), ParentOf(*parent)->indexOfChild(parent) + 1};
    return std::nullopt;
}

void TStepTree::FollowItem(QTreeWidgetItem& item, std::unique_ptr<TOxAction> step) {
    QTreeWidgetItem* parent = ParentOf(item);
    StepOf(*parent).InsertChild(parent->indexOfChild(&item), std::move(step));
    expandRecursively(indexFromItem(&item));
    setCurrentItem(&item);
    scrollToItem(&item);
    emit StepsChanged();
}

} // namespace Ox

#include "moc_StepTree.cpp"
