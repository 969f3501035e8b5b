#pragma once

#include <QChar>

#include <optional>

namespace Ox {

/// The bytes that this user can still write to a drive of the settings; nothing when it cannot be read.
std::optional<qint64> DiskFree(QChar drive);

} // namespace Ox
