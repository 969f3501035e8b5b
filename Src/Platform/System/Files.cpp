#include "Files.h"

#include "IniFile.h"
#include "Paths.h"
#include "Posix.h"
#include "Settings.h"
#include "Strings.h"

#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <filesystem>
#include <sys/xattr.h>
#include <time.h>

namespace Ox {

using namespace Posix;
using namespace std::chrono;

namespace {

constexpr mode_t WritePermissions = S_IWUSR | S_IWGRP | S_IWOTH;

// The stored form is "<bits> <last-write time>". The time shows that a file has been written to since its
// archive bit was cleared, which sets the bit again.

QByteArray TimeStamp(const TFileInfo& info) {
    return QByteArray::number(qint64(info.LastWriteTime.time_since_epoch().count()));
}

TFileAttributes UnstoredAttributes(const TFileInfo& info) {
    return info.IsDirectory ? 0u : faArchive;
}

TFileAttributes ParseStored(const QByteArray& stored, const TFileInfo& info) {
    const QByteArrayList fields = stored.split(' ');
    if (fields.size() != 2)
        return UnstoredAttributes(info);
    const TFileAttributes bits = fields[0].toUInt() & (faHidden | faSysFile | faArchive);
    return fields[1] == TimeStamp(info) ? bits : bits | UnstoredAttributes(info);
}

void Store(const TReached& file, const QString& path, TFileAttributes bits, const TFileInfo& info) {
    const QByteArray value = QByteArray::number(bits) + ' ' + TimeStamp(info);
    const bool needed = bits & (faHidden | faSysFile);
    if (setxattr(file.ShortPath(), AttributesName, value.data(), value.size(), 0) != 0 && (errno != ENOTSUP || needed))
        ThrowLastError(path);
}

/// Clearing read-only lets write the owner, and whoever else may read as far as the umask allows it for new files.
mode_t Writable(mode_t mode) {
    const mode_t readers = mode & (S_IRUSR | S_IRGRP | S_IROTH);
    return mode | S_IWUSR | ((readers >> 1) & ~CurrentUmask().value_or(S_IWGRP | S_IWOTH));
}

/// The entry itself: with a trailing slash the system would follow a link.
TReached ReachEntry(const QString& path) {
    return TReached(AT_FDCWD, ToNativePath(ExcludeTrailingPathDelimiter(path)), path);
}

/// Whether the entry is a link. Throws when it is missing or read-only.
bool CheckRemovable(const TReached& entry, const QString& path) {
    struct stat status;
    Check(fstatat(entry.Folder(), entry.Name(), &status, AT_SYMLINK_NOFOLLOW), path);
    if (IsReadOnlyAt(entry.Folder(), entry.Name(), status))
        ThrowReadOnly(path);
    return S_ISLNK(status.st_mode);
}

/// The name of the folder `child` in the open folder `parent`.
QString NameIn(int parent, TFileIdentity child, const QString& path) {
    for (const TFileEntry& entry : ListOpen(parent, path, "*", faAnyFile))
        if (entry.IsDirectory && !entry.IsLink && entry.Identity == child)
            return entry.Name;
    throw EOSError(ENOENT, path);
}

/// The absolute path of an open folder, however long: the name of each folder as the one above it lists it, as the
/// system finds the current folder's, since it gives no path longer than it takes.
QString PathOfFolder(TDescriptor folder, const QString& path) {
    QStringList names;
    struct stat here;
    Check(fstat(folder.Get(), &here), path);
    while (true) {
        TDescriptor parent(Check(openat(folder.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC), path));
        struct stat above;
        Check(fstat(parent.Get(), &above), path);
        if (above.st_dev == here.st_dev && above.st_ino == here.st_ino)
            break;
        names << NameIn(parent.Get(), {here.st_dev, here.st_ino}, path);
        folder = std::move(parent);
        here = above;
    }
    std::ranges::reverse(names);
    return '/' + names.join('/');
}

} // namespace

TLibraryPath::TLibraryPath(const QString& path) : FReached(std::make_unique<TReached>(path)) {}

TLibraryPath::~TLibraryPath() = default;

QByteArray TLibraryPath::Get() const {
    return FReached->ShortPath();
}

QDateTime ToDateTime(TFileTime time) {
    return QDateTime::fromMSecsSinceEpoch(floor<milliseconds>(time).time_since_epoch().count());
}

TFileTime ToFileTime(const QDateTime& time) {
    constexpr qint64 limit = duration_cast<milliseconds>(nanoseconds::max()).count();
    return TFileTime(milliseconds(std::clamp(time.toMSecsSinceEpoch(), -limit, limit)));
}

std::optional<TFileInfo> QueryFile(const QString& path) {
    try {
        const TReached file(path);
        return QueryAt(file.Folder(), file.Name());
    } catch (const EOSError& error) {
        // Not there would be an answer that Windows cannot give either.
        if (error.Code() == TErrorCode::BadNetPath)
            throw;
        return std::nullopt;
    }
}

TFileInfo GetFileInfo(const QString& path) {
    const TReached file(path);
    if (const auto info = QueryAt(file.Folder(), file.Name()))
        return *info;
    ThrowLastError(path);
}

bool FileExists(const QString& path) {
    const auto info = QueryFile(path);
    return info && !info->IsDirectory;
}

bool DirectoryExists(const QString& path) {
    const auto info = QueryFile(path);
    return info && info->IsDirectory;
}

bool IsSameFile(const QString& a, const QString& b) {
    const auto first = QueryFile(a), second = QueryFile(b);
    return first && second && first->Identity == second->Identity;
}

bool IsAtOrAbove(TFileIdentity folder, const QString& path) {
    try {
        // Each folder is opened from the one below it, so that the walk costs one step a level however deep it starts.
        const TReached start(path);
        TDescriptor here(openat(start.Folder(), start.Name(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        std::optional<TFileIdentity> below;
        struct stat status;
        while (here && fstat(here.Get(), &status) == 0) {
            const TFileIdentity identity{status.st_dev, status.st_ino};
            if (identity == folder)
                return true;
            if (identity == below) // The root is its own parent.
                return false;
            below = identity;
            here = TDescriptor(openat(here.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        }
        return false;
    } catch (const EOSError& error) {
        if (error.Code() == TErrorCode::BadNetPath)
            throw;
        return false;
    }
}

bool IsRootOfADrive(const QString& path) {
    const auto info = QueryFile(path);
    if (!info || info->IsLink)
        return false;
    QStringList roots{"/", DriveFolder('C').value_or("/")};
    for (const TNameValue& drive : HostSettings()->ReadSectionValues("Drives"))
        if (drive.Name.size() == 1)
            roots << drive.Value;
    return std::ranges::any_of(roots, [&](const QString& root) {
        const auto folder = QueryFile(JoinPath(root, "."));
        return folder && folder->Identity == info->Identity;
    });
}

QString ResolveFolders(const QString& path) {
    const QByteArray native = ToNativePath(ExcludeTrailingPathDelimiter(path));
    const qsizetype slash = native.lastIndexOf('/');
    if (slash == 0 && native.size() == 1)
        return "/";
    const QByteArray name = native.sliced(slash + 1);
    const QByteArray folderPath = slash < 0 ? QByteArray(".") : native.first(slash + 1);
    const std::unique_ptr<char, decltype(&free)> folder(realpath(folderPath, nullptr), &free);
    if (folder)
        return JoinPath(FromNativePath(folder.get()), FromNativeName(name));
    if (errno != ENAMETOOLONG)
        ThrowLastError(path);
    const TReached reached(AT_FDCWD, folderPath, path);
    TDescriptor opened(Check(openat(reached.Folder(), reached.Name(), O_PATH | O_DIRECTORY | O_CLOEXEC), path));
    return JoinPath(PathOfFolder(std::move(opened), path), FromNativeName(name));
}

TFileAttributes Posix::AttributesOf(const TFileInfo& info, const QByteArray& stored) {
    return ParseStored(stored, info) | (info.IsReadOnly ? faReadOnly : 0u) | (info.IsDirectory ? faDirectory : 0u);
}

TFileAttributes GetFileAttributes(const QString& path) {
    const TReached file(path);
    const auto info = QueryAt(file.Folder(), file.Name());
    if (!info)
        ThrowLastError(path);
    return AttributesOf(*info, StoredAttributes(file.ShortPath()));
}

void SetFileAttributes(const QString& path, TFileAttributes attributes) {
    const TReached file(path);
    struct stat status;
    Check(fstatat(file.Folder(), file.Name(), &status, 0), path);
    const mode_t mode = status.st_mode & ALLPERMS;
    const auto found = QueryAt(file.Folder(), file.Name());
    if (!found)
        ThrowLastError(path);
    const TFileInfo& info = *found;

    const TFileAttributes bits = attributes & (faHidden | faSysFile | faArchive);
    if (bits != ParseStored(StoredAttributes(file.ShortPath()), info)) {
        // An owner other than root can set extended attributes only on what it may write to.
        if (info.IsReadOnly)
            Check(fchmodat(file.Folder(), file.Name(), mode | S_IWUSR, 0), path);
        const auto restoreMode = qScopeGuard([&] {
            if (info.IsReadOnly)
                fchmodat(file.Folder(), file.Name(), mode, 0);
        });
        Store(file, path, bits, info);
    }
    if (bool(attributes & faReadOnly) != info.IsReadOnly)
        Check(fchmodat(file.Folder(), file.Name(), info.IsReadOnly ? Writable(mode) : mode & ~WritePermissions, 0),
              path);
}

void SetLastWriteTime(const QString& path, TFileTime time) {
    const auto whole = floor<seconds>(time);
    const timespec times[] = {{0, UTIME_OMIT}, {whole.time_since_epoch().count(), (time - whole).count()}};
    const TReached file(path);
    Check(utimensat(file.Folder(), file.Name(), times, 0), path);
}

TFileTime TimeBeforeNextWrite() {
    timespec now{}, tick{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    clock_getres(CLOCK_REALTIME_COARSE, &tick);
    return TFileTime(seconds(now.tv_sec - tick.tv_sec) + nanoseconds(now.tv_nsec - tick.tv_nsec));
}

void DeleteFile(const QString& path) {
    const TReached entry = ReachEntry(path);
    CheckRemovable(entry, path);
    Check(unlinkat(entry.Folder(), entry.Name(), 0), path);
}

void CreateDirectory(const QString& path) {
    const TReached folder(path);
    Check(mkdirat(folder.Folder(), folder.Name(), ACCESSPERMS), path);
}

void ForceDirectories(const QString& path) {
    // The missing folders are found from the deepest up, by the length of their path, and made from the top down, each
    // from the one above it, so that no level looks up the whole path again. No level costs a call of its own, as a
    // tree may be of any depth.
    std::vector<qsizetype> missing;
    for (QString folder = path; !folder.isEmpty() && !DirectoryExists(folder);) {
        folder = ExcludeTrailingPathDelimiter(folder);
        missing.push_back(folder.size());
        if (const QString parent = ExtractFileDir(folder); parent != folder)
            folder = parent;
        else
            break;
    }
    if (missing.empty())
        return;
    const QString above = ExtractFileDir(path.first(missing.back()));
    TDescriptor folder = OpenFolder(AT_FDCWD, above.isEmpty() ? QByteArray(".") : ToNativePath(above), above);
    for (auto size = missing.rbegin(); size != missing.rend(); ++size) {
        const QString made = path.first(*size);
        const QByteArray name = ToBytes(ExtractFileName(made));
        // Another process may have been quicker.
        if (mkdirat(folder.Get(), name, ACCESSPERMS) != 0 && errno != EEXIST)
            ThrowLastError(made);
        folder = TDescriptor(Check(openat(folder.Get(), name, O_PATH | O_DIRECTORY | O_CLOEXEC), made));
    }
}

void RemoveDirectory(const QString& path) {
    if (IsRootOfADrive(path))
        throw EOSError(TErrorCode::AccessDenied, path, "Is the root of a drive, which is never removed");
    const TReached entry = ReachEntry(path);
    const bool isLinkToFolder = CheckRemovable(entry, path) && DirectoryExists(path);
    Check(unlinkat(entry.Folder(), entry.Name(), isLinkToFolder ? 0 : AT_REMOVEDIR), path);
}

TTemporaryFolder::TTemporaryFolder() {
    std::string name = std::filesystem::absolute(std::filesystem::temp_directory_path()) / "corbello-XXXXXX";
    if (!mkdtemp(name.data()))
        throw EOSError(errno, FromNativePath(name.c_str()));
    FPath = FromNativePath(name.c_str());
}

TTemporaryFolder::~TTemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(ToNativePath(FPath).constData(), ignored);
}

std::optional<mode_t> Posix::CurrentUmask() {
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:"))
                return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
    return std::nullopt;
}

} // namespace Ox
