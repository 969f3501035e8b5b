#include "Settings.h"

#include "IniFile.h"
#include "Paths.h"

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

} // namespace

QString SettingsFolder() {
    return Settings()->Folder;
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
