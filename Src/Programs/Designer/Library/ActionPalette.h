#pragma once

#include "Host/ActionService.h"

#include <QWidget>

class QLineEdit;
class QTreeWidget;

namespace Ox {

/// The offered actions by category, with a field that searches their names and keywords.
class TActionPalette : public QWidget {
    Q_OBJECT

public:
    TActionPalette();

    void StartSearch();
    /// Emits `ActionChosen` for the selected action, if there is one.
    void ChooseSelected();

signals:
    void ActionChosen(const Ox::TActionClass& actionClass);

private:
    void ListActions();
    void ShowMatches(const QString& search);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* FSearch;
    QTreeWidget* FTree;
};

/// The icon that a package keeps under this name.
const QIcon& PackageIcon(const QString& iconName);

} // namespace Ox
