// The game tables: options and their derived values, the table load from the server's answer and
// from the local files, and the text table.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "level/MapData.h"
#include "play/Booster.h"
#include "player/GameTableJson.h"
#include "player/LocalDataManager.h"
#include "player/ServerDataTable.h"
#include "tests/support/HeadlessFixture.h"

namespace {
// The levels the game ships (content/tables).
constexpr int kShippedLevels = 60;

// A board row of random pieces on every cell.
PacketGameMapData Board(int gid, int mid) {
    // Joins 81 cells with commas, the first without one, because a board row with another number
    // of cells is refused.
    PacketGameMapData board;
    board.gid = gid;
    board.mid = mid;
    for (int cell = 0; cell < 81; ++cell) board.board_data += cell ? ",R" : "R";
    return board;
}

// Keeps the rows in the order written, as the tables receive them.
std::vector<PacketDataOption> Options(std::initializer_list<std::pair<const char*, const char*>> rows) {
    std::vector<PacketDataOption> options;
    for (const auto& [key, value] : rows) options.push_back({key, value});
    return options;
}

// The tables live in a singleton and in static members, so they outlast a test. Reset therefore
// runs on both sides of each test, after the base SetUp and before the base TearDown, while the
// headless game is up.
class GameTables : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        HeadlessFixture::TearDown();
    }
    // Empties the tables in memory but leaves stored files alone, which lets a test call it to
    // stand for the next start. A table field added later needs its line here, or its value leaks
    // into the next test.
    static void Reset() {
        ServerDataTable& t = tables();
        t.m_dicTableCoin.clear();
        t.m_dicTableOption.clear();
        t.m_dicTableLang.clear();
        t.InterstitalGameClearCount = 2;
        t.SessionTimeMinute = 10;
        t.TutorialOpenLevel.fill(0);
        t.dailyBonusTable = {};
        t.listLoadedTable.clear();
        t.serverTable.reset();
        t.listEnabledLocalPushIndex.reset();
        // 40 differs from the 60 shipped levels, so a load that fails to set MAX_LEVEL shows up.
        ServerDataTable::MAX_LEVEL = 40;
        MapData::dicServerGameData.clear();
        MapData::dicArrayServerMapData.clear();
    }
    static ServerDataTable& tables() { return *ServerDataTable::Instance(); }
};

TEST_F(GameTables, OptionsSetTheDerivedValues) {
    tables().LoadTableSpecOption(Options({{"MAX_LEVEL", "60"},
                                          {"TUTORIAL_LV_1", "3"},
                                          {"TUTORIAL_LV_2", "7"},
                                          {"TUTORIAL_LV_3", "3"},
                                          {"Interstitial_GameClear_Count", "4"},
                                          {"DailyBonusCoinMin", "5"},
                                          {"DailyBonusCoinMax", "9"},
                                          {"DailyBonusPriorityCoin", "1"},
                                          {"LOCAL_PUSH_ENABLE_INDEX", "2,x,5"}}));
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, 60);
    // The table has no SESSION_TIME_MINUTE, so the value set by Reset stays.
    EXPECT_EQ(tables().SessionTimeMinute, 10);
    EXPECT_EQ(tables().InterstitalGameClearCount, 4);
    // Levels 3, 7 and 3 are stored for the three tutorials. The search gives the first match, so
    // level 3 finds index 0 and not 2; a level without a tutorial gives -1.
    EXPECT_EQ(tables().GetTutorialIndex(3), 0);
    EXPECT_EQ(tables().GetTutorialIndex(7), 1);
    EXPECT_EQ(tables().GetTutorialIndex(8), -1);
    EXPECT_TRUE(tables().IsEnableLocalPush(5));
    EXPECT_TRUE(tables().IsEnableLocalPush(0));  // a piece that does not read counts as 0
    EXPECT_FALSE(tables().IsEnableLocalPush(1));
    // The bonus is drawn at random, hence the repeats. Coin is the one priority set, so each draw
    // must be coins, with both limits, 5 and 9, allowed.
    for (int i = 0; i < 50; ++i) {
        const RewardItemData reward = tables().dailyBonusTable.GetRandRewardItemData();
        ASSERT_EQ(reward.item_index, ServerItemIndex::Coin);
        ASSERT_TRUE(reward.value >= 5 && reward.value <= 9);
    }
    EXPECT_EQ(tables().listLoadedTable, std::vector<std::string>{"Option.txt"});

    // A later table without a key keeps the value; one whose value is not a number keeps it too.
    tables().LoadTableSpecOption(Options({{"SESSION_TIME_MINUTE", "15"}, {"MAX_LEVEL", "lots"}}));
    EXPECT_EQ(tables().SessionTimeMinute, 15);
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, 60);
    EXPECT_TRUE(log->Contains("option value is not a number : MAX_LEVEL = lots"));
    // The push list does not follow the rule of keeping values: the second table has no
    // LOCAL_PUSH_ENABLE_INDEX, and index 5, enabled before, is off again.
    EXPECT_FALSE(tables().IsEnableLocalPush(5));
    tables().LoadTableSpecOption(Options({{"MAX_LEVEL", "0"}}));
    // A value below the range is raised to 1 instead of being ignored like a text that is not a
    // number.
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, 1);
}

