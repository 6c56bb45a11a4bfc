#pragma once
// The level and board rows the local game server answers with, kept in a SQLite file (or in
// memory): one row per level by gid and one per board by gid and mid, each holding the record's
// JSON text. A new file is filled from the built-in tables. Every statement is prepared with its
// values bound as parameters. Safe to use from several server workers at once.
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct sqlite3;

namespace gameserver {

class LevelStore {
public:
    LevelStore() = default;
    ~LevelStore();
    LevelStore(const LevelStore&) = delete;
    LevelStore& operator=(const LevelStore&) = delete;

    // Opens (or creates) the file; ":memory:" or an empty path keeps the rows in memory. A store
    // without levels takes the given level and board rows. False with the reason when the file
    // cannot be opened or is not a store.
    bool Open(const std::string& path, const nlohmann::json& levels, const nlohmann::json& boards, std::string& error);

    // Every level row, by gid; or only that level's (an empty array when it has none).
    nlohmann::json Levels(int gid = 0) const;
    // Every board row, by gid then mid; or only that level's boards.
    nlohmann::json Boards(int gid = 0) const;

    // Writes the level row of record's gid, in place of the one held.
    bool SaveLevel(const nlohmann::json& record);
    // Writes a board row: mid 0 appends the board after the level's last one. The mid written,
    // or 0 when nothing was.
    int SaveBoard(const nlohmann::json& record);
    // Removes every board of the level; the count removed.
    int ClearBoards(int gid);
    // Starts a replacement of the level's boards by count boards saved as new (mid 0): they are
    // held aside, numbered from 1, and the last of them removes the level's boards and writes them
    // all in one transaction. Until then the level keeps the boards it had; a new replacement of
    // the level drops the boards held aside. False for a count of none or a level below 1.
    bool BeginBoardReplacement(int gid, int count);

    // Raised by every write, so that the table versions the server tells move on.
    int Revision() const;

private:
    bool Exec(const char* sql) const;
    // Writes the held boards of a finished replacement; the mid of the last, or 0 (nothing written).
    int CommitReplacement(int gid);

    struct Replacement {
        int count = 0;
        std::vector<nlohmann::json> boards;
    };

    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
    std::map<int, Replacement> replacements_;
};

}  // namespace gameserver
