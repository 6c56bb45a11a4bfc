// The local game server in process, with the game's own request layer against it: the version
// check fetches its tables, which bring a higher MAX_LEVEL and the extra levels; every game
// command and the geo-IP lookup are answered, and each request is logged without secrets.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "level/MapData.h"
#include "player/GameDataLoadManager.h"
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

namespace {
class AgainstLocalServer : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ASSERT_TRUE(server_.Start());
        testing_support::UseGameServer(server_.BaseUrl());
        PlayerDataManager::deviceID = "device-secret-42";
    }
    void TearDown() override {
        server_.Stop();
        GlobalSetting::GameServerURL.clear();
        PlayerDataManager::deviceID.clear();
        HeadlessFixture::TearDown();
    }
    bool Settle() {
        return RunUntil([] { return NetworkManager::Instance()->RequestsInFlight() == 0; }, 3000);
    }
    int Logged(const std::string& start) const {
        const auto lines = server_.RequestLog();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }));
    }

    gameserver::LocalGameServer server_{{MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR}};
};
}  // namespace

TEST_F(AgainstLocalServer, TheLoadBringsTheLongerLevelSetAndTheNotice) {
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    const int builtIn = ServerDataTable::MAX_LEVEL;
    ASSERT_TRUE(MapData::dicServerGameData.contains(builtIn));
    PlayerDataManager* player = PlayerDataManager::Instance();
    Step();  // the player's start reads the stored progress
    player->CurrentLevelNo = builtIn;
    GameDataLoadManager* load = GameDataLoadManager::Instance();
    load->StartLoadData();
    ASSERT_TRUE(RunUntil([&] { return Logged("POST /game_data") == 2 && ServerDataTable::MAX_LEVEL == builtIn + 4; }));
    EXPECT_TRUE(MapData::dicServerGameData.contains(builtIn + 4));
    EXPECT_EQ(MapData(builtIn + 2).SubMapCount(), MapData(2).SubMapCount());
    EXPECT_TRUE(load->waitOpenPopupNewLevel);
    // A second check finds every table current.
    load->StartLoadData();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Logged("POST /game_data"), 3);
    for (const auto& line : server_.RequestLog()) EXPECT_EQ(line.find("device-secret-42"), std::string::npos) << line;
}

TEST_F(AgainstLocalServer, EveryGameCommandIsAnswered) {
    std::optional<int> notices;
    NetRequestUserCSReward::Request([&](ResPacketUserCSReward* res) {
        notices = res && res->m_USER_NOTICE ? static_cast<int>(res->m_USER_NOTICE->user_notice.size()) : -1;
    });
    NetRequestUserCSReward::RequestRewarded(101);
    NetRequestLevelClearRateLog::RequestLevelStart(3);
    NetRequestLevelClearRateLog::RequestLevelClear(3);
    NetRequestResume::Request();
    PlayerDataManager::Instance()->CurrentLevelNo = 7;
    std::optional<bool> saved;
    NetRequestSaveUserData::Request([&](ResPacketBase* res) { saved = res != nullptr; });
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
