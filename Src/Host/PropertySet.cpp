/*
 * Works out the allowed names from the template at each call, checks a name against them before
 * storing, and fills in defaults on reading without storing them.
 */
#include "PropertySet.h"

#include "Platform/System/Errors.h"
#include "Suggestions.h"

namespace Ox {
namespace {

QStringList VersionNames(const QString& prefix) {
    return {prefix + "MajorVersion", prefix + "MinorVersion", prefix + "BuildVersion", prefix + "RevisionVersion"};
}

} // namespace

QStringList TPropertySet::PropertyNames() const {
    // These nine names come with whatever template is set.
    QStringList names = VersionNames({}) + VersionNames("File") << "LinkFileVersion";
    if (Template == AssemblyInfoTemplate)
        names += {"Title",     "Description", "Configuration",       "Company", "Product", "Copyright",
                  "Trademark", "Culture",     "InformationalVersion"};
    return names;
}

QString TPropertySet::GetValue(const QString& name) const {
    if (const auto found = Values.find(name); found != Values.end())
        return found->second;
    // LinkFileVersion is not one of these eight, so unset it reads as empty text.
    return (VersionNames({}) + VersionNames("File")).contains(name, Qt::CaseInsensitive) ? "0" : "";
}

void TPropertySet::SetValue(const QString& name, const QString& value) {
    // The names depend on Template, so it must be set before the values.
    if (!HasProperty(name))
        throw EOxError(UnknownName("property", name, PropertyNames()));
    Values[name] = value;
}

QString TPropertySet::VersionText(const QString& prefix) const {
    QStringList numbers;
    for (const QString& name : VersionNames(prefix))
        numbers << GetValue(name);
    return numbers.join('.');
}

} // namespace Ox
