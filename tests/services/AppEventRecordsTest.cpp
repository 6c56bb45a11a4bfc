// The label tables, the capture records and the app-analytics records built from them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/BuildInfoSettings.h"
#include "player/PlayerDataManager.h"
#include "services/AnalyticsGameFacts.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_ADEndData.h"
#include "services/FBAppEvent_ConsumeData.h"
#include "services/FBAppEvent_CrossData.h"
#include "services/FBAppEvent_GetData.h"
#include "services/FBAppEvent_LvFinishData.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/game/RecordingAnalytics.h"
#include "ui/GameAnalyticsFacts.h"

namespace {

using B = BoosterType;
using testing_support::RecordedEvent;

// A value with a label gives the label, a named value without one gives its enumerator name, and a
// value outside the enumeration gives its number, as 12 does here.
TEST(AppEventUtilTables, ValuesWithoutALabelGiveTheirNameOrNumber) {
    EXPECT_EQ(AppEventUtil::ToName(B::Max), "Max");
    EXPECT_EQ(AppEventUtil::ToName(static_cast<B>(12)), "12");
    EXPECT_EQ(AppEventUtil::ToName(B::Hammer), "ITEM_S");
    EXPECT_EQ(AppEventUtil::ToNameForFBAppEvent(B::Move5), "Move 5");
    // This product type maps to an empty text, not to its enumerator name.
    EXPECT_EQ(AppEventUtil::ToName(AppEventManager::CoinPurchasedProductType::Push__x__1_Regular_Coin_Pack), "");
    EXPECT_EQ(AppEventUtil::ToName(AppEventManager::CoinPurchasedProductType::Candy_Bundle), "Sale Bundle");
    // Labels need not match the enumerators: NormalOrange goes out as NormalWhite and Jelly as
    // SpreadTile. Bringing them into line would change the values that are sent.
    EXPECT_EQ(AppEventUtil::ToName(CollectBlockType::NormalOrange), "NormalWhite");
    EXPECT_EQ(AppEventUtil::ToName(CollectBlockType::Jelly), "SpreadTile");
    EXPECT_EQ(AppEventUtil::ToName(CollectBlockType::GumtrailConnect), "GumtrailConnect");
    EXPECT_EQ(AppEventUtil::ToName(eGameMode::BringDown), "Bring Down");
    EXPECT_EQ(AppEventUtil::ToName(AppEventUtil::eADType::REWARD_SWINDLE), "REWARD_SWINDLE");
}

// Holds the keeper of the capture records beside the hub. Tests fill a record through the keeper,
// and the hub's senders then build their event from that same record.
class CaptureRecords : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene();
        AnalyticsGameFacts::Install(std::make_shared<GameAnalyticsFacts>());
        player = PlayerDataManager::Instance();
        keeper = AppEventDataManager::Instance();
        hub = AppEventManager::Instance();
        Step();
    }
    // Fetches the keeper's record of the given type by reference, so changes made by a test are
    // what the hub sends. EXPECT is used because the ASSERT macros need a function that returns
    // void.
    template <typename T>
    T& Data() {
        T* data = keeper->GetData<T>();
        EXPECT_NE(data, nullptr);
        return *data;
    }

    testing_support::RecordingAnalytics sinks;
    PlayerDataManager* player = nullptr;
    AppEventDataManager* keeper = nullptr;
    AppEventManager* hub = nullptr;
};

TEST_F(CaptureRecords, TheLevelRecordListsWhatTheLevelBoughtAndUsedAndGoesOutInItsOrder) {
    FBAppEvent_LvFinishData& level = Data<FBAppEvent_LvFinishData>();
    // Has to come before anything is added, since a capture empties the lists of purchases and
    // used items. A list with nothing in it reads as the text NULL.
    level.SetCapture(7);
    EXPECT_EQ(level.GetUseItemList(), "NULL");
    // Name and number are joined without a separator, so Hammer with 2 becomes Hammer2 and Move5
    // with 5 becomes Move55.
    level.AddPurchaseProduct("Hammer", 2);
    level.AddPurchaseProduct("Move5", 5);
    level.BuyMove();
    level.AddPreBoosterUsed(AppEventUtil::ToName(B::PrePlusMove));
    level.AddPreBoosterUsed(AppEventUtil::ToName(B::PreSimpleBomb));
    // Used items are handed over as enumerators and turned into labels by the record, whereas the
    // pre-boosters above arrive as finished texts. Only this list gets square brackets.
    level.AddUseItem(B::Hammer);
    level.AddUseItem(B::Shuffle);
    level.SetMoveLeft(3);
    level.SetStarGot(2);
    level.RecordLv(true);
    EXPECT_EQ(level.PURCHASE_PRODUCT, "Hammer2, Move55");
    EXPECT_EQ(level.BOOSTER, "ITEM_PrePlusMove, ITEM_PreSimpleBomb");
    EXPECT_EQ(level.GetUseItemList(), "[ ITEM_S, ITEM_SHUFFLE ]");
    EXPECT_EQ(level.PAY_PRODUCT, "NULL");

    hub->SendFirebaseAppEvent_LvFinish();
    const RecordedEvent* event = sinks.Last("VX_LV_FINISH");
    ASSERT_NE(event, nullptr);
    // The comparison covers order as well as presence, so a key that is added, dropped or moved in
    // the sender must be changed here too.
    const std::vector<std::string> keys = {"APP_VERSION",    "DEVICE_ID",
                                           "INSTALL_DATE",   "PLAYER_TIME_UTC",
                                           "PLATFORM",       "LV",
                                           "PLAYING_TIME",   "LIFE",
                                           "LV_CLEARED",     "JEWEL_SHOP",
                                           "PURCHASE_MOVE",  "PURCHASE_MOVE_AD",
                                           "PAY_PRODUCT",    "PURCHASE_PRODUCT",
                                           "INITIAL_JEWEL",  "BOOSTER",
                                           "ITEM_USED",      "MOVE_LEFT",
                                           "GOAL_LEFT",      "STAR_GOT",
                                           "REWARD_BOOSTER", "REWARD_INIT_MOVE",
                                           "IS_TEST"};
    EXPECT_EQ(event->Keys(), keys);
    EXPECT_EQ(event->Value("LV_CLEARED"), "True");
    EXPECT_EQ(event->Value("GOAL_LEFT"), "0");
    EXPECT_EQ(event->Value("PURCHASE_MOVE"), "1");
    EXPECT_EQ(event->Value("PLATFORM"), "AOS");

    // The next level starts the record afresh, the stars stay until set.
    level.SetCapture(8);
    EXPECT_EQ(level.PURCHASE_PRODUCT, "NULL");
    EXPECT_TRUE(level.lstUseItem.empty());
    EXPECT_FALSE(level.LV_CLEARED);
    // A level that never sets its stars would therefore report those of the level before, here 2.
    EXPECT_EQ(level.STAR_GOT, 2);
}

