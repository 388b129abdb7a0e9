#include "engine/prefs/Preferences.h"

#include "engine/core/Log.h"
#include "engine/prefs/detail/StoreFileCheck.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <type_traits>
#include <variant>

#include <sqlite3.h>

namespace engine {
namespace {

// The alternative's index is the kind column: 0 string, 1 int, 2 float.
using Value = std::variant<std::string, int, float>;
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr int kSchemaVersion = 1;
// How long opening and the last save at Close wait for another writer; saves in the frame don't wait.
constexpr int kBusyTimeoutMs = 500;

struct Store {
    std::mutex mutex;
    Database db{nullptr, &sqlite3_close_v2};
    std::string path;
    std::map<std::string, Value> values;
    std::set<std::string> pending; // keys set or deleted since the last save
    std::string refused; // the file the last Open refused; empty when none was
};

Store& TheStore()
{
    static Store store;
    return store;
}

Statement Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    return Statement(stmt, &sqlite3_finalize);
}

std::string ColumnText(sqlite3_stmt* stmt, int column)
{
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The first column of the first row, or -1 when the query fails.
sqlite3_int64 QueryInt(sqlite3* db, const char* sql)
{
    Statement stmt = Prepare(db, sql);
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW) return -1;
    return sqlite3_column_int64(stmt.get(), 0);
}

// True when the prefs table is declared as the store creates it: a text primary key, and no column may be null.
bool HasPrefsColumns(sqlite3* db)
{
    Statement stmt = Prepare(db, "SELECT name || ' ' || type || ' ' || \"notnull\" || pk FROM pragma_table_info('prefs') ORDER BY cid");
    std::string columns;
    while (stmt && sqlite3_step(stmt.get()) == SQLITE_ROW) columns += ColumnText(stmt.get(), 0) + ",";
    return columns == "key TEXT 11,kind INTEGER 10,value  10,";
}

// The value of the current row's third column when it matches the kind, as Set* would have written it.
std::optional<Value> ReadValue(sqlite3_stmt* stmt, int kind)
{
    int type = sqlite3_column_type(stmt, 2);
    if (kind == 0 && type == SQLITE_TEXT) return Value(ColumnText(stmt, 2));
    if (kind == 1 && type == SQLITE_INTEGER) {
        sqlite3_int64 n = sqlite3_column_int64(stmt, 2);
        if (n >= INT_MIN && n <= INT_MAX) return Value(static_cast<int>(n));
    }
    if (kind == 2 && type == SQLITE_FLOAT) {
        double d = sqlite3_column_double(stmt, 2);
        if (std::isinf(d) || std::fabs(d) <= FLT_MAX) return Value(static_cast<float>(d));
    }
    return std::nullopt;
}

// Why the rows can't be loaded, or empty once they are in values.
std::string LoadRows(sqlite3* db, std::map<std::string, Value>& values)
{
    Statement stmt = Prepare(db, "SELECT key, kind, value FROM prefs");
    if (!stmt) return sqlite3_errmsg(db);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt.get(), 0) != SQLITE_TEXT) return "a key is not text";
        std::optional<Value> value = ReadValue(stmt.get(), sqlite3_column_int(stmt.get(), 1));
        if (!value) return "a value does not match its kind";
        if (!values.emplace(ColumnText(stmt.get(), 0), std::move(*value)).second) return "a key is stored twice";
    }
    return rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
}

// Why SQLite finds the database damaged (a page, or an index that no longer matches its table), or empty.
std::string IntegrityFault(sqlite3* db)
{
    Statement stmt = Prepare(db, "PRAGMA integrity_check(3)");
    if (!stmt) return sqlite3_errmsg(db);
    std::string faults;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) faults += (faults.empty() ? "" : "; ") + ColumnText(stmt.get(), 0);
    if (rc != SQLITE_DONE) return sqlite3_errmsg(db);
    return faults == "ok" ? "" : "damaged: " + faults;
}

// Why the database can't hold preferences, or empty once it is ready and loaded. Every check and
// the load come before any write, so a file of another kind or a damaged one is left as it was.
std::string Attach(sqlite3* db, std::map<std::string, Value>& values)
{
    if (std::string why = IntegrityFault(db); !why.empty()) return why;
    sqlite3_int64 objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
    if (objects < 0) return sqlite3_errmsg(db);
    sqlite3_int64 version = QueryInt(db, "PRAGMA user_version");
    bool fresh = objects == 0 && version == 0;
    if (!fresh) {
        if (version != kSchemaVersion) return "unknown schema version " + std::to_string(version);
        if (!HasPrefsColumns(db)) return "no prefs table with columns key (text, primary key), kind and value, none of them null";
        if (std::string why = LoadRows(db, values); !why.empty()) return why;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=FULL")) return sqlite3_errmsg(db);
    static const std::string create =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL);"
        "PRAGMA user_version=" +
        std::to_string(kSchemaVersion) + ";COMMIT;";
    if (fresh && !Exec(db, create.c_str())) return sqlite3_errmsg(db);
    return "";
}

