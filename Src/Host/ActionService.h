#pragma once

#include "Action.h"

#include <deque>
#include <functional>

namespace Ox {

class TPropertyEditor;
class TPropertyPage;

template <class TBase>
using TFactory = std::unique_ptr<TBase> (*)();

template <class TBase, class TClass>
std::unique_ptr<TBase> Construct() {
    return std::make_unique<TClass>();
}

/// What the host knows of an action class.
struct TActionClass {
    struct TEditor {
        /// When empty, the editor is for every property of `PropertyType`.
        QString PropertyName;
        QMetaType PropertyType;
        TFactory<TPropertyEditor> Create;
    };

    const QMetaObject* Type = nullptr;
    TFactory<TOxAction> Create = nullptr;
    QString TypeName;
    QString Category;
    QString IconName;
    /// Whether action lists show it. A step of a class that is not offered loads, runs and opens like any other.
    bool IsOffered = false;
    /// In tab order.
    std::vector<TFactory<TPropertyPage>> Pages;
    std::vector<TEditor> Editors;
};

/// The resource of an icon, which a package keeps as Icons/<name>.png.
inline QString IconPath(const QString& iconName) {
    return ":/Icons/" + iconName + ".png";
}

/// The catalogue of every action class of the loaded packages.
class TActionService {
public:
    /// Catalogues a class and offers it.
    template <class TAction>
    void RegisterAction(const QString& category, const QString& iconName) {
        Add(TAction::staticMetaObject, &Construct<TOxAction, TAction>, category, iconName).IsOffered = true;
    }

    /// Catalogues a class without offering it.
    template <class TAction>
    void CatalogueAction(const QString& category, const QString& iconName) {
        Add(TAction::staticMetaObject, &Construct<TOxAction, TAction>, category, iconName);
    }

    // The designer's part of a class, which a package's design-time library registers.

    template <class TAction, class... TPages>
    void RegisterPropertyPages() {
        Entry(TAction::staticMetaObject).Pages = {&Construct<TPropertyPage, TPages>...};
    }

    template <class TAction, class TEditor>
    void RegisterPropertyEditor(const QString& propertyName) {
        Entry(TAction::staticMetaObject).Editors.push_back({propertyName, {}, &Construct<TPropertyEditor, TEditor>});
    }

    /// For every property of the type.
    template <class TAction, class TEditor, class TPropertyType>
    void RegisterPropertyEditor() {
        Entry(TAction::staticMetaObject)
            .Editors.push_back({{}, QMetaType::fromType<TPropertyType>(), &Construct<TPropertyEditor, TEditor>});
    }

    /// In the order of registration.
    const std::deque<TActionClass>& Classes() const { return FClasses; }
    /// Throws EOxError, suggesting the nearest name. It may load the package that holds the class.
    const TActionClass& GetClass(const QString& typeName);

    /// For packages that load on demand: `load` is called with a type name that no loaded package holds, and
    /// `typeNames` are all that it can load, which suggestions include. `loadAll` loads every package, so that a type
    /// that is not there can be suggested by the name of its action.
    void SetClassLoader(std::function<void(const QString& typeName)> load, const QStringList& typeNames,
                        std::function<void()> loadAll);

private:
    TActionClass& Add(const QMetaObject& type, TFactory<TOxAction> create, const QString& category,
                      const QString& iconName);
    TActionClass& Entry(const QMetaObject& type);
    /// The type that a name which is no type stands for beyond a misspelling: the type without its "action.", or the
    /// name of its action. Empty when there is none.
    QString TypeMeantBy(const QString& name);

    std::deque<TActionClass> FClasses;
    QHash<QString, TActionClass*> FByTypeName;
    std::function<void(const QString&)> FLoadClass;
    QStringList FLoadableTypeNames;
    std::function<void()> FLoadAll;
};

TActionService& ActionService();

} // namespace Ox
