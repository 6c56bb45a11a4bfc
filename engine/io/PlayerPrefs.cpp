#include "engine/io/PlayerPrefs.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite";

// Stored in the type column; the numbers are part of the file format.
enum class Type : int { Int = 1, Long = 2, Float = 3, Bool = 4, String = 5 };

struct Value {
    Type type = Type::Int;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
};

struct Statement {
    sqlite3_stmt* handle = nullptr;
    void Finalize() {
        sqlite3_finalize(handle);
        handle = nullptr;
    }
};

struct State {
    std::mutex mutex;
    sqlite3* db = nullptr;
    fs::path file;
    Statement upsert;
    Statement erase;
    std::map<std::string, Value, std::less<>> values;
    // Pending changes since the last commit; nullopt marks a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> changes;
    bool clearAll = false;
    bool saveFailing = false;
    bool warnedMemoryOnly = false;

    Engine* engine = nullptr;
    EventToken flushToken = 0;
    EventToken pauseToken = 0;
    EventToken quitToken = 0;
    EventToken shutdownToken = 0;

    bool dirty() const { return clearAll || !changes.empty(); }
};

State& Shared() {
    static State state;
    return state;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

void CloseStoreLocked(State& s) {
    s.upsert.Finalize();
    s.erase.Finalize();
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
}

// Reads every row into `values`; false when the file is not a usable store.
bool LoadRows(sqlite3* db, std::map<std::string, Value, std::less<>>& values, std::string& error) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        Value value;
        value.type = static_cast<Type>(sqlite3_column_int(select, 1));
        switch (value.type) {
            case Type::Int:
            case Type::Long:
            case Type::Bool: value.integer = sqlite3_column_int64(select, 2); break;
            case Type::Float: value.real = sqlite3_column_double(select, 2); break;
            case Type::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                value.text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
                break;
            }
            default:
                Debug::LogWarning(fmt::format("PlayerPrefs: skipped \"{}\" of unknown type {}", key,
                                              static_cast<int>(value.type)));
                continue;
        }
        values[std::move(key)] = std::move(value);
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

bool OpenStoreLocked(State& s, const fs::path& file, std::map<std::string, Value, std::less<>>& values,
                     std::string& error) {
    if (sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        error = s.db ? sqlite3_errmsg(s.db) : "out of memory";
        CloseStoreLocked(s);
        return false;
    }
    sqlite3_busy_timeout(s.db, 2000);
    // WAL with NORMAL sync: a commit is atomic and survives a killed process; a power cut
    // may lose the last commits but never breaks the file.
    const bool ready =
        Exec(s.db, "PRAGMA journal_mode=WAL", error) && Exec(s.db, "PRAGMA synchronous=NORMAL", error) &&
        Exec(s.db,
             "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
             "WITHOUT ROWID",
             error) &&
        LoadRows(s.db, values, error) &&
        sqlite3_prepare_v2(s.db,
                           "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &s.upsert.handle, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &s.erase.handle, nullptr) == SQLITE_OK;
    if (!ready) {
        if (error.empty()) error = sqlite3_errmsg(s.db);
        CloseStoreLocked(s);
        values.clear();
        return false;
    }
    return true;
}

void MoveAside(const fs::path& file) {
    std::error_code error;
    for (const char* suffix : {"", "-wal"}) {
        fs::path from = file;
        from += suffix;
        fs::path to = file;
        to += std::string(".broken") + suffix;
        if (!fs::exists(fs::symlink_status(from, error))) continue;
        fs::remove_all(to, error);
        fs::rename(from, to, error);
        if (error)
            Debug::LogError(fmt::format("PlayerPrefs: cannot move {} aside ({})", from.string(), error.message()));
    }
    fs::path shm = file;
    shm += "-shm";
    fs::remove(shm, error);
}

bool Bind(sqlite3_stmt* statement, const std::string& key, const Value* value) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) != SQLITE_OK)
        return false;
    if (value) {
        if (sqlite3_bind_int(statement, 2, static_cast<int>(value->type)) != SQLITE_OK) return false;
        int rc = SQLITE_OK;
        switch (value->type) {
            case Type::Float: rc = sqlite3_bind_double(statement, 3, value->real); break;
            case Type::String:
                rc = sqlite3_bind_text(statement, 3, value->text.data(), static_cast<int>(value->text.size()),
                                       SQLITE_STATIC);
                break;
            default: rc = sqlite3_bind_int64(statement, 3, value->integer); break;
        }
        if (rc != SQLITE_OK) return false;
    }
    return sqlite3_step(statement) == SQLITE_DONE;
}

bool SaveLocked(State& s) {
    if (!s.dirty()) return true;
    if (!s.db) return false;
    std::string error;
    bool ok = Exec(s.db, "BEGIN IMMEDIATE", error);
    if (ok && s.clearAll) ok = Exec(s.db, "DELETE FROM prefs", error);
    for (auto it = s.changes.begin(); ok && it != s.changes.end(); ++it) {
        ok = it->second ? Bind(s.upsert.handle, it->first, &*it->second) : Bind(s.erase.handle, it->first, nullptr);
        if (!ok) error = sqlite3_errmsg(s.db);
    }
    if (ok) ok = Exec(s.db, "COMMIT", error);
    sqlite3_reset(s.upsert.handle);
    sqlite3_reset(s.erase.handle);
    if (!ok) {
        std::string ignored;
        Exec(s.db, "ROLLBACK", ignored);
        // Saving is retried every frame; one error per failing streak is enough.
        if (!s.saveFailing) Debug::LogError(fmt::format("PlayerPrefs: saving failed ({})", error));
        s.saveFailing = true;
        return false;
    }
    if (s.saveFailing) Debug::Log("PlayerPrefs: saving works again");
    s.saveFailing = false;
    s.changes.clear();
    s.clearAll = false;
    return true;
}

