/*
 * Writes, reads and deletes files by relative name in the data folder and checks the results on
 * disk through separate file calls. The engine starts on a fresh temp folder before each test, and
 * two tests shut it down to let environment variables choose the folder instead. Together they pin
 * three promises: a name cannot lead outside the folder, a failed or finished write leaves no
 * temporary behind, and a writer killed at any moment leaves a whole file.
 */
#include "engine/DataFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using engine::DataFolder;

// The data folder is the engine's configured one, inside a fresh temp folder.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoEnabled(false);
        engine::EngineConfig config;
        config.dataDir = temp_ / "data";
        engine::Engine::Init(config);
    }
    void TearDown() override {
        // Some tests have already shut the engine down themselves, hence the check.
        if (engine::Engine::IsRunning()) engine::Engine::Shutdown();
    }

    fs::path data() const { return temp_ / "data"; }
    // Looks at the given folder only, not at folders below it, and throws if the folder does not
    // exist.
    std::vector<std::string> Temporaries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }

    engine::test::TempFolder temp_;
};

TEST_F(DataFolderTest, WritesReadsAndDeletesInsideTheFolder) {
    EXPECT_EQ(DataFolder::Path(), data());
    EXPECT_FALSE(DataFolder::Exists("save.dat"));
    EXPECT_EQ(DataFolder::ReadAll("save.dat"), std::nullopt);

    // The length is given because the text holds a zero byte: 6 + 1 + 4 = 11. Without it the
    // string would end after "binary" and the test would not cover binary data.
    const std::string bytes("binary\0data", 11);
    ASSERT_TRUE(DataFolder::WriteAll("save.dat", bytes));
    EXPECT_EQ(temp_.Read("data/save.dat"), bytes);
    EXPECT_EQ(DataFolder::ReadAll("save.dat"), bytes);
    // Neither cache nor tables exists yet, so the write has to create both.
    ASSERT_TRUE(DataFolder::WriteAll("cache/tables/levels.json", "{}"));
    EXPECT_EQ(temp_.Read("data/cache/tables/levels.json"), "{}");
    EXPECT_EQ(DataFolder::FullPath("cache/./tables/levels.json"), data() / "cache/tables/levels.json");

    EXPECT_TRUE(DataFolder::Delete("save.dat"));
    EXPECT_FALSE(DataFolder::Delete("save.dat"));
    EXPECT_FALSE(fs::exists(data() / "save.dat"));
}

TEST_F(DataFolderTest, ReplacingLeavesNoTemporaryBehind) {
    ASSERT_TRUE(DataFolder::WriteAll("save.dat", "old"));
    ASSERT_TRUE(DataFolder::WriteAll("save.dat", "new"));
    EXPECT_EQ(DataFolder::ReadAll("save.dat"), "new");
    EXPECT_TRUE(Temporaries(data()).empty());

    // The rename fails when a folder holds the name: the old state stays and the temporary goes.
    fs::create_directories(data() / "taken");
    EXPECT_FALSE(DataFolder::WriteAll("taken", "bytes"));
    EXPECT_TRUE(fs::is_directory(data() / "taken"));
    EXPECT_TRUE(Temporaries(data()).empty());
}

TEST_F(DataFolderTest, TemporariesOfAKilledWriterAreClearedLater) {
    temp_.Write("data/save.dat.tmp-deadbeef", "half");
    temp_.Write("data/save.dat.tmp-recent", "in use");
    temp_.Write("data/other.dat.tmp-deadbeef", "not ours");
    // Age and name both decide: of the three files, only the one that is old and belongs to
    // save.dat may go. The times are set after the files are written, since writing makes a file
    // recent again.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(data() / "save.dat.tmp-deadbeef", old);
    fs::last_write_time(data() / "other.dat.tmp-deadbeef", old);
    ASSERT_TRUE(DataFolder::WriteAll("save.dat", "new"));
    EXPECT_FALSE(fs::exists(data() / "save.dat.tmp-deadbeef"));
    EXPECT_TRUE(fs::exists(data() / "save.dat.tmp-recent"));
    EXPECT_TRUE(fs::exists(data() / "other.dat.tmp-deadbeef"));
}

