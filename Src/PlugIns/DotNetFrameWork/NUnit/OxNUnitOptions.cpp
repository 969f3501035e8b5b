#include "OxNUnitOptions.h"

#include "Host/DotNetInfo.h"
#include "Platform/Registry/Registry.h"
#include "Platform/System/ChildProcess.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

void ReplaceFirst(QString& text, const QString& before, const QString& after) {
    if (const qsizetype position = text.indexOf(before); position >= 0)
        text.replace(position, before.size(), after);
}

/// The console runner lies beside the program that opens NUnit projects.
QString AutodetectNUnitPath() {
    const TRegistry classes(TRegistryRoot::ClassesRoot);
    const QString application = R"(Applications\nunit.exe\shell\Open\command)";
    QString command =
        classes.ReadString(classes.KeyExists(application) ? application : R"(NUnitTestProject\shell\Open\command)");
    ReplaceFirst(command, " \"%1\"", {});
    ReplaceFirst(command, R"(\\)", R"(\)");
    const QString program = StripQuotes(command.trimmed());
    return FileExists(program) ? FindInFolder(ExtractFileDir(program), "nunit-console.exe") : QString();
}

/// Nothing when the system has no runner for it to start.
QString Launcher() {
    return FindExecutable("nunit-console") ? JoinPath(MonoLauncherFolder(), "nunit-console.exe") : QString();
}

} // namespace

TOxNUnitOptions::TOxNUnitOptions() {
    AddLocation("NUnitLocation", AutodetectNUnitPath, TSearchTime::OnRead);
    AddLocation("NUnit30Location");
}

QString TOxNUnitOptions::GetLocation(int index) {
    const QString path = TToolOptions::GetLocation(index);
    return path.isEmpty() && index == TNUnitUtils::Version26 ? Launcher() : path;
}

void TOxNUnitOptions::SetLocation(int index, const QString& path) {
    // The launcher moves with the installation, so its path is not stored.
    TToolOptions::SetLocation(index, index == TNUnitUtils::Version26 && path == Launcher() ? QString() : path);
}

} // namespace Ox

#include "moc_OxNUnitOptions.cpp"
