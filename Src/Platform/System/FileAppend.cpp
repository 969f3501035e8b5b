#include "FileAppend.h"

#include "Paths.h"
#include "Posix.h"

#include <fcntl.h>

namespace Ox {

using namespace Posix;

void AppendFileBytes(const QString& path, QByteArrayView bytes) {
    // Without O_NONBLOCK, opening a pipe would wait for a reader.
    const TReached reached(path);
    TDescriptor file(
        Check(openat(reached.Folder(), reached.Name(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC), path));
    struct stat status;
    Check(fstat(file.Get(), &status), path);
    if (!S_ISREG(status.st_mode))
        ThrowNotAFile(path, status);
    // Opening it for writing asked the system already.
    if (HasReadOnlyBit(status))
        ThrowReadOnly(path);

    QByteArrayView rest = bytes;
    try {
        while (!rest.isEmpty())
            rest = rest.sliced(Check(write(file.Get(), rest.data(), rest.size()), path));
    } catch (const EOSError&) {
        if (rest.size() < bytes.size())
            Check(ftruncate(file.Get(), status.st_size), path);
        throw;
    }
    Check(close(file.Release()), path);
}

} // namespace Ox
