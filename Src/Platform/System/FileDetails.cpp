#include "FileDetails.h"

#include "Paths.h"
#include "Posix.h"

namespace Ox {

using namespace Posix;

TFileTime GetLastAccessTime(const QString& path) {
    struct stat status;
    Check(stat(ToNativePath(path), &status), path);
    return TFileTime(std::chrono::seconds(status.st_atim.tv_sec) + std::chrono::nanoseconds(status.st_atim.tv_nsec));
}

void CreateDirectoryLike(const QString& path, const QString& model) {
    struct stat status;
    Check(stat(ToNativePath(model), &status), model);
    Check(mkdir(ToNativePath(path), (status.st_mode & ACCESSPERMS) | S_IRWXU), path);
    if (const TFileAttributes attributes = GetFileAttributes(model) & (faHidden | faSysFile))
        SetFileAttributes(path, attributes);
}

} // namespace Ox
