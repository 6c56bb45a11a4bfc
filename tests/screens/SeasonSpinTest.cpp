// The season wheels: their tables by coins and first spin, the pack tiers, the discounted price,
// the rising spin price and the Christmas detour to the booster packs.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupSeasonSpinEventNormal.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/PopupManager.h"

namespace {
using Base = PopupSeasonSpinEventBase;

// Takes the weights out in slot order. They serve as input to PickSlot and, in the popup tests, as
// the mark by which a wheel's table is recognised.
std::vector<int> Weights(const std::vector<Base::SpinItemData>& table) {
    std::vector<int> w;
    for (const auto& slot : table) w.push_back(slot.prob);
    return w;
}

// Checks the wheel's static tables and formulas without starting the game, so it uses no fixture.
TEST(SeasonSpinTables, SlotTablesTiersPricesAndRetries) {
    for (const auto& table : {PopupSeasonSpinEventNormal::FirstTable(), PopupSeasonSpinEventNormal::Under50Table(),
                              PopupSeasonSpinEventNormal::Over50Table()}) {
        const std::vector<int> w = Weights(table);
        // The weights are parts of 10000, so every roll from 0 to 9999 lands in some slot.
        EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0), 10000);
    }
    // The first spin of an event only lands on 100, 70 or 50 % off.
    const auto first = PopupSeasonSpinEventNormal::FirstTable();
    // The rolls are the two ends of the range and the neighbours on both sides of 5000, 9000 and
    // 9500, where an off-by-one in the slot choice would show.
    for (int r : {0, 4999, 5000, 8999, 9000, 9499, 9500, 9999})
        EXPECT_GE(first[SpinWheel::PickSlot(Weights(first), r)].discount, 50) << "r = " << r;

    const auto tiers = PopupSeasonSpinEventNormal::PackTiers();
    ASSERT_EQ(tiers.size(), 11u);
    // A tier spans five coins and the last one is open-ended: 4 coins give tier 0, 7 give 7 / 5 =
    // 1, 49 give 9, and both 50 and 500 give 10.
    const std::pair<int, int> byCoins[] = {{0, 0}, {4, 0}, {5, 1}, {7, 1}, {49, 9}, {50, 10}, {500, 10}};
    for (const auto& [coins, tier] : byCoins) EXPECT_EQ(Base::TierFor(tiers, coins), tier) << coins << " coins";
    EXPECT_EQ(tiers[10].rewardCoin, 55);
    EXPECT_EQ(tiers[10].saleCoin, 110);
    EXPECT_EQ(tiers[3].rewardItemDatas[4].value, 2);
    EXPECT_EQ(tiers[6].rewardItemDatas[6].value, 3);

    // Each row is price, percent off, expected price. Fractions are dropped: 30% off 5 is 3.5 and
    // becomes 3, while 70% off 110 is exactly 33.
    const int prices[][3] = {{5, 30, 3}, {110, 70, 33}, {10, 100, 0}, {80, 10, 72}, {5, 0, 5}};
    for (const auto& p : prices) EXPECT_EQ(Base::DiscountedPrice(p[0], p[1]), p[2]) << p[1] << "% off " << p[0];
    // The first spin is free, each further one costs a coin more, and the price stays at 5 from
    // the sixth spin on.
    const int retry[] = {0, 1, 2, 3, 4, 5, 5, 5};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Base::RetryPrice(i), retry[i]);
}

class SeasonSpinTest : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
    }
    // Opens the wheel over the lobby and lets it settle. The result is null if the popup is of
    // another class, so callers check it first.
    PopupSeasonSpinEventNormal* Open() {
        Popup* popup = PopupManager::Instance()->Open(PopupType::PopupSeansonSpinEventChristmas, false, {}, {}, {},
                                                      false, false, true, true);
        StepFor(0.5f);
        return dynamic_cast<PopupSeasonSpinEventNormal*>(popup);
    }
};

