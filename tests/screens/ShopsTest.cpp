// The shops over the lobby: what each purchase, advert and coin offer grants and stores, and
// what a cancel, a failure, a lack of coins or a bad row leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "screens/ItemsInGameStore.h"
#include "screens/ItemsShopCoinPackage.h"
#include "screens/PopupBoosterPack.h"
#include "screens/PopupInGameItemStore.h"
#include "screens/PopupRewardItems.h"
#include "screens/PopupShopCoin.h"
#include "screens/PopupShopLife.h"
#include "screens/PopupStarterPack.h"
#include "screens/ShopPurchase.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

using engine::PlayerPrefs;
using Type = PopupShopCoin::CoinShopType;

// Builds a row for the coin table. The defaults give a row the shop lists: view 1 shows it and 0
// hides it, so a test names only what it wants to be odd.
PacketDataSpecCoin Row(int lid, int coin, float price, int view = 1, float rate = 0) {
    PacketDataSpecCoin row;
    row.lid = lid;
    row.coin = coin;
    row.price = price;
    row.view = view;
    row.rate = rate;
    return row;
}

// Each test starts in the lobby with no popup open, no coins and no payments. The tests call the
// success, failure and advert handlers directly, so no store or advert has to run.
class Shops : public testing_support::LobbyFixture {
protected:
    // The order matters: the lobby is reached first and whatever popup it opened is closed, then
    // the player's fields and the coin table are set. Values set before the start could be
    // overwritten by what the start loads.
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
        PopupManager::Instance()->CloseAllPopup();
        StepFor(0.3f);
        PlayerDataManager* p = player();
        // No payments and no double shop armed, so a test that later reads 1 or true knows its own
        // purchase caused it.
        p->PayCount = 0;
        p->EnabledDoubleShopCoin = false;
        p->StepPackageIndex = 0;
        p->SetCoin(0);
        ServerDataTable::Instance()->LoadTableSpecCoin({Row(1, 100, 0.99f), Row(2, 550, 4.99f, 1, 10)});
    }
    static PlayerDataManager* player() { return PlayerDataManager::Instance(); }
    // Reads the current count by the booster's enum value. The counts a test starts with are not
    // reset in SetUp, so tests keep the count from before a purchase and compare the difference.
    static int Booster(BoosterType type) { return player()->BoosterCount[static_cast<std::size_t>(type)]; }
    template <typename P>
    P* Open(PopupType type) {
        // Null when the popup opened is not a P. The 0.6 s stepped afterwards let the popup start
        // and settle before the test touches it, so a test that must change a field before that
        // calls PopupManager itself.
        auto* popup = dynamic_cast<P*>(PopupManager::Instance()->Open(type, true));
        StepFor(0.6f);
        return popup;
    }
    // The store's success for the coin row at that position of the open shop.
    static void CoinRowPaid(PopupShopCoin* shop, int position) {
        // Position counts the rows on show, while listCoinItemIndex turns it into the row's lid.
        // The two drift apart once a row is skipped: with lids 1 and 5 listed, position 1 means
        // lid 5. Both fields are set because a real press would have set them before the success
        // arrives.
        shop->buyingItemListIndex = position;
        shop->buyingItemIndex = shop->listCoinItemIndex[static_cast<std::size_t>(position)];
        shop->OnCoinPurchaseSuccess({"coin", "$ 0.99", 0.99});
    }
};

