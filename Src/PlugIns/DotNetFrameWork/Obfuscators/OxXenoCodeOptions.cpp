#include "OxXenoCodeOptions.h"

#include "Base/OxDotNetUtils.h"

#include <QMetaEnum>

namespace Ox {
namespace {

QMetaEnum VersionNames() {
    return QMetaEnum::fromType<TOxXenoCodeOptions::TXenoCodeVersion>();
}

QString FindXBuild() {
    return FindAssemblyPath("xbuild.exe", TRegistryRoot::ClassesRoot, R"(\Installer\Assemblies)");
}

} // namespace

TOxXenoCodeOptions::TOxXenoCodeOptions() {
    AddLocation("XenoCodeLocation", std::bind_front(FindInstalledForUser, "xc.exe"), TSearchTime::OnReadAndKeep);
    AddLocation("XenoCode2005Location", std::bind_front(FindInstalledForUser, "xcc.exe"), TSearchTime::OnReadAndKeep);
    for (const char* storedName : {"XenoCode2006Location", "XenoCode2007Location", "XenoCode2008Location"})
        AddLocation(storedName, FindXBuild, TSearchTime::OnReadAndKeep);
}

TOxXenoCodeOptions::TXenoCodeVersion TOxXenoCodeOptions::NewestInstalledVersion() {
    for (const TXenoCodeVersion version : {XenoCode2007, XenoCode2006, XenoCode2005, XenoCode2004})
        if (!GetLocation(version).isEmpty())
            return version;
    return XenoCode2008;
}

TOxXenoCodeOptions::TXenoCodeVersion TOxXenoCodeOptions::GetXenoCodeVersion() {
    if (!FVersion)
        FVersion = NewestInstalledVersion();
    return *FVersion;
}

void TOxXenoCodeOptions::SetXenoCodeVersion(TXenoCodeVersion version) {
    Assign(FVersion, std::optional(version));
}

void TOxXenoCodeOptions::LoadOptions(const IOxOptionsReader& reader) {
    TToolOptions::LoadOptions(reader);
    if (const QString name = reader.ReadString("XenoCodeVersion"); !name.isEmpty()) {
        const int version = VersionNames().keyToValue(name.toUtf8());
        FVersion = version < 0 ? XenoCode2007 : TXenoCodeVersion(version);
    }
}

void TOxXenoCodeOptions::SaveOptions(IOxOptionsWriter& writer) const {
    TToolOptions::SaveOptions(writer);
    if (FVersion)
        writer.WriteString("XenoCodeVersion", VersionNames().valueToKey(*FVersion));
}

} // namespace Ox

#include "moc_OxXenoCodeOptions.cpp"
