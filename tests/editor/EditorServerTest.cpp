// The level editor's commands through the game's request layer against the local server: loads
// for anyone, saves and clears only with the editor key (sent from the environment, never
// logged), and the level store kept in a SQLite file across server starts.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "editor/EditorCredential.h"
#include "editor/NetRequestLoadGameData.h"
#include "editor/NetRequestLoadMapData.h"
#include "editor/NetRequestSaveGameData.h"
#include "editor/NetRequestSaveMapData.h"
#include "level/MapData.h"
#include "player/NetworkManager.h"
#include "player/ServerDataTable.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tools/gameserver/LocalGameServer.h"

namespace {
// The server is started with this text and the tests export the same text, so both sides agree.
// The log check at the end of the round-trip test searches for it too.
constexpr const char* kKey = "editor-test-key";

// Runs a local game server for each test, points the game's requests at it and lets the test send
// them as the editor would. Requests are asynchronous: a callback's result may be read only after
// Settle, and several sends may share one Settle. The editor key lives in the process environment,
// so a test that wants its writes accepted sets it first. Tests then compare what the server
// stored, read back through Boards or a level load, with what its request log says.
class EditorServerTest : public testing_support::HeadlessFixture {
protected:
    // Removes a key inherited from the shell, so that a test begins without one whatever the
    // machine's environment holds.
    void SetUp() override {
        HeadlessFixture::SetUp();
        ::unsetenv(EditorCredential::kEnvironmentVariable);
        // This server has an empty store path. A test that needs a store file calls StartServer
        // again with a path, which replaces this one.
        StartServer();
    }
    // Stops the server first, then clears the key and the URL, which are shared by the whole
    // process and would otherwise carry over into the next test.
    void TearDown() override {
        server_.reset();
        ::unsetenv(EditorCredential::kEnvironmentVariable);
        GlobalSetting::GameServerURL.clear();
        HeadlessFixture::TearDown();
    }
    // Replaces a running server. The old one is destroyed before the new one is built, so the two
    // do not hold the same store file at once. The address is taken only after a successful start;
    // a failed one reports the server's own error and leaves the game's URL as it was.
    void StartServer(const std::string& db = "") {
        server_.reset();
        server_ = std::make_unique<gameserver::LocalGameServer>(
            gameserver::LocalGameServer::Options{MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR, db, kKey});
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        testing_support::UseGameServer(server_->BaseUrl());
    }
    // Waits until the network manager counts no request in flight and gives false if the limit
    // runs out first. The count covers the whole manager, not just the last request sent.
    bool Settle() {
        return RunUntil([] { return NetworkManager::Instance()->RequestsInFlight() == 0; }, 3000);
    }
    // The callback writes into a local variable by reference, so the wait has to come before the
    // return. A null response and a level without boards both give an empty list.
    std::vector<PacketGameMapData> Boards(int gid) {
        std::vector<PacketGameMapData> boards;
        NetRequestLoadMapData::Request(gid, [&](ResPacketLoadMapData* res) {
            if (res) boards = res->map;
        });
        EXPECT_TRUE(Settle());
        return boards;
    }
    // Searches from the newest line back. With no match it gives an empty string, in which a later
    // find also fails, so a missing request shows up as a failed check.
    std::string LastLine(const std::string& start) const {
        const auto lines = server_->RequestLog();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->starts_with(start)) return *it;
        return {};
    }
    // A board whose text is long enough to go out as a multipart form.
    ReqPacketSaveMapData EditedBoard(int gid, int mid) {
        MapBoardData board;
        // The read-back test looks at this cell after the board has gone to the server and
        // returned.
        board.SetBlock(4, 4, IBlockType::Crunky_HP2);
        for (auto& column : board.jellyTile) column.fill(true);
        return ReqPacketSaveMapData(gid, mid, GoalTarget::Score, board);
    }

    std::unique_ptr<gameserver::LocalGameServer> server_;
};