TEST_F(DataFolderTest, NamesThatLeaveTheFolderAreRefused) {
    engine::test::TempFolder outside;
    outside.Write("secret", "outside");
    fs::create_directories(data() / "inner");
    fs::create_symlink(outside.path(), data() / "out");
    fs::create_symlink(outside.path() / "secret", data() / "secret-link");
    // The target does not exist, so a write that followed this link would create a file outside
    // the folder; the last check on "missing" looks for that.
    fs::create_symlink(outside.path() / "missing", data() / "dangling");
    fs::create_symlink(data() / "inner", data() / "inside-link");

    // Some names climb out, such as inner/../../x, where the first .. only cancels inner and the
    // second leaves the folder. Others are absolute, pass through a link that leads out, or name
    // no file at all.
    const std::string refused[] = {"../x", "inner/../../x", "/etc/passwd", (outside.path() / "secret").string(),
                                   "out/secret", "out/new-file", "secret-link", "dangling/file", "", ".", "inner/"};
    for (const std::string& name : refused) {
        engine::LogCapture log;
        EXPECT_EQ(DataFolder::FullPath(name), std::nullopt) << name;
        EXPECT_EQ(DataFolder::ReadAll(name), std::nullopt) << name;
        EXPECT_FALSE(DataFolder::WriteAll(name, "x")) << name;
        EXPECT_FALSE(DataFolder::Delete(name)) << name;
        EXPECT_FALSE(DataFolder::Exists(name)) << name;
        // The capture is new for each name, so the count is one warning from each of the five
        // calls above.
        EXPECT_EQ(log.CountOf(engine::LogType::Warning), 5) << name;
    }
    EXPECT_EQ(outside.Read("secret"), "outside");
    EXPECT_FALSE(fs::exists(outside.path() / "new-file"));
    EXPECT_FALSE(fs::exists(outside.path() / "missing"));

    // A link that stays inside is fine.
    EXPECT_TRUE(DataFolder::WriteAll("inside-link/file", "ok"));
    EXPECT_EQ(temp_.Read("data/inner/file"), "ok");
}

TEST_F(DataFolderTest, WithoutAnEngineTheFolderFollowsXdg) {
    engine::Engine::Shutdown();
    const char* home = std::getenv("HOME");
    // Kept as a copy, because the pointer from getenv may no longer hold the old value once setenv
    // has changed HOME.
    const std::string savedHome = home ? home : "";
    setenv("XDG_DATA_HOME", temp_.path().c_str(), 1);
    EXPECT_EQ(DataFolder::Path(), temp_ / "match3");
    EXPECT_TRUE(fs::is_directory(temp_ / "match3"));
    // A relative XDG_DATA_HOME does not count, so the path falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", temp_.path().c_str(), 1);
    EXPECT_EQ(DataFolder::Path(), temp_ / ".local/share/match3");
    unsetenv("XDG_DATA_HOME");
    if (home)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(DataFolderTest, AKilledWriterLeavesTheOldOrTheNewFile) {
    // 4 << 20 is 4194304 bytes, large enough that a write takes a while and a kill has a chance to
    // land inside it.
    const std::size_t size = 4 << 20;
    ASSERT_TRUE(DataFolder::WriteAll("big.dat", std::string(size, 'a')));
    // With the engine down the folder comes from XDG_DATA_HOME, so the first file is copied to
    // where parent and child will both look.
    engine::Engine::Shutdown();
    setenv("XDG_DATA_HOME", temp_.path().c_str(), 1);
    fs::create_directories(temp_ / "match3");
    fs::copy_file(data() / "big.dat", temp_ / "match3/big.dat");

    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test.
            // Each file is filled with a single letter, a, b or c in turn.
            for (int i = 0;; ++i) DataFolder::WriteAll("big.dat", std::string(size, static_cast<char>('a' + i % 3)));
        }
        // The waits are 20, 35, 50, 65 and 80 ms, so the kills fall at different points of the
        // writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure that the writer is gone before the file is read. The status then
        // shows that the signal ended it and not an earlier exit.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto bytes = DataFolder::ReadAll("big.dat");
        ASSERT_TRUE(bytes.has_value());
        ASSERT_EQ(bytes->size(), size);
        // A file mixed from two writes would hold a second letter. The size check before it
        // guarantees that there is a first byte to compare with.
        EXPECT_EQ(bytes->find_first_not_of((*bytes)[0]), std::string::npos);
    }
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
