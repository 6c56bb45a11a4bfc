#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "frame/SceneControlManager.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupGameStart.h"
#include "services/GameFacts.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/PopupManager.h"
#include "ui/PopupRequest.h"
#include "ui/UIManager.h"

namespace {

class GameWiringTest : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
    }
    static int QuitPopupsOpen() {
        int count = 0;
        for (const auto& popup : PopupManager::Instance()->listOpenedPopupObject)
            if (popup && popup->m_PopupType == PopupType::PopupGameQuit) ++count;
        return count;
    }
};

// The services read the lobby, the popup opened by kind, the level started from it, the life it
// took and the play scene through the facts the game installs; the back key in play opens one
// quit popup, from the play controller that is current.
TEST_F(GameWiringTest, TheFactsFollowALevelStartedFromItsPopupAndTheBackKeyInPlay) {
    const GameFacts& facts = GameFacts::Current();
    PlayerDataManager* player = PlayerDataManager::Instance();
    EXPECT_EQ(facts.CurrentScene(), SceneType::Lobby);
    EXPECT_EQ(facts.TopPopup(), PopupType::PopupNone);
    EXPECT_EQ(facts.Lives(), player->Life);

    PopupRequest start;
    start.enableBackCloseButton = false;
    start.level = 2;
    auto* popup = dynamic_cast<PopupGameStart*>(UIManager::OpenPopup(PopupType::PopupGameStart, start));
    ASSERT_NE(popup, nullptr);
    StepFor(0.5f);
    EXPECT_EQ(popup->TextLevel->text(), "Level 2");
    EXPECT_EQ(facts.TopPopup(), PopupType::PopupGameStart);

    const int lives = player->Life;
    Press(Find("ButtonPlay"));
    ASSERT_TRUE(RunUntilScene(SceneType::Game));
    EXPECT_EQ(facts.CurrentScene(), SceneType::Game);
    EXPECT_EQ(facts.CurrentLevel(), 2);
    EXPECT_EQ(facts.Lives(), lives - 1);
    // The goal message comes and goes on its own.
    EXPECT_EQ(facts.TopPopup(), PopupType::PopupGameMessageStart);
    StepFor(7);
    ASSERT_EQ(TopPopup(), PopupType::PopupNone);
    UIManager::Instance()->OnBackKey();
    StepFor(0.5f);
    EXPECT_EQ(facts.TopPopup(), PopupType::PopupGameQuit);
    EXPECT_EQ(QuitPopupsOpen(), 1);
}

}  // namespace
