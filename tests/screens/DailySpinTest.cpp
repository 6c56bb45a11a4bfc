// The daily prize wheel: its weighted draw, the free spin once a calendar day, the paid spins,
// and the wheel locked while it turns.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Clock.h"
#include "engine/render/Screenshot.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupDailySpinReward.h"
#include "services/AppEventCommonParameters.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/PopupManager.h"
#include "ui/SpinWheel.h"
#include "ui/UIManager.h"

namespace {

std::vector<int> DailyWeights() {
    std::vector<int> w;
    for (const auto& item : PopupDailySpinReward::DefaultItems()) w.push_back(item.prob);
    return w;
}

// The slot is the first whose running sum is greater than r. The sums begin 1, 31, 36, 286, so r =
// 30 is still slot 1 and r = 31 is slot 2. The cases take the first and last r of each slot, where
// an error of one would show.
TEST(SpinWheelDraw, EachDrawFallsInTheSlotOfItsRunningSum) {
    const std::vector<int> w = DailyWeights();
    const std::pair<int, int> cases[] = {{0, 0},   {1, 1},   {30, 1},  {31, 2},  {35, 2},  {36, 3},  {285, 3}, {286, 4},
                                         {605, 4}, {606, 5}, {905, 5}, {906, 6}, {925, 6}, {926, 7}, {999, 7}};
    for (const auto& [r, slot] : cases) EXPECT_EQ(SpinWheel::PickSlot(w, r), slot) << "r = " << r;
}

// A roll beyond the sum of the weights must still give a usable slot. Three weights of 1 add up to
// 3, so r = 50 falls to the last entry, 2. Twelve weights of 10 add up to 120, and r = 500 gives 7
// and not 11, as the wheel has eight slots. In the loop, slots of weight 0 are never drawn,
// whatever the roll.
TEST(SpinWheelDraw, WeightsThatMissTheirTotalStayInsideTheEightSlots) {
    const std::vector<int> shortTable{1, 1, 1};
    EXPECT_EQ(SpinWheel::PickSlot(shortTable, 50), 2);
    const std::vector<int> tooMany(12, 10);
    EXPECT_EQ(SpinWheel::PickSlot(tooMany, 500), 7);
    for (int i = 0; i < 200; ++i) {
        const int slot = SpinWheel::Draw({0, 0, 0, 0, 0, 0, 0, 5}, 1000);
        EXPECT_EQ(slot, 7);
    }
}

TEST(SpinWheelDraw, ManyDrawsFollowTheWeights) {
    // A fixed seed makes each run draw the same numbers, so the test cannot fail by chance.
    engine::Random::InitState(1234);
    const std::vector<int> w = DailyWeights();
    std::array<int, 8> counts{};
    constexpr int kDraws = 200000;
    for (int i = 0; i < kDraws; ++i) ++counts[SpinWheel::Draw(w, 1000)];
    for (int slot = 0; slot < 8; ++slot) {
        const double expected = kDraws * w[slot] / 1000.0;
        // The margin is about five standard deviations and grows with the expected count. Weight 1
        // expects 200 draws and allows about 76 either way; weight 320 expects 64000 and allows
        // about 1270.
        EXPECT_NEAR(counts[slot], expected, 5 * std::sqrt(expected) + 5) << "slot " << slot;
    }
}

class DailySpinTest : public testing_support::LobbyFixture {
protected:
    // Goes through the lobby button as a player would and gives the popup time to open. The result
    // is null if another popup, or none, is on top, so callers check it. They set the date of the
    // last bonus first, because the buttons shown depend on it.
    PopupDailySpinReward* OpenWheel() {
        Press(Find("ButtonDailySpin"));
        StepFor(0.5f);
        return dynamic_cast<PopupDailySpinReward*>(PopupManager::Instance()->CurrentPopup.get());
    }
    // Every slot pays coins, 10 + its index, so the reward tells the slot.
    static void PayCoins(PopupDailySpinReward* wheel) {
        for (int i = 0; i < PopupDailySpinReward::MaxItem; ++i) {
            wheel->itemData[i].rewardIndex = ServerItemIndex::Coin;
            wheel->itemData[i].rewardCount = 10 + i;
        }
    }
};

TEST_F(DailySpinTest, FreeSpinOnceADayTurnsLockedAndGivesTheDrawnSlot) {
    ASSERT_TRUE(StartToLobby());
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->lastRecvDailyBonusDateTime = engine::Clock::Now().AddDays(-1);
    PopupDailySpinReward* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->ObjsSpinButton[0]->activeSelf()) << "the free spin button";
    EXPECT_FALSE(wheel->ObjsSpinButton[1]->activeSelf());
    EXPECT_FALSE(wheel->objCloseButton->activeSelf()) << "no way out before the free spin";
    // The prizes belong to the opened popup, so they are replaced after it opens and before the
    // spin. With the coins at 0, the final balance is the prize alone.
    PayCoins(wheel);
    player->SetCoin(0);