TEST_F(GameTables, RewardItemsMapToBoosters) {
    using Type = Booster::BoosterType;
    // Item numbers outside the booster ones, here 1, 31 and 99, must give NONE and not a
    // neighbouring booster.
    const std::vector<std::pair<int, Type>> cases{
        {7, Type::Hammer}, {8, Type::CandyPack},    {16, Type::Shuffle},  {17, Type::HBomb},
        {18, Type::VBomb}, {19, Type::PrePlusMove}, {20, Type::PreHBomb}, {21, Type::PreSimpleBomb},
        {1, Type::NONE},   {31, Type::NONE},        {99, Type::NONE}};
    for (const auto& [item, type] : cases) EXPECT_EQ(ServerDataTable::GetBoosterTypeFromServerItemIndex(item), type);
}

TEST_F(GameTables, WithNoLocalFilesTheBuiltInTablesLoad) {
    tables().LoadTableFromLocalFile();
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, kShippedLevels);
    EXPECT_EQ(MapData::LevelCount(), ServerDataTable::MAX_LEVEL);
    EXPECT_EQ(MapData::dicArrayServerMapData.size(), static_cast<std::size_t>(kShippedLevels));
    EXPECT_EQ(tables().m_dicTableCoin.size(), 6u);
    // Stops the test here if the row is absent, as the next line reads through the pointer.
    ASSERT_NE(tables().FindCoin(3), nullptr);
    EXPECT_EQ(tables().FindCoin(3)->coin, 1200);
    // The list names tables taken from a received table; the built-in copies do not enter it.
    EXPECT_TRUE(tables().listLoadedTable.empty());
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0) << log->Dump();
}

TEST_F(GameTables, TheServersTablesAreKeptAndTheRestReadFromTheFiles) {
    ResPacketLoadGameTable answer;
    // The first number of a row is its coin count and the second its lid. Both rows have lid 7, so
    // one row with 10 coins must remain.
    answer.m_SPEC_COIN = std::vector<PacketDataSpecCoin>{{10, 7, 0, 1.5f, 0, 1, 0, 0}, {20, 7, 0, 2, 0, 1, 0, 0}};
    PacketGameLevelData level;
    level.gid = 1;
    level.map_count = 1;
    level.move_count = 20;
    level.collect_data = "N3:4";
    answer.m_SPEC_GAME = std::vector<PacketGameLevelData>{level};
    // An answer is taken in by three calls in this order: InitTable, SetTable with the answer,
    // then LoadTableFromLocalFile, which fills in the tables the answer left out.
    tables().InitTable();
    tables().SetTable(answer);
    tables().LoadTableFromLocalFile();

    // The coin rows (the first of a repeated lid wins) and the level table come from the answer...
    ASSERT_EQ(tables().m_dicTableCoin.size(), 1u);
    EXPECT_EQ(tables().FindCoin(7)->coin, 10);
    EXPECT_EQ(MapData::LevelCount(), 1);
    // ...and are stored; options and boards come from the built-in copies.
    EXPECT_TRUE(LocalDataManager::ExistLocalTableFile("coin"));
    EXPECT_TRUE(LocalDataManager::ExistLocalTableFile("game"));
    // The answer had no options, and a table that comes from the built-in copy is not written out
    // as a local file.
    EXPECT_FALSE(LocalDataManager::ExistLocalTableFile("option"));
    // The built-in option's 60 levels would show 59 levels without data: the one held is the highest.
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, 1);
    EXPECT_EQ(log->Count("MAX_LEVEL 60 is outside the levels held, 1 to 1; 1 is used", engine::LogType::Warning), 1)
        << log->Dump();
    EXPECT_EQ(MapData::dicArrayServerMapData.size(), 1u);  // only the boards of the levels held
    // The answer is let go once the load has used it.
    EXPECT_FALSE(tables().serverTable.has_value());

    // Next start: the stored files win over the built-in copies.
    Reset();
    // Memory was emptied but the files were not, so one level and 10 coins can come only from what
    // the answer stored; the built-in tables would give 60 levels.
    tables().LoadTableFromLocalFile();
    EXPECT_EQ(MapData::LevelCount(), 1);
    EXPECT_EQ(tables().FindCoin(7)->coin, 10);
    // Building the level from its stored row shows that the goal text survived the trip to the
    // file and back.
    EXPECT_EQ(MapData(1).collectBlocks[0].GetJsonFormat(), "N3:4");
}

