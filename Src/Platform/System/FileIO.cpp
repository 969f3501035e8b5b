#include "FileIO.h"

#include "LargeBuffer.h"
#include "Paths.h"
#include "Posix.h"
#include "Strings.h"

#include <atomic>
#include <climits>
#include <condition_variable>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sched.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <thread>

namespace Ox {

using namespace Posix;

struct TNativeFile {
    /// An open folder, or the current one.
    int Folder;
    QByteArray Name;
    QString Path;
};

namespace {

TNativeFile NativeFile(const QString& path) {
    return {AT_FDCWD, ToNativePath(path), path};
}

constexpr qsizetype BlockSize = 256 * 1024;
/// Small enough for progress and cancelling to feel immediate.
constexpr size_t KernelCopySize = 16 * 1024 * 1024;
/// A copy this small is over in about a millisecond, so that it may be written before its destination is looked at.
constexpr qint64 LookUpLateLimit = 1024 * 1024;
/// Enough to keep the disk busy with small files; more would mostly wait for the same locks of the file system.
constexpr unsigned MostCopyWorkers = 4;
/// How many copies the workers may hold written and unnamed, each with two open files, before they are named.
constexpr qsizetype CopiesAhead = 16;

/// What is at `native` in the open folder `folder`, a link followed when `followLinks` is set; nothing when there is
/// nothing.
std::optional<struct stat> Find(int folder, const QByteArray& native, const QString& path, bool followLinks) {
    struct stat status;
    if (fstatat(folder, native, &status, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0)
        return status;
    if (errno != ENOENT)
        ThrowLastError(path);
    return std::nullopt;
}

/// Where the links that `native` ends in lead, and what is there. A name that is no link costs one call.
std::pair<QByteArray, std::optional<struct stat>> Locate(int folder, const QByteArray& native, const QString& path) {
    const auto status = Find(folder, native, path, false);
    if (!status || !S_ISLNK(status->st_mode))
        return {native, status};
    QByteArray target = FollowLinks(folder, native);
    return {target, Find(folder, target, path, true)};
}

TFileIdentity IdentityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

/// Throws unless the existing file `status` at `native` in `folder` may be replaced by a copy of `source`, or by new
/// content.
void CheckReplaceable(int folder, const QByteArray& native, const struct stat& status, const QString& path,
                      const TWriteOptions& options, std::optional<TFileIdentity> source) {
    if (source == IdentityOf(status))
        throw EOSError(TErrorCode::SharingViolation, path, "Source and destination are the same file");
    if (options.FailIfExists)
        throw EOSError(EEXIST, path);
    if (!S_ISREG(status.st_mode))
        ThrowNotAFile(path, status);
    if (IsReadOnlyAt(folder, native, status) && !options.ReplaceReadOnly)
        ThrowReadOnly(path);
}

/// Throws unless `status`, what the name `native` is, may be replaced by a move. A link there is replaced itself,
/// whatever it leads to.
void CheckNameReplaceable(int folder, const QByteArray& native, const struct stat& status, const QString& path,
                          const TWriteOptions& options, std::optional<TFileIdentity> source) {
    if (!S_ISLNK(status.st_mode))
        CheckReplaceable(folder, native, status, path, options, source);
    else if (options.FailIfExists)
        throw EOSError(EEXIST, path);
}

/// Renames `from` in the open folder `fromFolder` to `to` in `toFolder`.
int Rename(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to, bool replace) {
    const int result = renameat2(fromFolder, from, toFolder, to, replace ? 0 : RENAME_NOREPLACE);
    if (result == 0 || replace || errno != EINVAL)
        return result;
    // Some file systems do not know the flag.
    if (struct stat status; fstatat(toFolder, to, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return renameat(fromFolder, from, toFolder, to);
    errno = EEXIST;
    return -1;
}

/// Links an open unnamed file under `name` in the open folder `folder`, which must be free.
int LinkDescriptor(int descriptor, int folder, const QByteArray& name) {
    // Older kernels let only a privileged process link a descriptor itself; anyone may link its entry in /proc.
    static std::atomic<bool> byDescriptorRefused = false;
    if (!byDescriptorRefused) {
        if (linkat(descriptor, "", folder, name, AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != ENOENT)
            return -1;
    }
    const QByteArray entry = "/proc/self/fd/" + QByteArray::number(descriptor);
    const int result = linkat(AT_FDCWD, entry, folder, name, AT_SYMLINK_FOLLOW);
    if (result == 0)
        byDescriptorRefused = true;
    return result;
}

void SyncFolderOf(int folder, const QByteArray& file, const QString& path) {
    const TDescriptor parent(openat(folder, FolderOf(file), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent && fsync(parent.Get()) != 0 && errno != EINVAL)
        ThrowLastError(path);
}

void SetMode(int descriptor, mode_t mode, const QString& path) {
    // File systems without permissions refuse this, and still take the file.
    if (fchmod(descriptor, mode) != 0 && errno != EPERM && errno != ENOTSUP)
        ThrowLastError(path);
}

void CheckCancel(const TCopyOptions& options, const QString& source) {
    if (options.Cancel && *options.Cancel)
        throw EOSError(ECANCELED, source);
}

/// A copy written whole, and not yet named.
struct TWrittenCopy {
    std::unique_ptr<TInputFile> Input;
    /// Ends before its source, of which it may have to write a second copy.
    std::unique_ptr<TOutputFile> Output;
};

TWrittenCopy WriteCopy(std::unique_ptr<TInputFile> input, const TNativeFile& destination, const TCopyOptions& options,
                       TLinkRule links, bool sync, std::optional<mode_t> umask = {}) {
    CheckCancel(options, input->Path());
    auto output = std::make_unique<TOutputFile>(destination, TWriteOptions{.Links = links,
                                                                           .FailIfExists = options.FailIfExists,
                                                                           .ReplaceReadOnly = options.ReplaceReadOnly,
                                                                           .Sync = sync,
                                                                           .Private = true,
                                                                           .CopyOf = input.get(),
                                                                           .Umask = umask});
    output->Append(*input, [&](qint64 done) {
        if (options.Progress)
            options.Progress(done, std::max(done, input->Size()));
        CheckCancel(options, input->Path());
    });
    output->TakeMetadataOf(*input);
    return {std::move(input), std::move(output)};
}

void Copy(const TNativeFile& source, const TNativeFile& destination, const TCopyOptions& options, TLinkRule links,
          bool sync, std::optional<mode_t> umask = {}) {
    WriteCopy(std::make_unique<TInputFile>(source), destination, options, links, sync, umask).Output->Commit();
}

} // namespace

TInputFile::TInputFile(const QString& path) : TInputFile(NativeFile(path)) {}

TInputFile::TInputFile(const TNativeFile& native) : FPath(native.Path) {
    const QString& path = FPath;
    const TReached reached(native.Folder, native.Name, path);
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    TDescriptor file(Check(openat(reached.Folder(), reached.Name(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), path));
    struct stat status;
    Check(fstat(file.Get(), &status), path);
    if (!S_ISREG(status.st_mode))
        ThrowNotAFile(path, status);
    FSize = status.st_size;
    FAllocated = status.st_blocks * 512;
    FIdentity = IdentityOf(status);
    FMode = status.st_mode;
    FLastWriteTime = status.st_mtim;
    FFile = std::move(file);
}

void TInputFile::Seek(qint64 position) {
    FPosition = position;
}

qsizetype TInputFile::Read(std::span<char> buffer) {
    size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count =
            Check(pread(FFile.Get(), buffer.data() + filled, buffer.size() - filled, FPosition), FPath);
        if (count == 0)
            break;
        filled += count;
        FPosition += count;
    }
    return qsizetype(filled);
}

void TInputFile::ForEachBlock(const std::function<void(QByteArrayView)>& consume) {
    QByteArray block(std::clamp<qsizetype>(FSize, 4096, BlockSize), Qt::Uninitialized);
    while (const qsizetype count = Read({block.data(), size_t(block.size())}))
        consume(QByteArrayView(block).first(count));
}

QByteArray TInputFile::ReadAll() {
    QByteArray bytes(FSize, Qt::Uninitialized);
    PreferHugePages(bytes);
    bytes.truncate(Read({bytes.data(), size_t(bytes.size())}));
    // The file may have grown, and those of /proc claim to be empty.
    ForEachBlock([&](QByteArrayView block) { bytes.append(block); });
    return bytes;
}

bool TInputFile::HasChanged() const {
    struct stat status;
    Check(fstat(FFile.Get(), &status), FPath);
    return status.st_size != FSize || status.st_mtim.tv_sec != FLastWriteTime.tv_sec ||
           status.st_mtim.tv_nsec != FLastWriteTime.tv_nsec;
}

struct TOutputFile::TState {
    QString Path;
    TWriteOptions Options;
    /// Holds the folder open that the file lies in.
    TReached Reached;
    /// The open folder that `Target` and `Temporary` lie in, or the current one.
    int Folder;
    /// The name that the new file takes: the path, or the file that its links lead to.
    QByteArray Target;
    /// Whether `Target` and what it replaces are known yet.
    bool IsLookedUp = false;
    bool Replaces = false;
    /// The file that is being replaced.
    std::optional<struct stat> Original;
    /// Whether the new file has the permissions, attributes and time of a source rather than the original's.
    bool HasOwnMetadata = false;
    TDescriptor File;
    /// The name of the new file before it takes the target's place. A file that is written unnamed gets one only
    /// when it replaces another.
    QByteArray Temporary;
    /// Holds the lock of a file of a temporary name until it has its real name, so that no listing takes it for a
    /// leftover of a kill.
    TDescriptor Lock;

    void LookUp();
    std::optional<TFileIdentity> SourceIdentity() const {
        return Options.CopyOf ? std::optional(Options.CopyOf->FIdentity) : std::nullopt;
    }
    mode_t NewMode() const;
    void Create();
    void HoldLock();
    qint64 CopyFrom(const TInputFile& source, qint64 position, const std::function<void(qint64)>& advance);
    qint64 CopyWithHoles(const TInputFile& source, qint64 start, const std::function<void(qint64)>& advance);
    off_t CopyBlocks(const TInputFile& source, off_t data, off_t end, off_t offset);
    void TakeMetadataOf(const TInputFile& source);
    void PutInPlace();
    bool TakeFreeName();
    void Relocate();
    void Close();
};

void TOutputFile::TState::LookUp() {
    if (Options.Links == TLinkRule::ReplaceLink) {
        Original = Find(Folder, Target, Path, false);
        if (Original)
            CheckNameReplaceable(Folder, Target, *Original, Path, Options, SourceIdentity());
    } else {
        const QByteArray name = Target;
        std::tie(Target, Original) = Locate(Folder, name, Path);
        if (!Original && Target != name && Options.Links == TLinkRule::WriteThroughToAFile)
            throw EOSError(TErrorCode::AccessDenied, Path,
                           "Is a link that leads nowhere, which a copy does not follow");
        if (Original)
            CheckReplaceable(Folder, Target, *Original, Path, Options, SourceIdentity());
    }
    Replaces = Original.has_value();
    IsLookedUp = true;
}

mode_t TOutputFile::TState::NewMode() const {
    // Its owner has to be able to write a copy's attributes.
    if (Options.CopyOf)
        return (Options.CopyOf->FMode & ACCESSPERMS) | S_IWUSR;
    return Options.Private || Original ? S_IRUSR | S_IWUSR : DEFFILEMODE;
}

/// An unnamed file, which nothing but its link can make visible; a kill takes it away with the process. Where the file
/// system has no such files, a file of a temporary name, which listings pass over and clean away once it is abandoned.
void TOutputFile::TState::Create() {
    const QByteArray folder = FolderOf(Target);
    File = TDescriptor(openat(Folder, folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, NewMode()));
    if (File)
        return;
    if (errno != EOPNOTSUPP && errno != EISDIR)
        ThrowLastError(Path);
    Temporary = folder + TemporaryName();
    File = TDescriptor(Check(openat(Folder, Temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewMode()), Path));
    HoldLock();
}

void TOutputFile::TState::HoldLock() {
    flock(File.Get(), LOCK_EX);
    Lock = TDescriptor(dup(File.Get()));
}

/// Appends what `source` holds from `position` on, and gives the position where it ends.
qint64 TOutputFile::TState::CopyFrom(const TInputFile& source, qint64 start,
                                     const std::function<void(qint64)>& advance) {
    if (source.HasHoles())
        return CopyWithHoles(source, start, advance);
    off_t position = start;
    ssize_t count = 0;
    // A file that grows meanwhile is copied up to the size that it had. One that claims to be empty is read to its end.
    while ((position < source.FSize || source.FSize == 0) &&
           (count = copy_file_range(source.FFile.Get(), &position, File.Get(), nullptr, KernelCopySize, 0)) > 0)
        advance(position - start);
    if (count >= 0 && position > start)
        return position;
    // The kernel does not copy between all file systems. A real error comes again here, with the right path.
    QByteArray block(std::clamp<qsizetype>(source.FSize - start, 4096, BlockSize), Qt::Uninitialized);
    while ((count = Check(pread(source.FFile.Get(), block.data(), block.size(), position), source.FPath)) > 0) {
        for (QByteArrayView rest = QByteArrayView(block).first(count); !rest.isEmpty();)
            rest = rest.sliced(Check(write(File.Get(), rest.data(), rest.size()), Path));
        position += count;
        advance(position - start);
    }
    return position;
}

/// Copies only the data of a file with holes, so that the copy has the same holes.
qint64 TOutputFile::TState::CopyWithHoles(const TInputFile& source, qint64 start,
                                          const std::function<void(qint64)>& advance) {
    const off_t offset = Check(lseek(File.Get(), 0, SEEK_CUR), Path) - start;
    for (off_t data = start; (data = lseek(source.FFile.Get(), data, SEEK_DATA)) < source.FSize;) {
        if (data < 0 && errno == ENXIO)
            break;
        Check(data, source.FPath);
        const off_t end =
            std::min<off_t>(Check(lseek(source.FFile.Get(), data, SEEK_HOLE), source.FPath), source.FSize);
        while (data < end) {
            off_t at = offset + data;
            if (copy_file_range(source.FFile.Get(), &data, File.Get(), &at, end - data, 0) <= 0)
                data = CopyBlocks(source, data, end, offset);
            advance(data - start);
        }
    }
    Check(ftruncate(File.Get(), offset + source.FSize), Path);
    Check(lseek(File.Get(), offset + source.FSize, SEEK_SET), Path);
    return source.FSize;
}

/// Copies the bytes from `data` to `end` of `source`, at `offset` bytes further on in the file, without the kernel's
/// help, which it does not give between all file systems. Gives the position where it ends.
off_t TOutputFile::TState::CopyBlocks(const TInputFile& source, off_t data, off_t end, off_t offset) {
    QByteArray block(std::min<off_t>(end - data, BlockSize), Qt::Uninitialized);
    while (data < end) {
        const ssize_t count = Check(
            pread(source.FFile.Get(), block.data(), std::min<off_t>(end - data, block.size()), data), source.FPath);
        if (count == 0)
            break;
        for (ssize_t written = 0; written < count;)
            written +=
                Check(pwrite(File.Get(), block.data() + written, count - written, offset + data + written), Path);
        data += count;
    }
    return end;
}

void TOutputFile::TState::TakeMetadataOf(const TInputFile& source) {
    RestoreAttributes(File.Get(), StoredAttributes(source.FFile.Get()), Path);
    // The umask may have taken some away, and the copy has another owner, so it must not keep set-user-ID or
    // set-group-ID.
    const mode_t mode = source.FMode & ACCESSPERMS;
    if (Options.CopyOf != &source || !Options.Umask || (NewMode() & ~*Options.Umask) != mode)
        SetMode(File.Get(), mode, Path);
    const timespec times[] = {{0, UTIME_OMIT}, source.FLastWriteTime};
    Check(futimens(File.Get(), times), Path);
    HasOwnMetadata = true;
}

/// Names the complete file. A new one takes its free name at once. A replacement is renamed over the old file, so
/// that the name never holds anything in between. Its data goes to the disk first, while the file has no name: the
/// rename over a file would wait for that anyway (ext4 sees to it), and a kill in that wait would leave the file
/// linked under its temporary name.
void TOutputFile::TState::PutInPlace() {
    // A name that was free when it was looked at, or that was not looked at, may have been taken meanwhile. What has it
    // now meets the rules of what may be replaced, as if it had been there from the start.
    while (!IsLookedUp || !Replaces) {
        if (TakeFreeName())
            return;
        const QByteArray folder = FolderOf(Target);
        LookUp();
        if (FolderOf(Target) != folder)
            Relocate();
    }
    // A file system that cannot sync files at all says so with EINVAL.
    if (!Options.Sync && fdatasync(File.Get()) != 0 && errno != EINVAL)
        ThrowLastError(Path);
    if (Temporary.isEmpty()) {
        HoldLock();
        Temporary = FolderOf(Target) + TemporaryName();
        Check(LinkDescriptor(File.Get(), Folder, Temporary), Path);
    }
    Close();
    Check(Rename(Folder, Temporary, Folder, Target, true), Path);
    Temporary.clear();
}

/// False when the name has been taken.
bool TOutputFile::TState::TakeFreeName() {
    if (Temporary.isEmpty() ? LinkDescriptor(File.Get(), Folder, Target) == 0
                            : (Close(), Rename(Folder, Temporary, Folder, Target, false) == 0)) {
        Close();
        Temporary.clear();
        return true;
    }
    if (errno != EEXIST)
        ThrowLastError(Path);
    return false;
}

/// A copy written beside a link that leads to another folder, perhaps on another file system, is written again
/// beside the link's target.
void TOutputFile::TState::Relocate() {
    File = {};
    if (!Temporary.isEmpty())
        unlinkat(Folder, std::exchange(Temporary, {}), 0);
    Lock = {};
    Create();
    CopyFrom(*Options.CopyOf, 0, [](qint64) {});
    TakeMetadataOf(*Options.CopyOf);
    if (Options.Sync)
        Check(fsync(File.Get()), Path);
}

void TOutputFile::TState::Close() {
    if (File)
        Check(close(File.Release()), Path);
}

TOutputFile::TOutputFile(const QString& path, const TWriteOptions& options) : TOutputFile(NativeFile(path), options) {}

TOutputFile::TOutputFile(const TNativeFile& file, const TWriteOptions& options)
    : FState(new TState{file.Path, options, TReached(file.Folder, file.Name, file.Path)}) {
    FState->Folder = FState->Reached.Folder();
    FState->Target = FState->Reached.Name();
    // Most copies go to a free name, which a small one takes once it is written without a look beforehand. Anything
    // that has the name is looked at then.
    if (!options.CopyOf || options.CopyOf->Size() > LookUpLateLimit)
        FState->LookUp();
    FState->Create();
}

TOutputFile::~TOutputFile() {
    if (!FState->Temporary.isEmpty())
        unlinkat(FState->Folder, FState->Temporary, 0);
}

void TOutputFile::Write(QByteArrayView bytes) {
    while (!bytes.isEmpty())
        bytes = bytes.sliced(Check(write(FState->File.Get(), bytes.data(), bytes.size()), FState->Path));
}

void TOutputFile::Append(TInputFile& source, const std::function<void(qint64)>& progress) {
    source.FPosition = FState->CopyFrom(source, source.FPosition, [&](qint64 done) {
        if (progress)
            progress(done);
    });
}

void TOutputFile::TakeMetadataOf(const TInputFile& source) {
    FState->TakeMetadataOf(source);
}

void TOutputFile::Commit() {
    TState& state = *FState;
    if (state.Original && !state.HasOwnMetadata) {
        RestoreAttributes(state.File.Get(), StoredAttributesAt(state.Folder, state.Target), state.Path);
        // Only root can give a file away; anyone else owns what they have rewritten.
        const bool sameOwner = fchown(state.File.Get(), state.Original->st_uid, state.Original->st_gid) == 0;
        SetMode(state.File.Get(), state.Original->st_mode & (sameOwner ? ALLPERMS : ACCESSPERMS), state.Path);
    }
    if (state.Options.Sync)
        Check(fsync(state.File.Get()), state.Path);
    state.PutInPlace();
    if (state.Options.Sync)
        SyncFolderOf(state.Folder, state.Target, state.Path);
}

QByteArray ReadFileBytes(const QString& path) {
    return TInputFile(path).ReadAll();
}

void WriteFileBytes(const QString& path, QByteArrayView bytes, const TWriteOptions& options) {
    TOutputFile file(path, options);
    file.Write(bytes);
    file.Commit();
}

void CopyFile(const QString& source, const QString& destination, const TCopyOptions& options) {
    Copy(NativeFile(source), NativeFile(destination), options, TLinkRule::WriteThroughToAFile, false);
}

namespace {

/// As mv moves a link to another file system: the link itself arrives, with the target as it is written, made under a
/// free name beside its place and renamed into it.
void MoveLinkAcross(const TReached& from, const TReached& to, const QString& source, const QString& destination,
                    bool replace) {
    char target[PATH_MAX];
    const ssize_t length = readlinkat(from.Folder(), from.Name(), target, sizeof target);
    if (length < 0)
        ThrowLastError(source);
    const QByteArray temporary = FolderOf(to.Name()) + TemporaryName();
    Check(symlinkat(QByteArray(target, length), to.Folder(), temporary), destination);
    if (Rename(to.Folder(), temporary, to.Folder(), to.Name(), replace) != 0) {
        const int error = errno;
        unlinkat(to.Folder(), temporary, 0);
        throw EOSError(error, destination);
    }
    Check(unlinkat(from.Folder(), from.Name(), 0), source);
}

} // namespace

void MoveFile(const QString& source, const QString& destination, const TCopyOptions& options) {
    const TFileInfo info = GetFileInfo(source);
    if (info.IsDirectory)
        throw EOSError(EISDIR, source);
    CheckCancel(options, source);
    const TReached from(source), to(destination);
    if (const auto existing = Find(to.Folder(), to.Name(), destination, false))
        CheckNameReplaceable(to.Folder(), to.Name(), *existing, destination,
                             {.FailIfExists = options.FailIfExists, .ReplaceReadOnly = options.ReplaceReadOnly},
                             info.Identity);
    if (Rename(from.Folder(), from.Name(), to.Folder(), to.Name(), !options.FailIfExists) == 0)
        return;
    if (errno != EXDEV)
        ThrowLastError(destination);
    // To learn only afterwards that the source has to stay would cost the old destination.
    Check(faccessat(from.Folder(), FolderOf(from.Name()), W_OK, AT_EACCESS), source);
    if (info.IsLink)
        return MoveLinkAcross(from, to, source, destination, !options.FailIfExists);
    Copy(NativeFile(source), NativeFile(destination), options, TLinkRule::ReplaceLink, true);
    Check(unlinkat(from.Folder(), from.Name(), 0), source);
}

/// Whether an error is a lack of room or of open files, which a copy written ahead may have caused by holding them,
/// and which copying one file after another might not meet.
bool IsShortage(const EOSError& error) {
    return error.Code() == TErrorCode::DiskFull || error.Code() == TErrorCode::TooManyOpenFiles;
}

/// The open files that a copy written ahead may hold: its source, its unnamed copy and the lock of a temporary name.
constexpr qsizetype FilesPerCopy = 3;

/// How many files the queue may hold open at once: half of those that the process may still open, so that the rest of
/// the run keeps what it needs.
qsizetype FilesToSpare() {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return CopiesAhead * FilesPerCopy;
    qsizetype open = 0;
    if (DIR* folder = opendir("/proc/self/fd")) {
        while (readdir(folder))
            ++open;
        closedir(folder);
        open -= 3; // ".", ".." and the listing's own.
    } else {
        // The lowest free number, where the process has not closed any below it; none when there is none.
        const TDescriptor free(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
        open = free ? free.Get() : qsizetype(limit.rlim_cur);
    }
    return std::max<qsizetype>(qsizetype(limit.rlim_cur) - open, 0) / 2;
}

/// The free room of the file system that `file` is to be written in, in bytes.
std::optional<qint64> FreeRoomFor(const TNativeFile& file) {
    struct statvfs status;
    const QByteArray folder = FolderOf(file.Name);
    const int result = file.Folder != AT_FDCWD && folder == "./" ? fstatvfs(file.Folder, &status)
                       : file.Folder == AT_FDCWD                 ? statvfs(folder, &status)
                                                                 : -1;
    if (result != 0)
        return std::nullopt;
    return qint64(status.f_bavail) * qint64(status.f_frsize);
}

/// Workers beside the caller, which writes ahead too while it waits, for the processors that the process may use:
/// more threads than those would take turns on them.
unsigned CopyWorkers() {
    cpu_set_t processors;
    if (sched_getaffinity(0, sizeof processors, &processors) != 0)
        return MostCopyWorkers;
    return std::clamp<unsigned>(CPU_COUNT(&processors) - 1, 1, MostCopyWorkers);
}

/// What a copy written ahead counts against a total that the queue may hold, from when it is taken until it is let go.
class THold {
public:
    THold() = default;
    THold(std::atomic<qint64>& total, qint64 amount) : FTotal(&total), FAmount(amount) { total += amount; }
    THold(THold&& other) noexcept : FTotal(std::exchange(other.FTotal, nullptr)), FAmount(other.FAmount) {}
    THold& operator=(THold other) noexcept {
        std::swap(FTotal, other.FTotal);
        std::swap(FAmount, other.FAmount);
        return *this;
    }
    ~THold() {
        if (FTotal)
            *FTotal -= FAmount;
    }

private:
    std::atomic<qint64>* FTotal = nullptr;
    qint64 FAmount = 0;
};

/// A copy that the workers may write ahead.
struct TExpectedCopy {
    TNativeFile Source;
    TNativeFile Destination;
    /// Whether the copy has been written, or has failed, or has been left to `Copy`.
    bool IsWritten = false;
    TWrittenCopy Written;
    std::exception_ptr Error;
    /// Whether writing it ahead ran short of room or open files, which it is then made again without.
    bool RanShort = false;
    /// Its share of the open files and of the room on the disk that the queue holds.
    THold Files;
    THold Room;

    /// Lets go of what it has written.
    void Drop() {
        Written = {};
        Files = {};
        Room = {};
    }
};

struct TCopyQueue::TState {
    TCopyOptions Options;
    /// The open files and the room on the disk that the copies written ahead and not yet named hold. They outlive the
    /// copies.
    std::atomic<qint64> HeldFiles = 0;
    std::atomic<qint64> HeldBytes = 0;
    const qint64 FileLimit = FilesToSpare();
    const unsigned WorkerLimit = CopyWorkers();
    /// As it is while the queue copies; nothing changes it meanwhile.
    const std::optional<mode_t> Umask = CurrentUmask();
    std::mutex Mutex;
    std::condition_variable WorkToDo;
    std::condition_variable CopyWritten;
    /// In the order of `Expect`. The first `Taken` have been taken by a worker.
    std::deque<std::shared_ptr<TExpectedCopy>> Expected;
    qsizetype Taken = 0;
    /// The copy that `Take` waits for, so that a worker wakes it only for that one.
    const TExpectedCopy* Awaited = nullptr;
    bool IsEnding = false;
    std::vector<std::thread> Workers;
    /// Set once a copy written ahead has run short of room or open files. The rest are made one after another.
    bool IsShort = false;
    /// The free room on the disk when it was last asked for, less what the workers have written since.
    qint64 KnownRoom = 0;

    bool HasWork() const {
        return !IsShort && Taken < qsizetype(Expected.size()) && Taken < CopiesAhead &&
               HeldFiles + FilesPerCopy <= FileLimit;
    }
    void Work();
    /// Writes the next copy that nobody has taken, with `lock` let go meanwhile.
    void WriteNext(std::unique_lock<std::mutex>& lock);
    void Write(TExpectedCopy& copy);
    bool MayHoldRoom(TExpectedCopy& copy, qint64 size);
    void Expect(const std::vector<std::shared_ptr<TExpectedCopy>>& copies);
    /// Takes the copy out of the queue, with those before it, and waits for a worker that writes it. Nothing when it is
    /// no longer expected, or no worker has taken it.
    std::shared_ptr<TExpectedCopy> Take(const std::shared_ptr<TExpectedCopy>& copy);
    /// Drops every copy that is expected, once the workers have let go of them.
    void Clear();
    /// Drops every copy written ahead, and says whether any was taken to be written, so that a copy that ran short of
    /// room or open files can be made again as if it were the only one.
    bool DropWrittenAhead(TExpectedCopy* copy);
    /// Copies as CopyFile does, using what the workers have written for `expected` when they have.
    void Copy(const std::shared_ptr<TExpectedCopy>& expected, const TNativeFile& source, const TNativeFile& destination,
              const std::function<void(qint64, qint64)>& progress);
};

void TCopyQueue::TState::Work() {
    std::unique_lock lock(Mutex);
    for (;;) {
        WorkToDo.wait(lock, [&] { return IsEnding || HasWork(); });
        if (IsEnding)
            return;
        WriteNext(lock);
    }
}

void TCopyQueue::TState::WriteNext(std::unique_lock<std::mutex>& lock) {
    const std::shared_ptr<TExpectedCopy> copy = Expected[Taken++];
    copy->Files = THold(HeldFiles, FilesPerCopy);
    lock.unlock();
    Write(*copy);
    lock.lock();
    copy->IsWritten = true;
    if (!copy->Written.Output)
        copy->Drop();
    if (copy.get() == Awaited)
        CopyWritten.notify_one();
}

/// Writes a small copy unnamed, if the disk has room for it beside what the queue holds; a large one is left to
/// `Copy`, which reports its progress.
void TCopyQueue::TState::Write(TExpectedCopy& copy) {
    try {
        auto input = std::make_unique<TInputFile>(copy.Source);
        if (input->Size() <= LookUpLateLimit && MayHoldRoom(copy, input->Size()))
            copy.Written =
                WriteCopy(std::move(input), copy.Destination, Options, TLinkRule::WriteThroughToAFile, false, Umask);
    } catch (const EOSError& error) {
        // Made again in its turn, once what is written ahead has been let go.
        copy.RanShort = IsShortage(error);
        if (!copy.RanShort)
            copy.Error = std::current_exception();
        const std::scoped_lock lock(Mutex);
        IsShort = IsShort || copy.RanShort;
    } catch (...) {
        copy.Error = std::current_exception();
    }
}

/// Whether the copies written ahead, with this one, hold at most half of the room that is free besides them.
bool TCopyQueue::TState::MayHoldRoom(TExpectedCopy& copy, qint64 size) {
    // What a file takes on the disk, with a block for what the file system keeps of it.
    constexpr qint64 block = 4096;
    const qint64 bytes = (size / block + 2) * block;
    const auto fits = [&] { return 2 * (HeldBytes + bytes) <= KnownRoom + HeldBytes; };
    std::unique_lock lock(Mutex);
    // The room is asked for once for each batch, and again whenever what has been written since seems to fill it.
    if (!fits()) {
        lock.unlock();
        const qint64 free = FreeRoomFor(copy.Destination).value_or(0);
        lock.lock();
        KnownRoom = free;
        if (!fits())
            return false;
    }
    KnownRoom -= bytes;
    copy.Room = THold(HeldBytes, bytes);
    return true;
}

std::shared_ptr<TExpectedCopy> TCopyQueue::TState::Take(const std::shared_ptr<TExpectedCopy>& copy) {
    std::unique_lock lock(Mutex);
    const auto found = std::ranges::find(Expected, copy);
    if (!copy || found == Expected.end())
        return nullptr;
    // Those taken first are at the front. One that is dropped while it is written ends with its worker's hold on it.
    const qsizetype passed = found - Expected.begin() + 1;
    const bool isTaken = Taken >= passed;
    Expected.erase(Expected.begin(), found + 1);
    Taken = std::max<qsizetype>(Taken - passed, 0);
    // The workers are woken once half of them can be busy, rather than one for every copy.
    if (HasWork() && Taken <= CopiesAhead / 2)
        WorkToDo.notify_all();
    if (!isTaken)
        return nullptr;
    Awaited = copy.get();
    // Rather than sleep until a worker has written it, and be woken for it, the caller writes the next ones meanwhile.
    while (!copy->IsWritten) {
        if (HasWork())
            WriteNext(lock);
        else
            CopyWritten.wait(lock, [&] { return copy->IsWritten; });
    }
    Awaited = nullptr;
    return copy;
}

bool TCopyQueue::TState::DropWrittenAhead(TExpectedCopy* copy) {
    std::vector<TWrittenCopy> dropped;
    // A copy written ahead holds room while it is written, also one that then runs short and lets it go again.
    bool wereAnyTaken = false;
    {
        std::unique_lock lock(Mutex);
        IsShort = true;
        wereAnyTaken = Taken > 0;
        for (qsizetype index = 0; index < Taken; ++index) {
            TExpectedCopy& later = *Expected[index];
            Awaited = &later;
            CopyWritten.wait(lock, [&] { return later.IsWritten; });
            // Its own turn makes it again, and meets what the source and the destination are then.
            dropped.push_back(std::exchange(later.Written, {}));
            later.Error = nullptr;
            later.Drop();
        }
        Awaited = nullptr;
        if (copy) {
            dropped.push_back(std::exchange(copy->Written, {}));
            copy->Drop();
        }
    }
    return wereAnyTaken ||
           std::ranges::any_of(dropped, [](const TWrittenCopy& written) { return bool(written.Output); });
}

TCopyQueue::TCopyQueue(const TCopyOptions& options) : FState(new TState{.Options = options}) {
    FState->Options.Progress = {};
}

TCopyQueue::~TCopyQueue() {
    {
        const std::scoped_lock lock(FState->Mutex);
        FState->IsEnding = true;
    }
    FState->WorkToDo.notify_all();
    for (std::thread& worker : FState->Workers)
        worker.join();
}

void TCopyQueue::TState::Expect(const std::vector<std::shared_ptr<TExpectedCopy>>& copies) {
    const std::scoped_lock lock(Mutex);
    Expected.insert(Expected.end(), copies.begin(), copies.end());
    KnownRoom = 0; // Their folder may be on another disk.
    // A worker for each copy that waits, up to the limit. Without one, `Copy` does all the work.
    while (Workers.size() < std::min<size_t>(WorkerLimit, Expected.size() - Taken) && HasWork()) {
        try {
            Workers.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break; // The system has no thread to spare.
        }
    }
    WorkToDo.notify_all();
}

void TCopyQueue::TState::Copy(const std::shared_ptr<TExpectedCopy>& expected, const TNativeFile& source,
                              const TNativeFile& destination, const std::function<void(qint64, qint64)>& progress) {
    const std::shared_ptr<TExpectedCopy> copy = Take(expected);
    const auto copyAlone = [&] {
        TCopyOptions options = Options;
        options.Progress = progress;
        Ox::Copy(source, destination, options, TLinkRule::WriteThroughToAFile, false, Umask);
    };
    try {
        if (copy && copy->Error)
            std::rethrow_exception(copy->Error);
        if (copy && copy->RanShort)
            DropWrittenAhead(copy.get());
        if (!copy || !copy->Written.Output)
            return copyAlone();
        // As while a copy is written, a stop is heard after its progress.
        if (const qint64 size = copy->Written.Input->Size(); progress && size > 0)
            progress(size, size);
        CheckCancel(Options, source.Path);
        copy->Written.Output->Commit();
    } catch (const EOSError& error) {
        // What the copies written ahead hold may be what this one lacks. Without them it is as if it were the only one.
        if (!IsShortage(error) || !DropWrittenAhead(copy.get()))
            throw;
        copyAlone();
    }
}

void TCopyQueue::TState::Clear() {
    std::unique_lock lock(Mutex);
    const std::vector<std::shared_ptr<TExpectedCopy>> taken(Expected.begin(), Expected.begin() + Taken);
    Expected.clear();
    Taken = 0;
    for (const std::shared_ptr<TExpectedCopy>& copy : taken) {
        Awaited = copy.get();
        CopyWritten.wait(lock, [&] { return copy->IsWritten; });
    }
    Awaited = nullptr;
}

/// A copy that a batch plans.
struct TPlannedCopy {
    QString Source;
    QString Destination;
    /// Once the folders are open.
    std::shared_ptr<TExpectedCopy> Expected;
};

struct TCopyBatch::TState {
    TCopyQueue::TState& Queue;
    /// The folders of the first copy, open from the first question on, unless one of them cannot be opened. The copies
    /// written ahead lie in them, so they close only after those have been dropped.
    bool AreFoldersOpen = false;
    bool IsStarted = false;
    TDescriptor Sources;
    TDescriptor Destinations;
    QByteArray SourceFolder;
    QByteArray DestinationFolder;
    std::vector<TPlannedCopy> Planned;
    /// The names that the destination folder held when it was first asked about, and those that the batch has copied
    /// to since, so that a name that is free costs no call. Nothing until then, or where the folder cannot be listed.
    std::optional<QSet<QByteArray>> DestinationNames;

    void OpenFolders();
    void Start();
    /// Opens the folder that the system path of `file` names, which errors call by the folder of `file`.
    static std::pair<TDescriptor, QByteArray> OpenFolderOf(const QString& file);
    /// `path` in the open folder `folder`, whose system path is `folderNative`, when it lies there; else by its whole
    /// path.
    static TNativeFile FileIn(const TDescriptor& folder, const QByteArray& folderNative, const QString& path);
};

std::pair<TDescriptor, QByteArray> TCopyBatch::TState::OpenFolderOf(const QString& file) {
    const QByteArray folder = FolderOf(ToNativePath(file));
    return {OpenFolder(AT_FDCWD, folder, ExtractFileDir(file)), folder};
}

TNativeFile TCopyBatch::TState::FileIn(const TDescriptor& folder, const QByteArray& folderNative, const QString& path) {
    QByteArray native = ToNativePath(path);
    // A path without a folder lies in "./".
    const qsizetype nameStart = native.lastIndexOf('/') + 1;
    if (!folder ||
        (nameStart > 0 ? !native.startsWith(folderNative) || nameStart != folderNative.size() : folderNative != "./"))
        return {AT_FDCWD, std::move(native), path};
    return {folder.Get(), native.sliced(nameStart), path};
}

/// Opens the folders of the first copy and hands every planned copy to the workers. Where a folder cannot be opened,
/// each copy is made by its path, and meets the error in its turn.
void TCopyBatch::TState::OpenFolders() {
    if (std::exchange(AreFoldersOpen, true))
        return;
    try {
        std::tie(Sources, SourceFolder) = OpenFolderOf(Planned.front().Source);
        std::tie(Destinations, DestinationFolder) = OpenFolderOf(Planned.front().Destination);
    } catch (const EOSError&) {
        Sources = {};
        Destinations = {};
    }
}

void TCopyBatch::TState::Start() {
    IsStarted = true;
    OpenFolders();
    if (!Sources || !Destinations)
        return;
    std::vector<std::shared_ptr<TExpectedCopy>> expected;
    for (TPlannedCopy& copy : Planned)
        expected.push_back(copy.Expected = std::make_shared<TExpectedCopy>(
                               TExpectedCopy{FileIn(Sources, SourceFolder, copy.Source),
                                             FileIn(Destinations, DestinationFolder, copy.Destination)}));
    Queue.Expect(expected);
}

TCopyBatch::TCopyBatch(TCopyQueue& queue) : FState(new TState{*queue.FState}) {}

TCopyBatch::~TCopyBatch() {
    if (FState->IsStarted)
        FState->Queue.Clear();
    // While the folders that they lie in are open.
    FState->Planned.clear();
}

TCopyTicket TCopyBatch::Plan(const QString& source, const QString& destination) {
    FState->Planned.push_back({source, destination});
    return {qsizetype(FState->Planned.size()) - 1};
}

std::optional<TFileInfo> TCopyBatch::Destination(TCopyTicket ticket) {
    TState& state = *FState;
    state.OpenFolders();
    const TPlannedCopy& copy = state.Planned.at(ticket.Index);
    const QString& path = copy.Destination;
    // Once the batch has started, each copy knows where its destination lies.
    const TNativeFile destination =
        copy.Expected ? copy.Expected->Destination : TState::FileIn(state.Destinations, state.DestinationFolder, path);
    if (destination.Folder == AT_FDCWD)
        return QueryFile(path);
    if (!state.DestinationNames) {
        try {
            state.DestinationNames = NamesIn(destination.Folder, ExtractFileDir(path));
        } catch (const EOSError&) {
            return QueryFile(path);
        }
    }
    // A name that is taken meanwhile meets the rules of what a copy may replace when the copy takes it.
    if (!state.DestinationNames->contains(destination.Name))
        return std::nullopt;
    return QueryAt(destination.Folder, destination.Name);
}

void TCopyBatch::Copy(TCopyTicket ticket, const std::function<void(qint64, qint64)>& progress) {
    TState& state = *FState;
    if (!state.IsStarted)
        state.Start();
    const TPlannedCopy& copy = state.Planned.at(ticket.Index);
    // Whether or not the copy gets there, the name is then worth a look.
    if (state.DestinationNames && copy.Expected && copy.Expected->Destination.Folder != AT_FDCWD)
        state.DestinationNames->insert(copy.Expected->Destination.Name);
    if (copy.Expected)
        state.Queue.Copy(copy.Expected, copy.Expected->Source, copy.Expected->Destination, progress);
    else
        state.Queue.Copy(nullptr, NativeFile(copy.Source), NativeFile(copy.Destination), progress);
}

void RenameFile(const QString& source, const QString& destination) {
    const QString from = ExcludeTrailingPathDelimiter(source), to = ExcludeTrailingPathDelimiter(destination);
    GetFileInfo(from); // So that a missing source is reported under its own name.
    if (IsRootOfADrive(from))
        throw EOSError(TErrorCode::AccessDenied, source, "Is the root of a drive, which is never moved away");
    const TReached reachedFrom(from), reachedTo(to);
    Check(Rename(reachedFrom.Folder(), reachedFrom.Name(), reachedTo.Folder(), reachedTo.Name(), false), destination);
}

} // namespace Ox
