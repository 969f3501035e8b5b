#pragma once

#include <QStringList>

// A list as one text. Commas, blanks and control characters separate its items, except inside double quotes, where
// a doubled quote stands for one.

namespace Ox {

/// A comma at the very end adds an empty item.
QStringList SplitCommaText(QStringView text);
QString JoinCommaText(const QStringList& items);

} // namespace Ox