TEST_F(EditorServerTest, ASingleLevelLoadPostsItsGidWithTheCommonFieldsToTheEditorAddress) {
    // The optional tells a load without a response, which leaves it unset, from a response with an
    // empty list.
    std::optional<std::vector<PacketGameLevelData>> levels;
    NetRequestLoadGameData::Request(21, [&](ResPacketLoadGameData* res) {
        if (res) levels = res->game;
    });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->size(), 1u);
    EXPECT_EQ((*levels)[0].gid, 21);
    const std::string line = LastLine("POST /load_game");
    // The last entry expects asterisks in place of the token's value, so the check also covers its
    // masking in the log.
    for (const char* field : {"ab_test=a", "gid=21", "is_mobile=m", "device=", "userversion=", "access_token=***"})
        EXPECT_NE(line.find(field), std::string::npos) << field << " in " << line;
    // Every level and every board without a gid.
    std::size_t all = 0;
    NetRequestLoadGameData::Request([&](ResPacketLoadGameData* res) { all = res ? res->game.size() : 0; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(all, 64u);
}

// Each round sends three writes: a board, a clear and a level record. Two rounds make six
// refusals, three for a missing key and three for a wrong one.
TEST_F(EditorServerTest, SavesWithoutTheKeyAreRefusedAndChangeNothing) {
    const auto before = Boards(21);
    ASSERT_EQ(before.size(), 1u);
    for (const char* key : {"", "wrong-key"}) {
        // The empty string stands for no key: the variable stays unset, as SetUp left it. That
        // round has to run before the one that sets it.
        if (*key) ::setenv(EditorCredential::kEnvironmentVariable, key, 1);
        NetRequestSaveMapData::Request(EditedBoard(21, 1), {});
        NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData(21), {});
        ReqPacketSaveGameData level;
        level.gid = 21;
        // 5 differs from the stored 21, so a save that got through would show in the load at the
        // end.
        level.move_count = 5;
        NetRequestSaveGameData::Request(level, {});
        ASSERT_TRUE(Settle());
    }
    const auto lines = server_->RequestLog();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("refused (401)") != std::string::npos; }),
              6);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no editor key") != std::string::npos; }),
              3);
    // The rounds are settled one after the other, so the last such line belongs to the second,
    // whose key is set but wrong.
    EXPECT_NE(LastLine("POST /save_map").find("wrong editor key"), std::string::npos);
    const auto after = Boards(21);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].board_data, before[0].board_data);
    // Stays unset if the load brings no level, and an unset optional does not compare equal to 21.
    std::optional<int> moves;
    NetRequestLoadGameData::Request(21, [&](ResPacketLoadGameData* res) {
        if (res && !res->game.empty()) moves = res->game[0].move_count;
    });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(moves, 21);
}

TEST_F(EditorServerTest, WithTheKeyASavedBoardReadsBackTheSameAndTheClearRemovesTheBoards) {
    ::setenv(EditorCredential::kEnvironmentVariable, kKey, 1);
    const ReqPacketSaveMapData edited = EditedBoard(21, 1);
    // Checked before the save so that a board text grown too short stops the test here, instead of
    // quietly testing only short forms.
    ASSERT_GT(edited.board_data.size(), 256u);
    std::optional<std::string> mid;
    NetRequestSaveMapData::Request(edited, [&](ResPacketSaveMapData* res) {
        if (res) mid = res->mid;
    });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mid, "1");
    auto boards = Boards(21);
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].board_data, edited.board_data);
    // Equal texts do not show that the text can be decoded, so a board is rebuilt from it and one
    // cell compared.
    EXPECT_EQ(MapBoardData(boards[0]).blocks[4][4], IBlockType::Crunky_HP2);

    // The clear request removes them all; boards sent as new are numbered from 1 again.
    NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData(21), {});
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Boards(21).empty());
    // A clear goes to the same address as a save. It is told apart by its del field and carries a
    // fixed mid instead of a board's number.
    EXPECT_NE(LastLine("POST /save_map").find("del=1"), std::string::npos);
    EXPECT_NE(LastLine("POST /save_map").find("mid=999999"), std::string::npos);
    // A mid of 0 sends the board as new and leaves the numbering to the server. Both boards are
    // the same, so their order of arrival does not matter.
    NetRequestSaveMapData::Request(EditedBoard(21, 0), {});
    NetRequestSaveMapData::Request(EditedBoard(21, 0), {});
    ASSERT_TRUE(Settle());
    boards = Boards(21);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].mid, 1);
    EXPECT_EQ(boards[1].mid, 2);
    // The key travels in a header and is never logged.
    for (const auto& line : server_->RequestLog()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

// The second argument of the clear is the number of boards to follow. With it the server holds new
// boards aside and swaps them in when the last arrives: level 41 shows its 3 old boards after one
// of two, and 2 boards after both.
TEST_F(EditorServerTest, AClearWithTheBoardCountKeepsTheBoardsUntilTheLastNewOneArrives) {
    ::setenv(EditorCredential::kEnvironmentVariable, kKey, 1);
    const auto before = Boards(41);
    ASSERT_EQ(before.size(), 3u);
    // A save that stops after its first board leaves the level as it was.
    NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData(41, 2), {});
    ASSERT_TRUE(Settle());
    NetRequestSaveMapData::Request(EditedBoard(41, 0), {});
    ASSERT_TRUE(Settle());
    auto boards = Boards(41);
    ASSERT_EQ(boards.size(), 3u);
    EXPECT_EQ(boards[0].board_data, before[0].board_data);
    // A new clear drops the board held aside; its last board writes them all at once.
    std::vector<std::string> mids;
    // A missing response is recorded as a text of its own, so it shows in the list instead of
    // shortening it.
    const auto keep = [&](ResPacketSaveMapData* res) { mids.push_back(res ? res->mid : "(none)"); };
    // Each request is settled before the next is sent, so the clear arrives ahead of its boards
    // and the answers are collected in order.
    NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData(41, 2), keep);
    ASSERT_TRUE(Settle());
    NetRequestSaveMapData::Request(EditedBoard(41, 0), keep);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Boards(41).size(), 3u);
    NetRequestSaveMapData::Request(EditedBoard(41, 0), keep);
    ASSERT_TRUE(Settle());
    // The clear answers 0 and the boards 1 and 2, so a held board is numbered on arrival. The 1
    // also shows that the board from the abandoned save no longer counts.
    EXPECT_EQ(mids, (std::vector<std::string>{"0", "1", "2"}));
    boards = Boards(41);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[1].mid, 2);
    EXPECT_EQ(boards[1].board_data, EditedBoard(41, 0).board_data);
}

