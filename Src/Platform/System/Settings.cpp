#include "Settings.h"

#include "FileIO.h"
#include "Files.h"
#include "IniFile.h"
#include "Paths.h"
#include "Posix.h"

#include <QStandardPaths>

#include <dlfcn.h>
#include <mutex>

namespace Ox {
namespace {

struct TSettings {
    QString Folder;
    TTolvikIniFile Ini;
};

std::mutex SettingsMutex;
std::shared_ptr<const TSettings> LoadedSettings;

/// The absolute path for one of the system's. It names no drive, so using it does not need the settings.
QString AbsoluteFromNative(const QByteArray& path) {
    return ExpandFileName(FromNativePath(path));
}

QString FindSettingsFolder() {
    const QByteArray home = qgetenv("CORBELLO_HOME");
    return home.isEmpty()
               ? JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), "corbello")
               : AbsoluteFromNative(home);
}

std::shared_ptr<const TSettings> Settings() {
    const std::scoped_lock lock(SettingsMutex);
    if (!LoadedSettings) {
        const QString folder = FindSettingsFolder();
        LoadedSettings = std::make_shared<TSettings>(
            TSettings{folder, TTolvikIniFile(JoinPath(folder, "host.ini"), TEncoding::UTF8())});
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
    return letter.toUpper() == 'C' ? std::optional<QString>("/") : std::nullopt;
}

int AnsiCodePage() {
    return HostSettings()->ReadInteger("Host", "AnsiCodePage", TEncoding::UTF8().CodePage);
}

QString LibraryFolder() {
    static const QString folder = [] {
        Dl_info library{};
        dladdr(&SettingsMutex, &library);
        return ExtractFileDir(AbsoluteFromNative(library.dli_fname));
    }();
    return folder;
}

} // namespace Ox
