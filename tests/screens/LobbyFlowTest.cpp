#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "screens/CollectBlockByGameOver.h"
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
    // The button of that name on the top popup.
    static engine::GameObject* TopButton(const std::string& name) {
        if (Popup* top = Top())
            for (engine::Button* button : top->gameObject()->GetComponentsInChildren<engine::Button>())
                if (button->gameObject()->name() == name) return button->gameObject();
        return nullptr;
    }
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

TEST_F(LobbyFlowTest, LosingARoadLevelWithNoCoinsTheMouseLeavesTheGameOverPopupAndItsCoinShop) {
    ASSERT_TRUE(StartToLobby());
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->CurrentLevelNo = 40;
    player->SetCoin(0);
    dynamic_cast<PopupGameStart*>(PopupManager::Instance()->Open(PopupType::PopupGameStart))->SetPopupLevelStart(40);
    StepFor(0.5f);
    Press(TopButton("ButtonPlay"));
    ASSERT_TRUE(RunUntilScene(SceneType::Game));
    // One move left: it cannot free both friends.
    ASSERT_TRUE(RunUntil([] { return AutoPlayer::ReadyForSwap(); }, 3000));
    GameMain::main->SetMoveCount(1);
    AutoPlayer autoPlayer;
    ASSERT_EQ(autoPlayer.Play(20000), AutoPlayer::Outcome::Lost);
    // Two goal items left: the kind that lists every goal.
    ASSERT_TRUE(RunUntil([this] { return TopPopup() == PopupType::PopupGameOverCollectInfo; }, 600));
    StepFor(2.5f);
    // The road's goal shows the road's icon.
    auto widgets = Top()->gameObject()->GetComponentsInChildren<CollectBlockByGameOver>();
    ASSERT_EQ(widgets.size(), 1u);
    ASSERT_TRUE(widgets[0]->ImageTarget->sprite());
    EXPECT_EQ(widgets[0]->ImageTarget->sprite()->name(), "goal_O5");
    // Too few coins for five more moves: the coin shop opens over the popup, and closes again.
    Press(TopButton("ButtonMoves"));
    ASSERT_EQ(TopPopup(), PopupType::PopupShopCoin);
    StepFor(1.0f);
    Press(TopButton("ButtonClose"));
    StepFor(0.5f);
    ASSERT_EQ(TopPopup(), PopupType::PopupGameOverCollectInfo);
    // The close takes the loss back to the lobby.
    Press(TopButton("ButtonClose"));
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby, 3000));
    EXPECT_EQ(player->Coin, 0);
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
