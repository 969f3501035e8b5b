/*
 * Keeps a list of program paths, each with a stored name and perhaps a search that fills in a path
 * left empty. A subclass adds its locations first; loading, saving and reading then address that
 * one list by position. Depending on its search time, a location is searched for while the options
 * load or when its path is read.
 */
#include "OxToolOptions.h"

#include "Base/OxDotNetUtils.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"

namespace Ox {

void TToolOptions::AddLocation(const QString& storedName, TSearch search, TSearchTime time) {
    FLocations.push_back({storedName, std::move(search), time});
}

// A search that finds nothing leaves the path empty, so the next read searches again. Both read
// times need a search to be set, since only loading checks for one.
QString TToolOptions::GetLocation(int index) {
    TLocation& location = FLocations.at(index);
    if (location.Path.isEmpty() && location.SearchTime == TSearchTime::OnRead)
        location.Path = location.Search();
    else if (location.Path.isEmpty() && location.SearchTime == TSearchTime::OnReadAndKeep)
        Assign(location.Path, location.Search());
    return location.Path;
}

void TToolOptions::SetLocation(int index, const QString& path) {
    Assign(FLocations.at(index).Path, path);
}

void TToolOptions::LoadOptions(const IOxOptionsReader& reader) {
    for (TLocation& location : FLocations) {
        location.Path = reader.ReadString(location.StoredName);
        // A stored path wins; the search runs only when nothing was stored.
        if (location.Path.isEmpty() && location.Search && location.SearchTime == TSearchTime::OnLoad)
            location.Path = location.Search();
    }
}

void TToolOptions::SaveOptions(IOxOptionsWriter& writer) const {
    for (const TLocation& location : FLocations)
        writer.WriteString(location.StoredName, location.Path);
}

QString LocationOf(TToolOptions* options, int index) {
    return options ? options->GetLocation(index) : QString();
}

QString FindInstalledForUser(const QString& fileName) {
    return FindAssemblyPath(fileName, TRegistryRoot::CurrentUser, R"(\SOFTWARE\Microsoft\Installer\Assemblies)");
}

QString FindInFolder(const QString& folder, const QString& fileName) {
    const QString path = JoinPath(folder, fileName);
    return !folder.isEmpty() && FileExists(path) ? path : QString();
}

} // namespace Ox

#include "moc_OxToolOptions.cpp"
