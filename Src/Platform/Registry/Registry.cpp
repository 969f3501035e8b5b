/*
 * Keeps a Windows-like registry in an SQLite file. TRegistry turns a key into a list of names with
 * Locate, PathOf folds that list into the text stored in the tables, and TDatabase runs the
 * statements. Reads go through Query, which gives no rows while the file is missing; writes go
 * through Change, which wraps them in one transaction. The database is opened at first use, and
 * each TRegistry has its own connection.
 */
#include "Registry.h"

#include "Platform/System/Files.h"
#include "Platform/System/LazyLibrary.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "Platform/System/Strings.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace Ox {
namespace {

// How long a statement waits for another process's lock before it fails.
constexpr int BusyTimeoutMilliseconds = 30'000;

// A key's `path` and `parent`, and a value's `id`, are case-folded; `name` is as it was first written.
constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS keys (path TEXT PRIMARY KEY, parent TEXT NOT NULL, name TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS keys_by_parent ON keys (parent)",
    "CREATE TABLE IF NOT EXISTS entries (path TEXT, id TEXT, name TEXT NOT NULL, type INTEGER NOT NULL,"
    " data TEXT NOT NULL, PRIMARY KEY (path, id))",
};

QString RootName(TRegistryRoot root) {
    switch (root) {
    case TRegistryRoot::ClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case TRegistryRoot::CurrentUser:
        return "HKEY_CURRENT_USER";
    case TRegistryRoot::LocalMachine:
        return "HKEY_LOCAL_MACHINE";
    case TRegistryRoot::Users:
        return "HKEY_USERS";
    case TRegistryRoot::CurrentConfig:
        return "HKEY_CURRENT_CONFIG";
    }
    // Reached for a number cast to the enumeration, such as 0x80000004.
    throw ERegistryException(QString("0x%1 is not a registry root").arg(quint32(root), 0, 16));
}

// Writing and looking up must both use this form, or keys would not be found again:
// HKEY_CURRENT_USER, Software, Foo becomes "hkey_current_user\software\foo".
QString PathOf(const QStringList& names) {
    return names.join('\\').toCaseFolded();
}

/// SQLite, loaded when a registry file is first opened.
struct TSqlite {
    const TLazyLibrary Library{OX_SQLITE};
    OX_LAZY_FUNCTION(sqlite3_open);
    OX_LAZY_FUNCTION(sqlite3_close);
    OX_LAZY_FUNCTION(sqlite3_busy_timeout);
    OX_LAZY_FUNCTION(sqlite3_errmsg);
    OX_LAZY_FUNCTION(sqlite3_exec);
    OX_LAZY_FUNCTION(sqlite3_changes);
    OX_LAZY_FUNCTION(sqlite3_prepare_v2);
    OX_LAZY_FUNCTION(sqlite3_finalize);
    OX_LAZY_FUNCTION(sqlite3_bind_text64);
    OX_LAZY_FUNCTION(sqlite3_step);
    OX_LAZY_FUNCTION(sqlite3_column_count);
    OX_LAZY_FUNCTION(sqlite3_column_text);
    OX_LAZY_FUNCTION(sqlite3_column_bytes);
};

} // namespace

class TRegistry::TDatabase {
public:
    using TRows = QList<QStringList>;

    ~TDatabase() {
        if (FHandle)
            FSqlite->sqlite3_close(FHandle);
    }

    /// Reading never creates the file.
    TRows Query(const char* sql, const QStringList& parameters) {
        if (!FHandle && !FileExists(FPath))
            return {};
        Open();
        return Run(sql, parameters);
    }

    /// Makes the changes as one. Those of other processes wait.
    void Change(const std::function<void()>& changes) {
        // Unlike Query, this creates a missing file. Calls must not be nested, as SQLite refuses a
        // transaction within another.
        Open();
        // Takes the write lock at once, so waiting happens here and not halfway through the
        // changes.
        Run("BEGIN IMMEDIATE");
        // Set up after BEGIN has succeeded, and also in force when COMMIT fails. It bypasses Run,
        // which could throw while another exception is already under way.
        auto rollBack = qScopeGuard([&] { FSqlite->sqlite3_exec(FHandle, "ROLLBACK", nullptr, nullptr, nullptr); });
        changes();
        Run("COMMIT");
        rollBack.dismiss();
    }

