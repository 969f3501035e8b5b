#pragma once

#include <QString>

#include <functional>

namespace Ox {

namespace Posix {
class TDescriptor;
class TFileReleaser;
} // namespace Posix

/// Like DeleteFile, but a read-only file goes too. Its attribute is not cleared, so its other names keep it.
void DeleteFileEvenIfReadOnly(const QString& path);

/// Removes what a folder holds, in the order of its listing. A link is removed like a file and never followed, not
/// even when it takes a folder's place meanwhile. What vanishes by itself is passed over.
///
/// A subclass can report on each removal, retry it or go on without it. Whatever it throws ends the walk.
///
/// The names go one after another, on the thread that calls Empty. The file system frees what a removed file held
/// when its last name goes, and with discards on it waits for the disk then; so a removed file is held open until its
/// name has gone and let go of on one of `releasingThreads` threads, where those waits overlap. Empty returns once
/// every file is let go of, and holds files only while the process can spare the descriptors.
class TTreeRemover {
public:
    /// Removes one entry, or throws EOSError.
    using TRemove = std::function<void()>;

    static constexpr unsigned ReleasingThreads = 4;

    explicit TTreeRemover(bool deleteReadOnlyFiles, unsigned releasingThreads = ReleasingThreads)
        : FDeleteReadOnlyFiles(deleteReadOnlyFiles), FReleasingThreads(releasingThreads) {}
    virtual ~TTreeRemover() = default;

    /// Leaves the folder itself. Throws EOSError when it is a link, the root of the whole system or that of a drive.
    void Empty(const QString& folder);

protected:
    virtual void OnFile(const QString& /*path*/, const TRemove& remove) { remove(); }
    virtual void OnEnterFolder(const QString& /*path*/) {}
    /// After its content. A read-only folder is not removed.
    virtual void OnFolder(const QString& /*path*/, const TRemove& remove) { remove(); }

private:
    /// Each takes the open folder, and gives back the one that it ends in, which is `folder` again.
    Posix::TDescriptor EmptyFolder(Posix::TDescriptor folder, const QString& path, Posix::TFileReleaser& releaser);
    Posix::TDescriptor EnterAndEmpty(Posix::TDescriptor parent, const QByteArray& name, const QString& path,
                                     Posix::TFileReleaser& releaser);
    void RemoveFile(int folder, const QByteArray& name, const QString& path, Posix::TFileReleaser& releaser) const;

    bool FDeleteReadOnlyFiles;
    unsigned FReleasingThreads;
};

} // namespace Ox
