#include "OxRobocopyOptions.h"

#include "Platform/System/Files.h"
#include "Platform/System/SystemFolder.h"

namespace Ox {

void TOxRobocopyOptions::LoadOptions(const IOxOptionsReader& reader) {
    FRobocopyPath = reader.ReadString("Location");
    if (const QString own = JoinPath(SystemFolder(), "robocopy.exe"); FRobocopyPath.isEmpty() && FileExists(own))
        FRobocopyPath = own;
}

TOxRobocopyOptions& RobocopyOptions() {
    return *OptionsService().GetOptions<TOxRobocopyOptions>();
}

} // namespace Ox

#include "moc_OxRobocopyOptions.cpp"
