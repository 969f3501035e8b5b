#pragma once

#include <QStringList>

namespace Ox {

/// Each has a folder in Inputs/, with its seeds and the inputs that once found a fault.
QStringList FuzzTargetNames();

/// Gives any bytes to the code that parses them, which may refuse them with an EOxError. Throws std::logic_error when
/// it breaks a promise, such as that what it wrote reads back. It makes files in the current folder.
void RunFuzzTarget(const QString& name, const QByteArray& input);

} // namespace Ox
