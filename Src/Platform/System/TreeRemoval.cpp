#include "TreeRemoval.h"

#include "Listing.h"
#include "Paths.h"
#include "Posix.h"
#include "Strings.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <vector>

namespace Ox::Posix {

/// Lets go of removed files on threads of its own, and of all of them before it is destroyed.
class TFileReleaser {
public:
    explicit TFileReleaser(unsigned threads) : FThreadsWanted(threads), FMostHeld(threads ? MostHeldFiles() : 0) {}

    ~TFileReleaser() {
        {
            const std::scoped_lock lock(FMutex);
            FEnding = true;
        }
        FWork.notify_all();
        for (std::thread& thread : FThreads)
            thread.join();
    }

    /// `name` in the open folder `folder`, opened only to be held while its name goes; nothing when no more may be
    /// held. It reaches the file itself, however its permissions read, and never follows a link.
    TDescriptor Hold(int folder, const char* name) const {
        if (FHeld >= FMostHeld)
            return TDescriptor();
        return TDescriptor(openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    }

    /// Closes a file that Hold gave, on one of the threads; here when none could be started.
    void Release(TDescriptor file) {
        if (!FStarted)
            Start();
        if (FThreads.empty())
            return;
        const std::scoped_lock lock(FMutex);
        FQueue.push_back(std::move(file));
        ++FHeld;
        if (FIdle > 0)
            FWork.notify_one();
    }

private:
    /// Enough to keep the threads busy, and no more than an eighth of the files that the process may open, so that the
    /// walk and the rest of the run keep what they need.
    static size_t MostHeldFiles() {
        constexpr size_t Enough = 256;
        rlimit limit;
        if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return 0;
        return limit.rlim_cur == RLIM_INFINITY ? Enough : std::min<size_t>(Enough, limit.rlim_cur / 8);
    }

    void Start() {
        FStarted = true;
        for (unsigned count = 0; count < FThreadsWanted; ++count) {
            try {
                FThreads.emplace_back([this] { Work(); });
            } catch (const std::system_error&) {
                return; // The system has no thread to spare.
            }
        }
    }

    void Work() {
        std::unique_lock lock(FMutex);
        for (;;) {
            if (FQueue.empty()) {
                if (FEnding)
                    return;
                ++FIdle;
                FWork.wait(lock);
                --FIdle;
                continue;
            }
            TDescriptor file = std::move(FQueue.front());
            FQueue.pop_front();
            lock.unlock();
            file = TDescriptor(); // Here the file system may wait for the disk.
            --FHeld;
            lock.lock();
        }
    }

    const unsigned FThreadsWanted;
    const size_t FMostHeld;
    /// Released and not yet closed.
    std::atomic<size_t> FHeld = 0;
    std::mutex FMutex;
    std::condition_variable FWork;
    std::deque<TDescriptor> FQueue;
    unsigned FIdle = 0;
    bool FEnding = false;
    bool FStarted = false;
    std::vector<std::thread> FThreads;
};

} // namespace Ox::Posix

namespace Ox {

using namespace Posix;

namespace {

void RemoveAt(int folder, const QByteArray& name, int flags, const QString& path) {
    if (unlinkat(folder, name, flags) != 0 && errno != ENOENT)
        ThrowLastError(path);
}

TFileIdentity IdentityOf(const TDescriptor& folder, const QString& path) {
    struct stat status;
    Check(fstat(folder.Get(), &status), path);
    return {status.st_dev, status.st_ino};
}

/// Without a closing delimiter or ".", with which the system would follow a link.
QString EntryPath(const QString& folder) {
    const QString path = ExcludeTrailingPathDelimiter(folder);
    return path != "." && ExtractFileName(path) == "." ? EntryPath(ExtractFilePath(path)) : path;
}

} // namespace

void DeleteFileEvenIfReadOnly(const QString& path) {
    const TReached file(path);
    Check(unlinkat(file.Folder(), file.Name(), 0), path);
}

void TTreeRemover::Empty(const QString& folder) {
    const QString path = EntryPath(folder);
    if (GetFileInfo(path).IsLink)
        throw EOSError(TErrorCode::AccessDenied, path, "Is a link, and what a link points to is never removed");
    // An empty variable turns "$(Out)/" into this.
    if (IsSameFile(path, "/"))
        throw EOSError(TErrorCode::AccessDenied, path, "Is the root of the system, which is never emptied");
    if (IsRootOfADrive(path))
        throw EOSError(TErrorCode::AccessDenied, path, "Is the root of a drive, which is never emptied");
    const TReached reached(path);
    TDescriptor top(openat(reached.Folder(), reached.Name(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!top && errno == ENOENT)
        return;
    Check(top.Get(), path);
    TFileReleaser releaser(FReleasingThreads);
    EmptyFolder(std::move(top), path, releaser);
}

TDescriptor TTreeRemover::EnterAndEmpty(TDescriptor parent, const QByteArray& name, const QString& path,
                                        TFileReleaser& releaser) {
    TDescriptor folder(openat(parent.Get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder && errno == ENOENT)
        return parent;
    Check(folder.Get(), path);
    // Only the folder that the walk is in stays open, so that no depth of tree uses up the descriptors. It goes back
    // by "..", and only to the folder that it came from: one that was moved meanwhile ends the walk.
    const TFileIdentity above = IdentityOf(parent, path);
    parent = TDescriptor();
    folder = EmptyFolder(std::move(folder), path, releaser);
    TDescriptor back(Check(openat(folder.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC), path));
    if (IdentityOf(back, path) != above)
        throw EOSError(TErrorCode::AccessDenied, path, "Was moved while it was being emptied");
    return back;
}

TDescriptor TTreeRemover::EmptyFolder(TDescriptor folder, const QString& path, TFileReleaser& releaser) {
    // The folder's own record of each entry's kind tells folders from the rest; only a file is asked about.
    for (const TFileEntry& entry : ListKindsOpen(folder.Get(), path)) {
        const QByteArray entryName = ToBytes(entry.Name);
        if (entry.IsDirectory) {
            OnEnterFolder(entry.Path);
            folder = EnterAndEmpty(std::move(folder), entryName, entry.Path, releaser);
            OnFolder(entry.Path, [&] {
                if (const auto now = QueryAt(folder.Get(), entryName); now && now->IsReadOnly)
                    ThrowReadOnly(entry.Path);
                RemoveAt(folder.Get(), entryName, AT_REMOVEDIR, entry.Path);
            });
        } else if (entry.IsLink) {
            OnFile(entry.Path, [&] { RemoveAt(folder.Get(), entryName, 0, entry.Path); });
        } else {
            OnFile(entry.Path, [&] { RemoveFile(folder.Get(), entryName, entry.Path, releaser); });
        }
    }
    return folder;
}

/// A file that has blocks is held while its name goes, so that the releaser frees them.
void TTreeRemover::RemoveFile(int folder, const QByteArray& name, const QString& path, TFileReleaser& releaser) const {
    bool hasBlocks = true;
    if (!FDeleteReadOnlyFiles) {
        struct stat status;
        if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                return; // It has vanished.
            ThrowLastError(path);
        }
        if (!S_ISLNK(status.st_mode) && IsReadOnlyAt(folder, name, status))
            ThrowReadOnly(path);
        hasBlocks = S_ISREG(status.st_mode) && status.st_blocks > 0;
    }
    TDescriptor held = hasBlocks ? releaser.Hold(folder, name) : TDescriptor();
    RemoveAt(folder, name, 0, path);
    if (held)
        releaser.Release(std::move(held));
}

} // namespace Ox
