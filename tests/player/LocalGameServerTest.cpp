// The local game server in process, with the game's own request layer against it: the version
// check fetches its tables, which bring a higher MAX_LEVEL and the extra levels; every game
// command and the geo-IP lookup are answered, and each request is logged without secrets.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/MapData.h"
#include "player/NetRequestLevelClearRateLog.h"
#include "player/NetRequestLoadUserData.h"
#include "player/NetRequestResume.h"
#include "player/NetRequestSaveUserData.h"
#include "player/NetRequestUserCSReward.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tools/gameserver/LocalGameServer.h"
#include "ui/GameDataLoadManager.h"

namespace {
// Runs the local game server inside the test process and judges it by its answers and its request
// log. The first fixture drives it through the game's own request layer, stepping frames until no
// request is in flight. The second leaves the engine out and uses a plain HTTP client and raw
// sockets, so that it can send what the game never would. Both start the server anew for each test
// from the same table and record folders.
class AgainstLocalServer : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ASSERT_TRUE(server_.Start());
        // Start comes first, so that the address handed to the game belongs to a server that is
        // already listening.
        testing_support::UseGameServer(server_.BaseUrl());
        // An easily found text, so that the search through the request log can prove its absence.
        PlayerDataManager::deviceID = "device-secret-42";
    }
    void TearDown() override {
        server_.Stop();
        GlobalSetting::GameServerURL.clear();
        PlayerDataManager::deviceID.clear();
        HeadlessFixture::TearDown();
    }
    // Steps at most 3000 frames and returns false if a request is still open then, so callers
    // assert the result before they read what a callback stored.
    bool Settle() {
        return RunUntil([] { return NetworkManager::Instance()->RequestsInFlight() == 0; }, 3000);
    }
    // Counts by the start of the line because the fields follow the path, as in "POST /game_start
    // gid=3".
    int Logged(const std::string& start) const {
        const auto lines = server_.RequestLog();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }));
    }

    gameserver::LocalGameServer server_{{MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR}};
};
}  // namespace

TEST_F(AgainstLocalServer, TheLoadBringsTheLongerLevelSetAndTheNotice) {
    // The built-in tables must be loaded first, or there would be no lower MAX_LEVEL to compare
    // with.
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    const int builtIn = ServerDataTable::MAX_LEVEL;
    ASSERT_TRUE(MapData::dicServerGameData.contains(builtIn));
    PlayerDataManager* player = PlayerDataManager::Instance();
    Step();  // the player's start reads the stored progress
    // The player stands on the last built-in level, so the longer set gives them something new and
    // the notice is due.
    player->CurrentLevelNo = builtIn;
    GameDataLoadManager* load = GameDataLoadManager::Instance();
    load->StartLoadData();
    // The two posts are the version check and the fetch of the tables it found outdated. The log
    // alone is not enough to wait for, because the server writes it before the game has taken in
    // the answer.
    ASSERT_TRUE(RunUntil([&] { return Logged("POST /game_data") == 2 && ServerDataTable::MAX_LEVEL == builtIn + 4; }));
    EXPECT_TRUE(MapData::dicServerGameData.contains(builtIn + 4));
    // An extra level has to be playable and not just present in the table, so its sub maps are
    // compared with those of level 2.
    EXPECT_EQ(MapData(builtIn + 2).SubMapCount(), MapData(2).SubMapCount());
    EXPECT_TRUE(load->waitOpenPopupNewLevel);
    // A second check finds every table current.
    load->StartLoadData();
    ASSERT_TRUE(Settle());
    // One post more than before: the version check alone, with no fetch after it.
    EXPECT_EQ(Logged("POST /game_data"), 3);
    for (const auto& line : server_.RequestLog()) EXPECT_EQ(line.find("device-secret-42"), std::string::npos) << line;
}