    Press(wheel->ObjsSpinButton[0].get());
    EXPECT_FALSE(wheel->enableButton);
    // Stops in mid-turn, where the back key and a second press must both be ignored.
    StepFor(1.5f);
    UIManager::Instance()->OnBackKey();
    Step(2);
    EXPECT_EQ(TopPopup(), PopupType::PopupEventDailySpinReward) << "the back key waits for the result";
    // Called directly, which passes by the button, so the method itself has to refuse while the
    // wheel turns.
    wheel->OnPressSpin();
    EXPECT_EQ(player->Coin, 0) << "a press while it turns does nothing";
    EXPECT_TRUE(AppEventCommonParameters::IsDifferentDay(player->lastRecvDailyBonusDateTime))
        << "the day is marked only when the reward is given";

    // Brings the time since the press to about 7 s, enough for the wheel to stop and pay.
    StepFor(5.5f);
    const int slot = wheel->selectedRewardItemDataIndex;
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 8);
    // Adding 360 before the remainder brings a negative angle into 0 to 360. Slots are 45 degrees
    // apart, so slot 3 must stop at 135.
    EXPECT_NEAR(std::fmod(wheel->rouletteBody->transform()->localRotationZ() + 360.0f, 360.0f), 45.0f * slot, 0.01f)
        << "the drawn slot stops at its own angle";
    EXPECT_EQ(player->Coin, 10 + slot);
    EXPECT_FALSE(AppEventCommonParameters::IsDifferentDay(player->lastRecvDailyBonusDateTime));
    EXPECT_TRUE(wheel->enableButton);
    EXPECT_FALSE(wheel->ObjsSpinButton[0]->activeSelf());
    EXPECT_TRUE(wheel->ObjsSpinButton[1]->activeSelf());
    EXPECT_TRUE(wheel->objCloseButton->activeSelf());
}

TEST_F(DailySpinTest, LaterSpinsCostFiveCoinsAndTooFewOpenTheCoinShop) {
    ASSERT_TRUE(StartToLobby());
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Marks today's free spin as used, so the popup opens with the paid button and can be closed
    // at once.
    player->SetDailyBonusReceived();
    PopupDailySpinReward* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->ObjsSpinButton[0]->activeSelf());
    EXPECT_TRUE(wheel->ObjsSpinButton[1]->activeSelf());
    EXPECT_TRUE(wheel->objCloseButton->activeSelf());
    PayCoins(wheel);

    player->SetCoin(4);
    Press(wheel->ObjsSpinButton[1].get());
    Step(2);
    EXPECT_EQ(player->Coin, 4);
    EXPECT_TRUE(wheel->enableButton) << "no spin";
    EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
    // The coin shop lies over the wheel and has to be closed before the wheel can be pressed
    // again.
    PopupManager::Instance()->CurrentPopup->OnEventClose();
    StepFor(0.5f);

    player->SetCoin(12);
    Press(wheel->ObjsSpinButton[1].get());
    // The price is taken with the press, before the wheel has turned: 12 - 5 = 7. The prize comes
    // on top later, so slot 3 would end at 7 + 13 = 20.
    EXPECT_EQ(player->Coin, 7);
    StepFor(7.0f);
    EXPECT_EQ(player->Coin, 7 + 10 + wheel->selectedRewardItemDataIndex);
}

// A date three days ahead is a different day too, yet it must not count as a new one. Otherwise,
// setting the clock forward and back would earn a free spin.
TEST_F(DailySpinTest, ADateAheadOfTheClockGivesNoFreeSpin) {
    ASSERT_TRUE(StartToLobby());
    PlayerDataManager::Instance()->lastRecvDailyBonusDateTime = engine::Clock::Now().AddDays(3);
    PopupDailySpinReward* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->ObjsSpinButton[0]->activeSelf());
    EXPECT_TRUE(wheel->ObjsSpinButton[1]->activeSelf());
}

TEST_F(DailySpinTest, Screenshot) {
    ASSERT_TRUE(StartToLobby());
    // Yesterday's date brings up the free button, which is pressed below for the second picture.
    PlayerDataManager::Instance()->lastRecvDailyBonusDateTime = engine::Clock::Now().AddDays(-1);
    PopupDailySpinReward* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    StepFor(0.5f);
    EXPECT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "daily_spin.png"));
    Press(wheel->ObjsSpinButton[0].get());
    // Two seconds into the turn, so the picture shows the wheel moving.
    StepFor(2.0f);
    EXPECT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "daily_spin_turning.png"));
}

}  // namespace
