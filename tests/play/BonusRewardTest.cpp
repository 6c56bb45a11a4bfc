/*
 * Checks the reward popup of a cleared bonus level in two ways. The weighted draw is called
 * directly with chosen numbers, so no random generator is involved. The boxes are then opened in a
 * popup over a small running board, where engine time must be stepped for the animation to end.
 * Coins and boosters are compared as one snapshot before and after each action, which shows when a
 * reward is really granted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupBonusLevelClearReward.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/PopupManager.h"

namespace {
using testing_support::BoardRecord;

TEST(BonusRewardDraw, TheWeightsPickTheirEntriesAtEveryBoundary) {
    const PopupBonusLevelClearReward popup;
    struct DrawCase {
        int r;
        ServerItemIndex item;
        int value;
    };
    // Each pair of rows is the first and last number of one entry, so the widths are the weights:
    // 0 to 299 gives weight 300 to 2 coins, 432 to 476 gives 45 to the hammer. 430 and 431 are
    // entries of weight 1, with a single row each.
    const DrawCase cases[] = {
        {0, ServerItemIndex::Coin, 2},
        {299, ServerItemIndex::Coin, 2},
        {300, ServerItemIndex::Coin, 3},
        {399, ServerItemIndex::Coin, 3},
        {400, ServerItemIndex::Coin, 5},
        {429, ServerItemIndex::Coin, 5},
        {430, ServerItemIndex::Coin, 10},
        {431, ServerItemIndex::Coin, 20},
        {432, ServerItemIndex::BoosterHammer, 1},
        {476, ServerItemIndex::BoosterHammer, 1},
        {477, ServerItemIndex::BoosterVBomb, 1},
        {496, ServerItemIndex::BoosterVBomb, 1},
        {497, ServerItemIndex::BoosterHBomb, 1},
        {516, ServerItemIndex::BoosterHBomb, 1},
        {517, ServerItemIndex::BoosterCandyPack, 1},
        {519, ServerItemIndex::BoosterCandyPack, 1},
        {520, ServerItemIndex::BoosterShuffle, 1},
        {539, ServerItemIndex::BoosterShuffle, 1},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.r);
        const RewardBoxProbData* picked = PopupBonusLevelClearReward::Pick(popup.listProbTable, c.r);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->item_index, c.item);
        EXPECT_EQ(picked->value, c.value);
    }
    // The weights add up to 540, so 539 is the last number that picks something. One past it, or
    // an empty table, gives null rather than the last entry.
    EXPECT_EQ(PopupBonusLevelClearReward::Pick(popup.listProbTable, 540), nullptr);
    EXPECT_EQ(PopupBonusLevelClearReward::Pick({}, 0), nullptr);
}

const std::vector<std::string> kPlain = {"N2:G N3:G N4:G", "N3 N4 N2", "N4 N2 N3"};

class BonusReward : public testing_support::SessionFixture {
protected:
    PopupBonusLevelClearReward* Open() {
        return dynamic_cast<PopupBonusLevelClearReward*>(PopupManager::Instance()->Open(
            PopupType::PopupBonusLevelClearReward, false, {}, {}, {}, false, false, true, true));
    }
    // The player's coins and boosters: what a reward can change.
    std::vector<int> Holdings() {
        PlayerDataManager* player = PlayerDataManager::Instance();
        std::vector<int> h{player->Coin};
        h.insert(h.end(), player->BoosterCount.begin(), player->BoosterCount.end());
        return h;
    }
};

TEST_F(BonusReward, TheFirstBoxIsFreeItsRewardIsGrantedWhenDrawnAndACloseDuringTheDrawLosesNothing) {
    StartBoardLevel(BoardRecord(kPlain), {}, 10);
    // With no coins in hand, the first box can open only if it costs nothing.
    PlayerDataManager::Instance()->Coin = 0;
    PopupBonusLevelClearReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    StepFor(0.1f);
    EXPECT_FALSE(popup->ObjCloseButton->activeSelf());
    const std::vector<int> before = Holdings();
    engine::GameObject* box = popup->gameObject()->transform()->Find("Window/Box0/0")->gameObject();
    popup->OnOpenRewardBox(box);
    EXPECT_EQ(popup->remainRewardBoxCount, 2);
    EXPECT_TRUE(popup->isAnimate);
    // No frame has run since the box was opened, so the reward is in the player's data before its
    // animation plays.
    EXPECT_NE(Holdings(), before);
    EXPECT_FALSE(popup->ObjCloseButton->activeSelf());
    // A paid box needs 3 coins: with none the coin shop opens over the popup and the box stays shut.
    engine::GameObject* second = popup->gameObject()->transform()->Find("Window/Box1/1")->gameObject();
    // The close button stays hidden during the draw; this wait outlasts it.
    StepFor(2.2f);
    EXPECT_TRUE(popup->ObjCloseButton->activeSelf());
    PlayerDataManager::Instance()->Coin = 2;
    popup->OnOpenRewardBox(second);
    EXPECT_EQ(popup->remainRewardBoxCount, 2);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupShopCoin);
    // The coin shop lies over the reward popup and has to go before the box is tried again.
    PopupManager::Instance()->Close();
    PlayerDataManager::Instance()->Coin = 3;
    popup->OnOpenRewardBox(second);
    EXPECT_EQ(popup->remainRewardBoxCount, 1);
    // Taken after the payment and the grant, so closing must leave exactly these numbers.
    const std::vector<int> drawn = Holdings();
    // Called directly and without a step in between, so the close falls within the second draw.
    popup->OnEventClose();
    StepFor(0.5f);
    EXPECT_EQ(Holdings(), drawn);
    EXPECT_FALSE(PopupManager::Instance()->IsOpendPopupObject(PopupType::PopupBonusLevelClearReward));
}

}  // namespace