TEST_F(GameTables, ATableTheAnswerLeavesOutKeepsItsRows) {
    tables().LoadTableFromLocalFile();
    // A member that is null and one that is absent both read as no table, which differs from an
    // empty table. The price arrives as text, "1.5", and must still become a number.
    const auto answer = engine::json::ReadRecord<ResPacketLoadGameTable>(
        R"({"m_SPEC_COIN": [{"lid": 9, "coin": 77, "price": "1.5"}], "m_SPEC_GAME": null, "crypt_fail": 0})");
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->m_SPEC_COIN.has_value());
    EXPECT_FALSE(answer->m_SPEC_GAME.has_value());
    EXPECT_FALSE(answer->m_SPEC_MAP.has_value());
    tables().InitTable();
    // No load from the files follows, so the 60 levels still counted below are the rows held from
    // before and not a fresh read.
    tables().SetTable(*answer);
    EXPECT_EQ(tables().m_dicTableCoin.size(), 1u);
    EXPECT_FLOAT_EQ(tables().FindCoin(9)->price, 1.5f);
    EXPECT_EQ(MapData::LevelCount(), kShippedLevels);
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, kShippedLevels);
    EXPECT_EQ(tables().listLoadedTable, std::vector<std::string>{"SpecCoin.txt"});
}

TEST_F(GameTables, TheLevelFileMayHoldTheEditorsWrappedAnswer) {
    PacketGameLevelData level;
    level.gid = 5;
    level.map_count = 1;
    level.move_count = 20;
    // The rows sit inside an object under "game", next to a member that is no table. The reader
    // must take the inner list.
    LocalDataManager::SaveFile(false, "LevelData.txt",
                               R"({"game":)" + engine::json::WriteRecord(std::vector{level}) + R"(,"crypt_fail":0})");
    ASSERT_TRUE(tables().LoadGameLevelDataFromLocalFile());
    EXPECT_TRUE(MapData::dicServerGameData.contains(5));

    level.gid = 6;
    // The same rows as a bare list. Level 5 has to be gone afterwards, which shows that the table
    // was replaced and not added to, and that the built-in levels were not used.
    LocalDataManager::SaveFile(false, "LevelData.txt", engine::json::WriteRecord(std::vector{level}));
    ASSERT_TRUE(tables().LoadGameLevelDataFromLocalFile());
    EXPECT_TRUE(MapData::dicServerGameData.contains(6));
    EXPECT_FALSE(MapData::dicServerGameData.contains(5));

    PacketGameMapData board = Board(6, 1);
    // The built-in tables have a board for level 6 too; this mark tells the stored one apart.
    board.road = "stored";
    LocalDataManager::SaveFile(false, "MapData.txt",
                               R"({"map":)" + engine::json::WriteRecord(std::vector{board}) + "}");
    ASSERT_TRUE(tables().LoadGameMapDataFromLocalFile());
    EXPECT_EQ(MapData(6).SubMapCount(), 1);
    // Boards are held by level and then by a place counted from 0, so the board with mid 1 is at
    // place 0.
    EXPECT_EQ(MapData::dicArrayServerMapData.at(6).at(0)->road, "stored");

    // A wrapped file that does not read leaves the level table as it was.
    LocalDataManager::SaveFile(false, "LevelData.txt", R"({"game": 12, "broken")");
    // The result is true although the text does not read, so the return value does not tell
    // whether a new table was taken in.
    EXPECT_TRUE(tables().LoadGameLevelDataFromLocalFile());
    EXPECT_TRUE(MapData::dicServerGameData.contains(6));
}

TEST_F(GameTables, BoardsWithoutLevelsReadTheLocalLevelFile) {
    tables();  // the table store installs the level file reader
    PacketGameMapData board;
    board.gid = 2;
    board.mid = 1;
    // The level table is empty when this board arrives, so the boards call for the levels first.
    // No local file exists, hence the 60 built-in levels.
    MapData::ReceiveServerMapData({board});
    EXPECT_EQ(MapData::LevelCount(), kShippedLevels);
    EXPECT_TRUE(MapData::dicArrayServerMapData.contains(2));
}

