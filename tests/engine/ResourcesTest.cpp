/*
 * Looks up resources by path under a root folder, with or without the file's extension, and reads
 * them as text or bytes. SetUp fills a temp root with names that compete with each other, so a
 * lookup shows which file wins. The root is shared static state: TearDown clears it, and without
 * one the engine's configuration supplies it. Unloading is tested here too, as an operation that
 * completes with the engine's next frame.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoEnabled(false);
        root_.Write("Table/LevelData.json", R"({"levels": 3})");
        root_.Write("Table/LevelData.csv", "shadowed by .json");
        root_.Write("GoogleSheet/Language/CommonLocalized.csv", "\xEF\xBB\xBFkey,en\nok,OK\n");
        root_.Write("Raw", "exact name");
        root_.Write("Raw.txt", "shadowed by the exact name");
        // The length is explicit because the first byte is zero, which would otherwise give an
        // empty string.
        root_.Write("Blob.bytes", std::string("\0\1\2", 3));
        Resources::SetRoot(root_.path());
    }
    void TearDown() override {
        Resources::SetRoot({});
        if (engine::Engine::IsRunning()) engine::Engine::Shutdown();
    }

    engine::test::TempFolder root_;
    engine::test::TempFolder data_;
};

TEST_F(ResourcesTest, FindsTheNameThenEachExtensionInOrder) {
    EXPECT_EQ(Resources::LoadText("Table/LevelData"), R"({"levels": 3})");
    EXPECT_EQ(Resources::LoadText("Table/LevelData.csv"), "shadowed by .json");
    EXPECT_EQ(Resources::LoadText("Raw"), "exact name");
    EXPECT_EQ(Resources::LoadBytes("Blob"), std::string("\0\1\2", 3));
    // The three-byte UTF-8 mark at the head of the file is dropped when it is read as text, so the
    // first column is "key".
    EXPECT_EQ(Resources::LoadText("GoogleSheet/Language/CommonLocalized"), "key,en\nok,OK\n");
    EXPECT_TRUE(Resources::Exists("Blob"));
    EXPECT_FALSE(Resources::Exists("Table"));  // a folder is not a resource
    EXPECT_EQ(Resources::LoadText("Table/Missing"), std::nullopt);
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
    engine::test::TempFolder outside;
    outside.Write("secret.txt", "outside");
    // With both temp folders under the same parent, this path leads to a real file once .txt is
    // added, so a lookup that did not refuse it would find the text.
    const std::string escape = "../" + outside.path().filename().string() + "/secret";
    for (const std::string& path : {escape, std::string("Table/../../x"), (outside.path() / "secret").string(),
                                    std::string("/etc/passwd"), std::string()}) {
        engine::LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(log.CountOf(engine::LogType::Warning), 1) << path;
    }
}

TEST_F(ResourcesTest, EngineConfigGivesTheDefaultRoot) {
    // The root set in SetUp has to go first, or the configured one would not be used.
    Resources::SetRoot({});
    engine::test::TempFolder configured;
    configured.Write("Table/LevelData.txt", "from config");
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
    // Registered while the operation is still pending. The two frames after completion show that
    // the callback does not run again.
    unload->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
    engine::Engine::Get().Step();
    EXPECT_TRUE(unload->isDone());
    engine::Engine::Get().RunFrames(2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