TEST_F(CaptureRecords, SpendAndGainRecordsSpellUnlimitedLivesTheirOwnWay) {
    // Makes lives unlimited for both records below, so that each writes its word in place of a
    // number.
    player->IncInifityLifeTime(600);
    FBAppEvent_ConsumeData& spend = Data<FBAppEvent_ConsumeData>();
    spend.SetData();
    spend.SetMoveLeft(0);
    // The two records use different texts for the same state, and both are compared letter by
    // letter. Zero moves left and an amount never set both read as NULL.
    EXPECT_EQ(spend.LIFE, "unlimtited");
    EXPECT_EQ(spend.MOVE_LEFT, "NULL");
    EXPECT_EQ(spend.CONSUME_AMT, "NULL");
    FBAppEvent_GetData& gain = Data<FBAppEvent_GetData>();
    gain.SetCaptureData();
    EXPECT_EQ(gain.LIFE, "unlimited");
    gain.SetOrigin(AppEventManager::ItemEarnedBy::RandomBox);
    // Random boxes have an origin of their own, while a customer reward falls into the catch-all
    // ETC.
    EXPECT_EQ(gain.GET_ORIGIN, AppEventUtil::eGetOrigin::SWINDLE);
    gain.SetOrigin(AppEventManager::ItemEarnedBy::CS_Reward);
    EXPECT_EQ(gain.GET_ORIGIN, AppEventUtil::eGetOrigin::ETC);
}

TEST_F(CaptureRecords, AnInterstitialsAdvertEndCarriesNoCoinsAndTheSceneRecordsNoTestMark) {
    BuildInfoSettings::Instance()->SetIsTestServer(true);
    FBAppEvent_ADEndData& advert = Data<FBAppEvent_ADEndData>();
    advert.SetZirevu(5, 50);
    advert.SetCapture();
    // The type decides the coins: for an interstitial both amounts go out as 0 although 5 and 50
    // were set above.
    advert.TYPE = AppEventUtil::eADType::INTERSTITIAL;
    hub->SendFirebaseAppEvent_ADEnd();
    const RecordedEvent* end = sinks.Last("VX_AD_END");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->Value("AFTER_ZIREVU"), "0");
    EXPECT_EQ(end->Value("GOT_ZIREVU"), "0");
    EXPECT_EQ(end->Value("TYPE"), "INTERSTITIAL");
    EXPECT_EQ(end->Value("IS_TEST"), "1");

    Data<FBAppEvent_CrossData>().SetCapture(AppEventUtil::eCrossOrigin::LOBBY_POPUP);
    hub->SendFirebaseAppEvent_Cross();
    EXPECT_EQ(sinks.Last("VX_CROSS")->Value("ORIGIN"), "LOBBY_POPUP");

    hub->FirebaseSceneChangeEvent(SceneType::Game, SceneType::Lobby);
    const RecordedEvent* change = sinks.Last("SceneChange");
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->Value("CurrentScene"), "Game");
    EXPECT_EQ(change->Value("NewScene"), "Lobby");
    // An absent value means the key was not sent at all. The advert event above did carry it as 1
    // under the same server setting.
    EXPECT_EQ(change->Value("IS_TEST"), std::nullopt);
    EXPECT_EQ(change->Keys().front(), "APP_VERSION");
    // The build settings are a singleton, so the test mark would otherwise carry over into later
    // tests.
    BuildInfoSettings::Instance()->SetIsTestServer(false);
}

TEST_F(CaptureRecords, GainingTheWindowsFocusSendsTheAppOpenRecordAndLosingItNothing) {
    player->PayCount = 2;
    engine().SendApplicationFocus(false);
    // Nothing is cleared beforehand, so this zero also shows that the fixture's own start sends no
    // app-open record.
    EXPECT_EQ(sinks.Count("VX_APP_OPEN"), 0);
    engine().SendApplicationFocus(true);
    ASSERT_EQ(sinks.Count("VX_APP_OPEN"), 1);
    EXPECT_EQ(sinks.Last("VX_APP_OPEN")->Value("PLAYER_EVER_PAY"), "YES");
}

}  // namespace
