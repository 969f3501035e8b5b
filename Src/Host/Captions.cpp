/*
 * Reads the alias and help lines of an action once, on construction, into maps that ignore the
 * case of property names; the lookups then answer from these. An alias line is either a group
 * heading in brackets, which holds for the lines after it, or a property with its caption.
 */
#include "Captions.h"

#include "ExecuteAction.h"
#include "Properties.h"

namespace Ox {
namespace {

const QString DefaultGroup = "Other";

} // namespace

TCaptions::TCaptions(const TOxAction& action) {
    QString group = DefaultGroup;
    for (const QString& line : action.GetPropertyAlias()) {
        const auto [name, caption] = SplitNameValue(line);
        if (line.startsWith('[')) {
            // "[Paths]" gives "Paths".
            FGroupOrder << (group = line.sliced(1).section(']', 0, 0));
        } else {
            FCaptions[name] = caption;
            FGroups[name] = group;
        }
    }
    // Of duplicates the first stays, so an action that names this group itself decides its place.
    FGroupOrder << DefaultGroup;
    FGroupOrder.removeDuplicates();
    // Needs FGroups complete. Being stable, it keeps the declared order within both halves.
    std::ranges::stable_partition(FGroupOrder, [this](const QString& each) { return HasOwnProperty(each); });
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

/// What all actions that run a program share matters less than the rest, although it is declared first.
bool TCaptions::HasOwnProperty(const QString& group) const {
    return group == DefaultGroup || std::ranges::any_of(FGroups, [&](const auto& entry) {
               return entry.second == group && !FindProperty(TOxExecuteAbstractAction::staticMetaObject, entry.first);
           });
}

QString TCaptions::Lookup(const TTexts& texts, const QString& name, const QString& fallback) {
    const auto found = texts.find(name);
    // An empty text counts as none.
    return found == texts.end() || found->second.isEmpty() ? fallback : found->second;
}

} // namespace Ox