// A stored table is used only when every row it holds reads as a row of its kind (and the boards
// cover the levels held); otherwise it is removed, to be fetched again, and the built-in one used.
TEST_F(GameTables, AStoredTableWithARowThatDoesNotReadGivesWayToTheBuiltInOne) {
    // The rows lack their key, are no objects, break a range, hold too few cells or have text for
    // a number; one file is a wrapped list with no rows. For each, the file named must go and the
    // other tables must be unaffected.
    const std::vector<std::pair<std::string_view, std::string>> cases{
        {"LevelData.txt", R"([{"move_count": 20, "map_count": 1}])"},
        {"LevelData.txt", R"([1, 2, 3])"},
        {"LevelData.txt", R"([{"gid": 1, "map_count": 0}])"},
        {"LevelData.txt", R"({"game": []})"},
        {"MapData.txt", R"([{"gid": 1, "mid": 1, "board_data": "N1"}])"},
        {"MapData.txt", R"([{"gid": "one", "mid": 1}])"},
        {"SpecCoin.txt", R"([{"coin": 100}])"},
        {"Option.txt", R"([{"option_value": "30"}])"},
    };
    for (const auto& [file, json] : cases) {
        Reset();
        LocalDataManager::SaveFile(false, file, json);
        // Saving the file may log too; clearing here makes the counts below cover the load alone.
        log->Clear();
        tables().LoadTableFromLocalFile();
        EXPECT_FALSE(engine::DataFolder::Exists(file)) << json;
        EXPECT_EQ(log->Count("local table file removed : " + std::string(file), engine::LogType::Warning), 1)
            << json << "\n"
            << log->Dump();
        // Exactly one warning in all: the removal, and nothing from the built-in table that takes
        // its place.
        EXPECT_EQ(log->CountOf(engine::LogType::Warning), 1) << log->Dump();
        EXPECT_EQ(MapData::LevelCount(), kShippedLevels) << json;
        EXPECT_EQ(MapData::dicArrayServerMapData.size(), static_cast<std::size_t>(kShippedLevels)) << json;
        EXPECT_EQ(tables().m_dicTableCoin.size(), 6u) << json;
        EXPECT_EQ(ServerDataTable::MAX_LEVEL, kShippedLevels) << json;
    }
}

// A row that must not reach play, for one table: as a local file it is removed with the reason and
// the built-in table used; in the server's answer it refuses the whole answer, and the tables held
// (and the files) stay as they were.
struct BadRow {
    // One row as JSON text, without the list around it.
    std::string row;
    // The words expected after "row 1: " in the log, the same for a file and for the server's
    // answer.
    std::string reason;
};

