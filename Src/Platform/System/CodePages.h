#pragma once

#include <QList>
#include <QString>

namespace Ox {

/// The well-known code pages that this system can convert, in ascending order.
QList<int> SupportedCodePages();
/// Such as "Western European (Windows)"; empty for a code page that is not well known.
QString CodePageToString(int codePage);

} // namespace Ox
