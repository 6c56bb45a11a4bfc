#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupGameStart.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/LevelGridItem.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {

class LobbyFlowTest : public testing_support::LobbyFixture {
protected:
    // Level 1 from its grid button and its start popup's Play, up to the play scene.
    void StartLevelOne() {
        ASSERT_TRUE(StartToLobby());
        Press(Cell(1)->gameObject());
        StepFor(0.5f);
        Press(Find("ButtonPlay"));
        ASSERT_TRUE(RunUntilScene(SceneType::Game));
    }
    // Level 1 played to a win, up to its level clear popup.
    void WinLevelOne() {
        StartLevelOne();
        AutoPlayer player;
        ASSERT_EQ(player.Play(20000), AutoPlayer::Outcome::Won);
        ASSERT_TRUE(RunUntil([this] { return TopPopup() == PopupType::PopupGameClearNew; }, 20000));
        StepFor(1.0f);
    }
    static Popup* Top() { return PopupManager::Instance()->CurrentPopup.get(); }
    static Olmo::UIModule::LevelGridItem* Cell(int level) {
        for (auto* item : engine::FindObjectsOfType<Olmo::UIModule::LevelGridItem>())
            if (item->IsAlive() == true && item->Data.Level == level) return item;
        return nullptr;
    }
};

TEST_F(LobbyFlowTest, LevelOneFromItsGridButtonIsPlayedToAWin) {
    ASSERT_TRUE(StartToLobby());
    Press(Cell(1)->gameObject());
    ASSERT_EQ(TopPopup(), PopupType::PopupGameStart);
    StepFor(0.5f);
    Press(Find("ButtonPlay"));
    ASSERT_TRUE(RunUntilScene(SceneType::Game));
    EXPECT_EQ(MapData::main->gid, 1);
    EXPECT_EQ(PlayerDataManager::Instance()->Life, 4);
    // The goal message comes first, then the level's tutorial card (the player puts it away).
    EXPECT_EQ(TopPopup(), PopupType::PopupGameMessageStart);
    ASSERT_TRUE(RunUntil([this] { return TopPopup() == PopupType::PopupLiteTutorial; }, 600));
    AutoPlayer player;
    EXPECT_EQ(player.Play(20000), AutoPlayer::Outcome::Won);
}

TEST_F(LobbyFlowTest, AfterAWinCloseGivesTheLobbyWithLevelTwoCurrent) {
    WinLevelOne();
    EXPECT_EQ(PlayerDataManager::Instance()->CurrentLevelNo, 2);
    Top()->OnEventClose();
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby));
    Step(2);
    ASSERT_NE(Cell(2), nullptr);
    EXPECT_TRUE(Cell(2)->Current->activeSelf());
    EXPECT_FALSE(Cell(2)->Disable->activeSelf());
    EXPECT_TRUE(Cell(1)->Clear->activeSelf());
    EXPECT_EQ(PlayerDataManager::Instance()->Life, 5);  // the clear gave the life back
}

TEST_F(LobbyFlowTest, AfterAWinNextOpensLevelTwosStartPopupWhoseCloseGoesToTheLobby) {
    WinLevelOne();
    Top()->OnEventOK();
    ASSERT_EQ(TopPopup(), PopupType::PopupGameStart);
    EXPECT_EQ(dynamic_cast<PopupGameStart*>(Top())->nStartLevel, 2);
    StepFor(0.5f);
    Top()->OnEventClose();
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby));
}

TEST_F(LobbyFlowTest, AfterAWinPlayWithNoLifeOpensTheLifeShopWhoseCloseGoesToTheLobby) {
    WinLevelOne();
    Top()->OnEventOK();
    ASSERT_EQ(TopPopup(), PopupType::PopupGameStart);
    StepFor(0.5f);
    PlayerDataManager::Instance()->SetLife(0);
    dynamic_cast<PopupGameStart*>(Top())->OnEventButtonGamePlay(false);
    Step();
    ASSERT_EQ(TopPopup(), PopupType::PopupShopLife);
    EXPECT_EQ(SceneControlManager::Instance()->CurrentSceneType, SceneType::Game);
    StepFor(0.5f);
    Top()->OnEventClose();
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby));
    EXPECT_EQ(PlayerDataManager::Instance()->Life, 0);
}

TEST_F(LobbyFlowTest, EscapeInPlayOpensTheQuitPopup) {
    StartLevelOne();
    ASSERT_TRUE(RunUntil([this] { return TopPopup() == PopupType::PopupLiteTutorial; }, 600));
    AutoPlayer::PutTutorialCardAway();
    ASSERT_TRUE(RunUntil([] { return AutoPlayer::ReadyForSwap(); }, 600));
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(3);
    EXPECT_EQ(TopPopup(), PopupType::PopupGameQuit);
}

TEST_F(LobbyFlowTest, EscapeOverTheGoalMessageSendsItAwayEarly) {
    StartLevelOne();
    // While a popup is on top the key closes it (the goal message leaves early at rest).
    StepFor(3.5f);
    ASSERT_EQ(TopPopup(), PopupType::PopupGameMessageStart);
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    StepFor(1.6f);
    EXPECT_NE(TopPopup(), PopupType::PopupGameMessageStart);
}

}  // namespace