class BadRows : public GameTables {
protected:
    // Takes each row through both ways in, first as a stored file and then as the server's answer.
    // No Reset stands between the two, so the built-in tables loaded by the first half are the
    // held ones that the second half must leave alone.
    void ExpectRefused(std::string_view file, const char* answerMember, const std::vector<BadRow>& rows) {
        for (const BadRow& bad : rows) {
            SCOPED_TRACE(bad.row);
            Reset();
            // A list of this single row, so the log must name row 1: rows are counted from 1.
            LocalDataManager::SaveFile(false, file, "[" + bad.row + "]");
            log->Clear();
            tables().LoadTableFromLocalFile();
            EXPECT_FALSE(engine::DataFolder::Exists(file));
            EXPECT_EQ(log->Count("local table file removed : " + std::string(file) + " (row 1: " + bad.reason + ")",
                                 engine::LogType::Warning),
                      1)
                << log->Dump();
            ExpectTheBuiltInTables();

            const std::string text = std::string(R"({"crypt_fail": 0, ")") + answerMember + R"(": [)" + bad.row + "]}";
            auto answer = engine::json::ReadRecord<ResPacketLoadGameTable>(text);
            // Reading the answer succeeds even with a bad row; refusing it is the work of
            // SetTable.
            ASSERT_TRUE(answer.has_value());
            // A value such as "many" has no place in a whole-number field, so the text goes along
            // with the parsed answer and the reason can quote it.
            answer->originalJson = text;
            log->Clear();
            tables().InitTable();
            EXPECT_FALSE(tables().SetTable(*answer));
            // This load must not bring the refused tables in by another way, so the checks come
            // after it.
            tables().LoadTableFromLocalFile();
            EXPECT_EQ(log->Count("the server's tables are refused (" + std::string(file) + " row 1: " + bad.reason +
                                     "); the held tables stay",
                                 engine::LogType::Warning),
                      1)
                << log->Dump();
            // A refused answer counts as nothing loaded and leaves no file behind.
            EXPECT_TRUE(tables().listLoadedTable.empty());
            EXPECT_FALSE(engine::DataFolder::Exists(file));
            ExpectTheBuiltInTables();
        }
    }
    static void ExpectTheBuiltInTables() {
        EXPECT_EQ(MapData::LevelCount(), kShippedLevels);
        EXPECT_EQ(MapData::HeldLevelCount(), kShippedLevels);
        EXPECT_EQ(tables().m_dicTableCoin.size(), 6u);
        EXPECT_EQ(ServerDataTable::MAX_LEVEL, kShippedLevels);
        // The rows under test that have a usable move count say 20, so 30 for level 1 shows that
        // the built-in row is still in place.
        EXPECT_EQ(MapData(1).moveCount, 30);
    }
    // A level row fit to play with one member added.
    static std::string Level(const std::string& member) {
        // The star scores rise, 100, 200, 300, and the goal is valid, so the added member is the
        // one thing that can be refused.
        return R"({"gid": 1, "map_count": 1, "move_count": 20, "collect_data": "N1:10", "star_point_1": 100, )"
               R"("star_point_2": 200, "star_point_3": 300, )" +
               member + "}";
    }
    // A board row of random pieces with one member added.
    static std::string BoardRow(const std::string& member) {
        // The member goes after 81 valid cells, so a reason about the cells cannot come up before
        // the one expected.
        return R"({"gid": 1, "mid": 1, "board_data": ")" + Board(1, 1).board_data + R"(", )" + member + "}";
    }
    // Cells(3, "X") gives "X,X,X", with no comma at either end.
    static std::string Cells(int count, const std::string& cell) {
        std::string cells;
        for (int i = 0; i < count; ++i) cells += (i ? "," : "") + cell;
        return cells;
    }
};

TEST_F(BadRows, LevelRows) {
    // The limits are tried from both sides where it matters: -5 and 1000 for moves, 0 and 100 for
    // boards, 0 and 10000 for a goal's count, and five goals against four allowed. A star score
    // left out counts as 0, so 300 and 200 are reported as "300, 200, 0".
    ExpectRefused(
        "LevelData.txt", "m_SPEC_GAME",
        {
            {R"({"gid": 1, "map_count": 1, "move_count": "many"})", R"(move_count "many" is not a whole number)"},
            {R"({"gid": 1, "map_count": 1, "move_count": 20, "collect_data": 5})", "collect_data 5 is not text"},
            {R"({"gid": 1, "map_count": 1, "move_count": -5})", "move_count -5 is not within 1 to 999"},
            {R"({"gid": 1, "map_count": 1, "move_count": 1000})", "move_count 1000 is not within 1 to 999"},
            {R"({"gid": 1, "map_count": 1})", "move_count is missing"},
            {R"({"gid": 1, "map_count": 0, "move_count": 20})", "map_count 0 is not within 1 to 99"},
            {R"({"gid": 1, "map_count": 100, "move_count": 20})", "map_count 100 is not within 1 to 99"},
            {R"({"gid": 0, "map_count": 1, "move_count": 20})", "gid 0 is not within 1 to 2147483647"},
            {R"({"gid": 1.5, "map_count": 1, "move_count": 20})", "gid 1.5 is not a whole number"},
            {Level(R"("game_mode": 42)"), "game_mode 42 is not within 0 to 10"},
            {R"({"gid": 1, "map_count": 1, "move_count": 20, "collect_data": "N1:0"})",
             "the count of goal N1 0 is not within 1 to 9999"},
            {R"({"gid": 1, "map_count": 1, "move_count": 20, "collect_data": "N1:10000"})",
             "the count of goal N1 10000 is not within 1 to 9999"},
            {R"({"gid": 1, "map_count": 1, "move_count": 20, "collect_data": "N1"})",
             R"(collect_data "N1" is not a goal of code:count)"},
            {R"({"gid": 1, "map_count": 1, "move_count": 20, "collect_data": "N1:1,N2:1,N3:1,N4:1,N5:1"})",
             "collect_data holds 5 goals, more than 4"},
            {R"({"gid": 1, "map_count": 1, "move_count": 20, "star_point_1": 300, "star_point_2": 200})",
             "star scores 300, 200, 0 do not rise from 0 on"},
            {R"({"gid": 1, "map_count": 1, "move_count": 20, "star_point_1": -1})",
             "star scores -1, 0, 0 do not rise from 0 on"},
            {"7", "it is 7, not a row"},
        });
}

TEST_F(BadRows, BoardRows) {
    // A board needs 81 cells with known codes, and 81 times "0" still fails because no cell
    // remains. Colour weights run from 0 to 100, at most six of them and not all 0. A drop list
    // belongs to a cell, such as 48 but not 98, and holds at most seven entries, so eight times N1
    // is refused.
    ExpectRefused(
        "MapData.txt", "m_SPEC_MAP",
        {
            {R"({"gid": 1, "mid": 1, "board_data": "garbage"})", "board_data holds 1 cells, not 81"},
            {R"({"gid": 1, "mid": 1, "board_data": ")" + Cells(5000, "R") + R"("})",
             "board_data holds 5000 cells, not 81"},
            {R"({"gid": 1, "mid": 1, "board_data": ""})", "board_data holds 0 cells, not 81"},
            {R"({"gid": 1, "mid": 1})", "board_data is missing"},
            {R"({"gid": 1, "mid": 1, "board_data": ")" + Cells(81, "X") + R"("})",
             R"(board_data cell "X" is not a cell code)"},
            {R"({"gid": 1, "mid": 1, "board_data": ")" + Cells(81, "0") + R"("})", "board_data has no cell"},
            {R"({"gid": 1, "mid": 1, "board_data": 81})", "board_data 81 is not text"},
            {BoardRow(R"("drop_block_prob": "0,0,0,0")"), "drop_block_prob gives no colour"},
            {BoardRow(R"("drop_block_prob": "25,150")"), "drop_block_prob weight 150 is not within 0 to 100"},
            {BoardRow(R"("drop_block_prob": "25,-1")"), "drop_block_prob weight -1 is not within 0 to 100"},
            {BoardRow(R"("drop_block_prob": "a,b")"), R"(drop_block_prob weight "a" is not a whole number)"},
            {BoardRow(R"("drop_block_prob": "1,1,1,1,1,1,1")"), "drop_block_prob holds 7 weights, more than 6"},
            {BoardRow(R"("drop": "98=N1")"), R"(drop "98=N1" is not a drop list of a cell)"},
            {BoardRow(R"("drop": "48=N9")"), R"(drop entry "N9" is not a piece of a drop list)"},
            {BoardRow(R"("drop": "48=N1:N1:N1:N1:N1:N1:N1:N1")"), "drop list 48 holds 8 entries, more than 7"},
            {BoardRow(R"("drop": "GS|48=N1-500")"), "the weight of drop entry N1 500 is not within 0 to 100"},
            {BoardRow(R"("drop": "GS|48=N1-x")"), R"(drop entry "N1-x" is not a piece of a drop list)"},
            {R"({"gid": 1, "mid": 0, "board_data": ")" + Board(1, 1).board_data + R"("})",
             "mid 0 is not within 1 to 99"},
            {R"({"mid": 1, "board_data": ")" + Board(1, 1).board_data + R"(", "gid": "one"})",
             R"(gid "one" is not a whole number)"},
        });
}

TEST_F(BadRows, CoinAndOptionRows) {
    // The lid is the key of a coin row and must be present. The price may have decimals, so its
    // reason says "a number" where the others say "a whole number".
    ExpectRefused("SpecCoin.txt", "m_SPEC_COIN",
                  {
                      {R"({"coin": 100})", "lid is missing"},
                      {R"({"lid": "x"})", R"(lid "x" is not a whole number)"},
                      {R"({"lid": 1, "price": "free"})", R"(price "free" is not a number)"},
                      {R"({"lid": 1, "coin": [100]})", "coin [100] is not a whole number"},
                  });
    // An option needs a key that is text and not empty. The refused value is written back in
    // compact form, so {"v": 1} appears in the reason without its space.
    ExpectRefused("Option.txt", "m_SPEC_OPTION",
                  {
                      {R"({"option_value": "30"})", "option_id is missing"},
                      {R"({"option_id": ""})", "option_id is empty"},
                      {R"({"option_id": 5})", "option_id 5 is not text"},
                      {R"({"option_id": "MAX_LEVEL", "option_value": {"v": 1}})",
                       R"(option_value {"v":1} is not text or a number)"},
                  });
}

// MAX_LEVEL, from an option table or the server's answer, never hides a level held that the
// player may play: it is kept within the levels held (those with their level and board rows)
// and not below the player's stored level while that one is held; each clamp warns once.
TEST_F(GameTables, MaxLevelKeepsToTheLevelsHeldAndThePlayersLevel) {
    // One row serves both ways a value can arrive, from a stored file and from the server.
    struct Case {
        const char* value;
        int storedLevel;
        int expected;
        std::string warning;  // empty: none
    };
    // The player's level wins over the lower limit: -5 with stored level 50 gives 50, with one
    // warning and not two. A value that is no number gives 60, the built-in level count, and not
    // the 40 set by Reset. Stored level 70 has no data, so 30 stands without a warning.
    const Case cases[] = {
        {"60", 1, 60, ""},
        {"45", 1, 45, ""},
        {"45", 50, 50, "MAX_LEVEL 45 is below the player's level 50; 50 is used"},
        {"-5", 1, 1, "MAX_LEVEL -5 is outside the levels held, 1 to 60; 1 is used"},
        {"-5", 50, 50, "MAX_LEVEL -5 is below the player's level 50; 50 is used"},
        {"1000000000", 1, 60, "MAX_LEVEL 1000000000 is outside the levels held, 1 to 60; 60 is used"},
        {"lots", 1, 60, "option value is not a number : MAX_LEVEL = lots"},
        {"30", 70, 30, ""},  // a stored level with no data does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + ", stored level " + std::to_string(c.storedLevel));
        // The level is written straight to the preferences, so no player object has to be started.
        engine::PlayerPrefs::SetInt(ServerDataTable::kStoredLevelKey, c.storedLevel);
        // From a stored option table...
        Reset();
        LocalDataManager::SaveFile(
            false, "Option.txt", R"([{"option_id": "MAX_LEVEL", "option_value": ")" + std::string(c.value) + R"("}])");
        log->Clear();
        tables().LoadTableFromLocalFile();
        EXPECT_EQ(ServerDataTable::MAX_LEVEL, c.expected);
        // The count takes in every warning, so a row without a text also proves that the load
        // stayed quiet.
        EXPECT_EQ(log->CountOf(engine::LogType::Warning), c.warning.empty() ? 0 : 1) << log->Dump();
        if (!c.warning.empty()) {
            EXPECT_EQ(log->Count(c.warning, engine::LogType::Warning), 1) << log->Dump();
        }
        // ...and from the server's answer.
        engine::DataFolder::Delete("Option.txt");
        Reset();
        tables().LoadTableFromLocalFile();
        ResPacketLoadGameTable answer;
        answer.m_SPEC_OPTION = Options({{"MAX_LEVEL", c.value}});
        log->Clear();
        tables().InitTable();
        ASSERT_TRUE(tables().SetTable(answer));
        tables().LoadTableFromLocalFile();
        EXPECT_EQ(ServerDataTable::MAX_LEVEL, c.expected);
        // Here the expected warning is counted by its text; for the quiet rows this half checks
        // the value alone.
        if (!c.warning.empty()) {
            EXPECT_EQ(log->Count(c.warning, engine::LogType::Warning), 1) << log->Dump();
        }
    }

    // The levels held are those with every board: a board table of the first 30 levels holds 30.
    engine::PlayerPrefs::SetInt(ServerDataTable::kStoredLevelKey, 1);
    engine::DataFolder::Delete("Option.txt");
    Reset();
    tables().LoadTableFromLocalFile();
    std::vector<PacketGameMapData> boards;
    for (int gid = 1; gid <= 30; ++gid) boards.push_back(Board(gid, 1));
    ResPacketLoadGameTable answer;
    // The answer brings boards alone. The 60 level rows stay, but levels 31 to 60 now lack a board
    // and no longer count as held, so the built-in MAX_LEVEL of 60 comes down to 30.
    answer.m_SPEC_MAP = boards;
    log->Clear();
    tables().InitTable();
    ASSERT_TRUE(tables().SetTable(answer));
    tables().LoadTableFromLocalFile();
    EXPECT_EQ(MapData::HeldLevelCount(), 30);
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, 30);
    EXPECT_EQ(log->Count("MAX_LEVEL 60 is outside the levels held, 1 to 30; 30 is used"), 1) << log->Dump();
}

