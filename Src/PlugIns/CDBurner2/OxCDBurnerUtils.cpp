#include "OxCDBurnerUtils.h"

#include "OxCDBurnerOptions.h"
#include "Platform/Discs/Recorders/DiscRecorder.h"
#include "Platform/System/Strings.h"

namespace Ox {

QString BurnerText(const TDiscRecorder& recorder) {
    return recorder.VolumePath() + ' ' + recorder.ProductId();
}

QString AliasToBurner(const QString& alias) {
    if (alias.isEmpty())
        return "ERROR! No CD Burner alias selected";
    const QStringList& aliases = CDOptions().GetBurnerAliases();
    const auto found = std::ranges::find_if(aliases, [&](const QString& each) { return SameText(each, alias); });
    if (found == aliases.end())
        return "ERROR! CD Burner not found for alias: " + alias + CRLF +
               "Please make sure the alias is defined in the CD Burner Options";
    return CDOptions().GetBurnerList().value(found - aliases.begin());
}

} // namespace Ox
