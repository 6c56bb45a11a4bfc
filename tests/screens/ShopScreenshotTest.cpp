// Writes the screenshots of every shop and pack over the lobby into the working folder, for the
// developers to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Screenshot.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupInGameItemStore.h"
#include "screens/PopupRewardItems.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

// Opens one shop or pack after another over an otherwise empty lobby and captures each into its
// own file. SetUp clears away whatever the lobby opened by itself. Each picture follows the same
// steps: open, wait for the opening to finish, capture, close everything. The test checks only
// that popups open and captures succeed; how they look is left to the eye.
class ShopScreenshotTest : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
        // Closing one popup may bring up another, so this goes on until none is left. The wait
        // lets each closing finish before the next look.
        while (PopupManager::Instance()->CurrentPopup) {
            PopupManager::Instance()->CurrentPopup->OnEventClose();
            StepFor(0.3f);
        }
    }
    // A failed ASSERT leaves only this helper, so the test goes on to the remaining pictures and
    // is still reported as failed.
    static void Shot(const std::string& name) {
        ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / name)) << name;
    }
    Popup* OpenAndShoot(PopupType type, const std::string& name) {
        Popup* popup = PopupManager::Instance()->Open(type, true);
        EXPECT_TRUE(popup) << name;
        StepFor(0.9f);
        Shot(name);
        return popup;
    }
    // Closes all open popups, not just the top one, so nothing shows behind the next picture.
    void CloseTop() {
        PopupManager::Instance()->CloseAllPopup();
        StepFor(0.3f);
    }
};

TEST_F(ShopScreenshotTest, EveryShopAndPack) {
    OpenAndShoot(PopupType::PopupShopCoin, "shop_coin.png");
    CloseTop();
    // Set before opening, since the shop is captured in its doubled form, and reset afterwards so
    // later popups are not affected.
    PlayerDataManager::Instance()->EnabledDoubleShopCoin = true;
    OpenAndShoot(PopupType::PopupShopCoin, "shop_coin_double.png");
    CloseTop();
    PlayerDataManager::Instance()->EnabledDoubleShopCoin = false;

    PlayerDataManager::Instance()->SetLife(0);
    // The life shop is opened through UIManager, so it cannot go through OpenAndShoot and repeats
    // its wait.
    UIManager::Instance()->OnPopupShopLife(-1, false);
    StepFor(0.9f);
    Shot("shop_life.png");
    CloseTop();

    // These popups need no data after opening; a further one of that kind needs only a row here.
    const std::pair<PopupType, const char*> packs[] = {
        {PopupType::PopupBoosterPackCandyPack, "pack_candypack.png"},
        {PopupType::PopupBoosterPackHammer, "pack_hammer.png"},
        {PopupType::PopupBoosterPackHBomb, "pack_hbomb.png"},
        {PopupType::PopupBoosterPackVBomb, "pack_vbomb.png"},
        {PopupType::PopupBoosterChristmasPack1, "pack_christmas_1.png"},
        {PopupType::PopupBoosterChristmasPack2, "pack_christmas_2.png"},
        {PopupType::PopupStarterPack, "pack_starter.png"},
        {PopupType::PopupPeriodEventChristmasPack, "pack_period_christmas.png"},
        {PopupType::PopupInAppPurchaseFailed, "purchase_failed.png"}};
    for (const auto& [type, name] : packs) {
        OpenAndShoot(type, name);
        CloseTop();
    }

    auto* store = dynamic_cast<PopupInGameItemStore*>(PopupManager::Instance()->Open(PopupType::PopupInGameItemStore));
    ASSERT_TRUE(store);
    // The store and the reward popup below are filled after opening, so each is opened by hand and
    // captured only once its data is set.
    store->SetPopup(Booster::BoosterType::Hammer, false);
    StepFor(0.9f);
    Shot("item_store_hammer.png");
    CloseTop();

    auto* reward = dynamic_cast<PopupRewardItems*>(PopupManager::Instance()->Open(PopupType::PopupRewardItems));
    ASSERT_TRUE(reward);
    reward->SetData(ServerItemIndex::BoosterHammer, 3, true);
    StepFor(0.9f);
    Shot("reward_items.png");
    CloseTop();
    reward = dynamic_cast<PopupRewardItems*>(PopupManager::Instance()->Open(PopupType::PopupRewardItems));
    ASSERT_TRUE(reward);
    // The message carries bold tags, so the picture shows how markup in a support text comes out.
    reward->SetDataUserCSReward(1, 50, "Sorry for the trouble <b>yesterday</b>!");
    StepFor(0.9f);
    Shot("reward_items_support.png");
    CloseTop();
}

}  // namespace
