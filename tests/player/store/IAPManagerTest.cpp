// The in-app store against the test store: prices and availability, purchases and their one
// result, the payment total, purchases no shop asked for, and the desktop, which has no store.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "player/AdNetworkManager.h"
#include "player/IAPManager.h"
#include "player/PlayerDataManager.h"
#include "player/store/TestPurchasingService.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// The blank goes in only when the text opens with a sign and a digit comes right after it. The won
// sign takes three bytes in UTF-8, so the digit has to be looked for behind the whole sign, not at
// the second byte. "US$1.99" opens with a letter and stays, and so does a price whose sign stands
// last. A lone sign or an empty string has no digit to look at, and "$ 1.99" shows that formatting
// a price twice adds no second blank.
TEST(StorePrices, APriceGainsABlankOnlyAfterALeadingSignFollowedByADigit) {
    const struct {
        const char* shown;
        const char* pretty;
    } cases[] = {
        {"$1.99", "$ 1.99"},
        {"\u20a91,200", "\u20a9 1,200"},
        {"1,99\u20ac", "1,99\u20ac"},
        {"US$1.99", "US$1.99"},
        {"$", "$"},
        {"\u20ac", "\u20ac"},
        {"", ""},
        {"$ 1.99", "$ 1.99"},
    };
    for (const auto& c : cases) EXPECT_EQ(IAPManager::GetPrettyLocalizedPriceString(c.shown), c.pretty) << c.shown;
}

// Shops buy by index, so a row out of place would sell another product. The column and row packs
// are neighbours with nearly the same id, hence the check of both. IndexOfProduct is the way back
// from an id and answers -1 for an unknown one, which callers must test before they use it as an
// index.
TEST(StorePrices, TheTableKeepsTheColumnAndRowPacksApart) {
    EXPECT_EQ(IAPManager::productIds[8], "pack_column_vxm");
    EXPECT_EQ(IAPManager::productIds[9], "pack_row_vxm");
    EXPECT_EQ(IAPManager::IndexOfProduct("vvip_bundle_vxm"), 15);
    EXPECT_EQ(IAPManager::IndexOfProduct("no_such_product"), -1);
}

class Store : public testing_support::HeadlessFixture {
protected:
    // What the two handlers of Buy were given, in order. Lists rather than flags, so that a
    // handler called twice shows as a second entry.
    struct Results {
        std::vector<std::string> granted;
        std::vector<PurchaseFailureReason> failed;
    };

    void SetUp() override {
        HeadlessFixture::SetUp();
        // The factory must be in place before a test first asks for IAPManager::Instance(), or the
        // manager would start without the test store.
        IAPManager::SetServiceFactory([this] {
            auto service = std::make_unique<TestPurchasingService>();
            // The pointer is taken before the return, because the unique_ptr then moves to the
            // manager, which owns the service from there on.
            test_ = service.get();
            return service;
        });
    }
    void TearDown() override {
        // The factory holds this fixture's address, so it is cleared before the fixture goes.
        // DesktopStore also depends on finding no factory set.
        IAPManager::SetServiceFactory({});
        HeadlessFixture::TearDown();
    }
    IAPManager& StoreUp() {
        IAPManager* store = IAPManager::Instance();
        // EXPECT and not ASSERT: the fatal form returns without a value, which a function
        // returning a reference cannot do. A store that never comes up is therefore reported, but
        // the test runs on.
        EXPECT_TRUE(RunUntil([&] { return store->IsStoreInitialized; }, 200));
        return *store;
    }
    // True means only that the purchase was started. Its result arrives later through one of the
    // two handlers, so a test calls Answer() before it reads results_.
    bool Buy(int index) {
        return IAPManager::Instance()->BuyProduct(
            index, [this](const StorePurchase& p) { results_.granted.push_back(p.product.id); },
            [this](PurchaseFailureReason r) { results_.failed.push_back(r); });
    }
    // Steps until the test store has answered.
    void Answer() { StepSeconds(test_->answerDelay + 0.1f); }

    // Not owned, and null until the manager has called the factory. Tests therefore let the store
    // start before they use it.
    TestPurchasingService* test_ = nullptr;
    Results results_;
};

