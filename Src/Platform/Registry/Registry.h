#pragma once

#include "Platform/System/Errors.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace Ox {

class ERegistryException : public EOxError {
    using EOxError::EOxError;
};

/// The root keys, with their Windows handle values.
enum class TRegistryRoot : quint32 {
    ClassesRoot = 0x80000000,
    CurrentUser = 0x80000001,
    LocalMachine = 0x80000002,
    Users = 0x80000003,
    CurrentConfig = 0x80000005,
};

/// As for a 32-bit program on 64-bit Windows, the default view of HKEY_LOCAL_MACHINE\Software is the 64-bit view's
/// Software\Wow6432Node. All other keys are the same in both.
enum class TRegistryView { Default, Bits64 };

struct TRegistryValue {
    /// With their Windows numbers.
    enum class TType { String = 1, ExpandString = 2, DWord = 4 };

    TType Type = TType::String;
    /// A DWord is its unsigned decimal text.
    QString Data;

    bool operator==(const TRegistryValue&) const = default;
};

/// One root of the registry, an SQLite file in the settings folder that several processes may use at once.
/// Keys are paths with "\"; keys and value names ignore case; the empty name is a key's default value.
/// Throws ERegistryException when the file cannot be used.
class TRegistry {
public:
    explicit TRegistry(TRegistryRoot root, TRegistryView view = TRegistryView::Default);
    ~TRegistry();

    bool KeyExists(const QString& key) const;
    /// Sorted, ignoring case.
    QStringList GetKeyNames(const QString& key) const;
    /// Creates the keys above it too.
    void CreateKey(const QString& key);
    /// Deletes the key with all below it, and says whether it existed. The root itself is refused.
    bool DeleteKey(const QString& key);

    std::optional<TRegistryValue> ReadValue(const QString& key, const QString& name) const;
    /// Empty when the key or the value is missing.
    QString ReadString(const QString& key, const QString& name = {}) const;
    /// Creates the key when it is missing.
    void WriteValue(const QString& key, const QString& name, const TRegistryValue& value);
    void WriteString(const QString& key, const QString& name, const QString& text);
    bool DeleteValue(const QString& key, const QString& name);

private:
    class TDatabase;

    /// The names from the top of the database down to the key.
    QStringList Locate(const QString& key) const;

    TRegistryRoot FRoot;
    TRegistryView FView;
    std::unique_ptr<TDatabase> FDatabase;
};

} // namespace Ox