// Follows the double offer through its whole life: the first payment arms it, the shop comes back
// as a double shop, and the second payment uses it up.
TEST_F(Shops, AFirstCoinRowArmsTheDoubleShopWhichReopensAndPaysTwiceOnce) {
    auto* shop = Open<PopupShopCoin>(PopupType::PopupShopCoin);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->coinShopType, Type::Regular);
    CoinRowPaid(shop, 0);
    // Credited and stored with the payment, before any fly-in lands.
    EXPECT_EQ(player()->Coin, 100);
    // The stored flag is checked before any frame is stepped, so closing the game right after
    // paying would not lose the offer.
    EXPECT_EQ(PlayerPrefs::GetInt("P_DoubleShop"), 1);
    EXPECT_EQ(player()->PayCount, 1);
    EXPECT_TRUE(player()->EnabledDoubleShopCoin);
    // Waits for a different popup object, since the regular shop is replaced rather than switched
    // over. The cast gives null while no coin shop is on top, hence the test of top first.
    ASSERT_TRUE(RunUntil([&] {
        auto* top = dynamic_cast<PopupShopCoin*>(PopupManager::Instance()->CurrentPopup.get());
        return top && top != shop && top->coinShopType == Type::DoubleCoin;
    }));
    StepFor(0.6f);
    auto* doubled = dynamic_cast<PopupShopCoin*>(PopupManager::Instance()->CurrentPopup.get());
    CoinRowPaid(doubled, 0);
    // 100 from the first payment plus twice the same 100 row makes 300.
    EXPECT_EQ(player()->Coin, 300);
    EXPECT_FALSE(player()->EnabledDoubleShopCoin);
    // Long enough for another reopening to show itself, had the second payment armed the offer
    // again.
    StepFor(3.0f);
    // Off for good: the shop stays where it is and opens regular next time.
    EXPECT_EQ(PopupManager::Instance()->CurrentPopup.get(), doubled);
    PopupManager::Instance()->CloseAllPopup();
    StepFor(0.3f);
    EXPECT_EQ(Open<PopupShopCoin>(PopupType::PopupShopCoin)->coinShopType, Type::Regular);
}

// Buys one bundle through its own row and checks every part of the grant, then that the row cannot
// be pressed again.
TEST_F(Shops, ABundleGrantsCoinsFourBoostersUnlimitedLivesAndTheNextStepOnce) {
    auto* shop = Open<PopupShopCoin>(PopupType::PopupShopCoin);
    auto rows = shop->gameObject()->GetComponentsInChildren<ItemsShopCoinPackage>();
    ASSERT_GE(rows.size(), 5u);
    // Taken by its place among the shop's bundle rows. The product type and name are checked
    // first, so a reordered layout fails here and not in the sums below.
    ItemsShopCoinPackage* blast = rows[1];
    EXPECT_EQ(blast->productType, 12);
    EXPECT_EQ(blast->coinPackageData.name, "Blast Bundle");
    // Read before the purchase, because the expectations below are increases: two hammers and one
    // of each other booster.
    const int hammer = Booster(BoosterType::Hammer), candy = Booster(BoosterType::CandyPack);
    const int hBomb = Booster(BoosterType::HBomb), vBomb = Booster(BoosterType::VBomb);
    blast->OnPurchaseSuccess({"bundle", "$ 19.99", 19.99});
    EXPECT_EQ(player()->Coin, 100);
    EXPECT_EQ(Booster(BoosterType::Hammer), hammer + 2);
    EXPECT_EQ(Booster(BoosterType::CandyPack), candy + 1);
    EXPECT_EQ(Booster(BoosterType::HBomb), hBomb + 1);
    EXPECT_EQ(Booster(BoosterType::VBomb), vBomb + 1);
    EXPECT_TRUE(player()->IsInfinityLife());
    // SetUp put the step at 0, so one bundle moves it forward by exactly one.
    EXPECT_EQ(player()->StepPackageIndex, 1);
    EXPECT_TRUE(player()->EnabledDoubleShopCoin);
    EXPECT_FALSE(blast->ButtonPurchase->interactable());
}

// Covers the ways a purchase can end without goods. Coins and the payment count must stay at the
// zero SetUp gave them.
TEST_F(Shops, ACancelOpensNothingAFailureOpensTheNoticeAndNeitherGrants) {
    bool cancelled = false;
    // The callback receives the cancel flag. It starts false here, so reading true proves both
    // that the callback ran and what it was given.
    ShopPurchase::Failed(true, [&](bool c) { cancelled = c; });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);
    // Passed with an empty callback, so Failed has to manage without one and still open the
    // notice.
    ShopPurchase::Failed(false, {});
    EXPECT_EQ(TopPopup(), PopupType::PopupInAppPurchaseFailed);
    EXPECT_EQ(player()->Coin, 0);
    EXPECT_EQ(player()->PayCount, 0);
    // Without a store nothing starts, so a press leaves no purchase under way.
    auto* shop = Open<PopupShopCoin>(PopupType::PopupShopCoin);
    shop->OnPressPurchaseButton(0);
    // -1 means no row is being bought. A row number left behind here would look like a purchase
    // still in progress.
    EXPECT_EQ(shop->buyingItemIndex, -1);
    EXPECT_EQ(player()->Coin, 0);
}