TEST_F(GameTables, AnEmptyTableFromTheServerKeepsTheOneHeld) {
    tables().LoadTableFromLocalFile();
    ResPacketLoadGameTable answer;
    // The four tables are present but have no rows, unlike the members left out of other answers.
    // Taking them at their word would leave the game with no levels.
    answer.m_SPEC_GAME = std::vector<PacketGameLevelData>{};
    answer.m_SPEC_MAP = std::vector<PacketGameMapData>{};
    answer.m_SPEC_OPTION = std::vector<PacketDataOption>{};
    answer.m_SPEC_COIN = std::vector<PacketDataSpecCoin>{};
    tables().InitTable();
    tables().SetTable(answer);
    tables().LoadTableFromLocalFile();
    EXPECT_EQ(MapData::LevelCount(), kShippedLevels);
    EXPECT_EQ(MapData::dicArrayServerMapData.size(), static_cast<std::size_t>(kShippedLevels));
    EXPECT_EQ(tables().m_dicTableCoin.size(), 6u);
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, kShippedLevels);
    // An empty table must not be stored either, or the next start would read it before the
    // built-in copy.
    for (const char* table : {"coin", "option", "game", "map"})
        EXPECT_FALSE(LocalDataManager::ExistLocalTableFile(table));
    // One warning for each of the four tables.
    EXPECT_EQ(log->Count("the server sent an empty table", engine::LogType::Warning), 4) << log->Dump();
}

