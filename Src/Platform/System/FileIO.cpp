#include "FileIO.h"

#include "LargeBuffer.h"
#include "Paths.h"
#include "Posix.h"

#include <QRandomGenerator>

#include <fcntl.h>

namespace Ox {

using namespace Posix;

namespace {

constexpr qsizetype BlockSize = 256 * 1024;
/// Small enough for progress and cancelling to feel immediate.
constexpr size_t KernelCopySize = 16 * 1024 * 1024;
/// A copy this small is over in about a millisecond, so it may be written under its own name when that is free. A
/// larger one is written beside it, so that a kill does not leave it cut short under that name.
constexpr qint64 InPlaceLimit = 1024 * 1024;

/// What is at `native`, a link followed when `followLinks` is set; nothing when there is nothing.
std::optional<struct stat> Find(const QByteArray& native, const QString& path, bool followLinks) {
    struct stat status;
    if ((followLinks ? stat(native, &status) : lstat(native, &status)) == 0)
        return status;
    if (errno != ENOENT)
        ThrowLastError(path);
    return std::nullopt;
}

/// Where the links that `native` ends in lead, and what is there. A name that is no link costs one call.
std::pair<QByteArray, std::optional<struct stat>> Locate(const QByteArray& native, const QString& path) {
    const auto status = Find(native, path, false);
    if (!status || !S_ISLNK(status->st_mode))
        return {native, status};
    QByteArray target = FollowLinks(native);
    return {target, Find(target, path, true)};
}

TFileIdentity IdentityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

/// Throws unless the existing file `status` at `native` may be replaced by a copy of `source`, or by new content.
void CheckReplaceable(const QByteArray& native, const struct stat& status, const QString& path,
                      const TWriteOptions& options, std::optional<TFileIdentity> source) {
    if (source == IdentityOf(status))
        throw EOSError(TErrorCode::SharingViolation, path, "Source and destination are the same file");
    if (options.FailIfExists)
        throw EOSError(EEXIST, path);
    if (!S_ISREG(status.st_mode))
        ThrowNotAFile(path, status);
    if (IsReadOnlyAt(AT_FDCWD, native, status) && !options.ReplaceReadOnly)
        ThrowReadOnly(path);
}

int Rename(const QByteArray& from, const QByteArray& to, bool replace) {
    const int result = renameat2(AT_FDCWD, from, AT_FDCWD, to, replace ? 0 : RENAME_NOREPLACE);
    if (result == 0 || replace || errno != EINVAL)
        return result;
    // Some file systems do not know the flag.
    if (struct stat status; lstat(to, &status) != 0)
        return rename(from, to);
    errno = EEXIST;
    return -1;
}

void SyncFolderOf(const QByteArray& file, const QString& path) {
    const TDescriptor folder(open(FolderOf(file), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder && fsync(folder.Get()) != 0 && errno != EINVAL)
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

void Copy(const QString& source, const QString& destination, const TCopyOptions& options, bool sync) {
    TInputFile input(source);
    CheckCancel(options, source);
    TOutputFile output(destination, {.FailIfExists = options.FailIfExists,
                                     .ReplaceReadOnly = options.ReplaceReadOnly,
                                     .Sync = sync,
                                     .Private = true,
                                     .InPlaceIfNew = input.Size() <= InPlaceLimit,
                                     .CopyOf = &input});
    output.Append(input, [&](qint64 done) {
        if (options.Progress)
            options.Progress(done, std::max(done, input.Size()));
        CheckCancel(options, source);
    });
    output.TakeMetadataOf(input);
    output.Commit();
}

} // namespace

TInputFile::TInputFile(const QString& path) : FPath(path) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    TDescriptor file(Check(open(ToNativePath(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC), path));
    struct stat status;
    Check(fstat(file.Get(), &status), path);
    if (!S_ISREG(status.st_mode))
        ThrowNotAFile(path, status);
    FSize = status.st_size;
    FIdentity = IdentityOf(status);
    FMode = status.st_mode;
    FLastWriteTime = status.st_mtim;
    FDescriptor = file.Release();
}

TInputFile::~TInputFile() {
    close(FDescriptor);
}

void TInputFile::Seek(qint64 position) {
    Check(lseek(FDescriptor, position, SEEK_SET), FPath);
}

qsizetype TInputFile::Read(std::span<char> buffer) {
    size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = Check(read(FDescriptor, buffer.data() + filled, buffer.size() - filled), FPath);
        if (count == 0)
            break;
        filled += count;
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
    Check(fstat(FDescriptor, &status), FPath);
    return status.st_size != FSize || status.st_mtim.tv_sec != FLastWriteTime.tv_sec ||
           status.st_mtim.tv_nsec != FLastWriteTime.tv_nsec;
}

struct TOutputFile::TState {
    QString Path;
    TWriteOptions Options;
    QByteArray Target;
    QByteArray Temporary;
    TDescriptor File;
    /// The file that is being replaced, while the new one is to resemble it.
    std::optional<struct stat> Original;
    /// Whether the new file is written under its own name, until it is complete.
    bool InPlace = false;
    /// What that file is, once asked.
    std::optional<struct stat> InPlaceStatus;

    mode_t NewMode() const { return Options.Private || Original ? S_IRUSR | S_IWUSR : DEFFILEMODE; }
    bool CreateInPlace();
    const struct stat& WrittenStatus();
    void RemoveInPlace() noexcept;
};

/// False when something is there already.
bool TOutputFile::TState::CreateInPlace() {
    // Its owner has to be able to write a copy's attributes.
    const mode_t mode = Options.CopyOf ? (Options.CopyOf->FMode & ACCESSPERMS) | S_IWUSR : NewMode();
    const int file = open(Target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0 && errno == EEXIST)
        return false;
    File = TDescriptor(Check(file, Path));
    InPlace = true;
    return true;
}

/// The status of the file written in place. Asked before the content is written, it would cost every write an update
/// of the file's times.
const struct stat& TOutputFile::TState::WrittenStatus() {
    if (struct stat status; !InPlaceStatus) {
        Check(fstat(File.Get(), &status), Path);
        InPlaceStatus = status;
    }
    return *InPlaceStatus;
}

/// Removes what was written under the file's own name, unless another process has put its own file there.
void TOutputFile::TState::RemoveInPlace() noexcept {
    try {
        if (struct stat there; lstat(Target, &there) == 0 && IdentityOf(WrittenStatus()) == IdentityOf(there))
            unlink(Target);
    } catch (const EOSError&) {
        // A file that cannot be told from another process's own stays.
    }
}

TOutputFile::TOutputFile(const QString& path, const TWriteOptions& options)
    : FState(new TState{path, options, ToNativePath(path)}) {
    TState& state = *FState;
    // A name that is free needs no look-up of its own then. A link is never free.
    if (options.InPlaceIfNew && state.CreateInPlace())
        return;
    std::tie(state.Target, state.Original) = Locate(state.Target, path);
    if (state.Original)
        CheckReplaceable(state.Target, *state.Original, path, options,
                         options.CopyOf ? std::optional(options.CopyOf->FIdentity) : std::nullopt);
    state.Temporary = FolderOf(state.Target) + ".ox" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    state.File =
        TDescriptor(Check(open(state.Temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, state.NewMode()), path));
}

TOutputFile::~TOutputFile() {
    if (!FState->Temporary.isEmpty())
        unlink(FState->Temporary);
    if (FState->InPlace)
        FState->RemoveInPlace();
}

void TOutputFile::Write(QByteArrayView bytes) {
    while (!bytes.isEmpty())
        bytes = bytes.sliced(Check(write(FState->File.Get(), bytes.data(), bytes.size()), FState->Path));
}

void TOutputFile::Append(TInputFile& source, const std::function<void(qint64)>& progress) {
    qint64 done = 0;
    const auto advance = [&](qint64 count) {
        done += count;
        if (progress)
            progress(done);
    };
    ssize_t count;
    while ((count = copy_file_range(source.FDescriptor, nullptr, FState->File.Get(), nullptr, KernelCopySize, 0)) > 0)
        advance(count);
    // The kernel does not copy between all file systems. A real error comes again here, with the right path.
    if (count < 0 || done == 0) {
        source.ForEachBlock([&](QByteArrayView block) {
            Write(block);
            advance(block.size());
        });
    }
}

void TOutputFile::TakeMetadataOf(const TInputFile& source) {
    TState& state = *FState;
    RestoreAttributes(state.File.Get(), StoredAttributes(source.FDescriptor), state.Path);
    // The copy has another owner, so it must not keep set-user-ID or set-group-ID.
    if (const mode_t mode = source.FMode & ACCESSPERMS;
        !state.InPlace || (state.WrittenStatus().st_mode & ALLPERMS) != mode)
        SetMode(state.File.Get(), mode, state.Path);
    const timespec times[] = {{0, UTIME_OMIT}, source.FLastWriteTime};
    Check(futimens(state.File.Get(), times), state.Path);
    state.Original.reset();
}

void TOutputFile::Commit() {
    TState& state = *FState;
    if (state.Original) {
        RestoreAttributes(state.File.Get(), StoredAttributes(state.Target), state.Path);
        // Only root can give a file away; anyone else owns what they have rewritten.
        const bool sameOwner = fchown(state.File.Get(), state.Original->st_uid, state.Original->st_gid) == 0;
        SetMode(state.File.Get(), state.Original->st_mode & (sameOwner ? ALLPERMS : ACCESSPERMS), state.Path);
    }
    if (state.Options.Sync)
        Check(fsync(state.File.Get()), state.Path);
    if (state.InPlace)
        state.WrittenStatus(); // So that the file is known again if the close fails.
    Check(close(state.File.Release()), state.Path);
    if (!state.InPlace)
        Check(Rename(state.Temporary, state.Target, !state.Options.FailIfExists), state.Path);
    state.Temporary.clear();
    state.InPlace = false;
    if (state.Options.Sync)
        SyncFolderOf(state.Target, state.Path);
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
    Copy(source, destination, options, false);
}

void MoveFile(const QString& source, const QString& destination, const TCopyOptions& options) {
    const TFileInfo info = GetFileInfo(source);
    if (info.IsDirectory)
        throw EOSError(EISDIR, source);
    CheckCancel(options, source);
    const QByteArray from = ToNativePath(source);
    const auto [to, existing] = Locate(ToNativePath(destination), destination);
    if (existing)
        CheckReplaceable(to, *existing, destination,
                         {.FailIfExists = options.FailIfExists, .ReplaceReadOnly = options.ReplaceReadOnly},
                         info.Identity);
    if (Rename(from, to, !options.FailIfExists) == 0)
        return;
    if (errno != EXDEV)
        ThrowLastError(destination);
    // To learn only afterwards that the source has to stay would cost the old destination.
    Check(faccessat(AT_FDCWD, FolderOf(from), W_OK, AT_EACCESS), source);
    Copy(source, destination, options, true);
    Check(unlink(from), source);
}

void RenameFile(const QString& source, const QString& destination) {
    const QString from = ExcludeTrailingPathDelimiter(source), to = ExcludeTrailingPathDelimiter(destination);
    GetFileInfo(from); // So that a missing source is reported under its own name.
    Check(Rename(ToNativePath(from), ToNativePath(to), false), destination);
}

} // namespace Ox
