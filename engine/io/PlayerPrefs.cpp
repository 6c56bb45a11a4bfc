#include "engine/io/PlayerPrefs.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite";
// How long opening waits for a store another program holds, and the step of its retries.
constexpr std::chrono::milliseconds kOpenBusyWait{3000};
constexpr std::chrono::milliseconds kOpenBusyStep{250};
// A save in a frame never waits for a lock another program holds: the changes stay pending and
// go with the next save once it is free. Only the last saves of a run (quit, shutdown, close)
// wait for it, this long once.
constexpr std::chrono::milliseconds kLastSaveBusyWait{2000};
constexpr std::string_view kMemoryOnly = "; settings of this run are kept in memory only";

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
    // Saves meet a lock another program holds; said once per streak.
    bool saveDeferred = false;
    // The last saves' wait for such a lock has been spent.
    bool lastSaveWaited = false;
    // Set when the memory-only state has been reported (once per run).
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

// Why a store could not be opened, as far as what to do about it goes.
enum class OpenFailure {
    None,
    Corrupt,  // SQLite says the file is not a database, or a damaged one
    Busy,     // another program holds the store's lock
    Other,    // permissions, an input/output error, a full disk...
};

OpenFailure Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
            return OpenFailure::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return OpenFailure::Corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenFailure::Busy;
        default:
            return OpenFailure::Other;
    }
}

struct OpenResult {
    OpenFailure failure = OpenFailure::None;
    std::string error;
};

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
            case Type::Bool:
                value.integer = sqlite3_column_int64(select, 2);
                break;
            case Type::Float:
                value.real = sqlite3_column_double(select, 2);
                break;
            case Type::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                value.text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
                break;
            }
            default:
                Debug::LogWarning(
                    fmt::format("PlayerPrefs: skipped \"{}\" of unknown type {}", key, static_cast<int>(value.type)));
                continue;
        }
        values[std::move(key)] = std::move(value);
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

// A URI that names the file exactly, whatever characters its path holds.
std::string FileUri(const fs::path& file, std::string_view query) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    uri += '?';
    uri += query;
    return uri;
}

OpenResult Failed(sqlite3* db, std::string error) {
    OpenResult result;
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    result.failure = Classify(code);
    if (result.failure == OpenFailure::None) result.failure = OpenFailure::Other;
    result.error = error.empty() ? (db ? sqlite3_errmsg(db) : "out of memory") : std::move(error);
    return result;
}

// What is wrong with the store's "prefs" table, when it is there and not of the shape this
// reader writes (key, type and value, keyed by key); nullopt when it is absent or as it should be.
std::optional<std::string> ShapeFault(sqlite3* db, std::string& error) {
    sqlite3_stmt* info = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT m.type, p.name, p.pk FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
                           "WHERE m.name = 'prefs' ORDER BY p.cid",
                           -1, &info, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return std::nullopt;
    }
    std::string kind, columns;
    bool keyed = false;
    int rc;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        kind = type ? type : "";
        if (!columns.empty()) columns += ", ";
        columns += name ? name : "";
        if (name && std::string_view(name) == "key" && sqlite3_column_int(info, 2) == 1) keyed = true;
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE || columns.empty()) return std::nullopt;
    if (kind == "table" && columns == "key, type, value" && keyed) return std::nullopt;
    return fmt::format("its prefs {} has the columns ({}){}", kind, columns,
                       columns == "key, type, value" && !keyed ? " and is not keyed by key" : "");
}

// Opens the store for reading and writing (made when missing) and reads it.
OpenResult OpenStoreLocked(State& s, const fs::path& file, std::map<std::string, Value, std::less<>>& values,
                           std::chrono::milliseconds busyWait) {
    std::string error;
    if (sqlite3_open_v2(file.c_str(), &s.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        OpenResult result = Failed(s.db, {});
        CloseStoreLocked(s);
        return result;
    }
    if (sqlite3_db_readonly(s.db, "main") == 1) {
        // SQLite falls back to reading a file it may not write; saving would fail every frame.
        CloseStoreLocked(s);
        return {OpenFailure::Other, "the file is read-only"};
    }
    sqlite3_busy_timeout(s.db, static_cast<int>(busyWait.count()));
    // A settings table of another shape would never take a save: such a store is as good as
    // corrupt, and is moved aside as it was found.
    if (auto fault = ShapeFault(s.db, error)) {
        CloseStoreLocked(s);
        return {OpenFailure::Corrupt, std::move(*fault)};
    }
    // WAL with NORMAL sync: a commit is atomic and survives a killed process; a power cut
    // may lose the last commits but never breaks the file.
    const bool ready =
        error.empty() && Exec(s.db, "PRAGMA journal_mode=WAL", error) &&
        Exec(s.db, "PRAGMA synchronous=NORMAL", error) &&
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
        OpenResult result = Failed(s.db, std::move(error));
        CloseStoreLocked(s);
        values.clear();
        return result;
    }
    sqlite3_busy_timeout(s.db, 0);
    return {};
}

