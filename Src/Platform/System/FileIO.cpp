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

/// The status of the file at `target`, which may be replaced; nothing when there is none.
std::optional<struct stat> CheckReplaceable(const QByteArray& target, const QString& path,
                                            const TWriteOptions& options) {
    struct stat status;
    if (stat(target, &status) != 0) {
        if (errno != ENOENT)
            ThrowLastError(path);
        return std::nullopt;
    }
    if (options.FailIfExists)
        throw EOSError(EEXIST, path);
    if (!S_ISREG(status.st_mode))
        ThrowNotAFile(path, status);
    if (IsReadOnly(status) && !options.ReplaceReadOnly)
        ThrowReadOnly(path);
    return status;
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

void RefuseSameFile(const QString& source, const QString& destination) {
    const auto existing = QueryFile(destination);
    if (existing && existing->Identity == GetFileInfo(source).Identity)
        throw EOSError(TErrorCode::SharingViolation, destination, "Source and destination are the same file");
}

void CheckCancel(const TCopyOptions& options, const QString& source) {
    if (options.Cancel && *options.Cancel)
        throw EOSError(ECANCELED, source);
}

void Copy(const QString& source, const QString& destination, const TCopyOptions& options, bool sync) {
    TInputFile input(source);
    RefuseSameFile(source, destination);
    CheckCancel(options, source);
    TOutputFile output(destination, {.FailIfExists = options.FailIfExists,
                                     .ReplaceReadOnly = options.ReplaceReadOnly,
                                     .Sync = sync,
                                     .Private = true});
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

struct TOutputFile::TState {
    QString Path;
    TWriteOptions Options;
    QByteArray Target;
    QByteArray Temporary;
    TDescriptor File;
    /// The file that is being replaced, while the new one is to resemble it.
    std::optional<struct stat> Original;
};

TOutputFile::TOutputFile(const QString& path, const TWriteOptions& options)
    : FState(new TState{path, options, FollowLinks(ToNativePath(path))}) {
    TState& state = *FState;
    state.Original = CheckReplaceable(state.Target, path, options);
    state.Temporary = FolderOf(state.Target) + ".ox" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    const mode_t mode = options.Private || state.Original ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    state.File = TDescriptor(Check(open(state.Temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode), path));
}

TOutputFile::~TOutputFile() {
    if (!FState->Temporary.isEmpty())
        unlink(FState->Temporary);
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
    struct stat status;
    Check(fstat(source.FDescriptor, &status), source.FPath);
    RestoreAttributes(state.File.Get(), StoredAttributes(source.FDescriptor), state.Path);
    // The copy has another owner, so it must not keep set-user-ID or set-group-ID.
    SetMode(state.File.Get(), status.st_mode & ACCESSPERMS, state.Path);
    const timespec times[] = {{0, UTIME_OMIT}, status.st_mtim};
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
    Check(close(state.File.Release()), state.Path);
    Check(Rename(state.Temporary, state.Target, !state.Options.FailIfExists), state.Path);
    state.Temporary.clear();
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
    if (GetFileInfo(source).IsDirectory)
        throw EOSError(EISDIR, source);
    RefuseSameFile(source, destination);
    CheckCancel(options, source);
    const QByteArray from = ToNativePath(source);
    const QByteArray to = FollowLinks(ToNativePath(destination));
    CheckReplaceable(to, destination, {options.FailIfExists, options.ReplaceReadOnly});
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