// Of nine rows, lid 2 is hidden by view 0, lid 3 has negative coins and lid 4 a negative price.
// Six remain, and the limit of five drops lid 9.
TEST_F(Shops, CoinRowsSkipHiddenAndUnsellableRowsAndShowAtMostFive) {
    ServerDataTable::Instance()->LoadTableSpecCoin({Row(1, 100, 0.99f), Row(2, 200, 1.99f, 0), Row(3, -5, 1.99f),
                                                    Row(4, 300, -1.0f), Row(5, 400, 2.99f), Row(6, 1, 1), Row(7, 2, 1),
                                                    Row(8, 3, 1), Row(9, 4, 1)});
    auto* shop = Open<PopupShopCoin>(PopupType::PopupShopCoin);
    // The list holds lids in table order, not positions in the table, and a skipped row leaves no
    // gap.
    EXPECT_EQ(shop->listCoinItemIndex, (std::vector<int>{1, 5, 6, 7, 8}));
    // The second kept row is the second store product's, with the table's price until the store is up.
    auto* price =
        shop->listItem[1]->transform()->Find("Button_Buy")->gameObject()->GetComponentInChildren<engine::Text>();
    // Position 1 shows lid 5 and so its price of 2.99, not the 1.99 of the hidden lid 2.
    EXPECT_EQ(price->text(), "USD 2.99");
}

// First the rule for when the offer is due, case by case, then the offer inside an open shop.
TEST_F(Shops, TheFreeCoinsComeOnceADayAndAnOddStoredTimeWaitsForTheNextDay) {
    const engine::DateTime now = engine::Clock::Now();
    struct Case {
        const char* stored;
        bool due;
    };
    // The two past times are written in different formats, so a time stored in either form must be
    // readable.
    const std::string yesterday = now.AddDays(-1).ToIsoString(), legacy = now.AddDays(-2).ToString();
    const std::string future = now.AddDays(3).ToIsoString(), today = now.ToIsoString();
    // No stored time or an earlier day makes the offer due. Today, a future time and unreadable
    // text do not. The unreadable case comes last because the check after the loop reads what it
    // left in the store.
    const Case cases[] = {{nullptr, true},        {yesterday.c_str(), true}, {legacy.c_str(), true},
                          {today.c_str(), false}, {future.c_str(), false},   {"not a date", false}};
    for (const Case& c : cases) {
        if (c.stored)
            PlayerPrefs::SetString(PopupShopCoin::kLastDailyFreeCoin, c.stored);
        else
            PlayerPrefs::DeleteKey(PopupShopCoin::kLastDailyFreeCoin);
        // The call may also write: a future or unreadable time is replaced by the present one,
        // which keeps a bad value from blocking the offer for good.
        EXPECT_EQ(PopupShopCoin::IsDailyFreeCoinDue(), c.due) << (c.stored ? c.stored : "absent");
    }
    // An odd time was replaced by now, so the offer shows again tomorrow and not before.
    engine::DateTime stored;
    ASSERT_TRUE(PlayerDataManager::ParseStoredDate(PlayerPrefs::GetString(PopupShopCoin::kLastDailyFreeCoin), stored));
    EXPECT_TRUE(engine::DateTime::IsSameCalendarDay(stored, now));

    // The loop left today's time stored, which would hide the offer. The key is removed before the
    // shop opens so that the shop finds it due.
    PlayerPrefs::DeleteKey(PopupShopCoin::kLastDailyFreeCoin);
    auto* shop = Open<PopupShopCoin>(PopupType::PopupShopCoin);
    ASSERT_TRUE(shop->ObjDailyFreeCoin->activeSelf());
    // An advert not watched to the end pays nothing and keeps the offer on show. The watched one
    // then pays 2 coins, hides the offer and uses up the day.
    shop->OnDailyFreeCoinWatched(false);
    EXPECT_EQ(player()->Coin, 0);
    EXPECT_TRUE(shop->ObjDailyFreeCoin->activeSelf());
    shop->OnDailyFreeCoinWatched(true);
    EXPECT_EQ(player()->Coin, 2);
    EXPECT_FALSE(shop->ObjDailyFreeCoin->activeSelf());
    EXPECT_EQ(TopPopup(), PopupType::PopupRewardItems);
    EXPECT_FALSE(PopupShopCoin::IsDailyFreeCoinDue());
}

