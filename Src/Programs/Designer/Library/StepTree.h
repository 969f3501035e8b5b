#pragma once

#include "Host/Project.h"

#include <QTreeWidget>

namespace Ox {

/// Shows a project's steps, and changes their order and nesting.
class TStepTree : public QTreeWidget {
    Q_OBJECT

public:
    enum class TMove { Up, Down, In, Out };

    TStepTree();

    void ShowProject(TProject& project);
    /// Null when there is none.
    TOxAction* SelectedStep() const;
    /// Takes a number such as "2.1".
    void SelectStep(const QString& number);

    /// Puts the step after the selected one, or else at the end.
    void InsertStep(std::unique_ptr<TOxAction> step);
    /// With its children.
    void RemoveSelected();
    bool CanMoveSelected(TMove move) const { return DestinationOf(move).has_value(); }
    void MoveSelected(TMove move);

signals:
    void StepsChanged();

protected:
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Where an item goes, counted after it has left its place.
    struct TPlace {
        QTreeWidgetItem* Parent;
        int Index;
    };

    QTreeWidgetItem* ParentOf(const QTreeWidgetItem& item) const;
    TOxAction& StepOf(const QTreeWidgetItem& item) const;
    std::optional<TPlace> DestinationOf(TMove move) const;
    /// Puts the item's step where the item now is.
    void FollowItem(QTreeWidgetItem& item, std::unique_ptr<TOxAction> step);

    TProject* FProject = nullptr;
};

} // namespace Ox
