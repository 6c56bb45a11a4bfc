/*
 * Checks the lookup of localised strings and the text format of the tables behind it. The fixture
 * writes three small tables into the test's data directory and points the resource root there, so
 * the manager reads known rows. The two table tests use no fixture: one sends a row through
 * writing, parsing and filling in memory, the other reads the shipped tables through the resource
 * root, which is why the fixture has to put that root back.
 */
#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "frame/LocalizationTable.h"
#include "frame/LocalizingStringManager.h"
#include "tests/support/Files.h"
#include "tests/support/HeadlessFixture.h"

using engine::SystemLanguage;

namespace {

// Only the en, kr and pt cells are assigned here, and kr and pt are empty unless given.
LocalizationTable::Row MakeRow(const std::string& key, const std::string& en, const std::string& kr = "",
                               const std::string& pt = "") {
    LocalizationTable::Row row;
    row.key = key;
    row.texts[static_cast<std::size_t>(LocalizationTable::ColumnIndex("en"))] = en;
    row.texts[static_cast<std::size_t>(LocalizationTable::ColumnIndex("kr"))] = kr;
    row.texts[static_cast<std::size_t>(LocalizationTable::ColumnIndex("pt"))] = pt;
    return row;
}

class LocalizingStringManagerTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        root = dataDir() / "res";
        // SHARED stands in two tables with different texts, so a lookup reveals which table wins.
        Write("CommonLocalized", {MakeRow("HELLO", "Hello", "annyeong", "Ola"), MakeRow("SHARED", "common")});
        Write("CorvelLocalized", {MakeRow("LIFE_FULL", "Lives full")});
        Write("AgeGateLocalized", {MakeRow("SHARED", "age gate")});
        // The root is switched once the files exist and before any test body asks for a string.
        engine::Resources::SetRoot(root);
        LoadEmptyScene();
    }
    void TearDown() override {
        // Root and system language are global settings that outlive the fixture, so later tests
        // would see these values if they were not reset.
        engine::Resources::SetRoot({});
        engine::Application::ResetSystemLanguage();
        HeadlessFixture::TearDown();
    }
    // The folder and the extension have to match the paths the manager loads, or its lookups would
    // find none of these rows.
    void Write(const std::string& name, const std::vector<LocalizationTable::Row>& rows) {
        testing_support::WriteFile(root / "GoogleSheet/Language" / (name + ".txt"), LocalizationTable::Write(rows));
    }
    std::filesystem::path root;
};

}  // namespace

TEST_F(LocalizingStringManagerTest, ColumnFollowsTheDeviceLanguage) {
    struct Case {
        SystemLanguage language;
        const char* hello;
    };
    // Two languages have their own text in the HELLO row, and the other two are expected to show
    // the English one.
    for (const Case& c : {Case{SystemLanguage::Portuguese, "Ola"}, Case{SystemLanguage::Korean, "annyeong"},
                          Case{SystemLanguage::Chinese, "Hello"}, Case{SystemLanguage::Swedish, "Hello"}}) {
        engine::Application::SetSystemLanguage(c.language);
        // Each language gets a component created after the language was set, and it is destroyed
        // at once so that the next case does not meet it.
        auto* go = engine::GameObject::Create("Strings");
        auto* strings = go->AddComponent<LocalizingStringManager>();
        EXPECT_EQ(strings->GetLangValue("HELLO"), c.hello) << engine::EnumName(c.language);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(LocalizingStringManagerTest, LaterTablesWinAndMissingKeysAreLogged) {
    auto* strings = LocalizingStringManager::Instance();
    EXPECT_EQ(strings->GetLangValue("SHARED"), "age gate");
    EXPECT_EQ(strings->GetLangValue("LIFE_FULL"), "Lives full");
    EXPECT_EQ(strings->GetLangValue("NO_SUCH_KEY"), "");
    // A missing key gives an empty string and one plain log entry, not a warning.
    EXPECT_EQ(log->Count("key is null : NO_SUCH_KEY", engine::LogType::Log), 1);
}

TEST(LocalizationTableTest, BuiltTablesFillEveryCellFromEnglish) {
    auto rows =
        LocalizationTable::Parse("# comment\n" + LocalizationTable::Write({MakeRow("K", "Line\none\tx", "ko")}));
    ASSERT_TRUE(rows);
    LocalizationTable::FillFromEnglish(*rows);
    for (std::size_t i = 0; i < LocalizationTable::Columns.size(); ++i) {
        // Filling copies English into the empty cells only: kr keeps its "ko", and every other
        // column ends up with the English text.
        const std::string expected = LocalizationTable::Columns[i] == std::string("kr") ? "ko" : "Line\none\tx";
        EXPECT_EQ((*rows)[0].texts[i], expected) << LocalizationTable::Columns[i];
    }
    std::string error;
    // This text, with just a key and an en column, is refused as a whole, and the reason is put
    // into the error string.
    EXPECT_FALSE(LocalizationTable::Parse("key\ten\nA\tb\n", &error));
    EXPECT_FALSE(error.empty());
}

TEST(LocalizationTableTest, ShippedTablesAreBuiltAndReadable) {
    // One empty cell in any language fails the test, and the message names the table and the key.
    for (const char* path : LocalizingStringManager::TablePaths) {
        const auto text = engine::Resources::LoadText(path);
        ASSERT_TRUE(text) << path;
        auto rows = LocalizationTable::Parse(*text);
        ASSERT_TRUE(rows) << path;
        for (const auto& row : *rows)
            for (const auto& t : row.texts) EXPECT_FALSE(t.empty()) << path << " " << row.key;
    }
}
