#pragma once

#include "DiscRecorder.h"

#include <QList>

// The machine's own drives, over libburn.

namespace Ox {

struct TDriveInfo {
    /// Such as "/dev/sr0". With "stdio:" ahead of it, a file or a block device stands in for an overwritable disc.
    QByteArray Address;
    QString ProductId;
};

/// The drives that this user may open and that are not in use, ordered by address.
QList<TDriveInfo> ScanDrives();
std::unique_ptr<TDiscRecorder> MakeDriveRecorder(QChar letter, const TDriveInfo& drive);

} // namespace Ox
