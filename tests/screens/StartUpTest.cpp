#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/BuildInfoSettings.h"
#include "frame/GlobalSetting.h"
#include "frame/MarketVersionChecker.h"
#include "frame/SceneControlManager.h"
#include "player/LocalDataManager.h"
#include "player/ServerDataTable.h"
#include "screens/SceneLobby.h"
#include "screens/SceneTitle.h"
#include "tests/support/game/LobbyFixture.h"
#include "tools/gameserver/LocalGameServer.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {
using testing_support::LobbyFixture;

class StartUpTest : public LobbyFixture {};

TEST_F(StartUpTest, FirstSceneThenTitleAfterTheSplashThenLobbyAfterTheLogo) {
    Start();
    Step();
    EXPECT_EQ(SceneControlManager::Instance()->CurrentSceneType, SceneType::FirstLoad);
    EXPECT_EQ(engine::Application::targetFrameRate(), 50);
    EXPECT_FALSE(UIManager::Instance()->CoinCurrencyMenuLayer()->activeSelf());
    EXPECT_FALSE(UIManager::Instance()->VersionChecker);
    ASSERT_TRUE(RunUntil([] { return SceneControlManager::Instance()->CurrentSceneType == SceneType::Title; }));
    // The UI manager made the store version checker one second after its start.
    ASSERT_TRUE(UIManager::Instance()->VersionChecker);
    EXPECT_EQ(UIManager::Instance()->VersionChecker->gameObject()->name(), "MarketVersionChecker");
    const double titleAt = engine::Time::timeAsDouble();
    // The splash lasts 1.5 s; the first scene is left by the short road (no curtain fade-in).
    EXPECT_NEAR(titleAt, 1.5, 0.1);
    ASSERT_TRUE(RunUntil([] { return SceneControlManager::Instance()->CurrentSceneType == SceneType::Lobby; }));
    // The logo grows for 2.5 s once the title shows; the curtain's fade-in comes before the lobby.
    const double lobbyAt = engine::Time::timeAsDouble();
    EXPECT_GE(lobbyAt - titleAt, SceneTitle::kLogoTime);
    EXPECT_LT(lobbyAt - titleAt, SceneTitle::kLogoTime + 1.5);
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby));
    EXPECT_TRUE(UIManager::Instance()->CoinCurrencyMenuLayer()->activeSelf());
    EXPECT_FLOAT_EQ(UIManager::Instance()->CoinCurrencyCamera->depth(), UIManager::kDepthBeneathPopups);
    EXPECT_LT(UIManager::Instance()->CoinCurrencyCanvas->sortingOrder(), 500);
}

TEST_F(StartUpTest, FirstInstalledVersionIsWrittenOnceAndKept) {
    ASSERT_TRUE(StartToLobby());
    EXPECT_EQ(engine::PlayerPrefs::GetString(SceneLobby::kFirstInstalledVersion),
              BuildInfoSettings::Instance()->BuildVersion());
    engine::PlayerPrefs::SetString(SceneLobby::kFirstInstalledVersion, "0.1.0");
    // Another lobby (a new root) keeps the stored version.
    SceneControlManager::Instance()->LoadScene(SceneType::Game, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
    ASSERT_TRUE(RunUntilScene(SceneType::Game));
    SceneControlManager::Instance()->LoadScene(SceneType::Lobby, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby));
    EXPECT_EQ(engine::PlayerPrefs::GetString(SceneLobby::kFirstInstalledVersion), "0.1.0");
}

TEST_F(StartUpTest, DailySpinOnlyOnTheFirstLobbyOfARunOnANewDay) {
    Start();
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby));
    Step(2);
    EXPECT_EQ(TopPopup(), PopupType::PopupEventDailySpinReward);
    EXPECT_FALSE(SceneLobby::_firstLobby);
    const engine::DateTime now = engine::Clock::Now();
    const engine::TimeSpan day = engine::TimeSpan::FromDays(1);
    EXPECT_TRUE(SceneLobby::OffersDailySpin(now - day, now, true));
    EXPECT_FALSE(SceneLobby::OffersDailySpin(now - day, now, false));
    EXPECT_FALSE(SceneLobby::OffersDailySpin(now, now, true));
    EXPECT_FALSE(SceneLobby::OffersDailySpin(now + day, now, true));
}

