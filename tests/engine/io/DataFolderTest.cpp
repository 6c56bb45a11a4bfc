/*
 * Checks reading, writing and deleting files by name inside the data folder, and the refusal of
 * names that lead out of it. Writes go through a temporary file that is renamed over the target,
 * so the cases also look for leftovers and kill a writing process to see that the file stays
 * whole. Most cases use the folder of the running engine. The last two shut the engine down first,
 * after which the folder is found through environment variables.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "tests/support/Files.h"
#include "tests/support/HeadlessFixture.h"

namespace fs = std::filesystem;

namespace {

using engine::DataFolder;

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The data folder is the headless engine's configured one, a fresh temp folder.
class DataFolderTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::Debug::SetEchoEnabled(false);
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        // The echo switch is static, so it is turned on again for the tests that follow in the
        // same process.
        engine::Debug::SetEchoEnabled(true);
    }

    const fs::path& data() const { return dataDir(); }
    // Looks at the top level only, because directory_iterator does not descend; a temporary in a
    // subfolder would go unseen.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data()))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(DataFolderTest, WritesReadsAndDeletesInsideTheFolder) {
    EXPECT_EQ(DataFolder::Path(), data());
    EXPECT_FALSE(DataFolder::Exists("save.dat"));
    EXPECT_EQ(DataFolder::ReadAll("save.dat"), std::nullopt);

    // The explicit length of 11 keeps the zero byte and what follows it; without it the string
    // would end after "binary".
    const std::string bytes("binary\0data", 11);
    ASSERT_TRUE(DataFolder::WriteAll("save.dat", bytes));
    EXPECT_EQ(ReadFile(data() / "save.dat"), bytes);
    EXPECT_EQ(DataFolder::ReadAll("save.dat"), bytes);
    // Neither folder exists yet, so WriteAll has to create the parents.
    ASSERT_TRUE(DataFolder::WriteAll("cache/tables/levels.json", "{}"));
    EXPECT_EQ(ReadFile(data() / "cache/tables/levels.json"), "{}");
    EXPECT_EQ(DataFolder::FullPath("cache/./tables/levels.json"), data() / "cache/tables/levels.json");

    EXPECT_TRUE(DataFolder::Delete("save.dat"));
    // The file is already gone, and deleting nothing counts as false.
    EXPECT_FALSE(DataFolder::Delete("save.dat"));
    EXPECT_FALSE(fs::exists(data() / "save.dat"));
}

TEST_F(DataFolderTest, ReplacingLeavesNoTemporaryBehind) {
    ASSERT_TRUE(DataFolder::WriteAll("save.dat", "old"));
    ASSERT_TRUE(DataFolder::WriteAll("save.dat", "new"));
    EXPECT_EQ(DataFolder::ReadAll("save.dat"), "new");
    EXPECT_TRUE(Temporaries().empty());

    // The rename fails when a folder holds the name: the old state stays and the temporary goes.
    fs::create_directories(data() / "taken");
    EXPECT_FALSE(DataFolder::WriteAll("taken", "bytes"));
    EXPECT_TRUE(fs::is_directory(data() / "taken"));
    EXPECT_TRUE(Temporaries().empty());
}

// Clearing happens during a write and takes two conditions: the leftover belongs to the name being
// written, and it is old. Each of the two other files fails one of them.
TEST_F(DataFolderTest, TemporariesOfAKilledWriterAreClearedLater) {
    WriteFile(data() / "save.dat.tmp-deadbeef", "half");
    WriteFile(data() / "save.dat.tmp-recent", "in use");
    WriteFile(data() / "other.dat.tmp-deadbeef", "not ours");
    // The times are set back after the files are written, since writing would set them to now
    // again.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(data() / "save.dat.tmp-deadbeef", old);
    fs::last_write_time(data() / "other.dat.tmp-deadbeef", old);
    ASSERT_TRUE(DataFolder::WriteAll("save.dat", "new"));
    EXPECT_FALSE(fs::exists(data() / "save.dat.tmp-deadbeef"));
    // A recent temporary may belong to another writer that is still busy, so it must survive.
    EXPECT_TRUE(fs::exists(data() / "save.dat.tmp-recent"));
    EXPECT_TRUE(fs::exists(data() / "other.dat.tmp-deadbeef"));
}

TEST_F(DataFolderTest, NamesThatLeaveTheFolderAreRefused) {
    // The links lead to an outside folder, an outside file, a missing outside path and a folder
    // inside, so both the refused and the allowed kinds are covered.
    TempDir outside;
    WriteFile(outside.path() / "secret", "outside");
    fs::create_directories(data() / "inner");
    fs::create_symlink(outside.path(), data() / "out");
    fs::create_symlink(outside.path() / "secret", data() / "secret-link");
    fs::create_symlink(outside.path() / "missing", data() / "dangling");
    fs::create_symlink(data() / "inner", data() / "inside-link");

    // The names climb out with "..", are absolute, pass through a link that leads out, or name no
    // file at all. "inner/../../x" starts in a real folder, so checking only the first part would
    // miss it.
    const std::string refused[] = {"../x",
                                   "inner/../../x",
                                   "/etc/passwd",
                                   (outside.path() / "secret").string(),
                                   "out/secret",
                                   "out/new-file",
                                   "secret-link",
                                   "dangling/file",
                                   "",
                                   ".",
                                   "inner/"};
    for (const std::string& name : refused) {
        engine::LogCapture log;
        EXPECT_EQ(DataFolder::FullPath(name), std::nullopt) << name;
        EXPECT_EQ(DataFolder::ReadAll(name), std::nullopt) << name;
        EXPECT_FALSE(DataFolder::WriteAll(name, "x")) << name;
        EXPECT_FALSE(DataFolder::Delete(name)) << name;
        EXPECT_FALSE(DataFolder::Exists(name)) << name;
        // Five calls, each refused with its own warning.
        EXPECT_EQ(log.CountOf(engine::LogType::Warning), 5) << name;
    }
    // A refusal must also leave nothing behind: the writes and deletes above may not have followed
    // a link and changed or created anything outside.
    EXPECT_EQ(ReadFile(outside.path() / "secret"), "outside");
    EXPECT_FALSE(fs::exists(outside.path() / "new-file"));
    EXPECT_FALSE(fs::exists(outside.path() / "missing"));

    // A link that stays inside is fine.
    EXPECT_TRUE(DataFolder::WriteAll("inside-link/file", "ok"));
    EXPECT_EQ(ReadFile(data() / "inner/file"), "ok");
}

TEST_F(DataFolderTest, WithoutAnEngineTheFolderFollowsXdg) {
    // While an engine runs, its configured folder is used; the environment counts only after
    // shutdown.
    engine::Engine::Shutdown();
    TempDir xdg;
    const char* home = std::getenv("HOME");
    // Copied at once, because later setenv calls may invalidate the pointer that getenv returned.
    // A null pointer is remembered through home, so an unset variable is unset again at the end.
    const std::string savedHome = home ? home : "";
    setenv("XDG_DATA_HOME", xdg.path().c_str(), 1);
    EXPECT_EQ(DataFolder::Path(), xdg.path() / "match3");
    // Asking for the path also creates the folder.
    EXPECT_TRUE(fs::is_directory(xdg.path() / "match3"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", xdg.path().c_str(), 1);
    // A relative XDG_DATA_HOME is ignored, so the path falls back to .local/share under HOME.
    EXPECT_EQ(DataFolder::Path(), xdg.path() / ".local/share/match3");
    unsetenv("XDG_DATA_HOME");
    if (home)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(DataFolderTest, AKilledWriterLeavesTheOldOrTheNewFile) {
    // Four MiB make a write long enough for a kill to land in the middle of it.
    const std::size_t size = 4 << 20;
    ASSERT_TRUE(DataFolder::WriteAll("big.dat", std::string(size, 'a')));
    engine::Engine::Shutdown();
    TempDir xdg;
    setenv("XDG_DATA_HOME", xdg.path().c_str(), 1);
    fs::create_directories(xdg.path() / "match3");
    // The folder has moved with the environment, so the file is copied over; an old version must
    // exist before the first kill.
    fs::copy_file(data() / "big.dat", xdg.path() / "match3/big.dat");

    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the parent's checks. Each
            // version is filled with a single letter, a, b or c in turn.
            for (int i = 0;; ++i) DataFolder::WriteAll("big.dat", std::string(size, static_cast<char>('a' + i % 3)));
        }
        // Waits of 20, 35, 50, 65 and 80 ms let the kill hit different points of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first makes sure that nobody is still writing when the file is read
        // below.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto bytes = DataFolder::ReadAll("big.dat");
        ASSERT_TRUE(bytes.has_value());
        ASSERT_EQ(bytes->size(), size);
        // A full size and one letter throughout mean one complete version; a second letter would
        // show two versions mixed.
        EXPECT_EQ(bytes->find_first_not_of((*bytes)[0]), std::string::npos);
    }
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
