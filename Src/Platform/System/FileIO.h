#pragma once

#include "Descriptor.h"
#include "Files.h"

#include <atomic>
#include <ctime>
#include <functional>
#include <span>

// The bytes of files. Everything here throws EOSError, and a failure leaves an existing file as it was.

namespace Ox {

/// A file as the system names it. Only this layer makes one.
struct TNativeFile;

/// A regular file, open for reading. A pipe or a device is refused, because reading it might never end.
class TInputFile {
public:
    explicit TInputFile(const QString& path);
    explicit TInputFile(const TNativeFile& file);
    Q_DISABLE_COPY_MOVE(TInputFile)

    const QString& Path() const { return FPath; }
    qint64 Size() const { return FSize; }
    void Seek(qint64 position);
    /// Fills the buffer, and gives less only at the end of the file.
    qsizetype Read(std::span<char> buffer);
    /// Hands over the rest of the file, block by block.
    void ForEachBlock(const std::function<void(QByteArrayView)>& consume);
    QByteArray ReadAll();
    /// Whether the file's size or last-write time is not what it was when it was opened.
    bool HasChanged() const;

private:
    friend class TOutputFile;

    QString FPath;
    Posix::TDescriptor FFile;
    /// Whether fewer bytes are on the disk than the file holds.
    bool HasHoles() const { return FAllocated < FSize; }

    qint64 FSize = 0;
    qint64 FAllocated = 0;
    qint64 FPosition = 0;
    TFileIdentity FIdentity;
    /// As they were when the file was opened, so that a copy of a file that changes meanwhile does not look current.
    unsigned FMode = 0;
    std::timespec FLastWriteTime{};
};

/// What writing a file does where its path is a symbolic link.
enum class TLinkRule {
    /// Writes the file that the link leads to, which is created if it is missing, and keeps the link: an edit.
    WriteThrough,
    /// Writes the file that the link leads to and keeps the link, but refuses a link that leads nowhere: a copy.
    WriteThroughToAFile,
    /// Replaces the link itself: a move.
    ReplaceLink,
};

struct TWriteOptions {
    TLinkRule Links = TLinkRule::WriteThrough;
    bool FailIfExists = false;
    bool ReplaceReadOnly = false;
    /// Have the content on the disk before `Commit` returns.
    bool Sync = false;
    /// Let nobody but the owner read a new file.
    bool Private = false;
    /// The file that this one is to be a copy of, which is never written over. The copy starts with its permissions.
    const TInputFile* CopyOf = nullptr;
    /// What the umask takes away from new files, where the writer knows it, so that a copy's permissions are set
    /// again only where the umask has taken some away.
    std::optional<unsigned> Umask;
};

/// The new content of a file. It is written unnamed beside the file and takes its place only in `Commit`, keeping its
/// permissions and attributes; without `Commit`, even after a kill, nothing changes. Through a link, the target is
/// replaced.
class TOutputFile {
public:
    explicit TOutputFile(const QString& path, const TWriteOptions& options = {});
    TOutputFile(const TNativeFile& file, const TWriteOptions& options);
    ~TOutputFile();
    Q_DISABLE_COPY_MOVE(TOutputFile)

    void Write(QByteArrayView bytes);
    /// Appends the rest of `source`, telling after each piece how many bytes are done. `progress` may throw.
    void Append(TInputFile& source, const std::function<void(qint64 done)>& progress = {});
    /// Gives the file the permissions, attributes and last-write time of `source`. Nothing is written afterwards.
    void TakeMetadataOf(const TInputFile& source);
    void Commit();

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, QByteArrayView bytes, const TWriteOptions& options = {});

struct TCopyOptions {
    bool FailIfExists = false;
    bool ReplaceReadOnly = false;
    std::function<void(qint64 done, qint64 total)> Progress;
    /// Set from any thread, it ends the copy with TErrorCode::RequestAborted.
    const std::atomic<bool>* Cancel = nullptr;
};

/// Copies a file with its permissions, attributes and last-write time, but never onto itself. Onto a link it writes
/// the file that the link leads to (`TLinkRule::WriteThroughToAFile`).
void CopyFile(const QString& source, const QString& destination, const TCopyOptions& options = {});

/// Copies files as CopyFile does, one after the other, while worker threads already write the content of those that are
/// to come next. Each is written unnamed beside its destination and takes its name only when it is copied, on the
/// caller's thread and in the caller's order, so that a failure, a stop or a kill leaves what copying one by one would
/// leave: a file that is never copied leaves nothing. The workers hold at most half of the free room of the disk and of
/// the files that the process may still open, and a copy that runs short of either is made again in its turn, once
/// what is written ahead has been let go, so that no copy fails that copying one by one would make. The copies are
/// planned and made in batches, one at a time.
class TCopyQueue {
public:
    /// The options of every copy; their `Progress` is not used.
    explicit TCopyQueue(const TCopyOptions& options);
    ~TCopyQueue();
    Q_DISABLE_COPY_MOVE(TCopyQueue)

private:
    friend class TCopyBatch;
    struct TState;
    std::unique_ptr<TState> FState;
};

/// What a batch gives for a copy that it plans, and takes back to make it.
struct TCopyTicket {
    qsizetype Index = -1;
};

/// The copies from one folder into another that are planned, in their order, and then made one after another, or
/// passed over. The batch holds both folders open from its first copy on, which the workers then start to write ahead
/// from, and when it goes away it drops what it has not copied.
class TCopyBatch {
public:
    explicit TCopyBatch(TCopyQueue& queue);
    ~TCopyBatch();
    Q_DISABLE_COPY_MOVE(TCopyBatch)

    /// Plans the copy of `source` to `destination`. The sources of a batch lie in one folder, and so do its
    /// destinations.
    TCopyTicket Plan(const QString& source, const QString& destination);
    /// What is at the destination of a planned copy now, as QueryFile tells it. The destination folder is listed once,
    /// on the first question, so that a name that it does not hold costs no further call. A name that is taken
    /// after that meets the rules of what the copy may replace when the copy takes it.
    std::optional<TFileInfo> Destination(TCopyTicket ticket);
    /// Copies as CopyFile does, using what the workers have written for it, and drops the copies planned before it.
    /// The destination folder is there by the first call.
    void Copy(TCopyTicket ticket, const std::function<void(qint64 done, qint64 total)>& progress = {});

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

/// Renames a file; across file systems it is copied, and removed once the copy is on the disk. A link at the
/// destination is replaced itself (`TLinkRule::ReplaceLink`).
void MoveFile(const QString& source, const QString& destination, const TCopyOptions& options = {});
/// Renames a file, folder or link within one file system. It never replaces anything.
void RenameFile(const QString& source, const QString& destination);

} // namespace Ox