TEST_F(SeasonSpinTest, FirstSpinIsFreeThenTheTablesFollowTheCoins) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->SetCoin(0);
    PopupSeasonSpinEventNormal* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    // A stored spin would make the wheel choose its table by coins, so the key is removed and
    // Start run again to get the first-spin table.
    engine::PlayerPrefs::DeleteKey(wheel->SpunKey());
    wheel->Start();  // as opened in a year with no spin yet
    EXPECT_EQ(Weights(wheel->spinItemData), Weights(PopupSeasonSpinEventNormal::FirstTable()));
    // No coins means tier 0, whose undiscounted price is 5.
    EXPECT_EQ(wheel->saleItemPackCoinPrice, 5);
    EXPECT_FALSE(wheel->TextRewardItems[0]->transform()->parent()->gameObject()->activeSelf())
        << "items the pack does not hold are hidden";
    EXPECT_TRUE(wheel->TextRewardItems[4]->transform()->parent()->gameObject()->activeSelf());
    // The wheel cannot be closed until the free spin has been used; the button is checked again
    // after the spin.
    EXPECT_FALSE(wheel->objCloseButton->activeSelf());

    wheel->OnPressSpin();
    // Long enough for the wheel to turn, stop and show its result.
    StepFor(7.5f);
    ASSERT_EQ(wheel->retryCount, 1);
    // The slot is drawn at random, so the expected price is worked out from the slot that came up:
    // at 50% off, 5 becomes 2.5 and then 2.
    const int discount = wheel->spinItemData[wheel->selectedRewardItemDataIndex].discount;
    EXPECT_EQ(wheel->saleItemPackCoinPrice, Base::DiscountedPrice(5, discount));
    EXPECT_TRUE(wheel->ObjDiscount->activeSelf());
    EXPECT_TRUE(wheel->objCloseButton->activeSelf());
    EXPECT_EQ(wheel->TextRetryCoinCount->text(), "x1");
    EXPECT_EQ(wheel->TextDiscountTicket->text(), std::to_string(discount) + "% off");
    EXPECT_TRUE(engine::PlayerPrefs::GetBool(wheel->SpunKey(), false));
    EXPECT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "season_spin.png"));

    // A second spin costs a coin the player lacks: with both Christmas packs bought, the coin shop.
    engine::PlayerPrefs::SetInt("BuyBoosterV2ChristmasPack_1", 1);
    engine::PlayerPrefs::SetInt("BuyBoosterV2ChristmasPack_2", 1);
    wheel->OnPressSpin();
    Step(2);
    EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
    // The refused spin must not count, or the next price would rise without a spin.
    EXPECT_EQ(wheel->retryCount, 1);
    // The coin shop lies on top of the wheel, so it is closed first.
    PopupManager::Instance()->CurrentPopup->OnEventClose();
    StepFor(0.3f);
    wheel->OnEventClose();
    StepFor(0.5f);

    // Opened again this year: the table and the tier follow the player's coins.
    player->SetCoin(7);
    // The spin stored above rules out the first-spin table. 7 coins are below 50 and fall into
    // tier 1, whose price is 20.
    wheel = Open();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(Weights(wheel->spinItemData), Weights(PopupSeasonSpinEventNormal::Under50Table()));
    EXPECT_EQ(wheel->rewardItemIndex, 1);
    EXPECT_EQ(wheel->saleItemPackCoinPrice, 20);
    wheel->OnEventClose();
    StepFor(0.5f);
    player->SetCoin(50);
    // 50 is the lowest amount that gets the over-50 table, and also the lowest one in tier 10.
    wheel = Open();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(Weights(wheel->spinItemData), Weights(PopupSeasonSpinEventNormal::Over50Table()));
    EXPECT_EQ(wheel->rewardItemIndex, 10);
}

// Checks only the answer of CheckOpenChristmasPackage, without opening a wheel: true while the
// second pack is unbought, false once both are marked as bought.
TEST_F(SeasonSpinTest, ChristmasBuyWithTooFewCoinsOffersTheNextUnboughtPack) {
    engine::PlayerPrefs::SetInt("BuyBoosterV2ChristmasPack_1", 1);
    engine::PlayerPrefs::SetInt("BuyBoosterV2ChristmasPack_2", 0);
    EXPECT_TRUE(Base::CheckOpenChristmasPackage());
    engine::PlayerPrefs::SetInt("BuyBoosterV2ChristmasPack_2", 1);
    EXPECT_FALSE(Base::CheckOpenChristmasPackage()) << "both bought: nothing to offer";
}

TEST_F(SeasonSpinTest, BuyingTakesThePriceAndGivesThePack) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    PopupSeasonSpinEventNormal* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    // Price and pack are set by hand, so the result depends on neither a spin nor the coins held
    // at opening.
    wheel->saleItemPackCoinPrice = 4;
    wheel->spinRewardItemData = PopupSeasonSpinEventNormal::PackTiers()[0];
    player->SetCoin(10);
    wheel->OnPressBuyItem();
    // The price of 4 is taken and the pack's 5 coins are added within the call itself, before any
    // frame is stepped; only the closing of the popup comes later.
    EXPECT_EQ(player->Coin, 10 - 4 + 5);
    StepFor(3.0f);
    EXPECT_NE(TopPopup(), PopupType::PopupSeansonSpinEventChristmas) << "closed after the coins flew in";
}

}  // namespace
