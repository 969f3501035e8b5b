#pragma once

#include "Host/Action.h"

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ox {

/// The published properties of a step in their groups, with the help line of the selected one.
class TInspector : public QWidget {
    Q_OBJECT

public:
    TInspector();

    /// Null empties it. The step must live until another is shown.
    void ShowStep(TOxAction* step);

signals:
    void StepChanged();

private:
    class TRow;

    void AddRows();
    void AddButton(TRow& row);
    /// After any change, because setters couple properties.
    void ShowValues();
    void ShowHelp(const QTreeWidgetItem* item);
    void Write(const TRow& row, const QVariant& value);

    TOxAction* FStep = nullptr;
    QTreeWidget* FTree;
    QLabel* FHelp;
    std::vector<TRow*> FRows;
};

} // namespace Ox
