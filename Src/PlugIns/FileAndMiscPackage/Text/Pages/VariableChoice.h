#pragma once

#include <QComboBox>

namespace Ox {

/// Has a drop-down list offer an empty entry and these names. The choice is kept when it is among them.
inline void OfferVariables(QComboBox& combo, const QStringList& names) {
    const QString chosen = combo.currentText();
    combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo.setMinimumContentsLength(24);
    combo.clear();
    combo.addItems(QStringList(QString()) + names);
    combo.setCurrentText(chosen);
}

} // namespace Ox
