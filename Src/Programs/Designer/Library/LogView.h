#pragma once

#include "BackgroundRun.h"

#include <QTableView>

namespace Ox {

/// The log of a run, in which steps and groups fold. It is a table of indented rows, because QTreeView goes over
/// all its rows whenever some are added.
class TLogView : public QTableView {
    Q_OBJECT

public:
    TLogView();

    void Clear();
    /// Keeps the last line in sight, unless the user has scrolled away from it.
    void Append(std::vector<TLogEvent> events);
    /// Folds or unfolds what is below a heading.
    void ToggleRow(int row);

signals:
    /// The user has asked for the step that a line is about.
    void StepChosen(const QString& number);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class TModel;
    class TDelegate;

    TModel* FModel;
};

} // namespace Ox
