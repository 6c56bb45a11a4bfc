// The local table files: written enciphered and whole, read back, and replaced by the built-in
// copies when they are missing or broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/DataFolder.h"
#include "player/DataEncryption.h"
#include "player/LocalDataManager.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// Checks how table files are saved, read, replaced and named, in the fixture's own data folder.
// StoredText and Store go past the manager to the raw bytes, so a test can look at the enciphered
// form or plant a broken file. The flag given to GetFileContents decides what a missing file
// means: with true the result is empty, with false the built-in copy is read.
class LocalTableFiles : public testing_support::HeadlessFixture {
protected:
    std::string StoredText(std::string_view name) { return engine::DataFolder::ReadAll(name).value_or(""); }
    void Store(std::string_view name, std::string_view bytes) {
        ASSERT_TRUE(engine::DataFolder::WriteAll(name, bytes));
    }
};

TEST_F(LocalTableFiles, AFileRoundTripsAndIsStoredEnciphered) {
    const std::string json = R"([{"option_id":"MAX_LEVEL","option_value":"33"}])";
    LocalDataManager::SaveFile(false, "Option.txt", json);
    EXPECT_EQ(LocalDataManager::GetFileContents("Option.txt", true), json);
    const std::string stored = StoredText("Option.txt");
    // The file is the cipher text and nothing else, so any other writer must produce exactly this
    // form.
    EXPECT_EQ(stored, DataEncryption::EncryptString(json));
    EXPECT_EQ(stored.find("MAX_LEVEL"), std::string::npos);

    LocalDataManager::SaveFile(false, "Option.txt", "[]");
    EXPECT_EQ(LocalDataManager::GetFileContents("Option.txt", true), "[]");
    // No temporary file may stay behind, even after a save that replaced an earlier file.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    // Saving an empty text changes nothing: the file keeps its former content.
    LocalDataManager::SaveFile(false, "Option.txt", "");
    EXPECT_EQ(LocalDataManager::GetFileContents("Option.txt", true), "[]");
}

TEST_F(LocalTableFiles, AMissingFileFallsBackToTheBuiltInCopy) {
    const std::string builtIn = LocalDataManager::GetFileContents("Option.txt", false);
    EXPECT_NE(builtIn.find("\"MAX_LEVEL\""), std::string::npos);
    EXPECT_EQ(LocalDataManager::GetFileContents("Option.txt", true), "");
    // This table has no built-in copy either, so the fallback ends in an empty text.
    EXPECT_EQ(LocalDataManager::GetFileContents("SpecItem.txt", false), "");
    // A missing file is an ordinary case, as on a first run, and must not warn.
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0) << log->Dump();
}

TEST_F(LocalTableFiles, ABrokenFileIsRemovedAndTheBuiltInCopyRead) {
    // Each text fails at a different step or size. The first has 7 characters, which is no Base64
    // length. The second decodes to 3 bytes, less than a cipher block. The third is one block of
    // 24 characters cut to 20, which leaves 13 bytes.
    for (const std::string& broken :
         {std::string("garbage"), std::string("abcd"), DataEncryption::EncryptString("[]").substr(4)}) {
        Store("Option.txt", broken);
        // Existence is judged without reading the content, so a broken file still counts until a
        // read removes it.
        EXPECT_TRUE(LocalDataManager::ExistLocalTableFile("option"));
        const std::string text = LocalDataManager::GetFileContents("Option.txt", false);
        EXPECT_NE(text.find("\"MAX_LEVEL\""), std::string::npos) << broken;
        // Gone, so the next version check counts the table as missing and fetches it again.
        EXPECT_FALSE(LocalDataManager::ExistLocalTableFile("option")) << broken;
        EXPECT_TRUE(log->Contains("local table file removed : Option.txt"));
    }
}

TEST_F(LocalTableFiles, TheVersionFileKeepsTheWholeAnswer) {
    EXPECT_TRUE(LocalDataManager::GetTableVersion().has_value());  // the built-in copy
    ResPacketCheckTableVersion answer;
    // An answer without a version list is not saved, and neither is one whose list is empty, so
    // neither can replace a useful version file.
    answer.is_age_on = true;
    answer.originalJson = "{ the answer text }";
    LocalDataManager::SaveTableVersion(answer);
    EXPECT_FALSE(engine::DataFolder::Exists("TableVersion.txt"));
    answer.m_DATA_VERSION = std::vector<PacketDataTableVersion>{};
    LocalDataManager::SaveTableVersion(answer);
    EXPECT_FALSE(engine::DataFolder::Exists("TableVersion.txt"));

    answer.m_DATA_VERSION->push_back({3, "map", 12});
    answer.m_DATA_VERSION->push_back({1, "coin", 4});
    LocalDataManager::SaveTableVersion(answer);
    const auto stored = LocalDataManager::GetTableVersion();
    ASSERT_TRUE(stored && stored->m_DATA_VERSION);
    ASSERT_EQ(stored->m_DATA_VERSION->size(), 2u);
    // The list keeps the order of the answer: map has seq 3 and still stands before coin with seq
    // 1.
    EXPECT_EQ((*stored->m_DATA_VERSION)[0].table_name, "map");
    EXPECT_EQ((*stored->m_DATA_VERSION)[0].table_version, 12);
    EXPECT_TRUE(stored->is_age_on);
    // The raw answer text does not come back with the stored record.
    EXPECT_EQ(stored->originalJson, "");
}

TEST_F(LocalTableFiles, TableNamesAndFileNames) {
    // The table name map leads to MapData.txt, so callers pass the short name here and the file
    // name to SaveFile.
    LocalDataManager::SaveFile(false, "MapData.txt", "[]");
    EXPECT_TRUE(LocalDataManager::ExistLocalTableFile("map"));
    EXPECT_FALSE(LocalDataManager::ExistLocalTableFile("game"));
    EXPECT_FALSE(LocalDataManager::ExistLocalTableFile("item"));
    EXPECT_FALSE(LocalDataManager::ExistLocalTableFile("levels"));
    EXPECT_EQ(LocalDataManager::RemoveFileNameExtension("a.txt"), "a");
    // Only a .txt ending is taken off. Any other name gives an empty text, not the name unchanged.
    EXPECT_EQ(LocalDataManager::RemoveFileNameExtension("a.tx"), "");
    EXPECT_EQ(LocalDataManager::RemoveFileNameExtension("LevelData.txt"), "LevelData");
}

}  // namespace