TEST_F(EditorServerTest, TheStoreFileKeepsSavedLevelsAndTheGameIsServedThem) {
    testing_support::TempDir dir;
    const std::string db = (dir.path() / "levels.sqlite").string();
    StartServer(db);
    ::setenv(EditorCredential::kEnvironmentVariable, kKey, 1);
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    MapData level(21);
    ReqPacketSaveGameData record(level);
    // 17 differs from the 21 an unedited level has, so the check after the restart passes only on
    // the saved value.
    record.move_count = 17;
    record.type = "UP";
    NetRequestSaveGameData::Request(record, {});
    NetRequestSaveMapData::Request(EditedBoard(21, 1), {});
    // Both saves have to be answered before the server is replaced below.
    ASSERT_TRUE(Settle());
    EXPECT_NE(LastLine("POST /save_game").find("type=UP"), std::string::npos);

    // A new server on the same file has the edits, and serves them to the game's table load.
    StartServer(db);
    httplib::Client client("127.0.0.1", server_->port());
    // With patch=1 the answer lists the table versions; with patch=0 it holds the rows of the
    // tables named in data_info.
    const auto versions = client.Post("/game_data", "patch=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(versions);
    const auto tables = client.Post("/game_data", "patch=0&data_info=game,map", "application/x-www-form-urlencoded");
    ASSERT_TRUE(tables);
    const auto body = nlohmann::json::parse(tables->body);
    // Both start false, so a level or board missing from the tables fails the test just as a wrong
    // value does.
    bool sawLevel = false, sawBoard = false;
    for (const auto& row : body["m_SPEC_GAME"])
        if (row["gid"] == 21) sawLevel = row["move_count"] == 17;
    for (const auto& row : body["m_SPEC_MAP"])
        if (row["gid"] == 21) sawBoard = row["board_data"] == EditedBoard(21, 1).board_data;
    EXPECT_TRUE(sawLevel);
    EXPECT_TRUE(sawBoard);
    // The level and board tables moved on by the two edits, so the game fetches them again.
    const auto told = nlohmann::json::parse(versions->body)["m_DATA_VERSION"];
    // Stays 0 if the list has no row for the game table, which then fails the comparison.
    int gameVersion = 0;
    for (const auto& row : told)
        if (row["table_name"] == "game") gameVersion = row["table_version"];
    EXPECT_EQ(gameVersion, 4);
}

TEST_F(EditorServerTest, FieldsAreDataNotSql) {
    // A plain HTTP client is used because the game's own requests take the gid as an int and could
    // not send this text.
    httplib::Client client("127.0.0.1", server_->port());
    const httplib::Headers auth = {{"Authorization", std::string("Bearer ") + kKey}};
    // A gid that is not a number is refused; one with SQL in a text field is stored as written.
    auto refused = client.Post("/save_map?is_mobile=m", auth, "gid=21%3B%20DROP%20TABLE%20boards&mid=1",
                               "application/x-www-form-urlencoded");
    ASSERT_TRUE(refused);
    // The body decodes to a gid of "21; DROP TABLE boards". Digits at the front are not enough to
    // make it a number.
    EXPECT_EQ(refused->status, 400);
    const std::string sql = "x'); DELETE FROM boards; --";
    httplib::Params form = {{"gid", "21"}, {"mid", "1"}, {"board_data", sql}};
    // httplib encodes these fields itself, so the quote and semicolons reach the server as part of
    // the text.
    auto saved = client.Post("/save_map?is_mobile=m", auth, form);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200);
    const auto boards = Boards(21);
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].board_data, sql);
    // Run as SQL, the text would delete the boards of all levels, so a neighbouring level is
    // checked as well.
    EXPECT_EQ(Boards(22).size(), 1u);
}

}  // namespace
