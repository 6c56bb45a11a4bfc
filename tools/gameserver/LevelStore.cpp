/*
 * Keeps level and board records as JSON text in SQLite and counts writes in a one-row revision
 * table. Open must succeed first; until then reads give empty arrays or 0 and writes report
 * failure. Public methods take the mutex and then use the private helpers, which rely on it being
 * held and must not lock it again. A board save takes one of two paths: straight to the table, or
 * into a list in memory while a replacement of that level is pending.
 */
#include "tools/gameserver/LevelStore.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

namespace gameserver {
namespace {
using nlohmann::json;

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    // A failed prepare leaves stmt_ null; Bind then does nothing and Row and Run return false, so
    // callers need only check the final result.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& Bind(int index, int value) {
        if (stmt_) sqlite3_bind_int(stmt_, index, value);
        return *this;
    }
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as row.dump() may be
        // passed.
        if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True while a row is there to read.
    bool Row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    // True when the statement ran to its end.
    bool Run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }
    // Call Int and Text only after Row returned true. Columns count from 0, while Bind indexes
    // count from 1.
    int Int(int column) const { return sqlite3_column_int(stmt_, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs on every Open: the IF NOT EXISTS and OR IGNORE clauses keep existing rows and the revision
// value.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS levels (gid INTEGER PRIMARY KEY, record TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS boards (gid INTEGER NOT NULL, mid INTEGER NOT NULL, record TEXT NOT NULL,"
    " PRIMARY KEY (gid, mid));"
    "CREATE TABLE IF NOT EXISTS revision (id INTEGER PRIMARY KEY CHECK (id = 1), value INTEGER NOT NULL);"
    "INSERT OR IGNORE INTO revision (id, value) VALUES (1, 0);";

// Gives 0 for a missing or non-integer gid, which the save methods refuse as below 1.
int GidOf(const json& record) {
    const auto found = record.find("gid");
    return found != record.end() && found->is_number_integer() ? found->get<int>() : 0;
}

// Reads column 0 of each row and skips text that does not parse, so one bad record does not spoil
// the whole answer.
json Rows(Statement& statement) {
    json rows = json::array();
    while (statement.Row()) {
        json row = json::parse(statement.Text(0), nullptr, false);
        if (!row.is_discarded()) rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

LevelStore::~LevelStore() {
    // SQLite refuses to close a connection with live statements; each Statement is local to a
    // method, so none remains here.
    if (db_) sqlite3_close(db_);
}

bool LevelStore::Exec(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool LevelStore::Open(const std::string& path, const json& levels, const json& boards, std::string& error) {
    const std::lock_guard lock(mutex_);
    // A second call keeps the open store and ignores its arguments.
    if (db_) return true;
    if (sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &db_) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so the message is read from it
        // before it is closed.
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Waits up to 2000 ms for a lock held by another connection before a statement fails.
    sqlite3_busy_timeout(db_, 2000);
    // SQLite reads the file lazily, so a file that is no database is found out here and not at
    // sqlite3_open.
    if (!Exec(kSchema)) {
        error = std::string("not a level store: ") + sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    Statement count(db_, "SELECT COUNT(*) FROM levels");
    if (!count.Row() || count.Int(0) > 0) return true;
    // A new store: the built-in rows, in one transaction.
    Exec("BEGIN");
    for (const json& row : levels) {
        Statement insert(db_, "INSERT OR REPLACE INTO levels (gid, record) VALUES (?1, ?2)");
        insert.Bind(1, GidOf(row)).Bind(2, row.dump()).Run();
    }
    for (const json& row : boards) {
        Statement insert(db_, "INSERT OR REPLACE INTO boards (gid, mid, record) VALUES (?1, ?2, ?3)");
        insert.Bind(1, GidOf(row)).Bind(2, row.value("mid", 0)).Bind(3, row.dump()).Run();
    }
    if (!Exec("COMMIT")) {
        error = std::string("cannot fill the store: ") + sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

json LevelStore::Levels(int gid) const {
    const std::lock_guard lock(mutex_);
    if (!db_) return json::array();
    if (gid > 0) {
        Statement select(db_, "SELECT record FROM levels WHERE gid = ?1");
        select.Bind(1, gid);
        return Rows(select);
    }
    Statement select(db_, "SELECT record FROM levels ORDER BY gid");
    return Rows(select);
}

json LevelStore::Boards(int gid) const {
    const std::lock_guard lock(mutex_);
    if (!db_) return json::array();
    if (gid > 0) {
        Statement select(db_, "SELECT record FROM boards WHERE gid = ?1 ORDER BY mid");
        select.Bind(1, gid);
        return Rows(select);
    }
    Statement select(db_, "SELECT record FROM boards ORDER BY gid, mid");
    return Rows(select);
}

bool LevelStore::SaveLevel(const json& record) {
    const std::lock_guard lock(mutex_);
    const int gid = GidOf(record);
    if (!db_ || gid < 1) return false;
    Statement write(db_, "INSERT OR REPLACE INTO levels (gid, record) VALUES (?1, ?2)");
    if (!write.Bind(1, gid).Bind(2, record.dump()).Run()) return false;
    return Exec("UPDATE revision SET value = value + 1 WHERE id = 1");
}

int LevelStore::SaveBoard(const json& record) {
    const std::lock_guard lock(mutex_);
    const int gid = GidOf(record);
    int mid = record.value("mid", 0);
    if (!db_ || gid < 1 || mid < 0) return 0;
    // Only a board with mid 0 joins a pending replacement; one with its own mid is written at
    // once, and the later commit deletes it with the level's other boards. With a count of 3, the
    // first two saves return 1 and 2 without touching the table, and the third commits and returns
    // 3.
    if (const auto held = replacements_.find(gid); mid == 0 && held != replacements_.end()) {
        json row = record;
        row["mid"] = static_cast<int>(held->second.boards.size()) + 1;
        held->second.boards.push_back(std::move(row));
        if (static_cast<int>(held->second.boards.size()) < held->second.count)
            return static_cast<int>(held->second.boards.size());
        return CommitReplacement(gid);
    }
    if (mid == 0) {
        // Continues after the highest mid, not the number of rows: boards 1, 2 and 5 give 6, and a
        // level without boards gives 1.
        Statement last(db_, "SELECT COALESCE(MAX(mid), 0) FROM boards WHERE gid = ?1");
        last.Bind(1, gid);
        mid = last.Row() ? last.Int(0) + 1 : 1;
    }
    json row = record;
    // The mid goes into the JSON as well as the column, since readers get only the record text.
    row["mid"] = mid;
    Statement write(db_, "INSERT OR REPLACE INTO boards (gid, mid, record) VALUES (?1, ?2, ?3)");
    if (!write.Bind(1, gid).Bind(2, mid).Bind(3, row.dump()).Run()) return 0;
    Exec("UPDATE revision SET value = value + 1 WHERE id = 1");
    return mid;
}

int LevelStore::ClearBoards(int gid) {
    const std::lock_guard lock(mutex_);
    if (!db_ || gid < 1) return 0;
    Statement remove(db_, "DELETE FROM boards WHERE gid = ?1");
    if (!remove.Bind(1, gid).Run()) return 0;
    // Read before the revision update, which would overwrite the count with its own.
    const int removed = sqlite3_changes(db_);
    Exec("UPDATE revision SET value = value + 1 WHERE id = 1");
    return removed;
}

bool LevelStore::BeginBoardReplacement(int gid, int count) {
    const std::lock_guard lock(mutex_);
    if (!db_ || gid < 1 || count < 1) return false;
    replacements_[gid] = Replacement{count, {}};
    return true;
}

int LevelStore::CommitReplacement(int gid) {
    // Takes the entry out of the map first, so the replacement ends whether or not the write
    // succeeds, and the next mid 0 save appends normally. The reference to the boards stays valid
    // while held lives.
    const auto held = replacements_.extract(gid);
    const std::vector<json>& boards = held.mapped().boards;
    if (!Exec("BEGIN")) return 0;
    Statement remove(db_, "DELETE FROM boards WHERE gid = ?1");
    bool written = remove.Bind(1, gid).Run();
    for (const json& row : boards) {
        if (!written) break;
        Statement insert(db_, "INSERT INTO boards (gid, mid, record) VALUES (?1, ?2, ?3)");
        written = insert.Bind(1, gid).Bind(2, row.value("mid", 0)).Bind(3, row.dump()).Run();
    }
    // Part of the same transaction, so a replacement raises the revision once, however many boards
    // it has, and a rollback undoes that too.
    written = written && Exec("UPDATE revision SET value = value + 1 WHERE id = 1");
    if (!written || !Exec("COMMIT")) {
        Exec("ROLLBACK");
        return 0;
    }
    // Boards are numbered from 1 without gaps, so their count is also the last mid.
    return static_cast<int>(boards.size());
}

int LevelStore::Revision() const {
    const std::lock_guard lock(mutex_);
    if (!db_) return 0;
    Statement select(db_, "SELECT value FROM revision WHERE id = 1");
    return select.Row() ? select.Int(0) : 0;
}

}  // namespace gameserver