TEST_F(Store, TheTestStoreListsEveryProductAtItsDollarPriceAMomentAfterTheStart) {
    IAPManager* store = IAPManager::Instance();
    Step();
    // One step is enough for the start to be under way but not for its answer, so a price asked
    // for now is still empty.
    EXPECT_TRUE(store->Initializing);
    EXPECT_EQ(store->GetProductPrice(0), "");
    StoreUp();
    EXPECT_FALSE(store->Initializing);
    EXPECT_EQ(store->m_SelectedItemIndex, 0);
    EXPECT_TRUE(log->Contains("Available items: 24"));
    EXPECT_EQ(store->GetProductPrice(0), "$5.99");
    EXPECT_EQ(store->GetProductPrice(15), "$99.99");
    EXPECT_EQ(store->GetProductPrice(5), "$2.99");
    // With 24 products the valid indexes are 0 to 23; the loop below takes the nearest one outside
    // at each end.
    EXPECT_TRUE(store->AvailableToPurchaseProduct(23));
    // Out of range: refused with a warning, neutral answers.
    for (int index : {-1, 24}) {
        EXPECT_EQ(store->GetProductPrice(index), "");
        EXPECT_FALSE(store->AvailableToPurchaseProduct(index));
        EXPECT_EQ(store->FindProductId(index), "");
        EXPECT_FALSE(Buy(index));
    }
    EXPECT_TRUE(log->Count("no product of index 24", engine::LogType::Warning) > 0);
    // A refused index is stopped in the manager: no purchase reached the service.
    EXPECT_TRUE(test_->purchasesStarted().empty());
}

// An early buy is refused and not queued. Bringing the store up afterwards must not start it late,
// and no purchase may be left marked as under way, since that would block the next one.
TEST_F(Store, ABuyBeforeTheStoreIsUpStartsNothing) {
    IAPManager::Instance();
    Step();
    EXPECT_FALSE(Buy(5));
    StoreUp();
    EXPECT_TRUE(test_->purchasesStarted().empty());
    EXPECT_FALSE(IAPManager::Instance()->IsPurchaseUnderWay());
}

TEST_F(Store, APurchaseOfTheBiggestBundleIsGrantedOnceCountedAtItsDollarPriceAndRestartsTheAdvertClock) {
    IAPManager& store = StoreUp();
    PlayerDataManager* player = PlayerDataManager::Instance();
    AdNetworkManager* adverts = AdNetworkManager::Instance();
    StepSeconds(1);
    // Starting from 10 shows that the price is added and not assigned: 10 + 99.99 = 109.99. The
    // advert count is likewise set to 3 so that its reset to 0 can be seen.
    player->PayTotalDollar = 10;
    adverts->GameClearedCountForAD = 3;
    ASSERT_TRUE(Buy(15));
    // The service is asked within BuyProduct itself, before any time has passed; only the answer
    // is delayed.
    EXPECT_EQ(test_->purchasesStarted(), std::vector<std::string>{"vvip_bundle_vxm"});
    Answer();
    EXPECT_EQ(results_.granted, std::vector<std::string>{"vvip_bundle_vxm"});
    EXPECT_TRUE(results_.failed.empty());
    EXPECT_NEAR(player->PayTotalDollar, 109.99f, 1e-3f);
    // The total is also written to the preferences, so it outlasts the session.
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("P_Total"), 109.99f, 1e-3f);
    EXPECT_EQ(adverts->GameClearedCountForAD, 0);
    // Answer() steps 0.1 s past the delay, so the clock was restarted slightly before now; the
    // tolerance of 0.2 s covers that.
    EXPECT_NEAR(adverts->adCheckTime, engine::Time::unscaledTime(), 0.2f);
    EXPECT_TRUE(log->Contains("Purchase OK: vvip_bundle_vxm"));
    // Consumed at once, and the handlers are gone with the result.
    EXPECT_TRUE(test_->Unconfirmed().empty());
    EXPECT_FALSE(store.IsPurchaseUnderWay());
    EXPECT_FALSE(store.actionPurchaseSuccess);
    EXPECT_FALSE(store.actionPurchaseFail);
}

