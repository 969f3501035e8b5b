#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace Ox {

class TTolvikIniFile;

/// CORBELLO_HOME, or "corbello" in the user's configuration folder. It need not exist.
QString SettingsFolder();
/// A folder in the settings folder, or that folder itself. Where they are missing, they are created so that only their
/// user may enter them, as only the user may read their hive of the registry on Windows.
QString ForceSettingsFolder(const QString& relative = {});
/// Creates a file in the settings folder, unless it is there already, that only its user may read. Gives its path.
QString CreateSettingsFile(const QString& name, const QByteArray& content = {});
/// The contents of host.ini, read on first use.
std::shared_ptr<const TTolvikIniFile> HostSettings();
/// Forgets what was read, after CORBELLO_HOME or host.ini has changed.
void ReloadSettings();

/// The folder that a drive letter stands for.
std::optional<QString> DriveFolder(QChar letter);
/// What "ANSI" and "OEM" mean.
int AnsiCodePage();

/// The folder of Corbello's own libraries, wherever the tree has been put.
QString LibraryFolder();

} // namespace Ox
