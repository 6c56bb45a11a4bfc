#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/BuildInfoSettings.h"
#include "frame/MarketVersionChecker.h"
#include "frame/SceneControlManager.h"
#include "frame/SceneLobby.h"
#include "frame/SceneTitle.h"
#include "player/LocalDataManager.h"
#include "player/ServerDataTable.h"
#include "tests/support/game/LobbyFixture.h"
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
