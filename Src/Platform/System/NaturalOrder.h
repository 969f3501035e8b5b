#pragma once

#include <QStringView>

namespace Ox {

/// Compares without regard to case, and runs of digits by their value, however long: "file2" comes before "File10".
/// The result is negative, zero or positive.
int XPSortCompareStrings(QStringView a, QStringView b);

} // namespace Ox