void DetachLocked(State& s) {
    if (s.engine && Engine::IsRunning() && &Engine::Get() == s.engine) {
        s.engine->RemovePhaseHandler(FramePhase::Flush, s.flushToken);
        s.engine->applicationPause.Unsubscribe(s.pauseToken);
        s.engine->applicationQuit.Unsubscribe(s.quitToken);
        s.engine->shuttingDown.Unsubscribe(s.shutdownToken);
    }
    s.engine = nullptr;
}


// Hooks the running engine's frame end and life events (once per engine).
void AttachLocked(State& s) {
    if (!s.db || !Engine::IsRunning()) return;
    Engine* current = &Engine::Get();
    if (s.engine == current) return;
    DetachLocked(s);
    s.engine = current;
    s.flushToken = current->AddPhaseHandler(FramePhase::Flush, [] { PlayerPrefs::Save(); });
    s.pauseToken = current->applicationPause.Subscribe([](bool paused) {
        if (paused) PlayerPrefs::Save();
    });
    s.quitToken = current->applicationQuit.Subscribe([] { PlayerPrefs::Save(); });
    s.shutdownToken = current->shuttingDown.Subscribe([] {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        SaveLocked(state);
        DetachLocked(state);
    });
}

void Change(std::string_view key, std::optional<Value> value) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (value) {
        s.values[std::string(key)] = *value;
    } else {
        const auto it = s.values.find(key);
        if (it == s.values.end()) return;
        s.values.erase(it);
    }
    s.changes[std::string(key)] = std::move(value);
    if (!s.db && !s.warnedMemoryOnly) {
        Debug::LogWarning("PlayerPrefs: the store is not open; values are kept in memory only");
        s.warnedMemoryOnly = true;
    }
    AttachLocked(s);
}

const Value* Find(State& s, std::string_view key, Type type) {
    const auto it = s.values.find(key);
    return it != s.values.end() && it->second.type == type ? &it->second : nullptr;
}

Value Integer(Type type, std::int64_t integer) {
    Value v;
    v.type = type;
    v.integer = integer;
    return v;
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& dataDir) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (s.db) {
        SaveLocked(s);
        CloseStoreLocked(s);
        DetachLocked(s);
        s.values.clear();
    }
    const fs::path folder = dataDir.empty() ? DataFolder::Path() : dataDir;
    if (folder.empty()) return false;
    std::error_code fsError;
    fs::create_directories(folder, fsError);
    s.file = folder / kFileName;

    std::map<std::string, Value, std::less<>> stored;
    std::string error;
    if (!OpenStoreLocked(s, s.file, stored, error)) {
        Debug::LogError(fmt::format("PlayerPrefs: {} is unreadable ({}); it is moved aside and settings start empty",
                                    s.file.string(), error));
        MoveAside(s.file);
        error.clear();
        if (!OpenStoreLocked(s, s.file, stored, error)) {
            Debug::LogError(fmt::format("PlayerPrefs: cannot create {} ({}); values are kept in memory only",
                                        s.file.string(), error));
            return false;
        }
    }
    // Changes made before opening win over what was stored.
    if (s.clearAll) stored.clear();
    for (const auto& [key, value] : s.changes) {
        if (value)
            stored[key] = *value;
        else
            stored.erase(key);
    }
    s.values = std::move(stored);
    s.saveFailing = false;
    AttachLocked(s);
    return true;
}

void PlayerPrefs::Close() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    SaveLocked(s);
    DetachLocked(s);
    CloseStoreLocked(s);
    s.values.clear();
    s.changes.clear();
    s.clearAll = false;
    s.warnedMemoryOnly = false;
}

bool PlayerPrefs::IsOpen() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.db != nullptr;
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Change(key, Integer(Type::Int, value)); }
void PlayerPrefs::SetLong(std::string_view key, std::int64_t value) { Change(key, Integer(Type::Long, value)); }
void PlayerPrefs::SetBool(std::string_view key, bool value) { Change(key, Integer(Type::Bool, value ? 1 : 0)); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Value v;
    v.type = Type::Float;
    v.real = value;
    Change(key, v);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Value v;
    v.type = Type::String;
    v.text = value;
    Change(key, std::move(v));
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    const Value* v = Find(s, key, Type::Int);
    if (!v || v->integer < std::numeric_limits<std::int32_t>::min() ||
        v->integer > std::numeric_limits<std::int32_t>::max())
        return defaultValue;
    return static_cast<std::int32_t>(v->integer);
}

std::int64_t PlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    const Value* v = Find(s, key, Type::Long);
    return v ? v->integer : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    const Value* v = Find(s, key, Type::Float);
    return v ? static_cast<float>(v->real) : defaultValue;
}

bool PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    const Value* v = Find(s, key, Type::Bool);
    return v ? v->integer != 0 : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    const Value* v = Find(s, key, Type::String);
    return v ? v->text : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) { Change(key, std::nullopt); }

void PlayerPrefs::DeleteAll() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.changes.clear();
    s.clearAll = true;
    AttachLocked(s);
}

bool PlayerPrefs::Save() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return SaveLocked(s);
}

namespace {
// The store opens with every engine start (in the configured data folder) and is saved and
// closed at its shutdown.
[[maybe_unused]] const bool kRegistered = (Engine::RegisterModule({
                                               .started = [](const EngineConfig& config) { PlayerPrefs::Open(config.dataDir); },
                                               .stopping = &PlayerPrefs::Close,
                                           }),
                                           true);
}  // namespace

}  // namespace engine