// Waits for a store another program holds, up to kOpenBusyWait in all.
OpenResult OpenStoreWaitingLocked(State& s, const fs::path& file, std::map<std::string, Value, std::less<>>& values) {
    const auto deadline = std::chrono::steady_clock::now() + kOpenBusyWait;
    for (;;) {
        OpenResult result = OpenStoreLocked(s, file, values, kOpenBusyStep);
        if (result.failure != OpenFailure::Busy || std::chrono::steady_clock::now() >= deadline) return result;
        std::this_thread::sleep_for(kOpenBusyStep);
    }
}

// Reads what a store holds without writing anything next to it: read-only, and when even
// that needs files that cannot be made (a WAL store in a read-only folder), as an
// unchanging file.
bool ReadStoreOnly(const fs::path& file, std::map<std::string, Value, std::less<>>& values) {
    for (const char* query : {"mode=ro", "immutable=1"}) {
        sqlite3* db = nullptr;
        const std::string uri = FileUri(file, query);
        bool read = sqlite3_open_v2(uri.c_str(), &db,
                                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                                    nullptr) == SQLITE_OK;
        std::string error;
        if (read) {
            sqlite3_busy_timeout(db, static_cast<int>(kOpenBusyStep.count()));
            read = LoadRows(db, values, error);
        }
        sqlite3_close_v2(db);
        if (read) return true;
        values.clear();
    }
    return false;
}

// "prefs.sqlite.broken-20240131-120000", or with "-2", "-3"... when that name is taken.
fs::path AsideName(const fs::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = file.string() + ".broken-" + stamp;
    std::error_code error;
    auto taken = [&](const std::string& name) {
        for (const char* suffix : {"", "-wal", "-journal"})
            if (fs::exists(fs::symlink_status(name + suffix, error))) return true;
        return false;
    };
    std::string name = base;
    for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Moves a corrupt store and its journals to a name of their own, next to earlier ones;
// nullopt (logged) when the store itself could not be moved.
std::optional<fs::path> MoveAside(const fs::path& file) {
    const fs::path aside = AsideName(file);
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-journal"}) {
        fs::path from = file;
        from += suffix;
        fs::path to = aside;
        to += suffix;
        if (!fs::exists(fs::symlink_status(from, error))) continue;
        fs::rename(from, to, error);
        if (!error) continue;
        Debug::LogError(fmt::format("PlayerPrefs: cannot move {} aside ({})", from.string(), error.message()));
        if (*suffix == '\0') return std::nullopt;
    }
    fs::path shm = file;
    shm += "-shm";
    fs::remove(shm, error);
    return aside;
}

// The store and its journals must be plain files (or absent): SQLite would write through a link.
std::optional<std::string> NotAPlainFile(const fs::path& file) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path part = file;
        part += suffix;
        const fs::file_status status = fs::symlink_status(part, error);
        if (!fs::exists(status)) continue;
        if (fs::is_symlink(status)) return part.string() + " is a link";
        if (!fs::is_regular_file(status)) return part.string() + " is not a file";
    }
    return std::nullopt;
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
            case Type::Float:
                rc = sqlite3_bind_double(statement, 3, value->real);
                break;
            case Type::String:
                rc = sqlite3_bind_text(statement, 3, value->text.data(), static_cast<int>(value->text.size()),
                                       SQLITE_STATIC);
                break;
            default:
                rc = sqlite3_bind_int64(statement, 3, value->integer);
                break;
        }
        if (rc != SQLITE_OK) return false;
    }
    return sqlite3_step(statement) == SQLITE_DONE;
}

// Whether a save is one of the last of the run, which may wait for the lock.
enum class SaveKind { InFrame, Last };

