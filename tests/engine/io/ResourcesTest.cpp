/*
 * Builds a small resource folder on disk for each test and reads it back through the static
 * Resources class. The root is shared by the whole process: SetUp points it at the temporary
 * folder and TearDown clears it, so a test that wants another root has to replace it first. Two
 * tests also start an engine, one to supply the root from its configuration and one because
 * unloading finishes on an engine frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "tests/support/Files.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::Resources;
using testing_support::TempDir;
using testing_support::WriteFile;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoEnabled(false);
        WriteFile(root_.path() / "Table/LevelData.json", R"({"levels": 3})");
        // Shares its stem with the .json, so a lookup without an extension must pick the .json,
        // while the full name still reaches this one.
        WriteFile(root_.path() / "Table/LevelData.csv", "shadowed by .json");
        // Begins with a UTF-8 byte order mark, which LoadText is expected to drop.
        WriteFile(root_.path() / "GoogleSheet/Language/CommonLocalized.csv", "\xEF\xBB\xBFkey,en\nok,OK\n");
        WriteFile(root_.path() / "Raw", "exact name");
        WriteFile(root_.path() / "Raw.txt", "shadowed by the exact name");
        // The length is passed because the data starts with a zero byte, which would otherwise end
        // the string at once.
        WriteFile(root_.path() / "Blob.bytes", std::string("\0\1\2", 3));
        Resources::SetRoot(root_.path());
    }
    void TearDown() override {
        Resources::SetRoot({});
        if (engine::Engine::IsRunning()) engine::Engine::Shutdown();
    }

    TempDir root_;
    TempDir data_;
};

TEST_F(ResourcesTest, FindsTheNameThenEachExtensionInOrder) {
    EXPECT_EQ(Resources::LoadText("Table/LevelData"), R"({"levels": 3})");
    EXPECT_EQ(Resources::LoadText("Table/LevelData.csv"), "shadowed by .json");
    EXPECT_EQ(Resources::LoadText("Raw"), "exact name");
    EXPECT_EQ(Resources::LoadBytes("Blob"), std::string("\0\1\2", 3));
    EXPECT_EQ(Resources::LoadText("GoogleSheet/Language/CommonLocalized"), "key,en\nok,OK\n");
    EXPECT_TRUE(Resources::Exists("Blob"));
    EXPECT_FALSE(Resources::Exists("Table"));  // a folder is not a resource
    EXPECT_EQ(Resources::LoadText("Table/Missing"), std::nullopt);
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
    TempDir outside;
    WriteFile(outside.path() / "secret.txt", "outside");
    const std::string escape = "../" + outside.path().filename().string() + "/secret";
    // "Table/../../x" goes down one level and up two, so it ends above the root although it starts
    // inside it. The capture is made anew for each path, so every refusal has to log exactly one
    // warning.
    for (const std::string& path : {escape, std::string("Table/../../x"), (outside.path() / "secret").string(),
                                    std::string("/etc/passwd"), std::string()}) {
        engine::LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(log.CountOf(engine::LogType::Warning), 1) << path;
    }
}

TEST_F(ResourcesTest, EngineConfigGivesTheDefaultRoot) {
    // Drops the root set in SetUp, so the folder in the engine's configuration is the one in use.
    Resources::SetRoot({});
    TempDir configured;
    WriteFile(configured.path() / "Table/LevelData.txt", "from config");
    engine::EngineConfig config;
    config.resourcesDir = configured.path();
    config.dataDir = data_.path();
    engine::Engine::Init(config);
    EXPECT_EQ(Resources::Root(), configured.path());
    EXPECT_EQ(Resources::LoadText("Table/LevelData"), "from config");
}

TEST_F(ResourcesTest, UnloadCompletesOnTheNextFrame) {
    EXPECT_TRUE(Resources::UnloadUnusedAssets()->isDone());  // no engine: nothing to wait for

    engine::EngineConfig config;
    config.dataDir = data_.path();
    engine::Engine::Init(config);
    const auto unload = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(unload->isDone());
    int completions = 0;
    unload->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
    engine::Engine::Get().Step();
    EXPECT_TRUE(unload->isDone());
    // Two further frames would show a callback that fires more than once.
    engine::Engine::Get().RunFrames(2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
