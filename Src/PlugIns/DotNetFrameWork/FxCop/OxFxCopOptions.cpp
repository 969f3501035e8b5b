/*
 * Finds the FxCop console program and resolves the reference to its folder in paths. The search
 * runs when the path is read while still empty, and what it finds is kept in the options. It tries
 * a standalone installation first, then the copies that come with Visual Studio.
 */
#include "OxFxCopOptions.h"

#include "Platform/Registry/Registry.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

const QString Analyser = "FxCopCmd.exe";

QString TryAutodetectStandaloneFxCop() {
    if (const QString path = FindInstalledForUser(Analyser); !path.isEmpty())
        return path;
    const QString key = R"(\Software\Microsoft\FxCop)";
    const bool isForUser = TRegistry(TRegistryRoot::CurrentUser).KeyExists(key);
    // The user's key, if it exists, is read instead of the machine's.
    const TRegistry registry(isForUser ? TRegistryRoot::CurrentUser : TRegistryRoot::LocalMachine);
    return FindInFolder(registry.ReadString(key, "InstallRoot"), Analyser);
}

QString TryAutodetectVisualStudioFxCop() {
    const TRegistry machine(TRegistryRoot::LocalMachine);
    // The order is the preference: the first version whose folder really holds the program ends
    // the search.
    for (const QString version : {"9.0", "8.0", "8.0Exp"}) {
        const QString key = R"(Software\Microsoft\VisualStudio\)" + version + R"(\Setup\EDev)";
        if (const QString path = FindInFolder(machine.ReadString(key, "FxCopDir"), Analyser); !path.isEmpty())
            return path;
    }
    return {};
}

QString AutodetectFxCop() {
    const QString standalone = TryAutodetectStandaloneFxCop();
    return standalone.isEmpty() ? TryAutodetectVisualStudioFxCop() : standalone;
}

} // namespace

TOxFxCopOptions::TOxFxCopOptions() {
    // The getter and setter of `FxCopExe` use index 0, so this must stay the first location.
    AddLocation("FxCopExe", AutodetectFxCop, TSearchTime::OnReadAndKeep);
}

QString ReplaceFxCopDir(QString text, const QString& fxCopExe) {
    // The folder ends in a delimiter, which is not to be doubled.
    for (const char* delimiter : {"\\", "/"})
        text.replace(FxCopDirReference + delimiter, FxCopDirReference, Qt::CaseInsensitive);
    // With C:\FxCop\FxCopCmd.exe, $(FxCopDir)\Rules is by now $(FxCopDir)Rules and becomes
    // C:\FxCop\Rules.
    return text.replace(FxCopDirReference, ExtractFilePath(fxCopExe), Qt::CaseInsensitive);
}

} // namespace Ox

#include "moc_OxFxCopOptions.cpp"
