#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace Ox {

/// While it lives, F4 in any text field drops down the variables, and puts a reference to the chosen one into it.
class TVariableDropDown : public QObject {
public:
    explicit TVariableDropDown(std::function<QStringList()> names);

    /// Has the field take references as scripts write them.
    static void MarkAsScript(QWidget& field);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DropDown(QWidget& field) const;

    std::function<QStringList()> FNames;
    /// A button that asks for the list has taken the focus from this.
    QPointer<QWidget> FLastField;
};

} // namespace Ox
