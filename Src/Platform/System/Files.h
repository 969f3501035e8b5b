#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

// Single files and folders. Questions answer "no" for a path that is not there; operations throw EOSError, and so do
// questions about a path of the network.

namespace Ox {

namespace Posix {
class TReached;
}

using TFileTime = std::chrono::sys_time<std::chrono::nanoseconds>;
QDateTime ToDateTime(TFileTime time);
TFileTime ToFileTime(const QDateTime& time);

/// Equal for all names of one file.
using TFileIdentity = std::pair<quint64, quint64>;

/// A link is described by what it points to. A dangling link, a device and a pipe are neither file nor directory.
struct TFileInfo {
    bool IsFile = false;
    bool IsDirectory = false;
    bool IsLink = false;
    bool IsReadOnly = false;
    qint64 Size = 0;
    TFileTime LastWriteTime;
    TFileIdentity Identity;
};

std::optional<TFileInfo> QueryFile(const QString& path);
/// Like QueryFile, but throws the reason.
TFileInfo GetFileInfo(const QString& path);
/// Whether something other than a directory has this name.
bool FileExists(const QString& path);
bool DirectoryExists(const QString& path);
/// Whether both paths lead to one existing file or folder.
bool IsSameFile(const QString& a, const QString& b);
/// Whether the folder with this identity is `path` or holds it, whatever names lead to them.
bool IsAtOrAbove(TFileIdentity folder, const QString& path);
/// Whether the path leads to the folder that a drive stands for, as "C:\\" does, or to the system's root. Such a folder
/// is never removed, emptied or moved away. A link to one is a link.
bool IsRootOfADrive(const QString& path);
/// The absolute path with the folders that lead to its name resolved as the system resolves them, links followed,
/// without "." and "..". The name stays, so that a link there is still the link. Throws EOSError for a missing folder.
QString ResolveFolders(const QString& path);

/// Attribute bits with their Windows values. They also make up the masks of listings.
enum TFileAttribute : unsigned {
    faReadOnly = 0x1,
    faHidden = 0x2,
    faSysFile = 0x4,
    faDirectory = 0x10,
    faArchive = 0x20,
    faNormal = 0x80,
    faAnyFile = 0x1FF,
};
using TFileAttributes = unsigned;

/// A file has faArchive until that is cleared, and again once it has been written to.
TFileAttributes GetFileAttributes(const QString& path);
/// Sets faReadOnly, faHidden, faSysFile and faArchive as given; other bits mean nothing.
void SetFileAttributes(const QString& path, TFileAttributes attributes);
void SetLastWriteTime(const QString& path, TFileTime time);
/// A moment before the last-write time of any file written from now on. The system stamps files from a clock that is
/// coarser than the precise one and lags behind it, so this is that clock, one of its ticks back.
TFileTime TimeBeforeNextWrite();

/// Refuses a read-only file. A link is removed itself.
void DeleteFile(const QString& path);
void CreateDirectory(const QString& path);
/// Creates every missing folder of the path, however long. An empty path is the current folder.
void ForceDirectories(const QString& path);
/// Removes an empty folder, or a link to a folder. Refuses a read-only one.
void RemoveDirectory(const QString& path);

/// A path to the same file as `path`, however long that is, for a library that opens files by their path alone: the
/// system takes it while this lives.
class TLibraryPath {
public:
    explicit TLibraryPath(const QString& path);
    ~TLibraryPath();
    Q_DISABLE_COPY_MOVE(TLibraryPath)

    QByteArray Get() const;

private:
    std::unique_ptr<Posix::TReached> FReached;
};

/// While it lives, this thread keeps open the folders on the way to the paths longer than the system takes that it
/// reaches, a few chains of them, and reaches the next such path from the deepest folder that it shares with one of
/// them, as a walk goes from one path to the next deep in a tree. Each path is still resolved as the system would, from
/// the folders as they were when first passed; so a scope covers one step or one walk, in which nothing renames them.
class TLongPathScope {
public:
    TLongPathScope();
    ~TLongPathScope();
    Q_DISABLE_COPY_MOVE(TLongPathScope)

    struct TState;

private:
    std::unique_ptr<TState> FState;
};

/// A new private folder among the temporary files, removed with its content on destruction.
class TTemporaryFolder {
public:
    TTemporaryFolder();
    ~TTemporaryFolder();
    Q_DISABLE_COPY_MOVE(TTemporaryFolder)

    const QString& Path() const { return FPath; }

private:
    QString FPath;
};

} // namespace Ox