// Three ways a purchase can end without a grant, run one after another on the same store. A
// deferred one is reported to the shop as ExistingPurchasePending.
TEST_F(Store, ACancelledDeclinedOrDeferredPurchaseReachesOnlyTheFailureHandlerOnceAndCountsNothing) {
    const struct {
        TestPurchasingService::Outcome outcome;
        PurchaseFailureReason reason;
    } cases[] = {{TestPurchasingService::Outcome::UserCancelled, PurchaseFailureReason::UserCancelled},
                 {TestPurchasingService::Outcome::Failure, PurchaseFailureReason::PaymentDeclined},
                 {TestPurchasingService::Outcome::Deferred, PurchaseFailureReason::ExistingPurchasePending}};
    IAPManager& store = StoreUp();
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.reason));
        // Emptied for each round, or the reasons of earlier rounds would still be in the list.
        results_ = {};
        test_->SetNextOutcome(c.outcome);
        ASSERT_TRUE(Buy(2));
        Answer();
        EXPECT_TRUE(results_.granted.empty());
        // Comparing with a list of one checks the reason and the number of calls together.
        EXPECT_EQ(results_.failed, std::vector<PurchaseFailureReason>{c.reason});
        // Each ending, deferral included, must free the store; otherwise the Buy of the next round
        // would be refused.
        EXPECT_FALSE(store.IsPurchaseUnderWay());
    }
    EXPECT_TRUE(log->Contains("Purchase failed: reravevivi_coin_3_vxm"));
    EXPECT_TRUE(log->Contains("UserCancelled"));
    EXPECT_TRUE(log->Contains("Purchase deferred: reravevivi_coin_3_vxm"));
    EXPECT_EQ(PlayerDataManager::Instance()->PayTotalDollar, 0.0f);
}

// The manager holds one pair of handlers, so a second buy must not replace those of the first.
// Only product 0 reaches the service and only its 5.99 is counted. Once its result is in, the same
// Buy(1) that was refused is accepted.
TEST_F(Store, ASecondBuyWhileOneIsUnderWayIsRefusedAndTheFirstGetsItsResult) {
    StoreUp();
    ASSERT_TRUE(Buy(0));
    EXPECT_FALSE(Buy(1));
    EXPECT_TRUE(log->Count("a purchase is under way", engine::LogType::Warning) > 0);
    Answer();
    EXPECT_EQ(test_->purchasesStarted(), std::vector<std::string>{"reravevivi_coin_1_vxm"});
    EXPECT_EQ(results_.granted, std::vector<std::string>{"reravevivi_coin_1_vxm"});
    EXPECT_NEAR(PlayerDataManager::Instance()->PayTotalDollar, 5.99f, 1e-3f);
    EXPECT_TRUE(Buy(1));
}

TEST_F(Store, APurchaseNoShopAskedForStaysUnconsumedUntilAShopGrantsItAtItsOwnPrice) {
    IAPManager& store = StoreUp();
    // The store under way is the first product's (m_SelectedItemIndex 0), the delivery the
    // biggest bundle's.
    ASSERT_EQ(store.m_SelectedItemIndex, 0);
    // The store reports a paid product while no handlers are waiting. It is kept and left
    // unconfirmed, and nothing is counted until it has been granted.
    test_->DeliverWithoutPurchase("vvip_bundle_vxm");
    EXPECT_EQ(store.PendingPurchaseCount(), 1u);
    EXPECT_EQ(test_->Unconfirmed().size(), 1u);
    EXPECT_EQ(PlayerDataManager::Instance()->PayTotalDollar, 0.0f);
    EXPECT_TRUE(log->Contains("Purchase kept until a shop grants it: vvip_bundle_vxm"));

    std::vector<std::string> granted;
    store.DeliverPendingPurchases([&](const StorePurchase& p) { granted.push_back(p.product.id); });
    EXPECT_EQ(granted, std::vector<std::string>{"vvip_bundle_vxm"});
    // The amount comes from the delivered product. Taken from the selected index 0 it would have
    // been 5.99 instead of 99.99.
    EXPECT_NEAR(PlayerDataManager::Instance()->PayTotalDollar, 99.99f, 1e-3f);
    EXPECT_TRUE(test_->Unconfirmed().empty());
    EXPECT_EQ(store.PendingPurchaseCount(), 0u);
    // The first delivery emptied the list, so a second one calls the handler for nothing and the
    // player is not given the bundle twice.
    store.DeliverPendingPurchases([&](const StorePurchase& p) { granted.push_back(p.product.id); });
    EXPECT_EQ(granted.size(), 1u);
}