    void AddKeys(const QStringList& names) {
        // Starts at 1 because a root has no row. For HKEY_CURRENT_USER, A, B it adds
        // "hkey_current_user\a" and then "hkey_current_user\a\b", whose parent is the former.
        // Existing rows are ignored and so keep their first spelling.
        for (qsizetype depth = 1; depth < names.size(); ++depth)
            Run("INSERT OR IGNORE INTO keys VALUES (?, ?, ?)",
                {PathOf(names.first(depth + 1)), PathOf(names.first(depth)), names[depth]});
    }

    /// Whether the statement changed a row.
    bool Delete(const char* sql, const QStringList& parameters) {
        Run(sql, parameters);
        // Counts the rows of the latest completed change on this connection, so no other statement
        // may come in between.
        return FSqlite->sqlite3_changes(FHandle) > 0;
    }

    TRows Run(const char* sql, const QStringList& parameters = {}) {
        sqlite3_stmt* statement = nullptr;
        const TSqlite& sqlite = *FSqlite;
        Check(sqlite.sqlite3_prepare_v2(FHandle, sql, -1, &statement, nullptr));
        const auto finalize = qScopeGuard([&] { sqlite.sqlite3_finalize(statement); });
        for (int i = 0; i < parameters.size(); ++i) {
            const QByteArray text = parameters[i].toUtf8();
            // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, which is gone
            // after this round of the loop.
            Check(sqlite.sqlite3_bind_text64(statement, i + 1, text.constData(), text.size(), SQLITE_TRANSIENT,
                                             SQLITE_UTF8));
        }
        TRows rows;
        // A statement without rows does its whole work in the first step. An error throws from
        // Check, and the guard still finalizes the statement.
        while (Check(sqlite.sqlite3_step(statement)) == SQLITE_ROW) {
            QStringList& row = rows.emplace_back();
            for (int i = 0; i < sqlite.sqlite3_column_count(statement); ++i) {
                // The text must be fetched before its length: this call converts integers to
                // UTF-8, and the byte count then refers to the converted text.
                const auto* text = reinterpret_cast<const char*>(sqlite.sqlite3_column_text(statement, i));
                row << QString::fromUtf8(text, sqlite.sqlite3_column_bytes(statement, i));
            }
        }
        return rows;
    }

private:
    void Open() {
        if (FHandle)
            return;
        // SQLite would make it readable by all, and gives its journal the mode of the database.
        CreateSettingsFile(ExtractFileName(FPath));
        // Set before the first Check, which takes its error message from the library.
        FSqlite = &Loaded<TSqlite>();
        Check(FSqlite->sqlite3_open(ToNativePath(FPath), &FHandle));
        // Comes before the schema, whose statements may already meet another process's lock. They
        // are harmless to repeat at each opening.
        FSqlite->sqlite3_busy_timeout(FHandle, BusyTimeoutMilliseconds);
        for (const char* statement : Schema)
            Run(statement);
    }

    int Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw ERegistryException(FPath + ": " + FSqlite->sqlite3_errmsg(FHandle));
        // Handed back so that Run can tell a row from the end.
        return result;
    }

    QString FPath = JoinPath(SettingsFolder(), "registry.db");
    /// Once a file has been opened.
    const TSqlite* FSqlite = nullptr;
    sqlite3* FHandle = nullptr;
};

TRegistry::TRegistry(TRegistryRoot root, TRegistryView view)
    : FRoot(root), FView(view), FDatabase(std::make_unique<TDatabase>()) {}

// Defined here because the unique_ptr can destroy TDatabase only where that class is complete.
TRegistry::~TRegistry() = default;

