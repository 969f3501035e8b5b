#include "PathReach.h"

#include "Paths.h"

#include <fcntl.h>
#include <unistd.h>

namespace Ox {
namespace {

/// In characters, so that even a path of three bytes to each stays below the system's limit.
constexpr qsizetype LongestDirect = 1024;

bool IsDelimiter(QChar character) {
    return character == '/' || character == '\\';
}

bool LiesBelow(const QString& path, const QString& folder) {
    return path.size() > folder.size() && path.startsWith(folder) && IsDelimiter(path[folder.size()]);
}

} // namespace

QString TPathReach::Reach(const QString& path) {
    if (path.size() <= LongestDirect) {
        FHeld.clear();
        return path;
    }
    while (!FHeld.empty() && !LiesBelow(path, FHeld.back().Folder))
        FHeld.pop_back();
    for (;;) {
        const qsizetype start = FHeld.empty() ? 0 : FHeld.back().Folder.size() + 1;
        const QString way =
            FHeld.empty() ? QString() : "/proc/self/fd/" + QString::number(FHeld.back().Descriptor.Get()) + '/';
        const QStringView rest = QStringView(path).sliced(start);
        if (rest.size() <= LongestDirect)
            return way + rest.toString();
        qsizetype cut = LongestDirect;
        while (cut > 0 && !IsDelimiter(rest[cut]))
            --cut;
        if (cut == 0)
            return path; // A name that no system takes, which the call is left to report.
        Posix::TDescriptor descriptor(
            open(ToNativePath(way + rest.first(cut).toString()), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!descriptor && (errno == ENOENT || errno == ENOTDIR))
            return path; // Nothing is there, as the call finds out.
        if (!descriptor)
            throw EOSError(errno, path.first(start + cut));
        FHeld.push_back({path.first(start + cut), std::move(descriptor)});
    }
}

EOSError ErrorInTermsOf(const EOSError& error, std::initializer_list<std::pair<QString, QString>> reachedAndPath) {
    const QString message = MessageOf(error);
    for (const auto& [reached, path] : reachedAndPath)
        if (reached != path && message.startsWith(reached + ": "))
            return EOSError(error.Code(), path, error.SystemMessage());
    return error;
}

} // namespace Ox
