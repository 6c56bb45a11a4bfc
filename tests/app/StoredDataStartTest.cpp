// The game started on a data folder in ordinary trouble: a settings store that is locked, in a
// read-only folder, corrupt or a link out of the folder, and stored tables that do not read as
// tables. Every start shows the level asked for exactly as a start on a clean folder does, says
// what it found, and leaves the good data where it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "player/DataEncryption.h"
#include "player/LocalDataManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/StoredSettings.h"

namespace fs = std::filesystem;

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

constexpr const char* kLevel = "3";
// The player's coins, the good data every case starts with.
constexpr const char* kCoinsKey = "CCC";
constexpr int kCoins = 4321;
constexpr uid_t kNobody = 65534;

struct Folders {
    fs::path data;
    fs::path outside;  // a folder next to the data folder
    fs::path store() const { return data / "prefs.sqlite"; }
};

void WriteGoodStore(const fs::path& folder) {
    engine::PlayerPrefs::Open(folder);
    engine::PlayerPrefs::SetInt(kCoinsKey, kCoins);
    engine::PlayerPrefs::Close();
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

std::string Enciphered(const std::string& json) {
    return DataEncryption::EncryptString(json);
}

void ExpectCoinsKept(const fs::path& store) {
    EXPECT_EQ(testing_support::CommittedSetting(store, kCoinsKey), std::to_string(kCoins));
}

// A second connection that holds the store's lock for as long as it lives, readers shut out too.
std::shared_ptr<void> LockStore(const fs::path& store) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE prefs SET value = value WHERE key = 'CCC'",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    return std::shared_ptr<void>(db, [](void* held) {
        sqlite3_exec(static_cast<sqlite3*>(held), "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(static_cast<sqlite3*>(held));
    });
}

// The file (and what leads to it) is handed to the unprivileged player, when the test runs as root.
void GiveToPlayer(const fs::path& path) {
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    }
}

struct StoredDataCase {
    std::string name;
    // Prepares the folders for start number n; what it returns is kept until the last start.
    std::function<std::shared_ptr<void>(const Folders&, int n)> prepare;
    // A line the game must say about what it found, and one it must not.
    std::string said;
    std::string unsaid;
    // The good data is still there.
    std::function<void(const Folders&)> check;
    int starts = 1;
    // Run as an ordinary user, for whom file permissions hold.
    bool unprivileged = false;
};

void PrintTo(const StoredDataCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredDataStart : public ::testing::TestWithParam<StoredDataCase> {
protected:
    struct Start {
        testing_support::ProcessResult run;
        std::string shot;
    };

    void SetUp() override {
        // Readable by the unprivileged player; the screenshots folder writable too.
        fs::permissions(shots_.path(), fs::perms::all);
        folders_ = {data_.path(), outside_.path()};
    }
    void TearDown() override {
        // Whatever a case made read-only or unreadable can be cleaned up again.
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(data_.path(), error))
            if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
        fs::permissions(data_.path(), fs::perms::owner_all, fs::perm_options::add, error);
    }

    Start StartGame(const fs::path& data, bool unprivileged) {
        const fs::path shot = shots_.path() / ("shot" + std::to_string(++shots) + ".png");
        testing_support::ProcessOptions options;
        options.unprivileged = unprivileged;
        Start start;
        start.run = testing_support::RunProcess(MATCH3_GAME_EXE,
                                                {"--headless", "--frames", "30", "--seed", "7", "--level", kLevel,
                                                 "--data-dir", data.string(), "--screenshot", shot.string()},
                                                options);
        start.shot = ReadFile(shot);
        return start;
    }

    // Level 3 as a start on a clean data folder with the good store shows it.
    std::string ReferenceShot() {
        testing_support::TempDir clean;
        WriteGoodStore(clean.path());
        const Start start = StartGame(clean.path(), false);
        EXPECT_EQ(start.run.exitCode, 0) << start.run.output;
        EXPECT_EQ(start.run.output, "") << "a normal start says nothing on the console";
        EXPECT_FALSE(start.shot.empty());
        return start.shot;
    }

    testing_support::TempDir data_;
    testing_support::TempDir outside_;
    testing_support::TempDir shots_;
    Folders folders_;
    int shots = 0;
};

