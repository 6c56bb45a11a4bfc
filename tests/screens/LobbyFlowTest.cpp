#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/LevelGridItem.h"
#include "ui/PopupManager.h"

namespace {

class LobbyFlowTest : public testing_support::LobbyFixture {
protected:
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

TEST_F(LobbyFlowTest, EscapeOverTheGoalMessageSendsItAwayEarly) {
    ASSERT_TRUE(StartToLobby());
    Press(Cell(1)->gameObject());
    StepFor(0.5f);
    Press(Find("ButtonPlay"));
    ASSERT_TRUE(RunUntilScene(SceneType::Game));
    // While a popup is on top the key closes it (the goal message leaves early at rest).
    StepFor(3.5f);
    ASSERT_EQ(TopPopup(), PopupType::PopupGameMessageStart);
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    StepFor(1.6f);
    EXPECT_NE(TopPopup(), PopupType::PopupGameMessageStart);
}

}  // namespace
