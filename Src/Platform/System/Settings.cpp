/*
 * Works out the user's settings folder from the environment, reads host.ini there on first use,
 * and answers lookups from that one loaded copy. The copy is constant and handed out as a shared
 * pointer, so a caller that holds it can go on reading after ReloadSettings has dropped it, while
 * the next call loads afresh. Folders and files are created when a caller asks for them, private
 * to the user.
 */
#include "Settings.h"

#include "FileIO.h"
#include "Files.h"
#include "IniFile.h"
#include "Paths.h"
#include "Posix.h"

#include <dlfcn.h>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace Ox {
namespace {

struct TSettings {
    QString Folder;
    TTolvikIniFile Ini;
};

// Guards LoadedSettings, and is held while the file is read. It is not recursive, so nothing on
// the loading path may call Settings() itself.
std::mutex SettingsMutex;
std::shared_ptr<const TSettings> LoadedSettings;

/// The absolute path for one of the system's. It names no drive, so using it does not need the settings.
QString AbsoluteFromNative(const QByteArray& path) {
    return ExpandFileName(FromNativePath(path));
}

/// The user's home folder as the shell's "~" finds it: HOME, else the user's entry in the passwd database.
std::optional<QByteArray> HomeFolder() {
    if (QByteArray home = qgetenv("HOME"); !home.isEmpty())
        return home;
    std::vector<char> buffer(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L));
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user is no error: the call returns 0 and leaves `found` null. The strings lie in
    // `buffer`, so the folder is copied out of it.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return QByteArray(found->pw_dir);
    return std::nullopt;
}

/// The user's configuration folder, as the XDG base directories name it.
QString ConfigurationFolder() {
    if (const QByteArray folder = qgetenv("XDG_CONFIG_HOME"); folder.startsWith('/'))
        return AbsoluteFromNative(folder);
    const std::optional<QByteArray> home = HomeFolder();
    if (!home)
        throw EOxError("there is no settings folder: HOME is not set and the user has no home folder. Set HOME, or "
                       "CORBELLO_HOME to the settings folder.");
    return JoinPath(AbsoluteFromNative(*home), ".config");
}

QString FindSettingsFolder() {
    const QByteArray home = qgetenv("CORBELLO_HOME");
    return home.isEmpty() ? JoinPath(ConfigurationFolder(), "corbello") : AbsoluteFromNative(home);
}

std::shared_ptr<const TSettings> Settings() {
    const std::scoped_lock lock(SettingsMutex);
    if (!LoadedSettings) {
        const QString folder = FindSettingsFolder();
        TTolvikIniFile ini(JoinPath(folder, "host.ini"), TEncoding::UTF8());
        ini.WarnOfUnusableLines();
        // Set only once the file has been read, so a load that throws leaves nothing behind and
        // the next call tries again.
        LoadedSettings = std::make_shared<TSettings>(TSettings{folder, std::move(ini)});
    }
    return LoadedSettings;
}

/// Its parents are not ours to close.
void ForcePrivateFolder(const QString& path) {
    if (DirectoryExists(path))
        return;
    ForceDirectories(ExtractFileDir(path));
    if (mkdir(ToNativePath(path), S_IRWXU) != 0 && errno != EEXIST) // Another process may have been quicker.
        Posix::ThrowLastError(path);
}

} // namespace

QString SettingsFolder() {
    return Settings()->Folder;
}

QString ForceSettingsFolder(const QString& relative) {
    const QString folder = ExcludeTrailingPathDelimiter(SettingsFolder());
    // The settings folder comes first: as a missing parent of `path` it would be left to
    // ForceDirectories, not to the mkdir that admits only the user.
    ForcePrivateFolder(folder);
    if (relative.isEmpty())
        return folder;
    const QString path = JoinPath(folder, relative);
    ForcePrivateFolder(path);
    return path;
}

QString CreateSettingsFile(const QString& name, const QByteArray& content) {
    const QString path = JoinPath(ForceSettingsFolder(), name);
    try {
        WriteFileBytes(path, content, {.FailIfExists = true, .Sync = true, .Private = true});
    } catch (const EOSError& error) {
        if (error.Code() != TErrorCode::FileExists) // Another process may have been quicker.
            throw;
    }
    return path;
}

std::shared_ptr<const TTolvikIniFile> HostSettings() {
    const auto settings = Settings();
    // This points at Ini but shares ownership of the whole TSettings, which therefore lives as
    // long as the caller keeps the pointer.
    return {settings, &settings->Ini};
}

void ReloadSettings() {
    const std::scoped_lock lock(SettingsMutex);
    LoadedSettings.reset();
}

std::optional<QString> DriveFolder(QChar letter) {
    const QString folder = HostSettings()->ReadString("Drives", letter);
    if (!folder.isEmpty())
        return folder;
    // Without an entry in host.ini, 'c' and 'C' give "/", and 'D' gives nothing.
    return letter.toUpper() == 'C' ? std::optional<QString>("/") : std::nullopt;
}

int AnsiCodePage() {
    return HostSettings()->ReadInteger("Host", "AnsiCodePage", TEncoding::UTF8().CodePage);
}

QString LibraryFolder() {
    static const QString folder = [] {
        Dl_info library{};
        // dladdr finds the library that holds an address, so a variable defined here leads to the
        // library this code is in.
        dladdr(&SettingsMutex, &library);
        return ExtractFileDir(AbsoluteFromNative(library.dli_fname));
    }();
    return folder;
}

} // namespace Ox