bool SaveLocked(State& s, SaveKind kind = SaveKind::InFrame) {
    if (!s.dirty()) return true;
    if (!s.db) return false;
    // Nothing else ever waits: a lock another program holds fails the save at once.
    const bool wait = kind == SaveKind::Last && !s.lastSaveWaited;
    if (wait) sqlite3_busy_timeout(s.db, static_cast<int>(kLastSaveBusyWait.count()));
    std::string error;
    bool ok = Exec(s.db, "BEGIN IMMEDIATE", error);
    const bool busy = !ok && Classify(sqlite3_extended_errcode(s.db)) == OpenFailure::Busy;
    if (wait) sqlite3_busy_timeout(s.db, 0);
    if (ok && s.clearAll) ok = Exec(s.db, "DELETE FROM prefs", error);
    for (auto it = s.changes.begin(); ok && it != s.changes.end(); ++it) {
        ok = it->second ? Bind(s.upsert.handle, it->first, &*it->second) : Bind(s.erase.handle, it->first, nullptr);
        if (!ok) error = sqlite3_errmsg(s.db);
    }
    if (ok) ok = Exec(s.db, "COMMIT", error);
    sqlite3_reset(s.upsert.handle);
    sqlite3_reset(s.erase.handle);
    if (busy) {
        // The changes stay pending, in memory, for the first save after the lock frees.
        if (wait) {
            s.lastSaveWaited = true;
            Debug::LogError(fmt::format(
                "PlayerPrefs: {} is still in use by another program; the settings changed since it was taken "
                "are not saved",
                s.file.string()));
        } else if (!s.saveDeferred) {
            Debug::LogWarning(fmt::format(
                "PlayerPrefs: {} is in use by another program; saving is deferred until it is free", s.file.string()));
        }
        s.saveDeferred = true;
        return false;
    }
    if (!ok) {
        std::string ignored;
        Exec(s.db, "ROLLBACK", ignored);
        // Saving is retried every frame; one error per failing streak is enough.
        if (!s.saveFailing) Debug::LogError(fmt::format("PlayerPrefs: saving failed ({})", error));
        s.saveFailing = true;
        return false;
    }
    if (s.saveDeferred) Debug::Log("PlayerPrefs: the store is free again; the deferred settings are saved");
    if (s.saveFailing) Debug::Log("PlayerPrefs: saving works again");
    s.saveDeferred = false;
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
    s.quitToken = current->applicationQuit.Subscribe([] {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        SaveLocked(state, SaveKind::Last);
    });
    s.shutdownToken = current->shuttingDown.Subscribe([] {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        SaveLocked(state, SaveKind::Last);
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
        SaveLocked(s, SaveKind::Last);
        CloseStoreLocked(s);
        DetachLocked(s);
        s.values.clear();
    }
    const fs::path folder = dataDir.empty() ? DataFolder::Path() : dataDir;
    if (folder.empty()) return false;
    std::error_code fsError;
    fs::create_directories(folder, fsError);

    // This run keeps its settings in memory only; said once, as an error.
    auto memoryOnly = [&](const std::string& why) {
        Debug::LogError("PlayerPrefs: " + why);
        s.warnedMemoryOnly = true;
        return false;
    };
    const auto file = DataFolder::FullPathIn(folder, kFileName);
    if (!file) return memoryOnly(fmt::format("the store in {} is refused{}", folder.string(), kMemoryOnly));
    s.file = *file;
    if (const auto why = NotAPlainFile(s.file))
        return memoryOnly(fmt::format("{}, so it is left alone{}", *why, kMemoryOnly));

    std::map<std::string, Value, std::less<>> stored;
    OpenResult opened = OpenStoreWaitingLocked(s, s.file, stored);
    std::optional<std::string> notKept;
    switch (opened.failure) {
        case OpenFailure::None:
            break;
        case OpenFailure::Corrupt: {
            const auto aside = MoveAside(s.file);
            if (!aside)
                return memoryOnly(fmt::format("{} is not a valid store ({}) and cannot be moved aside{}",
                                              s.file.string(), opened.error, kMemoryOnly));
            Debug::LogError(
                fmt::format("PlayerPrefs: {} is not a valid store ({}); it is moved to {} and settings start empty",
                            s.file.string(), opened.error, aside->filename().string()));
            stored.clear();
            opened = OpenStoreLocked(s, s.file, stored, kOpenBusyStep);
            if (opened.failure != OpenFailure::None)
                return memoryOnly(fmt::format("cannot create {} ({}){}", s.file.string(), opened.error, kMemoryOnly));
            break;
        }
        case OpenFailure::Busy:
            return memoryOnly(fmt::format("{} is in use by another program ({}); it is left alone{}", s.file.string(),
                                          opened.error, kMemoryOnly));
        case OpenFailure::Other:
            // Nothing is moved or deleted: what can be read is used, and changes are not kept.
            stored.clear();
            if (ReadStoreOnly(s.file, stored))
                notKept = fmt::format("{} cannot be written ({}); its settings are read, but changes will not be kept",
                                      s.file.string(), opened.error);
            else
                notKept =
                    fmt::format("{} cannot be opened ({}); changes will not be kept", s.file.string(), opened.error);
            break;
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
    if (notKept) return memoryOnly(*notKept);
    s.saveFailing = false;
    s.saveDeferred = false;
    s.lastSaveWaited = false;
    AttachLocked(s);
    return true;
}

void PlayerPrefs::Close() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    SaveLocked(s, SaveKind::Last);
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

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    Change(key, Integer(Type::Int, value));
}
void PlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    Change(key, Integer(Type::Long, value));
}
void PlayerPrefs::SetBool(std::string_view key, bool value) {
    Change(key, Integer(Type::Bool, value ? 1 : 0));
}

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

void PlayerPrefs::DeleteKey(std::string_view key) {
    Change(key, std::nullopt);
}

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
[[maybe_unused]] const bool kRegistered =
    (Engine::RegisterModule({
         .started = [](const EngineConfig& config) { PlayerPrefs::Open(config.dataDir); },
         .stopping = &PlayerPrefs::Close,
     }),
     true);
}  // namespace

}  // namespace engine