// Tests both sides of the price of 15 coins with no lives left: one coin short, then exactly
// enough.
TEST_F(Shops, TheLifeShopRefillsForFifteenCoinsAndSendsFourteenToTheCoinShop) {
    player()->SetLife(0);
    player()->SetCoin(14);
    UIManager::Instance()->OnPopupShopLife(-1, false);
    StepFor(0.6f);
    auto* shop = dynamic_cast<PopupShopLife*>(PopupManager::Instance()->CurrentPopup.get());
    ASSERT_TRUE(shop);
    shop->OnEventButtonBuyLife();
    EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
    // The coin shop is opened on behalf of a life purchase, and that reason is left in the shared
    // box for the analytics events.
    EXPECT_EQ(AppEventManager::m_TempBox.coinCategory, AppEventManager::CoinCategory::Life);
    EXPECT_EQ(player()->Coin, 14);
    // Closing the coin shop uncovers the life shop beneath it. It is the same popup object, so the
    // pointer taken earlier is used again.
    PopupManager::Instance()->CurrentPopup->OnEventClose();
    StepFor(0.3f);
    ASSERT_EQ(TopPopup(), PopupType::PopupShopLife);
    player()->SetCoin(15);
    shop->OnEventButtonBuyLife();
    EXPECT_EQ(player()->Coin, 0);
    // One purchase fills the lives from 0 to 5, not by a single life.
    EXPECT_EQ(player()->Life, 5);
    // The life display is held while the popup is still going away and let go once no popup is
    // left. A hold that stayed on would be caught by the last check.
    EXPECT_TRUE(UIManager::holdOnUpdateLife);
    ASSERT_TRUE(RunUntil([&] { return TopPopup() == PopupType::PopupNone; }));
    EXPECT_FALSE(UIManager::holdOnUpdateLife);
}

// The advert is offered only when both conditions hold: no life left, and more than the waiting
// time since the last advert.
TEST_F(Shops, TheFreeLifeIsOfferedWithNoLifeLeftAndFiveMinutesAfterTheLastOne) {
    struct Case {
        int lives;
        double secondsSinceAdvert;
        bool offered;
    };
    // With no lives, 120 s falls short of the five minutes and 301 s is just past 300. With one
    // life even 1e6 s, over eleven days, does not help.
    const Case cases[] = {{0, 1e6, true}, {1, 1e6, false}, {0, 120, false}, {0, 301, true}};
    for (const Case& c : cases) {
        player()->SetLife(c.lives);
        // The last advert time is kept in UTC, so it is set from UtcNow and not from the local
        // clock.
        player()->LifeLastAdsShowTime = engine::Clock::UtcNow().AddSeconds(-c.secondsSinceAdvert);
        UIManager::Instance()->OnPopupShopLife(-1, false);
        auto* shop = dynamic_cast<PopupShopLife*>(PopupManager::Instance()->CurrentPopup.get());
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->goAdsForLife->activeSelf(), c.offered) << c.lives << " " << c.secondsSinceAdvert;
        // Each case needs a newly opened popup, as the offer is worked out from the lives and time
        // at opening.
        PopupManager::Instance()->CloseAllPopup();
        StepFor(0.3f);
    }
    player()->SetLife(0);
    // The earliest possible time puts the last advert far in the past, so the wait cannot be what
    // stops the offer.
    player()->LifeLastAdsShowTime = engine::DateTime::MinValue;
    UIManager::Instance()->OnPopupShopLife(-1, false);
    auto* shop = dynamic_cast<PopupShopLife*>(PopupManager::Instance()->CurrentPopup.get());
    shop->OnAdsForLifeWatched(false);
    EXPECT_EQ(player()->Life, 0);
    shop->OnAdsForLifeWatched(true);
    EXPECT_EQ(player()->Life, 1);
    // The offer ends with the reward: the player now has a life, and a second advert is not
    // allowed straight away.
    EXPECT_FALSE(player()->AbleLifeAdsShow());
}

