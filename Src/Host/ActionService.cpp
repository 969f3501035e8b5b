/*
 * Keeps the catalogue of action classes and finds them by stored type name. Registration appends
 * an entry and indexes a pointer to it. Lookup reads that index, then asks the installed loader,
 * and at last turns the failure into an error that suggests a name. Pages and editors attach to an
 * existing entry, so a class must be catalogued before they are registered.
 */
#include "ActionService.h"

#include "Suggestions.h"

namespace Ox {

const TActionClass& TActionService::GetClass(const QString& typeName) {
    const TActionClass* found = FByTypeName.value(typeName);
    // What the loader did shows only in the index, which is therefore read a second time.
    if (!found && FLoadClass) {
        FLoadClass(typeName);
        found = FByTypeName.value(typeName);
    }
    if (found)
        return *found;
    if (const QString meant = TypeMeantBy(typeName); !meant.isEmpty())
        throw EOxError("unknown action type \"" + typeName + "\"" + DidYouMean(meant, {meant}));
    // Gathered after TypeMeantBy, which may have loaded more packages. A loaded type can be in
    // both lists, hence the removal of duplicates.
    QStringList names = FByTypeName.keys() + FLoadableTypeNames;
    names.sort();
    names.removeDuplicates();
    throw EOxError(UnknownName("action type", typeName, names));
}

QString TActionService::TypeMeantBy(const QString& name) {
    const QString withPrefix = "action." + name;
    for (const QString& typeName : FByTypeName.keys() + FLoadableTypeNames)
        if (typeName.compare(withPrefix, Qt::CaseInsensitive) == 0)
            return typeName;
    if (FLoadAll)
        FLoadAll();
    for (const TActionClass& each : FClasses)
        if (each.Create()->GetActionName().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return each.TypeName;
    return {};
}

void TActionService::SetClassLoader(std::function<void(const QString&)> load, const QStringList& typeNames,
                                    std::function<void()> loadAll) {
    FLoadClass = std::move(load);
    FLoadableTypeNames = typeNames;
    FLoadAll = std::move(loadAll);
}

TActionClass& TActionService::Add(const QMetaObject& type, TFactory<TOxAction> create, const QString& category,
                                  const QString& iconName) {
    const QString typeName = StoredTypeName(type);
    if (typeName.isEmpty() || FByTypeName.contains(typeName))
        throw EOxError(QString(type.className()) + " has no stored type name of its own");
    // A deque does not move its elements when it grows at the end, so the indexed pointers and the
    // references handed out stay valid.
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
