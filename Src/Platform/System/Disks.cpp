/*
 * Asks the file system behind a drive's folder how much room is left.
 */
#include "Disks.h"

#include "Paths.h"
#include "Settings.h"

#include <sys/statvfs.h>

namespace Ox {

std::optional<qint64> DiskFree(QChar drive) {
    const std::optional<QString> folder = DriveFolder(drive);
    struct statvfs status;
    if (!folder || statvfs(ToNativePath(*folder), &status) != 0)
        return std::nullopt;
    // `f_bavail` counts blocks of `f_frsize` bytes.
    return qint64(status.f_bavail) * qint64(status.f_frsize);
}

} // namespace Ox
