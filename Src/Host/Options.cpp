#include "Options.h"

#include "Platform/System/IniFile.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"

namespace Ox {
namespace {

TTolvikIniFile OpenOptionsFile() {
    TTolvikIniFile file(JoinPath(SettingsFolder(), "options.ini"), TEncoding::UTF8());
    file.WarnOfUnusableLines();
    return file;
}

class TSection final : public IOxOptionsReader, public IOxOptionsWriter {
public:
    TSection(TTolvikIniFile& file, const TOxOptionsObject& options) : FFile(file), FName(options.GetOptionKey()) {}

    QString ReadString(const QString& name, const QString& fallback) const override {
        return FFile.ReadString(FName, name, fallback);
    }
    int ReadInteger(const QString& name, int fallback) const override {
        return FFile.ReadInteger(FName, name, fallback);
    }
    bool ReadBool(const QString& name, bool fallback) const override { return FFile.ReadBool(FName, name, fallback); }
    void WriteString(const QString& name, const QString& value) override { FFile.WriteString(FName, name, value); }
    void DeleteValue(const QString& name) override { FFile.DeleteKey(FName, name); }

private:
    TTolvikIniFile& FFile;
    QString FName;
};

} // namespace

TOxOptionsObject* TOptionsService::GetOptions(const QMetaObject& type) {
    const std::scoped_lock lock(FMutex);
    if (const auto loaded = FObjects.find(&type); loaded != FObjects.end())
        return loaded->second.get();
    const auto optionsClass = std::ranges::find(FClasses, &type, &TOptionsClass::Type);
    if (optionsClass == FClasses.end())
        return nullptr;

    std::unique_ptr<TOxOptionsObject> options = optionsClass->Create();
    TTolvikIniFile file = OpenOptionsFile();
    options->LoadOptions(TSection(file, *options));
    options->Modified = false;
    return (FObjects[&type] = std::move(options)).get();
}

void TOptionsService::Save() {
    const std::scoped_lock lock(FMutex);
    TTolvikIniFile file = OpenOptionsFile();
    for (const auto& [type, options] : FObjects)
        if (TSection section(file, *options); options->Modified)
            options->SaveOptions(section);
    ForceSettingsFolder();
    file.UpdateFile({.Private = true});
    for (const auto& [type, options] : FObjects)
        options->Modified = false;
}

void TOptionsService::Reload() {
    const std::scoped_lock lock(FMutex);
    FObjects.clear();
}

TOptionsService& OptionsService() {
    static TOptionsService service;
    return service;
}

} // namespace Ox

#include "moc_Options.cpp"