// The tables read before the first scene (as the game does to check the level asked for) are kept:
// the start does not read them again, so a table file written since is not picked up.
TEST_F(StartUpTest, TheTablesReadBeforeTheStartAreNotReadAgain) {
    const int shippedMax = ServerDataTable::MAX_LEVEL;
    ASSERT_TRUE(ServerDataTable::Instance()->IsLocalTableLoaded());
    LocalDataManager::SaveFile(false, LocalDataManager::FILE_NAME_TABLE_OPTION,
                               R"([{"option_id": "MAX_LEVEL", "option_value": "20"}])");
    Start();
    ASSERT_TRUE(RunUntilScene(SceneType::Title));
    const int maxLevel = ServerDataTable::MAX_LEVEL;
    ServerDataTable::MAX_LEVEL = shippedMax;
    EXPECT_EQ(maxLevel, shippedMax);
}

// A real start against the local game server, whose table answer is held back until the title
// shows: the new levels arrive during the title, and the notice opens once, when the lobby has
// finished showing (the curtain's fade-out included); its close shows the lobby again.
TEST_F(StartUpTest, NewLevelsArrivingDuringTheTitleAreToldOnceTheLobbyHasShown) {
    gameserver::LocalGameServer server({MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR});
    std::mutex mutex;
    std::condition_variable released;
    bool answer = false;
    server.onLog = [&](const std::string& line) {
        if (!line.starts_with("POST /game_data") || line.find("patch=0") == std::string::npos) return;
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return answer; });
    };
    auto release = [&] {
        {
            const std::lock_guard lock(mutex);
            answer = true;
        }
        released.notify_all();
    };
    ASSERT_TRUE(server.Start());
    GlobalSetting::GameServerURL = server.BaseUrl();
    // A player among the last twenty levels of the built-in set.
    const int shippedMax = ServerDataTable::MAX_LEVEL;
    engine::PlayerPrefs::SetInt("LocalGid", shippedMax - 10);
    Start();
    const bool titled = RunUntilScene(SceneType::Title);
    release();
    ASSERT_TRUE(titled);
    // The answer comes over the loopback in real time: each frame of the title waits a little for
    // it (the title lasts about 125 frames, two and a half seconds of waiting at the most).
    ASSERT_TRUE(RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return ServerDataTable::MAX_LEVEL > shippedMax;
        },
        1000));
    EXPECT_EQ(SceneControlManager::Instance()->CurrentSceneType, SceneType::Title);
    int notices = 0;
    PopupType last = PopupType::PopupNone;
    auto countNotice = [&] {
        if (TopPopup() == PopupType::PopupCommonInfo && last != PopupType::PopupCommonInfo) ++notices;
        last = TopPopup();
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            countNotice();
            return TopPopup() == PopupType::PopupCommonInfo;
        },
        1500));
    EXPECT_EQ(SceneControlManager::Instance()->CurrentSceneType, SceneType::Lobby);
    EXPECT_FALSE(SceneControlManager::Instance()->IsLoadingScene);
    PopupManager::Instance()->CurrentPopup->OnEventClose();
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby));
    for (int frame = 0; frame < 250; ++frame) {
        countNotice();
        Step();
    }
    EXPECT_EQ(notices, 1);
    GlobalSetting::GameServerURL.clear();
    ServerDataTable::MAX_LEVEL = shippedMax;
    server.Stop();
}

TEST_F(StartUpTest, BackKeyInTheLobbyOpensTheQuitPopupAndInTheTitleNothing) {
    Start();
    ASSERT_TRUE(RunUntilScene(SceneType::Title));
    UIManager::Instance()->OnBackKey();
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby));
    Step(2);
    UIManager::Instance()->OnBackKey();  // closes the daily spin
    Step(2);
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);
    UIManager::Instance()->OnBackKey();
    EXPECT_EQ(TopPopup(), PopupType::PopupAppQuitCrossPromotion);
}

}  // namespace
