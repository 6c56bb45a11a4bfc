// Writes the screenshots of the start-up, the lobby and the level-flow popups into the working
// folder, for the developers to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/io/Clock.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "screens/PopupGameQuit.h"
#include "screens/PopupGameStart.h"
#include "screens/PopupLiteTutorial.h"
#include "screens/SceneLobby.h"
#include "screens/UIEpisodeItemList.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/LevelGridView.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

class LobbyScreenshotTest : public testing_support::LobbyFixture {
protected:
    // MAX_LEVEL is static and would stay at 40 for the later tests of the process, so it is put
    // back before the base fixture is taken down.
    void TearDown() override {
        ServerDataTable::MAX_LEVEL = kShippedMax;
        LobbyFixture::TearDown();
    }
    // A failed capture ends only this helper, not the calling test, so the remaining screenshots
    // are still written.
    static void Shot(const std::string& name) {
        ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / name)) << name;
    }
    // Read once during static initialisation, before a test body lowers MAX_LEVEL, so it holds the
    // value to restore.
    static inline const int kShippedMax = ServerDataTable::MAX_LEVEL;
};

TEST_F(LobbyScreenshotTest, TitleLobbyAndTheLevelFlowPopups) {
    Start();
    ASSERT_TRUE(RunUntilScene(SceneType::Title));
    StepFor(2.0f);
    Shot("title.png");
    // Lowered while the title is showing, so that the lobby is entered with 40 levels; the later
    // MovePos(40) then scrolls to the last one.
    ServerDataTable::MAX_LEVEL = 40;
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby));
    Step(2);
    // The lobby comes up with a popup already on top, which would cover the picture.
    PopupManager::Instance()->CurrentPopup->OnEventClose();
    StepFor(0.5f);
    Shot("lobby_top.png");

    PopupManager* popups = PopupManager::Instance();
    auto* start = dynamic_cast<PopupGameStart*>(popups->Open(PopupType::PopupGameStart, false));
    start->SetPopupLevelStart(1);
    StepFor(0.8f);
    Shot("start_popup.png");
    start->OnEventClose();
    StepFor(0.2f);

    UIManager::holdOnUpdateCoin = true;
    UIManager::Instance()->ShowGetCoinEffect(Find("LobbyCanvas")->transform(), {0, -100}, {}, 60);
    // At 1.3 s the coins are still on their way; the 2 s after the picture let the effect run out
    // before the next one.
    StepFor(1.3f);
    Shot("coin_flyin.png");
    StepFor(2.0f);

    auto* lobby = engine::FindObjectOfType<SceneLobby>();
    lobby->_grid->MovePos(40);
    StepFor(0.2f);
    Shot("lobby_scrolled.png");

    // No level has been played here, so the map of level 2 is put in place by hand before the goal
    // message opens.
    MapData::main = std::make_shared<MapData>(2);
    popups->Open(PopupType::PopupGameMessageStart, true);
    StepFor(3.5f);
    Shot("message.png");
    // There is no OnEventClose for this popup: it leaves by itself during these 3 s.
    StepFor(3.0f);

    auto* quit = dynamic_cast<PopupGameQuit*>(popups->Open(PopupType::PopupGameQuit, true));
    quit->CheckLife();
    StepFor(2.2f);
    Shot("quit_popup.png");
    quit->OnEventClose();
    StepFor(0.2f);

    auto* card = dynamic_cast<PopupLiteTutorial*>(popups->Open(PopupType::PopupLiteTutorial, false));
    card->SetData(1);
    StepFor(0.8f);
    Shot("tutorial_card.png");
    card->OnEventClose();
    StepFor(0.2f);
    // The cards of the first jail, crow, rail and digging levels.
    for (int index = 4; index < 8; ++index) {
        // File names count from one: index 4 gives tutorial_card_5.png and index 7 gives
        // tutorial_card_8.png.
        card = dynamic_cast<PopupLiteTutorial*>(popups->Open(PopupType::PopupLiteTutorial, false));
        card->SetData(index);
        StepFor(0.8f);
        Shot("tutorial_card_" + std::to_string(index + 1) + ".png");
        card->OnEventClose();
        StepFor(0.2f);
    }
}

// An open episode row in the Christmas window: the level balls with their numbers and the season
// mark on the fifth levels from the current one.
TEST_F(LobbyScreenshotTest, AnOpenEpisodeRowInTheChristmasWindow) {
    ASSERT_TRUE(StartToLobby());
    // With level 4 current, the season marks fall on balls 5 and 15; 10 and 20 are tenth levels
    // and carry none.
    PlayerDataManager::Instance()->CurrentLevelNo = 4;
    // The clock is fixed before the row is made and filled, so the balls are built inside the
    // season window.
    engine::Clock::SetSource(
        std::make_shared<engine::FixedClock>(engine::DateTime(2025, 12, 24, 12, 0, 0, engine::DateTimeKind::Utc)));
    auto* row = engine::TemplateRegistry::Instantiate("EpisodeRow", Find("LobbyCanvas")->transform())
                    ->GetComponent<UIEpisodeItemList>();
    // Below the counters, where the open row has room.
    static_cast<engine::RectTransform*>(row->transform())->SetAnchoredPosition({0, -500});
    Step();
    row->SetData(1);
    row->OnPressButton();
    StepFor(0.8f);
    Shot("episode_row_christmas.png");
    // The clock source is shared by the whole process, so the real one must return for later
    // tests.
    engine::Clock::ResetSource();
}

}  // namespace
