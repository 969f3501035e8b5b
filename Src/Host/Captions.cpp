#include "Captions.h"

#include "Action.h"

namespace Ox {
namespace {

const QString DefaultGroup = "Other";

} // namespace

TCaptions::TCaptions(const TOxAction& action) {
    QString group = DefaultGroup;
    for (const QString& line : action.GetPropertyAlias()) {
        const auto [name, caption] = SplitNameValue(line);
        if (line.startsWith('[')) {
            FGroupOrder << (group = line.sliced(1).section(']', 0, 0));
        } else {
            FCaptions[name] = caption;
            FGroups[name] = group;
        }
    }
    FGroupOrder << DefaultGroup;
    FGroupOrder.removeDuplicates();
    for (const QString& line : action.GetPropertyHelp())
        FHelp[SplitNameValue(line).Name] = SplitNameValue(line).Value;
}

QString TCaptions::GroupOf(const QString& property) const {
    return Lookup(FGroups, property, DefaultGroup);
}

QString TCaptions::CaptionOf(const QString& property) const {
    return Lookup(FCaptions, property, property);
}

QString TCaptions::HelpOf(const QString& property) const {
    return Lookup(FHelp, property, {});
}

QString TCaptions::Lookup(const TTexts& texts, const QString& name, const QString& fallback) {
    const auto found = texts.find(name);
    return found == texts.end() || found->second.isEmpty() ? fallback : found->second;
}

} // namespace Ox
