/*
 * Plays short scenes with the boosters and captures the screen at chosen moments. Each scene
 * starts from the same board and the same stock of boosters, and the waits before a capture decide
 * which moment of an animation is seen. What the tests themselves check is little: that a picture
 * was written, and that the pre-level boosters show the expected state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/CPanelGameUI.h"
#include "play/InGameUIOrientationPortrait.h"
#include "play/PreBooster.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupGameStart.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {
using testing_support::BoardRecord;
using Type = Booster::BoosterType;

const std::vector<std::string> kBoard = {"N2:G N3:G N4:G N2:G N3:G N4:G N2:G",
                                         "N3 N4 N2 N3 N4 N2 N3",
                                         "N4 N2 N3 N4 N2 N3 N4",
                                         "N2 N3 N4 N2 N3 N4 N2",
                                         "N3 N4 N2 N3 N4 N2 N3",
                                         "N1 N1 N3 N1 N2 N4 N2",
                                         "N2 N3 N4 N2 N3 N2 N3"};

// The pictures of the booster bar, an aimed hammer with its guide, the candy pack's shake and the
// pre-level boosters, kept beside the tests for a person to look at.
class BoosterPictures : public testing_support::SessionFixture {
protected:
    void Start() {
        StartBoardLevel(BoardRecord(kBoard), {{"N1", 12}}, 20, 3000, GoalTarget::Score, [] {
            PlayerDataManager& p = *PlayerDataManager::Instance();
            // Indexed by booster type. The last three are the pre-level kinds, with 2, 0 and 1
            // owned, which gives the start popup one booster without stock.
            p.BoosterCount = {3, 2, 0, 1, 5, 2, 0, 1};
        });
        ASSERT_TRUE(WaitReadyForSwap());
    }
    Booster& Button(Type type) {
        for (auto& booster : CPanelGameUI::Instance()->varPortrait->boosterUI)
            if (booster->boosterType == type) return *booster;
        // A reference has to be returned even when no button has the type, so the first one stands
        // in; the bar must not be empty.
        return *CPanelGameUI::Instance()->varPortrait->boosterUI.front();
    }
    void Picture(const std::string& name) {
        // Pictures land in the working directory of the test run, and the same name is used again
        // on the next run.
        const std::filesystem::path file = std::filesystem::current_path() / name;
        ASSERT_TRUE(engine::Screenshot::Capture(file));
        EXPECT_TRUE(std::filesystem::exists(file));
    }
};

TEST_F(BoosterPictures, TheBarTheAimedHammerAndTheCandyPack) {
    Start();
    StepFor(1.0f);
    Picture("booster_bar.png");
    Button(Type::Hammer).UseBooster(false);
    StepFor(0.5f);
    Picture("booster_hammer_aimed.png");
    // The second press deselects the hammer, so that the tap below goes to the candy pack.
    Button(Type::Hammer).UseBooster(false);
    Button(Type::CandyPack).UseBooster(false);
    StepFor(0.3f);
    TapOn(3, 3);
    // The length of this wait picks the frame of the candy pack's animation that is captured.
    StepFor(2.35f);
    Picture("booster_candy_pack.png");
}

TEST_F(BoosterPictures, TheStartPopupsPreLevelBoosters) {
    Start();
    // One marked with some owned, one none owned (its price), one owned.
    PlayerDataManager::Instance()->markPreBooster = {true, false, false};
    auto* popup = dynamic_cast<PopupGameStart*>(PopupManager::Instance()->Open(PopupType::PopupGameStart));
    ASSERT_NE(popup, nullptr);
    popup->SetPopupLevelStart(1);
    StepFor(1.0f);
    Picture("booster_pre_level.png");
    const auto boosters = popup->gameObject()->GetComponentsInChildren<PreBooster>();
    // The checks below index into the list, so a wrong count must end the test here.
    ASSERT_EQ(boosters.size(), 3u);
    EXPECT_TRUE(boosters[0]->onSelect);
    EXPECT_TRUE(boosters[1]->priceObj->activeSelf());
}

}  // namespace