// The store says the payment went through, but the receipt check fails. The shop gets
// SignatureInvalid through its failure handler, and the purchase stays unconfirmed with the store
// instead of being used up without a grant.
TEST_F(Store, APurchaseWhoseReceiptDoesNotValidateIsNeitherGrantedNorCountedNorConsumed) {
    StoreUp();
    test_->SetReceiptsValid(false);
    ASSERT_TRUE(Buy(4));
    Answer();
    EXPECT_TRUE(results_.granted.empty());
    EXPECT_EQ(results_.failed, std::vector<PurchaseFailureReason>{PurchaseFailureReason::SignatureInvalid});
    EXPECT_EQ(PlayerDataManager::Instance()->PayTotalDollar, 0.0f);
    EXPECT_EQ(test_->Unconfirmed().size(), 1u);
    EXPECT_TRUE(log->Count("Purchase receipt is not valid: reravevivi_coin_5_vxm", engine::LogType::Error) > 0);
}

TEST_F(Store, AFailedStartSaysWhyAndARestartBringsTheStoreUp) {
    const struct {
        InitializationFailureReason reason;
        const char* said;
        engine::LogType type;
    } cases[] = {
        {InitializationFailureReason::PurchasingUnavailable, "Billing disabled!", engine::LogType::Log},
        {InitializationFailureReason::NoProductsAvailable, "No products available for purchase!", engine::LogType::Log},
        {InitializationFailureReason::AppNotKnown, "Is your App correctly uploaded on the relevant publisher console?",
         engine::LogType::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        IAPManager* store = IAPManager::Instance();
        // A step lets the manager create its service; before that test_ does not point at this
        // round's store.
        Step();
        test_->FailNextInitialization(c.reason);
        store->Initialize();
        Answer();
        EXPECT_TRUE(store->IsStoreInitFailed);
        EXPECT_FALSE(store->IsStoreInitialized);
        EXPECT_FALSE(store->Initializing);
        EXPECT_TRUE(log->Count(c.said, c.type) > 0);
        EXPECT_TRUE(log->Contains("Billing failed to initialize!\nMessage: test store"));
        // The failure was set for one start only, so the same call now succeeds and must also
        // clear the failed flag.
        store->Initialize();
        Answer();
        EXPECT_TRUE(store->IsStoreInitialized);
        EXPECT_FALSE(store->IsStoreInitFailed);
        // Rebuilds the fixture by hand so that each reason meets a new manager. The last round
        // ends with a SetUp too, which pairs with the TearDown that the test framework runs
        // itself.
        TearDown();
        SetUp();
    }
}

class DesktopStore : public testing_support::HeadlessFixture {};

// Without a factory the manager does not start by itself, so all three state flags stay false. An
// explicit Initialize() does go through Initializing and fails within two steps, with the message
// used for PurchasingUnavailable. The empty handlers passed to BuyProduct do no harm, as the
// purchase is refused before either is needed.
TEST_F(DesktopStore, NeverStartsShowsNoPriceRefusesToSellAndAnswersARestartWithUnavailable) {
    IAPManager* store = IAPManager::Instance();
    StepSeconds(1);
    EXPECT_FALSE(store->Initializing);
    EXPECT_FALSE(store->IsStoreInitialized);
    EXPECT_FALSE(store->IsStoreInitFailed);
    EXPECT_EQ(store->GetProductPrice(0), "");
    EXPECT_FALSE(store->AvailableToPurchaseProduct(0));
    EXPECT_FALSE(store->BuyProduct(0, {}, {}));
    store->Initialize();
    EXPECT_TRUE(store->Initializing);
    Step(2);
    EXPECT_FALSE(store->Initializing);
    EXPECT_TRUE(store->IsStoreInitFailed);
    EXPECT_TRUE(log->Contains("Billing disabled!"));
    store->RestorePurchases();
    EXPECT_TRUE(log->Contains("RestorePurchases FAIL. Not supported on this platform. Current = LinuxHeadless"));
}

}  // namespace