// Closing the pack unbought leads on to the item store, where a hammer costs 12 coins. The test
// tries it with 11 and then with 12.
TEST_F(Shops, TheHammerPackLeadsToTheItemStoreWhichSellsForCoinsOrOpensTheCoinShop) {
    auto* pack = Open<PopupBoosterPack>(PopupType::PopupBoosterPackHammer);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->storeProductType, 7);
    pack->OnEventClose();
    StepFor(0.6f);
    auto* store = dynamic_cast<PopupInGameItemStore*>(PopupManager::Instance()->CurrentPopup.get());
    ASSERT_TRUE(store);
    ASSERT_EQ(store->listItems.size(), 4u);
    EXPECT_EQ(store->listItems[0]->TextCost->text(), "12");
    // The hammer is sold at full price and so hides its discount label, while the fourth item
    // shows one.
    EXPECT_FALSE(store->listItems[0]->TextDiscount->gameObject()->activeSelf());
    EXPECT_EQ(store->listItems[3]->TextDiscount->text(), "30%\noff");

    player()->SetCoin(11);
    const int hammers = Booster(BoosterType::Hammer);
    store->listItems[0]->OnPressBuyItem();
    EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
    EXPECT_EQ(player()->Coin, 11);
    // The item store stayed open under the coin shop, so its rows can be pressed again after this
    // close.
    PopupManager::Instance()->CurrentPopup->OnEventClose();
    StepFor(0.3f);
    player()->SetCoin(12);
    store->listItems[0]->OnPressBuyItem();
    EXPECT_EQ(player()->Coin, 0);
    EXPECT_EQ(Booster(BoosterType::Hammer), hammers + 1);
    // A sale closes the item store, unlike the refused one, which put the coin shop over it.
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);
}

// Two packs in a row: a hammer pack, which also leads to the item store, and a Christmas pack,
// which does neither that nor add hammers.
TEST_F(Shops, ABoughtPackIsMarkedArmsTheDoubleShopAndAChristmasPackGrantsOnlyCoins) {
    auto* pack = Open<PopupBoosterPack>(PopupType::PopupBoosterPackHammer);
    const int hammers = Booster(BoosterType::Hammer);
    // The sizes are read from the popup itself, so the test checks that what it offers is granted
    // without fixing the amounts.
    const int packBoosters = pack->rewardBoosterCount, packCoins = pack->rewardCoinCount;
    pack->OnPurchaseSuccess({"pack", "$ 2.99", 2.99});
    // The purchase is marked under a stored key, and IsBuyBoosterPack must report the same.
    EXPECT_EQ(PlayerPrefs::GetInt("BuyBoosterV2Hammer"), 1);
    EXPECT_TRUE(player()->IsBuyBoosterPack(BoosterPackType::Hammer));
    EXPECT_EQ(Booster(BoosterType::Hammer), hammers + packBoosters);
    EXPECT_EQ(player()->Coin, packCoins);
    EXPECT_TRUE(player()->EnabledDoubleShopCoin);
    StepFor(0.6f);
    EXPECT_EQ(TopPopup(), PopupType::PopupInGameItemStore);
    PopupManager::Instance()->CloseAllPopup();
    StepFor(0.3f);

    auto* christmas = Open<PopupBoosterPack>(PopupType::PopupBoosterChristmasPack1);
    // Coins are no longer zero after the hammer pack, so the Christmas grant is measured from
    // here.
    const int coins = player()->Coin, christmasCoins = christmas->rewardCoinCount;
    christmas->OnPurchaseSuccess({"pack", "$ 4.99", 4.99});
    EXPECT_EQ(player()->Coin, coins + christmasCoins);
    EXPECT_EQ(Booster(BoosterType::Hammer), hammers + packBoosters);
    StepFor(0.6f);
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);
}

