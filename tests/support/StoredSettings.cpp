/*
 * Reads a settings store through an SQLite connection of its own, and holds the store's write lock
 * from a forked child. The child begins a transaction, reports '1' or '0' over one pipe and then
 * blocks on a second one until the parent closes its end.
 */
#include "tests/support/StoredSettings.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

std::optional<std::string> CommittedSetting(const std::filesystem::path& store, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
            // SQLITE_STATIC makes no copy of the key, which is fine as key outlives the statement.
            sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (sqlite3_step(select) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        sqlite3_finalize(select);
    }
    // A failed open can still leave a handle to free, so this runs on both paths; null does no
    // harm.
    sqlite3_close(db);
    return value;
}

StoreWriteLock::StoreWriteLock(const std::filesystem::path& store) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0) return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    child_ = fork();
    if (child_ == 0) {
        // The child touches none of the parent's connections and leaves without running its exits.
        close(toChild[1]);
        close(fromChild[0]);
        sqlite3* db = nullptr;
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write.
        const bool locked = sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        const char said = locked ? '1' : '0';
        if (write(fromChild[1], &said, 1) != 1) _exit(1);
        char release = 0;
        // End of file, a return of 0, is the signal to let go. The child closed its own copy of
        // the write end above; with that copy open, this read would not end.
        while (read(toChild[0], &release, 1) < 0) {
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(0);
    }
    close(toChild[0]);
    close(fromChild[1]);
    if (child_ < 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return;
    }
    toChild_ = toChild[1];
    char said = 0;
    // Blocks until the child has reported, so held() is settled when the constructor returns.
    held_ = read(fromChild[0], &said, 1) == 1 && said == '1';
    close(fromChild[0]);
}

StoreWriteLock::~StoreWriteLock() {
    Release();
}

void StoreWriteLock::Release() {
    // Closing the pipe must come before waitpid, or parent and child would wait for each other.
    // The members set to -1 make a second call do nothing.
    if (toChild_ >= 0) close(toChild_);
    toChild_ = -1;
    if (child_ > 0) waitpid(child_, nullptr, 0);
    child_ = -1;
    held_ = false;
}

}  // namespace testing_support
