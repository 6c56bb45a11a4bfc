// The shops with the test store: prices from the store, purchases that grant through the store's
// answer, and a cancel or a failure that grant nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "engine/ui/Text.h"
#include "player/IAPManager.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "player/store/TestPurchasingService.h"
#include "screens/PopupShopCoin.h"
#include "screens/PopupStarterPack.h"
#include "tests/support/game/LobbyFixture.h"
#include "tests/support/game/RecordingSdks.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

// Runs the coin shop against a TestPurchasingService whose answer comes after a delay and whose
// outcome a test can choose. SetUp installs the service, waits for the store and puts the player
// and the coin table into a known state. A test then presses a purchase button, checks the waiting
// state, lets the answer arrive with Answer and compares coins, payment count and the popup on
// top.
class ShopStore : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        // In place before the base SetUp, so the game starts with the test store. IAPManager owns
        // the service; test_ is only a pointer to it.
        IAPManager::SetServiceFactory([this] {
            auto service = std::make_unique<TestPurchasingService>();
            test_ = service.get();
            return service;
        });
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
        PopupManager::Instance()->CloseAllPopup();
        // Prices and purchases need an initialised store. The limit counts frames, so this is ten
        // seconds.
        ASSERT_TRUE(RunUntil([] { return IAPManager::Instance()->IsStoreInitialized; }, 10 * FPS));
        PlayerDataManager* p = PlayerDataManager::Instance();
        // The payment count and the doubled shop change what the shop offers, so both start from
        // the state of a player who has never paid.
        p->PayCount = 0;
        p->EnabledDoubleShopCoin = false;
        p->SetCoin(0);
        // A table of one row, so row 0 in the tests is the one worth 100 coins.
        PacketDataSpecCoin row;
        row.lid = 1, row.coin = 100, row.price = 0.99f, row.view = 1;
        ServerDataTable::Instance()->LoadTableSpecCoin({row});
        StepFor(0.3f);
    }
    void TearDown() override {
        LobbyFixture::TearDown();
        // The factory captures this fixture and must not outlive it.
        IAPManager::SetServiceFactory({});
    }
    PopupShopCoin* OpenShop() {
        auto* shop = dynamic_cast<PopupShopCoin*>(PopupManager::Instance()->Open(PopupType::PopupShopCoin, true));
        StepFor(0.6f);
        return shop;
    }
    // Steps a little past the store's delay, so the answer has been handled when this returns.
    void Answer() { StepFor(test_->answerDelay + 0.2f); }

    TestPurchasingService* test_ = nullptr;
};

TEST_F(ShopStore, ACoinRowBoughtThroughTheStoreShowsItsPriceGrantsOnItsAnswerAndReopensDoubled) {
    PopupShopCoin* shop = OpenShop();
    ASSERT_TRUE(shop);
    auto* price =
        shop->listItem[0]->transform()->Find("Button_Buy")->gameObject()->GetComponentInChildren<engine::Text>();
    // The expected text comes from the store's price and not from the 0.99 in the table row.
    EXPECT_EQ(price->text(), IAPManager::GetPrettyLocalizedPriceString(IAPManager::Instance()->GetProductPrice(0)));
    shop->OnPressPurchaseButton(0);
    EXPECT_TRUE(UIManager::Instance()->IsModalLoading);
    // Nothing is granted on the press itself; the coins come only with the store's answer.
    EXPECT_EQ(PlayerDataManager::Instance()->Coin, 0);
    Answer();
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
    EXPECT_EQ(PlayerDataManager::Instance()->Coin, 100);
    EXPECT_EQ(PlayerDataManager::Instance()->PayCount, 1);
    // The doubled shop is a new popup, so the current one is asked in every frame instead of using
    // the old shop pointer.
    ASSERT_TRUE(RunUntil([&] {
        auto* top = dynamic_cast<PopupShopCoin*>(PopupManager::Instance()->CurrentPopup.get());
        return top && top->coinShopType == PopupShopCoin::CoinShopType::DoubleCoin;
    }));
}

// Runs both outcomes on the same open shop: a cancel leaves it on top, ready for the second press.
TEST_F(ShopStore, ACancelGrantsAndOpensNothingAndAFailureOpensThePurchaseFailedNotice) {
    PopupShopCoin* shop = OpenShop();
    // The outcome has to be chosen before the press that it is meant for.
    test_->SetNextOutcome(TestPurchasingService::Outcome::UserCancelled);
    shop->OnPressPurchaseButton(0);
    Answer();
    EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
    // After a cancel the recorded step stays at the pressed button.
    EXPECT_EQ(shop->purchaseReachedStep, AppEventManager::PurchaseReachedStep::ClickedPurchaseButton);
    test_->SetNextOutcome(TestPurchasingService::Outcome::Failure);
    shop->OnPressPurchaseButton(0);
    Answer();
    EXPECT_EQ(TopPopup(), PopupType::PopupInAppPurchaseFailed);
    EXPECT_EQ(PlayerDataManager::Instance()->Coin, 0);
    EXPECT_EQ(PlayerDataManager::Instance()->PayCount, 0);
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
}

TEST_F(ShopStore, TheStarterPacksDollarPriceKeepsItsCents) {
    // Cutting the price to whole dollars would give 2 here.
    EXPECT_FLOAT_EQ(PopupStarterPack::GetPriceDollar(), 2.99f);
}

}  // namespace

namespace {

// Both attribution services hear of a completed purchase, with the same price and currency.
TEST_F(ShopStore, ACompletedPurchaseReportsTheSamePriceToBothAttributionServices) {
    // Created after the lobby is up and before the purchase, so it is there to record what the
    // purchase reports.
    testing_support::RecordingSdks sdks;
    PopupShopCoin* shop = OpenShop();
    ASSERT_TRUE(shop);
    shop->OnPressPurchaseButton(0);
    Answer();
    ASSERT_EQ(PlayerDataManager::Instance()->Coin, 100);
    // The first product of the store belongs to row 0, the one bought above.
    const StoreProduct& product = test_->Products().front();
    // The price is made into text once, so both services are compared with the very same
    // characters.
    const std::string price = engine::Format("{0}", product.localizedPrice);
    // Compares the whole list, so an extra, missing or swapped line fails as well.
    EXPECT_EQ(sdks.LinesStarting("adjust event"),
              (std::vector<std::string>{"adjust event []", "adjust event [] revenue " + price + " USD"}))
        << "the purchase start, then the revenue";
    const auto purchases = sdks.LinesStarting("singular purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_NE(purchases[0].find("sng_currency: USD"), std::string::npos) << purchases[0];
    // The closing brace fixes the end of the number; without it a longer number starting with the
    // same digits would also match.
    EXPECT_NE(purchases[0].find("sng_revenue: " + price + "}"), std::string::npos) << purchases[0];
    EXPECT_NE(purchases[0].find("sng_quantity: 1"), std::string::npos) << purchases[0];
    EXPECT_NE(purchases[0].find("sng_content_id: " + product.id), std::string::npos) << purchases[0];
}

}  // namespace
