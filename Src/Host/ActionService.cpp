#include "ActionService.h"

#include "Suggestions.h"

namespace Ox {

const TActionClass& TActionService::GetClass(const QString& typeName) const {
    if (const TActionClass* found = FByTypeName.value(typeName))
        return *found;
    QStringList names = FByTypeName.keys();
    names.sort();
    throw EOxError(UnknownName("action type", typeName, names));
}

TActionClass& TActionService::Add(const QMetaObject& type, TFactory<TOxAction> create, const QString& category,
                                  const QString& iconName) {
    const QString typeName = StoredTypeName(type);
    if (typeName.isEmpty() || FByTypeName.contains(typeName))
        throw EOxError(QString(type.className()) + " has no stored type name of its own");
    TActionClass& added = FClasses.emplace_back(TActionClass{&type, create, typeName, category, iconName});
    FByTypeName.insert(typeName, &added);
    return added;
}

TActionClass& TActionService::Entry(const QMetaObject& type) {
    TActionClass* found = FByTypeName.value(StoredTypeName(type));
    if (!found)
        throw EOxError(QString(type.className()) + " has not been registered");
    return *found;
}

TActionService& ActionService() {
    static TActionService service;
    return service;
}

} // namespace Ox
