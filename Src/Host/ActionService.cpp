#include "ActionService.h"

#include "Suggestions.h"

namespace Ox {

const TActionClass& TActionService::GetClass(const QString& typeName) {
    const TActionClass* found = FByTypeName.value(typeName);
    if (!found && FLoadClass) {
        FLoadClass(typeName);
        found = FByTypeName.value(typeName);
    }
    if (found)
        return *found;
    QStringList names = FByTypeName.keys() + FLoadableTypeNames;
    names.sort();
    names.removeDuplicates();
    throw EOxError(UnknownName("action type", typeName, names));
}

void TActionService::SetClassLoader(std::function<void(const QString&)> load, const QStringList& typeNames) {
    FLoadClass = std::move(load);
    FLoadableTypeNames = typeNames;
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
