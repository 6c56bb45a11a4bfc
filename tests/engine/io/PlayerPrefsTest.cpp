/*
 * Checks that PlayerPrefs keeps typed settings in prefs.sqlite and what it does when that file
 * cannot be used normally. Setters change values in memory, getters see them at once, and a later
 * commit moves them to the file. One fixture runs the store alone, so commits come from Save and
 * Close; the other runs a headless engine, whose frames and life events commit. CommittedSetting
 * takes the path of the store and shows what has reached it, apart from what PlayerPrefs holds in
 * memory. PlayerPrefs is static, so a test that closes it has to open it again before relying on
 * stored values.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/support/Files.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/StoredSettings.h"

namespace fs = std::filesystem;

namespace {

using engine::PlayerPrefs;

using testing_support::CommittedSetting;

// The store on its own, with no engine: only Save() and Close() commit.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoEnabled(false);
        // SetUp stops here if the store does not open, and googletest then skips the test body.
        ASSERT_TRUE(PlayerPrefs::Open(folder()));
    }
    void TearDown() override {
        // Closing comes before temp_ is destroyed, so the last commit still has a folder to go to.
        PlayerPrefs::Close();
        engine::Debug::SetEchoEnabled(true);
    }
    // Close commits pending changes and Open reads the file again, so what a test sees afterwards
    // came from disk and not from memory.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(folder()));
    }
    const fs::path& folder() const { return temp_.path(); }
    fs::path store() const { return folder() / "prefs.sqlite"; }

    testing_support::TempDir temp_;
};

// The store as the running game uses it: committed by the frame loop and life events.
class PlayerPrefsInFrames : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The engine is set up first because the data folder belongs to the base fixture.
        ASSERT_TRUE(PlayerPrefs::Open(dataDir()));
    }
    void TearDown() override {
        // The reverse order of SetUp: the store is closed while the base fixture's folder still
        // exists.
        PlayerPrefs::Close();
        HeadlessFixture::TearDown();
    }
    fs::path store() const { return dataDir() / "prefs.sqlite"; }
};

TEST_F(PlayerPrefsTest, TypedValuesSurviveAReopen) {
    // Quotes and SQL text serve as both key and value, so they must be stored as data and never
    // become part of a statement.
    const std::string tricky = "it's \"quoted\"; DROP TABLE prefs; --";
    PlayerPrefs::SetInt("int", -123456);
    PlayerPrefs::SetLong("long", INT64_MIN);
    PlayerPrefs::SetFloat("float", 0.1f);
    PlayerPrefs::SetBool("bool", true);
    // The explicit length keeps the bytes after the embedded nul; a plain C string would end at
    // "with".
    PlayerPrefs::SetString("string", std::string("with\0nul and \xc3\xa9", 14));
    PlayerPrefs::SetString(tricky, tricky);
    PlayerPrefs::SetInt("replaced", 1);
    // Setting a key again replaces its type along with its value, so the GetInt below gets its
    // default.
    PlayerPrefs::SetString("replaced", "now text");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("int"), -123456);
    EXPECT_EQ(PlayerPrefs::GetLong("long"), INT64_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.1f);
    EXPECT_TRUE(PlayerPrefs::GetBool("bool"));
    EXPECT_EQ(PlayerPrefs::GetString("string"), std::string("with\0nul and \xc3\xa9", 14));
    EXPECT_EQ(PlayerPrefs::GetString(tricky), tricky);
    EXPECT_EQ(PlayerPrefs::GetString("replaced"), "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("replaced", -1), -1);
}

// Getters do not convert. A stored int is not returned as a long, a float or a bool, and the text
// "12" is not returned as an int. HasKey ignores the type and only tells whether the key exists.
TEST_F(PlayerPrefsTest, AbsentKeysAndOtherTypesGiveTheDefault) {
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetString("s", "12");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("f", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetLong("i", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetBool("i", false), false);
    EXPECT_EQ(PlayerPrefs::GetInt("s", 0), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("f"));
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PlayerPrefsTest, DeletionsAreStoredToo) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    // Puts both keys in the file first, so the deletion has to remove a stored row and not merely
    // drop a pending change.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("a");
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    // A key set after DeleteAll must survive it, so the commit has to respect the order of the two
    // calls.
    PlayerPrefs::SetInt("c", 3);
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PlayerPrefsInFrames, ChangesAreCommittedAtTheEndOfTheFrame) {
    PlayerPrefs::SetInt("score", 10);
    // The new value is in memory only; the file learns of it when Step ends the frame.
    EXPECT_EQ(CommittedSetting(store(), "score"), std::nullopt);
    Step();
    EXPECT_EQ(CommittedSetting(store(), "score"), "10");

    PlayerPrefs::SetInt("score", 20);
    // False means the game resumes, which commits nothing. Only the pause itself commits at once,
    // since no further frame may follow.
    engine().SendApplicationPause(false);
    EXPECT_EQ(CommittedSetting(store(), "score"), "10");
    engine().SendApplicationPause(true);
    EXPECT_EQ(CommittedSetting(store(), "score"), "20");

    PlayerPrefs::SetInt("score", 30);
    engine().SendApplicationQuit();
    EXPECT_EQ(CommittedSetting(store(), "score"), "30");

    PlayerPrefs::SetInt("score", 40);
    // Shutdown commits without another frame, so a change made after the last Step is kept.
    engine::Engine::Shutdown();
    EXPECT_EQ(CommittedSetting(store(), "score"), "40");

    // The store stays usable without an engine, and a new engine is hooked on first change.
    PlayerPrefs::SetInt("score", 50);
    // With no engine there is no frame to commit the 50, so the file still holds 40.
    EXPECT_EQ(CommittedSetting(store(), "score"), "40");
    engine::Engine::Init(config);
    // This change is the first one the new engine sees, and it has to attach the commit to that
    // engine's frames.
    PlayerPrefs::SetInt("score", 60);
    engine::Engine::Get().Step();
    EXPECT_EQ(CommittedSetting(store(), "score"), "60");
}

TEST_F(PlayerPrefsInFrames, QuietFramesDoNotWrite) {
    PlayerPrefs::SetInt("score", 1);
    Step();
    // In write-ahead mode a commit goes to the -wal file, so its time and size would reveal a
    // write that the main file does not show yet.
    const auto written = fs::last_write_time(dataDir() / "prefs.sqlite-wal");
    const auto size = fs::file_size(dataDir() / "prefs.sqlite-wal");
    Step(10);
    EXPECT_EQ(fs::last_write_time(dataDir() / "prefs.sqlite-wal"), written);
    EXPECT_EQ(fs::file_size(dataDir() / "prefs.sqlite-wal"), size);
}

TEST_F(PlayerPrefsTest, ValuesSetBeforeOpeningAreKept) {
    PlayerPrefs::SetInt("stored", 1);
    PlayerPrefs::SetInt("overridden", 1);
    PlayerPrefs::Close();
    engine::LogCapture log;
    // The store is closed here, so both values wait in memory. Two changes give one warning, and
    // Save returns false because there is nowhere to commit.
    PlayerPrefs::SetInt("overridden", 2);
    PlayerPrefs::SetInt("early", 3);
    EXPECT_EQ(log.Count("memory only", engine::LogType::Warning), 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(folder()));
    EXPECT_EQ(PlayerPrefs::GetInt("stored"), 1);
    // On opening, a value set while closed wins over the stored one: 2 replaces 1. "stored" was
    // not touched and comes from the file.
    EXPECT_EQ(PlayerPrefs::GetInt("overridden"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("early"), 3);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(CommittedSetting(store(), "early"), "3");
}

TEST_F(PlayerPrefsTest, ACorruptStoreIsMovedAsideAndStartsEmpty) {
    PlayerPrefs::SetInt("lost", 1);
    PlayerPrefs::Close();
    // These bytes lack the SQLite file header, so the file cannot be read as a database.
    testing_support::WriteFile(store(), std::string(4096, 'x'));
    // Leaves the damaged main file with no log beside it. Removing a file that is already gone is
    // not an error.
    fs::remove(folder() / "prefs.sqlite-wal");

    engine::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder()));
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1) << log.Dump();
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.broken-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    // The damaged file is renamed with its bytes intact, so its contents can still be examined,
    // and the log line names the new file.
    EXPECT_EQ(testing_support::ReadFile(aside[0]), std::string(4096, 'x'));
    EXPECT_TRUE(log.Contains(aside[0].filename().string())) << log.Dump();
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
    PlayerPrefs::SetInt("fresh", 2);
    // Shows that the replacement store really takes saves and is not just memory.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 2);
}

// A settings table of another shape would never take a save: the store is moved aside as a corrupt
// one is, and a fresh one made.
TEST_F(PlayerPrefsTest, AStoreOfAnotherShapeIsMovedAsideAndStartsEmpty) {
    // Each shape differs in one way: other column names, no primary key on key, an additional
    // column, and a view in place of a table. All are valid SQLite, so opening the database alone
    // does not reveal the problem.
    const char* shapes[] = {
        "CREATE TABLE prefs (name TEXT PRIMARY KEY, setting TEXT); INSERT INTO prefs VALUES ('coins', '5')",
        "CREATE TABLE prefs (key TEXT, type INTEGER, value); INSERT INTO prefs VALUES ('coins', 1, 5)",
        ("CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER, value, note); INSERT INTO prefs VALUES "
         "('coins', 1, 5, '')"),
        "CREATE VIEW prefs AS SELECT 'coins' AS key, 1 AS type, 5 AS value",
    };
    for (const char* shape : shapes) {
        // The store must be closed before its files are deleted. Emptying the folder also removes
        // the file moved aside in the previous round, so the count of one below holds.
        PlayerPrefs::Close();
        for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, shape, nullptr, nullptr, nullptr), SQLITE_OK) << shape;
        sqlite3_close(db);
        // Read after sqlite3_close, when the file is complete, to compare with the copy moved
        // aside.
        const std::string bytes = testing_support::ReadFile(store());

        engine::LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(folder())) << shape;
        EXPECT_EQ(log.CountOf(engine::LogType::Error), 1) << shape << "\n" << log.Dump();
        EXPECT_TRUE(log.Contains("is not a valid store (its prefs")) << log.Dump();
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder()))
            if (entry.path().filename().string().starts_with("prefs.sqlite.broken-")) aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u) << shape;
        // Comparing inside EXPECT_TRUE makes a failure print the message and not the whole binary
        // file.
        EXPECT_TRUE(testing_support::ReadFile(aside[0]) == bytes) << "moved aside as it was: " << shape;
        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        PlayerPrefs::SetInt("fresh", 2);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 2) << shape;
    }
}

// Another program in the middle of a write to the store holds no frame of the game: the saves of
// the frames do not wait for its lock, one line says saving is deferred, and the changes are saved
// at the first frame after it lets go.
TEST_F(PlayerPrefsInFrames, AStoreAnotherProgramWritesToHoldsNoFrame) {
    PlayerPrefs::SetInt("coins", 10);
    Step();
    testing_support::StoreWriteLock other(store());
    ASSERT_TRUE(other.held());
    // Drops what earlier frames logged, so the counts below cover only the time the lock is held.
    log->Clear();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= 100; ++frame) {
        // A new value in each frame gives each one something to save. The last is 10 + 100 = 110,
        // which memory must hold while the file still has 10.
        PlayerPrefs::SetInt("coins", 10 + frame);
        Step();
    }
    // A save that waited for the lock would take seconds; the hundred frames take a few milliseconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(log->Count("prefs.sqlite is in use by another program; saving is deferred until it is free",
                         engine::LogType::Warning),
              1)
        << log->Dump();
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 0) << log->Dump();
    EXPECT_EQ(CommittedSetting(store(), "coins"), "10");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 110);

    other.Release();
    // No setting changes in this frame. The save happens because the deferred changes are still
    // pending, and only the latest value, 110, is written.
    Step();
    EXPECT_EQ(CommittedSetting(store(), "coins"), "110");
    EXPECT_EQ(log->Count("the deferred settings are saved"), 1) << log->Dump();
}

// The last save of a run waits for the lock a bounded time: what it frees in time is saved, and a
// lock that never frees keeps the store exactly as the other program leaves it.
TEST_F(PlayerPrefsTest, TheLastSaveWaitsForTheLockABoundedTime) {
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    {
        testing_support::StoreWriteLock other(store());
        ASSERT_TRUE(other.held());
        PlayerPrefs::SetInt("coins", 20);
        // Nobody releases the lock at this point, so Save has to give up by itself. The change
        // stays pending for Close.
        EXPECT_FALSE(PlayerPrefs::Save());
        // The release runs on its own thread because Close blocks this one while it waits. The 300
        // ms delay makes sure that Close normally meets the lock.
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.Release();
        });
        engine::LogCapture log;
        PlayerPrefs::Close();
        // The thread uses other by reference, so it must finish before the block ends.
        letGo.join();
        EXPECT_EQ(log.CountOf(engine::LogType::Error), 0) << log.Dump();
        EXPECT_EQ(CommittedSetting(store(), "coins"), "20");
    }
    ASSERT_TRUE(PlayerPrefs::Open(folder()));
    testing_support::StoreWriteLock other(store());
    ASSERT_TRUE(other.held());
    PlayerPrefs::SetInt("coins", 30);
    engine::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    PlayerPrefs::Close();
    // The lock is held throughout, so this bounds how long Close may wait before it logs an error
    // and drops the change.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(log.Count("prefs.sqlite is still in use by another program", engine::LogType::Error), 1) << log.Dump();
    other.Release();
    // The 30 is lost, and the 20 saved in the first part is untouched.
    EXPECT_EQ(CommittedSetting(store(), "coins"), "20");
    ASSERT_TRUE(PlayerPrefs::Open(folder()));
}

// Only a store SQLite calls corrupt is ever moved; anything else in its place stays as it is,
// and the run keeps its settings in memory.
TEST_F(PlayerPrefsTest, AStoreThatIsNotAFileOrIsALinkIsLeftAlone) {
    testing_support::TempDir outside;
    // Puts a directory at the store's path, then a link whose target does not exist, then only a
    // linked -wal file with no store beside it.
    const std::vector<std::function<void()>> places{
        [&] { fs::create_directories(store() / "inside"); },
        [&] { fs::create_symlink(outside.path() / "prefs.sqlite", store()); },
        [&] {
            // The target exists and is empty, so the link is not dangling; being a link is reason
            // enough to refuse it.
            testing_support::WriteFile(outside.path() / "wal", "");
            fs::create_symlink(outside.path() / "wal", folder() / "prefs.sqlite-wal");
        },
    };
    for (std::size_t i = 0; i < places.size(); ++i) {
        PlayerPrefs::Close();
        for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
        places[i]();
        // symlink_status describes the link itself and does not follow it, so replacing the link
        // with a real file would show. In the third round the type is not_found and must stay so.
        const auto before = fs::symlink_status(store()).type();
        engine::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(folder())) << i;
        EXPECT_EQ(log.CountOf(engine::LogType::Error), 1) << log.Dump();
        EXPECT_EQ(fs::symlink_status(store()).type(), before) << i;
        PlayerPrefs::SetBool("ok", true);
        EXPECT_TRUE(PlayerPrefs::GetBool("ok"));
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(log.Count("memory only"), 1) << "the memory-only state is told once\n" << log.Dump();
        // Opening through the dangling link would have created its target, so the absence of that
        // file shows that the link was not followed.
        EXPECT_FALSE(fs::exists(outside.path() / "prefs.sqlite")) << i;
    }
}

// A store in a folder that cannot be written is read, and left exactly as it was. As root,
// permissions do not hold, so the store is opened by a child that runs as "nobody".
TEST_F(PlayerPrefsTest, AStoreThatCannotBeWrittenIsReadAndLeftAsItWas) {
    PlayerPrefs::SetInt("coins", 4321);
    PlayerPrefs::Close();
    const std::string bytes = testing_support::ReadFile(store());
    // Read and enter but not write: the store can be opened for reading, but no file can be
    // created or renamed beside it.
    fs::permissions(folder(), fs::perms(0555));
    // A child process gives up its rights, since the test process could not get root back
    // afterwards. The store is closed before the fork, so no SQLite connection is shared.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group changes first, because after setuid the process no longer has the right to
        // change it. When the tests do not run as root, the folder permissions already apply and
        // nothing is changed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        engine::LogCapture log;
        // Open returns false because changes cannot be kept, yet the stored values are loaded and
        // readable.
        const bool opened = PlayerPrefs::Open(folder());
        const bool read = PlayerPrefs::GetInt("coins") == 4321;
        PlayerPrefs::SetInt("coins", 1);
        const bool saved = PlayerPrefs::Save();
        PlayerPrefs::Close();
        const bool toldOnce = log.CountOf(engine::LogType::Error) == 1 && log.Contains("changes will not be kept");
        // _exit skips destructors and exit handlers, so the child neither deletes the parent's
        // temporary folder nor goes on running tests.
        _exit(!opened && read && !saved && toldOnce ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Restored before the assertions, so that an early return still leaves a folder whose contents
    // can be deleted.
    fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not read, saved, or not told once; 3: no unprivileged user";
    EXPECT_EQ(testing_support::ReadFile(store()), bytes);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename().string());
    // Reading must not leave -wal, -shm or moved files behind.
    EXPECT_EQ(names, std::vector<std::string>{"prefs.sqlite"});
}

TEST_F(PlayerPrefsTest, AKilledWriterLeavesTheOldOrTheNewValues) {
    PlayerPrefs::SetInt("counter", 0);
    PlayerPrefs::SetLong("pair", 0);
    // Closed before the fork, because an SQLite connection must not be carried into a child
    // process.
    PlayerPrefs::Close();

    int last = 0;
    for (int round = 0; round < 4; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // No engine in the child: only Save() commits.
            PlayerPrefs::Open(folder());
            // Continues from the last committed counter. The loop has no end condition, so only
            // the signal from the parent stops it.
            for (int i = PlayerPrefs::GetInt("counter") + 1;; ++i) {
                PlayerPrefs::SetInt("counter", i);
                // Length and letter both follow from i, so the text can be checked from the
                // counter alone: 27 gives 2027 times 'b'. The varying length makes commits differ
                // in size.
                PlayerPrefs::SetString("text", std::string(2000 + i % 500, static_cast<char>('a' + i % 26)));
                PlayerPrefs::SetLong("pair", i);
                PlayerPrefs::Save();
            }
        }
        // Waits 30, 50, 70 and 90 ms, so the kill lands at different points of the writer's work.
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 20 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Confirms that the child was ended by a signal and did not leave the loop by itself.
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(folder()));
        EXPECT_EQ(log.CountOf(engine::LogType::Error), 0) << log.Dump();
        EXPECT_FALSE(fs::exists(folder() / "prefs.sqlite.broken"));
        const int counter = PlayerPrefs::GetInt("counter", -1);
        // A committed value must not be lost, so the counter cannot fall below the previous
        // round's. A missing key reads as -1 and fails here too.
        EXPECT_GE(counter, last);
        // The three keys change in one transaction, so they always agree.
        EXPECT_EQ(PlayerPrefs::GetLong("pair", -1), counter);
        // At 0 no child has committed yet, and the text key does not exist.
        if (counter > 0) {
            EXPECT_EQ(PlayerPrefs::GetString("text"),
                      std::string(2000 + counter % 500, static_cast<char>('a' + counter % 26)));
        }
        last = counter;
        // Releases the store for the next child, which opens its own connection.
        PlayerPrefs::Close();
    }
    // If no child ever got as far as a commit, the checks above would have passed without testing
    // anything.
    EXPECT_GT(last, 0);
}

}  // namespace