TEST_F(GameTables, ServerTexts) {
    // An unknown key gives an empty text and a log line, so a caller needs no check of its own.
    EXPECT_EQ(tables().GetLangValue("POPUP_TITLE"), "");
    EXPECT_TRUE(log->Contains("POPUP_TITLE : is null"));
    // The text has spaces at both ends and a backslash followed by the letter n. Loading trims the
    // ends and turns that pair into a real line break. A repeated key keeps its first text and a
    // row without a key is dropped, which leaves one entry.
    tables().LoadLangTable({{"GREETING", "  Level [LEVEL]\\nhas [COUNT] goals, [NAME] [CURRENCY] [LEVEL]  "},
                            {"GREETING", "second"},
                            {"", "no key"}});
    EXPECT_EQ(tables().m_dicTableLang.size(), 1u);
    EXPECT_EQ(tables().GetLangValue("GREETING"), "Level [LEVEL]\nhas [COUNT] goals, [NAME] [CURRENCY] [LEVEL]");
    // The level, 12, goes into both places marked [LEVEL], the count and the name into theirs, and
    // [CURRENCY] stays in the text as written.
    EXPECT_EQ(tables().GetLangValueParam("GREETING", 12, 0, 0, 3, 0, 0, "Ann", "", "", "", 0, 0, 0),
              "Level 12\nhas 3 goals, Ann [CURRENCY] 12");
    EXPECT_EQ(ServerDataTable::GetLangCode(engine::SystemLanguage::Korean), "KR");
    EXPECT_EQ(ServerDataTable::GetLangCode(engine::SystemLanguage::ChineseSimplified), "CH");
    // Plain Chinese does not share the code of simplified Chinese; it falls to English.
    EXPECT_EQ(ServerDataTable::GetLangCode(engine::SystemLanguage::Chinese), "EN");
}

}  // namespace