TEST_F(AgainstLocalServer, EveryGameCommandIsAnswered) {
    // An empty optional means that the callback never ran, and -1 that it ran without a record.
    std::optional<int> notices;
    NetRequestUserCSReward::Request([&](ResPacketUserCSReward* res) {
        notices = res && res->m_USER_NOTICE ? static_cast<int>(res->m_USER_NOTICE->user_notice.size()) : -1;
    });
    NetRequestUserCSReward::RequestRewarded(101);
    NetRequestLevelClearRateLog::RequestLevelStart(3);
    NetRequestLevelClearRateLog::RequestLevelClear(3);
    NetRequestResume::Request();
    // The level is set before the save so that it travels with the progress copy. It comes back
    // below as gid 7.
    PlayerDataManager::Instance()->CurrentLevelNo = 7;
    std::optional<bool> saved;
    NetRequestSaveUserData::Request([&](ResPacketBase* res) { saved = res != nullptr; });
    // The save must be finished before the load is sent, since requests in flight together have no
    // fixed order at the server.
    ASSERT_TRUE(Settle());
    std::optional<int> loadedGid;
    NetRequestLoadUserData::Request([&](ResPacketLoadUserData* res) { loadedGid = res ? res->f_USER_DATA.gid : -1; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(notices, 3);
    EXPECT_EQ(saved, true);
    EXPECT_EQ(loadedGid, 7);
    for (const char* line : {"POST /read_user_notice", "POST /game_start", "POST /game_end", "POST /resume",
                             "POST /canvas/save", "POST /canvas/load"})
        EXPECT_EQ(Logged(line), 1) << line;
}

// The server as a hostile client meets it: bodies nested too deep, connections that never send a
// request, fields that hold line breaks.
namespace {
class LocalServerUnderLoad : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.Start()); }
    void TearDown() override {
        // The test owns the sockets in idle_, and they are closed only here.
        for (const int socket : idle_) close(socket);
        server_.Stop();
    }
    httplib::Client Client() {
        httplib::Client client("127.0.0.1", server_.port());
        // With these limits a server that does not answer fails the test instead of hanging it.
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        return client;
    }
    // A connection that sends nothing.
    int OpenIdle() {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server_.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Kept for TearDown to close, so a caller must not close the returned socket itself.
        idle_.push_back(socket);
        return socket;
    }
    // Nested(3) gives [[[]]], so the argument is the exact depth.
    static std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

    gameserver::LocalGameServer server_{{MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR}};
    std::vector<int> idle_;
};
}  // namespace

TEST_F(LocalServerUnderLoad, ABodyNestedTooDeepIsRefusedAndTheServerAnswersOn) {
    httplib::Client client = Client();
    // The limit is 256 levels and is itself allowed. In the second body the outer object adds one
    // level to the 300 arrays, while the last body is only one level deep.
    const struct {
        std::string body;
        int status;
    } cases[] = {
        {Nested(100000), 400},
        {"{\"user_data\": " + Nested(300) + "}", 400},
        {Nested(256), 200},
        {"[\"" + std::string(1000, '[') + "\"]", 200},  // brackets in a string nest nothing
    };
    for (const auto& c : cases) {
        const auto answer = client.Post("/canvas/save", c.body, "application/json");
        // The bodies run to 200000 characters, so a failure message shows just the first 40.
        ASSERT_TRUE(answer) << c.body.substr(0, 40);
        EXPECT_EQ(answer->status, c.status) << c.body.substr(0, 40);
    }
    // A request after the refusals shows that the deep bodies did not bring the server down.
    const auto after = client.Get("/");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);
    const auto lines = server_.RequestLog();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "POST /canvas/save refused: JSON nested deeper than 256"), 2);
}

TEST_F(LocalServerUnderLoad, IdleConnectionsNeitherStayNorHoldUpARequest) {
    // Enough silent connections to occupy a small pool of workers before the real request arrives.
    for (int i = 0; i < 64; ++i) OpenIdle();
    // Behind them, a request is answered at once: well within the second they wait out.
    const auto start = std::chrono::steady_clock::now();
    httplib::Client client = Client();
    const auto answer = client.Get("/");
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // The limit lies below the one second an idle connection may last, so a request that had to
    // wait for one of them to run out would miss it.
    EXPECT_LT(took, std::chrono::milliseconds(800));
    // An idle connection is closed once its second is over.
    const int socket = idle_.front();
    // If the server never closes the connection, recv gives up after 4 seconds with -1 instead of
    // blocking for good.
    timeval wait{4, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char byte = 0;
    const auto opened = std::chrono::steady_clock::now();
    // A result of 0 means that the other side closed the connection in order. A time-out or a
    // reset would give -1.
    EXPECT_EQ(recv(socket, &byte, 1, 0), 0) << "the server closes it";
    EXPECT_LT(std::chrono::steady_clock::now() - opened, std::chrono::seconds(3));
}

TEST_F(LocalServerUnderLoad, ALoggedFieldCannotStartALineOfItsOwn) {
    httplib::Client client = Client();
    // The client encodes the line break and the control byte for transport, so the server gets
    // them back as real characters in the field.
    const auto answer = client.Post("/game_start", httplib::Params{{"gid", "3\r\nPOST /forged gid=1\x01"}});
    ASSERT_TRUE(answer);
    const auto lines = server_.RequestLog();
    ASSERT_EQ(lines.size(), 1u);
    // Line breaks and control bytes are written as visible escapes, so one request stays one line.
    EXPECT_EQ(lines[0], "POST /game_start gid=3\\r\\nPOST /forged gid=1\\x01");
}
