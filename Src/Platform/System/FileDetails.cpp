/*
 * Reads a last access time, and makes a folder after the model of another.
 */
#include "FileDetails.h"

#include "Paths.h"
#include "Posix.h"

#include <fcntl.h>

namespace Ox {

using namespace Posix;

TFileTime GetLastAccessTime(const QString& path) {
    const TReached file(path);
    struct stat status;
    // Without flags, a link is followed to its target.
    Check(fstatat(file.Folder(), file.Name(), &status, 0), path);
    return TFileTime(std::chrono::seconds(status.st_atim.tv_sec) + std::chrono::nanoseconds(status.st_atim.tv_nsec));
}

void CreateDirectoryLike(const QString& path, const QString& model) {
    struct stat status;
    const TReached like(model), folder(path);
    Check(fstatat(like.Folder(), like.Name(), &status, 0), model);
    // A model of 0555 gives 0755, less the umask; set-ID and sticky bits are left out.
    Check(mkdirat(folder.Folder(), folder.Name(), (status.st_mode & ACCESSPERMS) | S_IRWXU), path);
    if (const TFileAttributes attributes = GetFileAttributes(model) & (faHidden | faSysFile))
        SetFileAttributes(path, attributes);
}

} // namespace Ox
