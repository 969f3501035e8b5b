#pragma once

#include "ExternalTools/OxToolOptions.h"

namespace Ox {

/// Its locations are counted by TXenoCodeVersion.
class TOxXenoCodeOptions : public TToolOptions {
    Q_OBJECT
    Q_PROPERTY(QString XenoCode2004Exe READ GetXenoCode2004Exe WRITE SetXenoCode2004Exe)
    Q_PROPERTY(QString XenoCode2005Exe READ GetXenoCode2005Exe WRITE SetXenoCode2005Exe)
    Q_PROPERTY(QString XenoCode2006Exe READ GetXenoCode2006Exe WRITE SetXenoCode2006Exe)
    Q_PROPERTY(QString XenoCode2007Exe READ GetXenoCode2007Exe WRITE SetXenoCode2007Exe)
    Q_PROPERTY(QString XenoCode2008Exe READ GetXenoCode2008Exe WRITE SetXenoCode2008Exe)
    Q_PROPERTY(TXenoCodeVersion XenoCodeVersion READ GetXenoCodeVersion WRITE SetXenoCodeVersion)

public:
    enum TXenoCodeVersion { XenoCode2004, XenoCode2005, XenoCode2006, XenoCode2007, XenoCode2008 };
    Q_ENUM(TXenoCodeVersion)

    TOxXenoCodeOptions();

    QString GetXenoCode2004Exe() { return GetLocation(XenoCode2004); }
    void SetXenoCode2004Exe(const QString& path) { SetLocation(XenoCode2004, path); }
    QString GetXenoCode2005Exe() { return GetLocation(XenoCode2005); }
    void SetXenoCode2005Exe(const QString& path) { SetLocation(XenoCode2005, path); }
    QString GetXenoCode2006Exe() { return GetLocation(XenoCode2006); }
    void SetXenoCode2006Exe(const QString& path) { SetLocation(XenoCode2006, path); }
    QString GetXenoCode2007Exe() { return GetLocation(XenoCode2007); }
    void SetXenoCode2007Exe(const QString& path) { SetLocation(XenoCode2007, path); }
    QString GetXenoCode2008Exe() { return GetLocation(XenoCode2008); }
    void SetXenoCode2008Exe(const QString& path) { SetLocation(XenoCode2008, path); }
    /// The version of new steps. When none is stored, it is one that is installed.
    TXenoCodeVersion GetXenoCodeVersion();
    void SetXenoCodeVersion(TXenoCodeVersion version);

    QString GetName() const override { return "XenoCode"; }
    void LoadOptions(const IOxOptionsReader& reader) override;
    void SaveOptions(IOxOptionsWriter& writer) const override;

private:
    TXenoCodeVersion NewestInstalledVersion();

    std::optional<TXenoCodeVersion> FVersion;
};

inline TOxXenoCodeOptions* XenoCodeOptions() {
    return OptionsService().GetOptions<TOxXenoCodeOptions>();
}

} // namespace Ox