// No levels are loaded here, so the levels held set no limit and the fixed range of 1 to 9999
// applies: 9999 passes unchanged and 20000 comes down to it.
TEST_F(GameTables, MaxLevelStaysWithinOneAndTheHighestLevel) {
    const std::pair<const char*, int> cases[] = {{"0", 1}, {"-5", 1}, {"9999", 9999}, {"20000", 9999}, {"60", 60}};
    for (const auto& [value, expected] : cases) {
        tables().LoadTableSpecOption(Options({{"MAX_LEVEL", value}}));
        EXPECT_EQ(ServerDataTable::MAX_LEVEL, expected) << value;
    }
}

TEST_F(GameTables, NoLevelFileAndNoBuiltInCopyReachNothing) {
    // The resource root is shared by the whole test program, so it is kept here and put back at
    // the end.
    const std::filesystem::path builtIn = engine::Resources::Root();
    // Points the built-in lookup at a folder this test does not create, so neither a stored nor a
    // built-in table can be found.
    engine::Resources::SetRoot(dataDir() / "no-resources");
    EXPECT_FALSE(tables().LoadGameLevelDataFromLocalFile());
    EXPECT_FALSE(tables().LoadGameMapDataFromLocalFile());
    // A file that exists but holds an empty list counts as no table, and the result is the same as
    // without a file.
    LocalDataManager::SaveFile(false, "LevelData.txt", "[]");
    EXPECT_FALSE(tables().LoadGameLevelDataFromLocalFile());
    EXPECT_TRUE(MapData::dicServerGameData.empty());
    // The checks above let the test go on when they fail, so this line is still reached and later
    // tests find the built-in tables.
    engine::Resources::SetRoot(builtIn);
}
