#pragma once

#include "Host/Options.h"

namespace Ox {

/// Global settings that say where the programs of a separately installed tool are.
class TToolOptions : public TOxOptionsObject {
    Q_OBJECT

public:
    /// `index` counts the locations in the order in which the subclass has added them.
    virtual QString GetLocation(int index);
    virtual void SetLocation(int index, const QString& path);

    QString GetCategory() const override { return ".Net Tools"; }
    void LoadOptions(const IOxOptionsReader& reader) override;
    void SaveOptions(IOxOptionsWriter& writer) const override;

protected:
    /// When a location that is empty is searched for.
    enum class TSearchTime {
        OnLoad,
        OnRead,
        /// What is found counts as a change that is to be saved.
        OnReadAndKeep
    };
    /// Gives nothing when the program is not installed.
    using TSearch = std::function<QString()>;

    void AddLocation(const QString& storedName, TSearch search = {}, TSearchTime time = TSearchTime::OnLoad);

private:
    struct TLocation {
        QString StoredName;
        TSearch Search;
        TSearchTime SearchTime;
        QString Path;
    };

    std::vector<TLocation> FLocations;
};

/// Empty when there is no options object.
QString LocationOf(TToolOptions* options, int index = 0);

/// The path under which the installer has registered a program for the current user, or nothing.
QString FindInstalledForUser(const QString& fileName);
/// The path of a program in a folder; nothing when the folder is empty or has no such file.
QString FindInFolder(const QString& folder, const QString& fileName);

} // namespace Ox
