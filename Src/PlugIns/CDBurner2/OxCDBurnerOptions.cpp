#include "OxCDBurnerOptions.h"

namespace Ox {
namespace {

QString AliasKey(qsizetype index) {
    return "BurnerAlias" + QString::number(index);
}

QString BurnerKey(qsizetype index) {
    return "Burner" + QString::number(index);
}

} // namespace

void TOxCDOptions::LoadOptions(const IOxOptionsReader& reader) {
    FCaptureAllDebugMsgs = reader.ReadBool("CaptureAllDebugMsgs", false);
    FDefaultMaxImageSize = reader.ReadInteger("DefaultMaxImageSize", 640);
    FBurnerAliases.clear();
    FBurnerList.clear();
    for (qsizetype index = 0;; ++index) {
        const QString alias = reader.ReadString(AliasKey(index)), burner = reader.ReadString(BurnerKey(index));
        if (alias.isEmpty() || burner.isEmpty())
            break;
        FBurnerAliases << alias;
        FBurnerList << burner;
    }
}

void TOxCDOptions::SaveOptions(IOxOptionsWriter& writer) const {
    writer.WriteBool("CaptureAllDebugMsgs", FCaptureAllDebugMsgs);
    writer.WriteInteger("DefaultMaxImageSize", FDefaultMaxImageSize);
    const qsizetype count = FBurnerAliases.size();
    for (qsizetype index = 0; index < count; ++index) {
        writer.WriteString(AliasKey(index), FBurnerAliases[index]);
        writer.WriteString(BurnerKey(index), FBurnerList.value(index));
    }
    // Loading goes on to the first gap, so a pair that stayed behind would come back.
    for (qsizetype index = count; index <= std::max(count, FMostAliases); ++index) {
        writer.DeleteValue(AliasKey(index));
        writer.DeleteValue(BurnerKey(index));
    }
}

void TOxCDOptions::SetBurnerAliases(const QStringList& aliases) {
    FMostAliases = std::max(FMostAliases, FBurnerAliases.size());
    FBurnerAliases = aliases;
    Modified = true;
}

void TOxCDOptions::SetBurnerList(const QStringList& burners) {
    FBurnerList = burners;
    Modified = true;
}

TOxCDOptions& CDOptions() {
    return *OptionsService().GetOptions<TOxCDOptions>();
}

void RegisterOptions() {
    OptionsService().RegisterOptionsClass<TOxCDOptions>("CDOPTIONS");
}

} // namespace Ox

#include "moc_OxCDBurnerOptions.cpp"