TEST_F(Shops, APackKindThatIsNotSoldSellsAndOpensNothing) {
    // A pack popup whose template names a kind the store does not sell.
    auto* pack = dynamic_cast<PopupBoosterPack*>(PopupManager::Instance()->Open(PopupType::PopupBoosterPackHammer));
    ASSERT_TRUE(pack);
    // Set before the first step, because the popup takes its product from the kind when it starts.
    // The Open helper would already have stepped it as a hammer pack.
    pack->boosterPackType = BoosterPackType::Coin9Pack;
    StepFor(0.6f);
    EXPECT_EQ(log->Count("Can't support item : Coin9Pack", engine::LogType::Error), 1);
    // -1 stands for no product, and neither the buy button nor the close may then lead anywhere,
    // not even to the item store.
    EXPECT_EQ(pack->storeProductType, -1);
    pack->OnPressButtonBuy();
    pack->OnEventClose();
    StepFor(0.3f);
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);
    EXPECT_EQ(player()->PayCount, 0);

    int product = 0;
    ServerItemIndex booster = ServerItemIndex::Coin;
    EXPECT_FALSE(PopupBoosterPack::KindOf(BoosterPackType::Coin9Pack, product, booster));
    // Before the :: only types and namespaces are looked up, so Booster here is not the fixture's
    // function of that name. Shuffle has no price and gives 0.
    EXPECT_EQ(PopupInGameItemStore::Get1BoosterPrice(Booster::BoosterType::Hammer), 12);
    EXPECT_EQ(PopupInGameItemStore::Get1BoosterPrice(Booster::BoosterType::CandyPack), 39);
    EXPECT_EQ(PopupInGameItemStore::Get1BoosterPrice(Booster::BoosterType::HBomb), 19);
    EXPECT_EQ(PopupInGameItemStore::Get1BoosterPrice(Booster::BoosterType::VBomb), 19);
    EXPECT_EQ(PopupInGameItemStore::Get1BoosterPrice(Booster::BoosterType::Shuffle), 0);
}

// The three rewards are 20 coins, one hammer and one candy pack. The popup is already gone when
// the handler returns, with no frame stepped.
TEST_F(Shops, TheStarterPackGrantsItsThreeRewardsAndArmsTheDoubleShop) {
    auto* pack = Open<PopupStarterPack>(PopupType::PopupStarterPack);
    ASSERT_TRUE(pack);
    const int hammers = Booster(BoosterType::Hammer), candy = Booster(BoosterType::CandyPack);
    pack->OnPurchaseSuccess({"starter", "$ 2.99", 2.99});
    EXPECT_EQ(player()->Coin, 20);
    EXPECT_EQ(Booster(BoosterType::Hammer), hammers + 1);
    EXPECT_EQ(Booster(BoosterType::CandyPack), candy + 1);
    EXPECT_TRUE(player()->EnabledDoubleShopCoin);
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);
}

// The popup only shows a reward already given elsewhere: SetData pays nothing, and just the
// watched advert adds the same amount once more.
TEST_F(Shops, TheRewardPopupDoublesOnceForAWatchedAdvertAndClaimGivesNothingMore) {
    auto* reward = Open<PopupRewardItems>(PopupType::PopupRewardItems);
    ASSERT_TRUE(reward);
    reward->SetData(ServerItemIndex::Coin, 3, true);
    EXPECT_TRUE(reward->ObjButtonRewardVideoAD->activeSelf());
    // A failed advert leaves the popup open, so the player can still claim or try again.
    reward->RecevieRewardWatchAD(false);
    EXPECT_EQ(player()->Coin, 0);
    EXPECT_EQ(TopPopup(), PopupType::PopupRewardItems);
    reward->RecevieRewardWatchAD(true);
    EXPECT_EQ(player()->Coin, 3);
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);

    reward = Open<PopupRewardItems>(PopupType::PopupRewardItems);
    reward->SetData(ServerItemIndex::BoosterHammer, 2, false);
    EXPECT_FALSE(reward->ObjButtonRewardVideoAD->activeSelf());
    // Claiming adds no coins, so the 3 from the advert before remain.
    reward->OnPressClaim();
    EXPECT_EQ(player()->Coin, 3);
    // A code the player's state does not hold is not shown as an item.
    reward = Open<PopupRewardItems>(PopupType::PopupRewardItems);
    reward->SetDataUserCSReward(99, 5, "<b>hi</b>");
    // Code 99 matches no item and is shown as None. The message is plain text: with rich text off,
    // its tags appear as written and do not style it.
    EXPECT_EQ(reward->rewardItemIndex[0], ServerItemIndex::None);
    EXPECT_FALSE(reward->TextUserCSRewardMessage->supportRichText());
}

}  // namespace