QStringList TRegistry::Locate(const QString& key) const {
    // Dropping empty parts makes "\A\\B\" the same key as "A\B", and an empty key the root.
    QStringList names = key.split('\\', Qt::SkipEmptyParts);
    // In the default view "Software\Foo" becomes "Software\Wow6432Node\Foo", and "Software" alone
    // becomes "Software\Wow6432Node". A path that already names the node is left alone, so it is
    // not inserted twice.
    if (FRoot == TRegistryRoot::LocalMachine && FView == TRegistryView::Default &&
        SameText(names.value(0), u"Software") && !SameText(names.value(1), u"Wow6432Node"))
        names.insert(1, "Wow6432Node");
    names.prepend(RootName(FRoot));
    return names;
}

bool TRegistry::KeyExists(const QString& key) const {
    const QStringList names = Locate(key);
    // A single name is the root, which exists even without a file.
    return names.size() == 1 || !FDatabase->Query("SELECT 1 FROM keys WHERE path = ?", {PathOf(names)}).isEmpty();
}

QStringList TRegistry::GetKeyNames(const QString& key) const {
    QStringList names;
    // Finds direct children only. They share their parent's path, so ordering by path sorts them
    // by folded name.
    for (const auto& row :
         FDatabase->Query("SELECT name FROM keys WHERE parent = ? ORDER BY path", {PathOf(Locate(key))}))
        names << row[0];
    return names;
}

void TRegistry::CreateKey(const QString& key) {
    FDatabase->Change([&] { FDatabase->AddKeys(Locate(key)); });
}

bool TRegistry::DeleteKey(const QString& key) {
    const QStringList names = Locate(key);
    if (names.size() == 1)
        throw ERegistryException("A root key cannot be deleted");
    bool existed = false;
    FDatabase->Change([&] {
        // "]" is the character after "\", so the range is exactly what lies below the key.
        const QByteArray subtree = " WHERE path = ?1 OR (path > ?1 || '\\' AND path < ?1 || ']')";
        FDatabase->Delete("DELETE FROM entries" + subtree, {PathOf(names)});
        // The answer comes from the keys, since a key may exist without any values. Both deletions
        // share one transaction, so no values outlive their key.
        existed = FDatabase->Delete("DELETE FROM keys" + subtree, {PathOf(names)});
    });
    return existed;
}

std::optional<TRegistryValue> TRegistry::ReadValue(const QString& key, const QString& name) const {
    const auto rows = FDatabase->Query("SELECT type, data FROM entries WHERE path = ? AND id = ?",
                                       {PathOf(Locate(key)), name.toCaseFolded()});
    // A missing key and a missing value look the same here. There is at most one row, because path
    // and id form the primary key.
    if (rows.isEmpty())
        return std::nullopt;
    return TRegistryValue{TRegistryValue::TType(rows[0][0].toInt()), rows[0][1]};
}

QString TRegistry::ReadString(const QString& key, const QString& name) const {
    return ReadValue(key, name).value_or(TRegistryValue()).Data;
}

void TRegistry::WriteValue(const QString& key, const QString& name, const TRegistryValue& value) {
    const QStringList names = Locate(key);
    FDatabase->Change([&] {
        FDatabase->AddKeys(names);
        // On a conflict the name is left as it was: writing "Path" and later "PATH" keeps "Path"
        // with the new type and data.
        FDatabase->Run("INSERT INTO entries VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET type = ?4, data = ?5",
                       {PathOf(names), name.toCaseFolded(), name, QString::number(int(value.Type)), value.Data});
    });
}

void TRegistry::WriteString(const QString& key, const QString& name, const QString& text) {
    WriteValue(key, name, {TRegistryValue::TType::String, text});
}

bool TRegistry::DeleteValue(const QString& key, const QString& name) {
    bool existed = false;
    FDatabase->Change([&] {
        // The key itself stays, even when this was its last value.
        existed = FDatabase->Delete("DELETE FROM entries WHERE path = ? AND id = ?",
                                    {PathOf(Locate(key)), name.toCaseFolded()});
    });
    return existed;
}

} // namespace Ox
