#pragma once

#include <QByteArrayView>
#include <QString>

namespace Ox {

/// Adds to the end of an existing file in place, so that the time does not grow with the file, and a log that another
/// program holds open stays the same file. Throws EOSError, having cut off whatever it had added.
void AppendFileBytes(const QString& path, QByteArrayView bytes);

} // namespace Ox