void BindValue(sqlite3_stmt* stmt, int index, const Value& value)
{
    if (auto s = std::get_if<std::string>(&value)) sqlite3_bind_text64(stmt, index, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
    else if (auto i = std::get_if<int>(&value)) sqlite3_bind_int(stmt, index, *i);
    else sqlite3_bind_double(stmt, index, std::get<float>(value));
}

// Runs a bound statement to its end and resets it for the next use.
bool Run(sqlite3_stmt* stmt)
{
    bool done = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return done;
}

bool WritePending(sqlite3* db, const Store& store)
{
    Statement put = Prepare(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement del = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    if (!put || !del) return false;
    for (const std::string& key : store.pending) {
        auto it = store.values.find(key);
        sqlite3_stmt* stmt = it == store.values.end() ? del.get() : put.get();
        sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (it != store.values.end()) {
            sqlite3_bind_int(stmt, 2, static_cast<int>(it->second.index()));
            BindValue(stmt, 3, it->second);
        }
        if (!Run(stmt)) return false;
    }
    return true;
}

bool SaveLocked(Store& store)
{
    if (!store.db) {
        store.pending.clear();
        if (store.refused.empty()) return true;
        Log::Error("Preferences: can't save: {} was refused when opened; the changes stay in memory", store.refused);
        return false;
    }
    if (store.pending.empty()) return true;
    sqlite3* db = store.db.get();
    if (Exec(db, "BEGIN IMMEDIATE") && WritePending(db, store) && Exec(db, "COMMIT")) {
        store.pending.clear();
        return true;
    }
    Log::Error("Preferences: can't save {}: {}", store.path, sqlite3_errmsg(db));
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    return false;
}

void CloseLocked(Store& store)
{
    if (store.db) sqlite3_busy_timeout(store.db.get(), kBusyTimeoutMs);
    SaveLocked(store);
    store.db.reset();
    store.path.clear();
    store.refused.clear();
    store.values.clear();
    store.pending.clear();
}

void Put(const std::string& key, Value value)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values[key] = std::move(value);
    store.pending.insert(key);
}

template <class T> std::optional<T> Find(const std::string& key)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto it = store.values.find(key);
    if (it == store.values.end()) return std::nullopt;
    if constexpr (std::is_same_v<T, float>)
        if (auto i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    if (auto v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

} // namespace

bool Preferences::Open(const std::string& path)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    CloseLocked(store);
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("Preferences: can't create the folder of {}: {}", path, ec.message());
        store.refused = path;
        return false;
    }
    Database db(nullptr, &sqlite3_close_v2);
    std::string why = StoreFileCheck::Check(path);
    if (why.empty()) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db.reset(raw);
        why = rc != SQLITE_OK ? sqlite3_errstr(rc) : "";
    }
    if (why.empty()) {
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        // Until the file is taken, closing must not copy the log found beside it into the file.
        if (StoreFileCheck::HasLog(path)) sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        why = Attach(db.get(), store.values);
    }
    if (!why.empty()) {
        store.values.clear();
        Log::Error("Preferences: can't use {}: {}", path, why);
        store.refused = path;
        return false;
    }
    // Saves run in the frame: one that meets another writer fails at once and keeps its changes for the next.
    sqlite3_busy_timeout(db.get(), 0);
    store.db = std::move(db);
    store.path = path;
    return true;
}

void Preferences::Close()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    CloseLocked(store);
}

std::string Preferences::DefaultPath()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (data && std::filesystem::path(data).is_absolute()) {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home ? home : "") / ".local" / "share";
    }
    return (base / "quorvix" / "prefs.sqlite").string();
}

std::string Preferences::GetString(const std::string& key, const std::string& def) { return Find<std::string>(key).value_or(def); }

int Preferences::GetInt(const std::string& key, int def) { return Find<int>(key).value_or(def); }

float Preferences::GetFloat(const std::string& key, float def) { return Find<float>(key).value_or(def); }

void Preferences::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void Preferences::SetInt(const std::string& key, int value) { Put(key, value); }

void Preferences::SetFloat(const std::string& key, float value)
{
    if (std::isnan(value)) {
        Log::Warning("Preferences: NaN refused for a float value");
        return;
    }
    Put(key, value);
}

std::string Preferences::SavedString(const std::string& key, const std::string& def)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!store.db) return def;
    Statement stmt = Prepare(store.db.get(), "SELECT value FROM prefs WHERE key = ?1 AND kind = 0");
    if (!stmt) return def;
    sqlite3_bind_text64(stmt.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_step(stmt.get()) == SQLITE_ROW ? ColumnText(stmt.get(), 0) : def;
}

bool Preferences::HasKey(const std::string& key)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.values.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (store.values.erase(key) > 0) store.pending.insert(key);
}

bool Preferences::Save()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return SaveLocked(store);
}

} // namespace engine
