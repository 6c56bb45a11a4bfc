/*
 * Drives the UIManager inside a running lobby: rewards that fly to the currency bar, the pause and
 * resume of the app, and the ways into the coin and life shops. The fixtures start the game up to
 * the lobby, except that the resume test does so itself once its own clock is in place. Presses go
 * to real lobby buttons, and results are read from the top popup, button states, the shown coin
 * text, the log and sound counts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Clock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "player/IAPManager.h"
#include "player/PlayerDataManager.h"
#include "screens/UpdateCoin.h"
#include "tests/support/game/LobbyFixture.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

class FlyInTest : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The assertion leaves SetUp on failure, so the canvas is looked up only once the lobby is
        // there.
        ASSERT_TRUE(StartToLobby());
        source = Find("LobbyCanvas")->transform();
    }
    // Reads the text on screen, not the player's balance; the two differ while the counter is
    // held.
    static std::string CoinText() {
        return engine::FindObjectOfType<UpdateCoin>()->GetComponent<engine::Text>()->text();
    }
    engine::Transform* source = nullptr;
};

TEST_F(FlyInTest, CoinItemsByGain) {
    // One item per full ten coins, held within 1 to 10: 19 gives 1, 99 gives 9, 5000 is cut to 10
    // and -5 is raised to 1.
    const std::pair<int, int> cases[] = {{9, 1}, {10, 1}, {19, 1}, {20, 2}, {99, 9}, {100, 10}, {5000, 10}, {-5, 1}};
    for (const auto& [gain, items] : cases) EXPECT_EQ(UIManager::CoinItemCount(gain), items) << gain;
}

TEST_F(FlyInTest, CallbackAfterGlowItemsAndTheLastFlight) {
    UIManager* ui = UIManager::Instance();
    double doneAt = -1;
    const double start = engine::Time::timeAsDouble();
    ui->ShowGetCoinEffect(
        source, {0, 0}, [&] { doneAt = engine::Time::timeAsDouble(); }, 50);
    EXPECT_TRUE(ui->isWaitingToUpdateForEffect);
    // The coin camera is lifted above the popups for the flight and must drop back beneath them
    // once the callback has run.
    EXPECT_FLOAT_EQ(ui->CoinCurrencyCamera->depth(), UIManager::kDepthOverPopups);
    ASSERT_TRUE(RunUntil([&] { return doneAt >= 0; }, 400));
    // 0.817 s of glow, five starts 0.2 s apart, then 1 s: 2.817 s.
    EXPECT_NEAR(doneAt - start, 2.817, 0.03);
    EXPECT_FALSE(ui->isWaitingToUpdateForEffect);
    EXPECT_FLOAT_EQ(ui->CoinCurrencyCamera->depth(), UIManager::kDepthBeneathPopups);
    int zero = 0;
    ui->ShowGetCoinEffect(
        source, {0, 0}, [&] { ++zero; }, 0);
    // With nothing gained there is no flight: the callback runs within the call, before any frame
    // is stepped.
    EXPECT_EQ(zero, 1);
}

TEST_F(FlyInTest, CounterKeepsItsValueUntilTheFirstLanding) {
    Step(2);
    ASSERT_EQ(CoinText(), "0");
    // The hold must be set before the balance grows, or the counter could show 120 ahead of the
    // flight.
    UIManager::holdOnUpdateCoin = true;
    PlayerDataManager::Instance()->IncreaseCoin(120);
    UIManager::Instance()->ShowGetCoinEffect(source, {0, 0}, {}, 120);
    // The first landing is due at 0.817 + 1 = 1.817 s, between the checks at 1.7 s and 1.9 s.
    // Later items are still in the air then, yet the counter already shows the full 120.
    StepFor(1.7f);
    EXPECT_EQ(CoinText(), "0");
    StepFor(0.2f);  // the first item took off after 0.817 s and flies for 1 s
    EXPECT_EQ(CoinText(), "120");
    EXPECT_FALSE(UIManager::holdOnUpdateCoin);
}

TEST_F(FlyInTest, ATouchDuringTheFlightReachesNothing) {
    UIManager::Instance()->ShowGetLifeEffect(source, {0, 0}, {});
    Step(2);
    // Input is blocked by having no current event system, so the press below finds nothing to
    // handle it.
    EXPECT_FALSE(engine::EventSystem::current());
    Press(Find("ButtonDailySpin"));
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);
    StepFor(2.2f);
    EXPECT_TRUE(engine::EventSystem::current());
    Press(Find("ButtonDailySpin"));
    EXPECT_EQ(TopPopup(), PopupType::PopupEventDailySpinReward);
}

}  // namespace

namespace {

class ResumeTest : public testing_support::LobbyFixture {
protected:
    void TearDown() override {
        // The clock source is shared, so the fixed one is taken out before the base fixture shuts
        // down.
        engine::Clock::ResetSource();
        LobbyFixture::TearDown();
    }
};

TEST_F(ResumeTest, ADayAwayInTheLobbyRefreshesIt) {
    auto clock = std::make_shared<engine::FixedClock>();
    clock->Set(engine::DateTime(2026, 12, 1, 10, 0, 0));
    // Set before the game starts, so that startup and both pauses read the same clock.
    engine::Clock::SetSource(clock);
    ASSERT_TRUE(StartToLobby());
    UIManager* ui = UIManager::Instance();
    ASSERT_TRUE(ui->IsInit);
    engine().SendApplicationPause(true);
    EXPECT_TRUE(ui->IsAppPause);
    EXPECT_EQ(log->Count("OnApplicationPause : True"), 1);
    // From 10:00 this leads to 15:00 on the same day, which must not ask for a refresh; the later
    // pause of a full day must.
    clock->Advance(engine::TimeSpan::FromHours(5));
    engine().SendApplicationPause(false);
    EXPECT_FALSE(ui->IsAppPause);
    EXPECT_FALSE(ui->refreshLobby);
    engine().SendApplicationPause(true);
    clock->Advance(engine::TimeSpan::FromDays(1));
    engine().SendApplicationPause(false);
    EXPECT_EQ(log->Count("OnApplicationPause : False"), 2);
    EXPECT_TRUE(ui->refreshLobby);
}

}  // namespace

namespace {

class ShopOpenerTest : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
    }
    static int Clicks() { return PlaysOf(SoundSFX::dicString().Get(SFXIndex::ButtonClick)); }
};

TEST_F(ShopOpenerTest, TheCoinButtonOpensTheShopOnceAndIsPressableAgainAfterIt) {
    // Without this the network would count as offline and the press would open the connection
    // notice instead of the shop.
    testing_support::HoldNetStatus(engine::ReachabilityStatus::NetVerified);
    IAPManager::Instance()->IsStoreInitialized = true;
    engine::GameObject* coins = Find("ButtonBarCoin");
    Press(coins);
    ASSERT_EQ(TopPopup(), PopupType::PopupShopCoin);
    auto* button = coins->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable());
    const int clicks = Clicks();
    // Calls the handler directly, since a press on the disabled button would not get this far.
    UIManager::Instance()->OnPopupShopCoin(button);
    EXPECT_EQ(Clicks(), clicks);  // the shop on top: not even the click
    StepFor(0.5f);
    // Closing through the popup's own handler is what gives the button back.
    PopupManager::Instance()->CurrentPopup->OnEventClose();
    EXPECT_TRUE(button->interactable());
}

TEST_F(ShopOpenerTest, WithoutTheStoreTheCoinButtonWaitsForItThenOpensTheConnectionLostNotice) {
    testing_support::HoldNetStatus(engine::ReachabilityStatus::NetVerified);
    IAPManager* store = IAPManager::Instance();
    // The store is neither ready nor starting, so the press has to wait for it before giving up.
    store->IsStoreInitialized = false;
    store->Initializing = false;
    engine::GameObject* coins = Find("ButtonBarCoin");
    Press(coins);
    ASSERT_TRUE(RunUntil([this] { return TopPopup() == PopupType::PopupConnectionLost; }, 60 * FPS));
    // Giving up must also lift the loading cover and free the button, or the player would be
    // stuck.
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
    EXPECT_TRUE(coins->GetComponent<engine::Button>()->interactable());
}

TEST_F(ShopOpenerTest, OfflineTheCoinButtonOpensTheConnectionLostNotice) {
    // With no game server the network counts as offline.
    ASSERT_EQ(IRVManager::CurrentNetStatus(), engine::ReachabilityStatus::Offline);
    Press(Find("ButtonBarCoin"));
    EXPECT_EQ(TopPopup(), PopupType::PopupConnectionLost);
}

TEST_F(ShopOpenerTest, TheLifeShopOpensOverTheQuitPopupOnly) {
    // Below the full count of 5, so that only the popup on top decides whether the shop opens.
    PlayerDataManager::Instance()->SetLife(3);
    PopupManager* popups = PopupManager::Instance();
    popups->Open(PopupType::PopupEventDailySpinReward, true);
    UIManager::Instance()->OnPopupShopLife();
    EXPECT_EQ(TopPopup(), PopupType::PopupEventDailySpinReward);
    // Clears the stack so that the next case is judged by the quit popup alone.
    popups->CloseAllPopup();
    popups->Open(PopupType::PopupGameQuit, true);
    UIManager::Instance()->OnPopupShopLife(7, true);
    EXPECT_EQ(TopPopup(), PopupType::PopupShopLife);
    popups->CloseAllPopup();
    PlayerDataManager::Instance()->SetLife(5);
    UIManager::Instance()->OnPopupShopLife();
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);  // full lives: nothing to buy
}

}  // namespace