TEST_P(StoredDataStart, TheLevelAskedShowsAndTheGoodDataStays) {
    const StoredDataCase& c = GetParam();
    const std::string reference = ReferenceShot();
    std::vector<std::shared_ptr<void>> held;
    for (int n = 0; n < c.starts; ++n) {
        SCOPED_TRACE("start " + std::to_string(n + 1));
        held.push_back(c.prepare(folders_, n));
        const Start start = StartGame(folders_.data, c.unprivileged);
        EXPECT_EQ(start.run.exitCode, 0) << start.run.output;
        EXPECT_TRUE(!start.shot.empty() && start.shot == reference)
            << "the start does not show level " << kLevel << " as a clean start does\n"
            << start.run.output;
        EXPECT_NE(start.run.output.find(c.said), std::string::npos) << start.run.output;
        if (!c.unsaid.empty()) {
            EXPECT_EQ(start.run.output.find(c.unsaid), std::string::npos) << start.run.output;
        }
    }
    held.clear();
    TearDown();
    c.check(folders_);
}

std::vector<StoredDataCase> Cases() {
    auto withGoodStore = [](std::function<void(const Folders&)> also) {
        return [also](const Folders& f, int) -> std::shared_ptr<void> {
            WriteGoodStore(f.data);
            also(f);
            return nullptr;
        };
    };
    // A stored table that does not read is dropped (so it is fetched again) and the built-in one used.
    auto tableDropped = [](std::string file) {
        return [file](const Folders& f) {
            EXPECT_FALSE(fs::exists(f.data / file));
            ExpectCoinsKept(f.store());
        };
    };
    std::vector<StoredDataCase> cases;

    cases.push_back({"LockedStore",
                     [](const Folders& f, int) {
                         WriteGoodStore(f.data);
                         return LockStore(f.store());
                     },
                     "prefs.sqlite is in use by another program", "",
                     [](const Folders& f) {
                         ExpectCoinsKept(f.store());
                         for (const auto& name : Names(f.data)) EXPECT_EQ(name.find("broken"), std::string::npos);
                     }});
    // Another program in the middle of a write for the whole run: the game plays on, its saves
    // deferred, and writes nothing over what the other program holds.
    cases.push_back({"StoreWrittenToByAnotherProgram",
                     [](const Folders& f, int) -> std::shared_ptr<void> {
                         WriteGoodStore(f.data);
                         auto other = std::make_shared<testing_support::StoreWriteLock>(f.store());
                         EXPECT_TRUE(other->held());
                         return other;
                     },
                     "prefs.sqlite is in use by another program; saving is deferred until it is free", "",
                     [](const Folders& f) {
                         ExpectCoinsKept(f.store());
                         EXPECT_EQ(testing_support::CommittedSetting(f.store(), "LastLoginDateTime"), std::nullopt);
                         for (const auto& name : Names(f.data)) EXPECT_EQ(name.find("broken"), std::string::npos);
                     }});
    cases.push_back({"StoreInAReadOnlyFolder",
                     withGoodStore([](const Folders& f) { fs::permissions(f.data, fs::perms(0555)); }),
                     "its settings are read, but changes will not be kept", "",
                     [](const Folders& f) {
                         EXPECT_EQ(Names(f.data), std::set<std::string>{"prefs.sqlite"});
                         ExpectCoinsKept(f.store());
                     },
                     1, true});
    cases.push_back({"CorruptStoreTwice",
                     [](const Folders& f, int n) -> std::shared_ptr<void> {
                         WriteFile(f.store(), std::string(4096, static_cast<char>('x' + n)));
                         return nullptr;
                     },
                     "prefs.sqlite is not a valid store", "",
                     [](const Folders& f) {
                         // Each corrupt store keeps a copy of its own.
                         std::set<std::string> copies;
                         for (const auto& name : Names(f.data))
                             if (name.starts_with("prefs.sqlite.broken-")) copies.insert(ReadFile(f.data / name));
                         EXPECT_EQ(copies, (std::set<std::string>{std::string(4096, 'x'), std::string(4096, 'y')}));
                     },
                     2});
    // A settings table of another shape never takes a save: moved aside as found, and a fresh
    // store takes this run's settings.
    cases.push_back({"StoreOfAnotherShape",
                     [](const Folders& f, int) -> std::shared_ptr<void> {
                         sqlite3* db = nullptr;
                         EXPECT_EQ(sqlite3_open(f.store().c_str(), &db), SQLITE_OK);
                         EXPECT_EQ(sqlite3_exec(db,
                                                "CREATE TABLE prefs (name TEXT PRIMARY KEY, setting TEXT); "
                                                "INSERT INTO prefs VALUES ('CCC', '4321')",
                                                nullptr, nullptr, nullptr),
                                   SQLITE_OK);
                         sqlite3_close(db);
                         return nullptr;
                     },
                     "prefs.sqlite is not a valid store (its prefs table has the columns (name, setting)", "",
                     [](const Folders& f) {
                         int aside = 0;
                         for (const auto& name : Names(f.data)) aside += name.starts_with("prefs.sqlite.broken-");
                         EXPECT_EQ(aside, 1);
                         EXPECT_NE(testing_support::CommittedSetting(f.store(), "LastLoginDateTime"), std::nullopt);
                     }});
    cases.push_back({"StoreLinkedOutOfTheFolder",
                     [](const Folders& f, int) -> std::shared_ptr<void> {
                         WriteGoodStore(f.outside);
                         fs::create_symlink(f.outside / "prefs.sqlite", f.store());
                         return nullptr;
                     },
                     "the store in", "",
                     [](const Folders& f) {
                         EXPECT_TRUE(fs::is_symlink(f.store()));
                         // Nothing was written through the link, not even a journal.
                         EXPECT_EQ(Names(f.outside), std::set<std::string>{"prefs.sqlite"});
                         ExpectCoinsKept(f.outside / "prefs.sqlite");
                     }});

    cases.push_back({"LevelTableOfNoRows",
                     withGoodStore([](const Folders& f) { WriteFile(f.data / "LevelData.txt", Enciphered("[]")); }),
                     "local table file removed : LevelData.txt", "", tableDropped("LevelData.txt")});
    cases.push_back({"BoardTableCutShort", withGoodStore([](const Folders& f) {
                         const std::string boards = LocalDataManager::GetBuiltInFileContents("MapData.txt");
                         WriteFile(f.data / "MapData.txt", Enciphered(boards.substr(0, boards.size() / 2)));
                     }),
                     "local table file removed : MapData.txt", "", tableDropped("MapData.txt")});
    cases.push_back({"LevelTableOfTheWrongShape", withGoodStore([](const Folders& f) {
                         WriteFile(f.data / "LevelData.txt", Enciphered(R"({"game":{"gid":3,"map_count":1}})"));
                     }),
                     "local table file removed : LevelData.txt", "", tableDropped("LevelData.txt")});
    cases.push_back({"OptionTableOfTheWrongShape", withGoodStore([](const Folders& f) {
                         WriteFile(f.data / "Option.txt",
                                   Enciphered(R"({"option_id":"MAX_LEVEL","option_value":"20"})"));
                     }),
                     "local table file removed : Option.txt", "", tableDropped("Option.txt")});
    cases.push_back({"LevelTableWithOneCharacterChanged", withGoodStore([](const Folders& f) {
                         std::string stored = Enciphered(LocalDataManager::GetBuiltInFileContents("LevelData.txt"));
                         char& c = stored[stored.size() / 2];
                         c = c == 'A' ? 'B' : 'A';
                         WriteFile(f.data / "LevelData.txt", stored);
                     }),
                     "local table file removed : LevelData.txt", "", tableDropped("LevelData.txt")});
    cases.push_back(
        {"LevelTableOverTheCap", withGoodStore([](const Folders& f) {
             WriteFile(f.data / "LevelData.txt", std::string(LocalDataManager::MAX_TABLE_FILE_BYTES + 1, 'A'));
         }),
         "local table file removed : LevelData.txt (larger than 16 MB)", "", tableDropped("LevelData.txt")});
    // A table the game may not read is not its to delete: it stays, and the built-in one is used.
    cases.push_back({"UnreadableLevelTable", withGoodStore([](const Folders& f) {
                         fs::permissions(f.data, fs::perms(0755));
                         GiveToPlayer(f.data);
                         GiveToPlayer(f.store());
                         WriteFile(f.data / "LevelData.txt", Enciphered("[]"));
                         fs::permissions(f.data / "LevelData.txt", fs::perms::none);
                     }),
                     "cannot read", "local table file removed",
                     [](const Folders& f) {
                         EXPECT_TRUE(fs::exists(f.data / "LevelData.txt"));
                         ExpectCoinsKept(f.store());
                     },
                     1, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DataFolders, StoredDataStart, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<StoredDataCase>& info) { return info.param.name; });

}  // namespace
