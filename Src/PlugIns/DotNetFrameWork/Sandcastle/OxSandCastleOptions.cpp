#include "OxSandCastleOptions.h"

#include "Platform/System/Paths.h"

namespace Ox {
namespace {

QString FindInProgramFiles(const QString& fileName) {
    const QString programFiles = qEnvironmentVariable("PROGRAMFILES");
    if (programFiles.isEmpty())
        return {};
    return FindInFolder(JoinPath(JoinPath(programFiles, "Sandcastle"), "ProductionTools"), fileName);
}

} // namespace

TOxSandCastleOptions::TOxSandCastleOptions() {
    for (const QString program : {"BuildAssembler", "MRefBuilder", "XslTransform"})
        AddLocation("SandCastle" + program + "Path", [program] { return FindInProgramFiles(program + ".exe"); });
}

} // namespace Ox

#include "moc_OxSandCastleOptions.cpp"
