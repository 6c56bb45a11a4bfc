/*
 * Drives the level start popup through its Play button and checks that a life is taken, the level
 * is remembered and the play scene loads, or that nothing changes when the level has no record.
 * The fixture first brings the game to the lobby; each test then opens the popup and gives it its
 * level before playing. Lives, popups and the current map sit in singletons, so the outcome is
 * read there. The last test covers the quit popup's life warning and its delayed dark screen.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupGameQuit.h"
#include "screens/PopupGameStart.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/PopupManager.h"

namespace {

class LevelStartPopupTest : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
    }
    // Returns null when the opened popup is not a PopupGameStart. The level is set before the half
    // second passes, so the popup has it while it comes in.
    PopupGameStart* OpenStart(int level, std::function<void()> onClose = {}) {
        auto* popup = dynamic_cast<PopupGameStart*>(
            PopupManager::Instance()->Open(PopupType::PopupGameStart, false, std::move(onClose)));
        if (popup) popup->SetPopupLevelStart(level);
        StepFor(0.5f);
        return popup;
    }
    void PressPlay() { Press(Find("ButtonPlay")); }
};

TEST_F(LevelStartPopupTest, PlayFromTheLobbyTakesOneLifeAndLoadsThePlayScene) {
    PopupGameStart* popup = OpenStart(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TextLevel->text(), "Level 1");
    PressPlay();
    PlayerDataManager* player = PlayerDataManager::Instance();
    EXPECT_EQ(player->Life, 4);
    EXPECT_TRUE(player->NeedGameClearAfterLifeIncrease);
    EXPECT_EQ(player->lastPlayedLevel, 1);
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);
    ASSERT_TRUE(RunUntilScene(SceneType::Game));
    EXPECT_EQ(player->Life, 4);
}

TEST_F(LevelStartPopupTest, FromPlayItReloadsWithoutTheOpenersClose) {
    OpenStart(1);
    PressPlay();
    ASSERT_TRUE(RunUntilScene(SceneType::Game));
    int closes = 0;
    OpenStart(2, [&] { ++closes; });
    PressPlay();
    EXPECT_TRUE(SceneControlManager::Instance()->IsLoadingScene);
    EXPECT_EQ(closes, 0);
    // Both plays were paid for, with no clear between them to give a life back: 5 to 4 to 3.
    EXPECT_EQ(PlayerDataManager::Instance()->Life, 3);
    ASSERT_TRUE(RunUntilScene(SceneType::Game));
    EXPECT_EQ(MapData::main->gid, 2);
}

TEST_F(LevelStartPopupTest, ALevelWithoutARecordIsRefused) {
    PopupGameStart* popup = OpenStart(99);
    popup->OnEventButtonGamePlay(false);
    EXPECT_EQ(log->Count("PopupGameStart : no level 99", engine::LogType::Error), 1);
    EXPECT_EQ(PlayerDataManager::Instance()->Life, 5);
    EXPECT_EQ(TopPopup(), PopupType::PopupGameStart);
    Step(5);
    EXPECT_EQ(SceneControlManager::Instance()->CurrentSceneType, SceneType::Lobby);
}

TEST_F(LevelStartPopupTest, QuitPopupWarnsOfTheLifeUnlessUnlimitedLivesWereEverRecorded) {
    // Zero means unlimited lives were never recorded; the other value is any recorded start.
    for (const std::int64_t start : {std::int64_t{0}, std::int64_t{637000000000000000}}) {
        PlayerDataManager::Instance()->LifeInfinityStartTime = start;
        auto* quit = dynamic_cast<PopupGameQuit*>(PopupManager::Instance()->Open(PopupType::PopupGameQuit, true));
        ASSERT_NE(quit, nullptr);
        quit->CheckLife();
        StepFor(0.9f);
        EXPECT_EQ(quit->ObjLife->activeSelf(), start == 0);
        EXPECT_TRUE(quit->ObjRetryButton->activeSelf());
        EXPECT_FLOAT_EQ(quit->ImageBackBlocking->color().a, 0.0f);  // the dark screen waits 1 s
        // 0.9 s and 0.7 s make 1.6 s, past the 1 s wait.
        StepFor(0.7f);
        EXPECT_FLOAT_EQ(quit->ImageBackBlocking->color().a, 0.7f);
        quit->OnEventClose();
        Step(2);
    }
}

}  // namespace
