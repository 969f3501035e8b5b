#pragma once

#include "ActionService.h"

#include <mutex>

namespace Ox {

class TOptionsPage;

class IOxOptionsReader {
public:
    virtual QString ReadString(const QString& name, const QString& fallback = {}) const = 0;
    virtual int ReadInteger(const QString& name, int fallback) const = 0;
    virtual bool ReadBool(const QString& name, bool fallback) const = 0;

protected:
    ~IOxOptionsReader() = default;
};

class IOxOptionsWriter {
public:
    virtual void WriteString(const QString& name, const QString& value) = 0;
    virtual void DeleteValue(const QString& name) = 0;
    void WriteInteger(const QString& name, int value) { WriteString(name, QString::number(value)); }
    void WriteBool(const QString& name, bool value) { WriteInteger(name, value); }

protected:
    ~IOxOptionsWriter() = default;
};

/// Global settings, kept in a section of options.ini. Pages bind to their Q_PROPERTYs.
class TOxOptionsObject : public QObject {
    Q_OBJECT

public:
    virtual QString GetName() const = 0;
    virtual QString GetCategory() const = 0;
    /// The name of the section.
    virtual QString GetOptionKey() const { return GetName(); }
    virtual void LoadOptions(const IOxOptionsReader& reader) = 0;
    virtual void SaveOptions(IOxOptionsWriter& writer) const = 0;

    /// Whether there is something to save.
    bool Modified = false;

protected:
    /// For setters: marks the object as modified when the value differs.
    template <class TValue>
    void Assign(TValue& field, const TValue& value) {
        Modified = Modified || field != value;
        field = value;
    }
};

struct TOptionsClass {
    const QMetaObject* Type = nullptr;
    TFactory<TOxOptionsObject> Create = nullptr;
    QString IconName;
    /// False for a class that is only in a package's catalogue. It is stored and edited like any other.
    bool IsRegistered = false;
    std::vector<TFactory<TOptionsPage>> Pages;
};

/// Holds the one object of each options class, loaded when it is first asked for.
class TOptionsService {
public:
    template <class TOptions>
    void RegisterOptionsClass(const QString& iconName) {
        FClasses.push_back({&TOptions::staticMetaObject, &Construct<TOxOptionsObject, TOptions>, iconName, true});
    }

    /// For the designer.
    template <class TOptions, class... TPages>
    void RegisterOptionsPage() {
        for (TOptionsClass& each : FClasses)
            if (each.Type == &TOptions::staticMetaObject)
                each.Pages = {&Construct<TOptionsPage, TPages>...};
    }

    template <class TOptions>
    void CatalogueOptions(const QString& iconName) {
        FClasses.push_back({&TOptions::staticMetaObject, &Construct<TOxOptionsObject, TOptions>, iconName});
    }

    const std::deque<TOptionsClass>& Classes() const { return FClasses; }

    /// Null when no package has the class.
    TOxOptionsObject* GetOptions(const QMetaObject& type);
    template <class TOptions>
    TOptions* GetOptions() {
        return static_cast<TOptions*>(GetOptions(TOptions::staticMetaObject));
    }

    /// Writes the modified objects to options.ini.
    void Save();
    /// Drops the objects, so that they are loaded anew.
    void Reload();

private:
    std::deque<TOptionsClass> FClasses;
    std::recursive_mutex FMutex;
    std::map<const QMetaObject*, std::unique_ptr<TOxOptionsObject>> FObjects;
};

TOptionsService& OptionsService();

} // namespace Ox
