/*
 * Coordinates what the whole interface shares: the loading overlay, the counter layer's place in
 * the drawing order, the shop openers, the back key and the app's pause and quit. The constructor
 * registers the overlay callbacks, and Start launches a routine that sets the ready flag the pause
 * handler waits for. A coin-shop request disables the pressed button, then opens the popup
 * directly or through a routine that waits for the store. The button comes back when the popup
 * closes or the wait fails, so both paths must end in OffPopupShopCoin.
 */
#include "ui/UIManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "frame/GlobalSetting.h"
#include "frame/LoadingOverlay.h"
#include "frame/MarketVersionChecker.h"
#include "frame/SceneControlManager.h"
#include "frame/SoundSFX.h"
#include "player/IAPManager.h"
#include "player/IRVManager.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_CrossData.h"
#include "services/FBAppEvent_PayData.h"
#include "ui/GameDataLoadManager.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/UIModalLoading.h"

std::string UIManager::STOREURL_FORMAT() {
    return GlobalSetting::STORE_URL_HOST + "/store/apps/details?id={0}";
}

namespace {
// Drawing orders of the counter layer beside the popup canvas (500).
constexpr int kCounterOverPopups = 550;
constexpr int kCounterBeneathPopups = 450;
}  // namespace

UIManager::UIManager() : appPauseLastTime(engine::Clock::Now()) {
    // The adverts and the store below the UI show the overlay through this.
    LoadingOverlay::Install(
        [] {
            // The instance is looked up at call time instead of being captured, so a call made
            // while there is no manager does nothing.
            if (UIManager* ui = Instance()) ui->ShowLoading();
        },
        [] {
            if (UIManager* ui = Instance()) ui->HideLoading();
        });
}

void UIManager::Start() {
    StartRoutine(StartStep());
}

engine::Routine UIManager::StartStep() {
    // OnApplicationPause ignores its calls until this is set. It comes before the wait, so a pause
    // within the first second is already handled.
    IsInit = true;
    ShowDoubleShopCoinAlarm(PlayerDataManager::Instance()->EnabledDoubleShopCoin);
    co_await engine::Seconds{1.0f};
    UpdateStoreVersionCheck();
}

void UIManager::Update() {
    // Escape is the platform's back key.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnBackKey();
}

void UIManager::OnBackKey() {
    // While the loading overlay is up the key is swallowed, so nothing opens or closes beneath it.
    if (IsModalLoading) return;
    PopupManager* popups = PopupManager::Instance();
    if (popups->CurrentPopupType != PopupType::PopupNone && popups->CurrentPopup) {
        if (!popups->CurrentPopup->DisableBackKey) popups->CurrentPopup->OnEventClose();
        // An open popup uses up the key even when DisableBackKey keeps it open; otherwise the
        // scene behind it would react as well.
        return;
    }
    SceneControlManager* switcher = SceneControlManager::Instance();
    // During a scene change CurrentSceneType is no sound basis for choosing an action, so the key
    // does nothing.
    if (switcher->IsLoadingScene) return;
    if (switcher->CurrentSceneType == SceneType::Lobby) {
        popups->Open(PopupType::PopupAppQuitCrossPromotion, true);
        // The origin is recorded before the event goes out, since the send itself takes no
        // argument that would carry it.
        if (FBAppEvent_CrossData* shown = AppEventDataManager::Instance()->GetData<FBAppEvent_CrossData>())
            shown->SetCapture(AppEventUtil::eCrossOrigin::LOBBY_POPUP);
        AppEventManager::Instance()->SendFirebaseAppEvent_Cross();
    } else if (switcher->CurrentSceneType == SceneType::Game) {
        EventBackInGame.Invoke();
    }
}

// Pause and resume work as a pair: the pause stamps the UTC time, and the resume measures the time
// away from that stamp. Calls before StartStep has run are dropped.
void UIManager::OnApplicationPause(bool paused) {
    if (!IsInit) return;
    engine::Debug::Log(std::string("OnApplicationPause : ") + (paused ? "True" : "False"));
    if (paused) {
        AppEventManager::m_TempBox.remotePushAs = AppEventManager::SessionStartedAs::Resumed;
        appPauseLastTime = engine::Clock::UtcNow();
        IsAppPause = true;
        return;
    }
    const engine::TimeSpan away = engine::Clock::UtcNow() - appPauseLastTime;
    // The session part runs only for a resume that follows a recorded pause; the refresh check
    // further down runs either way.
    if (IsAppPause) {
        PlayerDataManager* player = PlayerDataManager::Instance();
        player->SetSessionStartDateTimeString();
        // Being away for at least SessionTimeMinute counts as a new session. The event carries
        // whole hours, as the cast drops the fraction: 90 minutes away is sent as 1, 45 minutes as
        // 0.
        if (away.TotalMinutes() >= ServerDataTable::Instance()->SessionTimeMinute) {
            player->IsFirstSession = false;
            AppEventManager* events = AppEventManager::Instance();
            events->SendAppEventPlayerSessionStart(static_cast<int>(away.TotalHours()),
                                                   AppEventManager::SessionStartedAs::Resumed);
            events->SendAppEventPlayerADSource();
            player->SetSessionEndDateTimeString();
        }
        IsAppPause = false;
    }
    if (remoteNotificationOpened || away.TotalDays() >= 1) {
        // The flag is used up even outside the lobby, so a notification opened during a level does
        // not cause a refresh later on.
        remoteNotificationOpened = false;
        // Only the lobby refreshes: a level being played keeps its tables.
        if (SceneControlManager::IsCurrentSceneType(SceneType::Lobby)) {
            refreshLobby = true;
            GameDataLoadManager::Instance()->StartLoadData();
        }
    }
}

void UIManager::OnApplicationQuit() {
    PlayerDataManager::Instance()->SetSessionEndDateTimeString();
    engine::PlayerPrefs::Save();
}

// Calls are not counted: a second show while the overlay is up does nothing, and the first
// HideLoading ends it for every caller. The flag changes even when no overlay object is set, so
// the back key is still blocked.
void UIManager::ShowLoading() {
    if (IsModalLoading) return;
    IsModalLoading = true;
    if (modalLoading) modalLoading->FadeIn(nullptr);
}

void UIManager::HideLoading() {
    if (!IsModalLoading) return;
    IsModalLoading = false;
    if (modalLoading) modalLoading->FadeOut(nullptr);
}

// The layer is found by going up from the camera, so a missing camera or one without a parent
// gives null, and the callers then leave the layer alone.
engine::GameObject* UIManager::CoinCurrencyMenuLayer() const {
    if (!CoinCurrencyCamera) return nullptr;
    engine::Transform* parent = CoinCurrencyCamera->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void UIManager::SetCoinCurrencyMenuLayer(bool isPopupOverLayer) {
    // A test play (from the level editor or the level-test tool) shows no counters.
    if (const SceneType from = SceneControlManager::Instance()->OldSceneType;
        from == SceneType::MapTool || from == SceneType::LevelTestTool)
        return;
    engine::GameObject* layer = CoinCurrencyMenuLayer();
    if (!layer) return;
    // A hidden layer is switched on for either position, so asking for the place beneath the
    // popups also shows it.
    if (!layer->activeSelf()) layer->SetActive(true);
    // Depth and sorting order must move together: over the popups they are 13 and 550, beneath
    // them 1 and 450, on either side of the popup canvas.
    CoinCurrencyCamera->SetDepth(isPopupOverLayer ? kDepthOverPopups : kDepthBeneathPopups);
    if (CoinCurrencyCanvas)
        CoinCurrencyCanvas->SetSortingOrder(isPopupOverLayer ? kCounterOverPopups : kCounterBeneathPopups);
}

void UIManager::HideCoinCurrentMenuLayer() {
    if (engine::GameObject* layer = CoinCurrencyMenuLayer()) layer->SetActive(false);
}

void UIManager::ShowDoubleShopCoinAlarm(bool show) {
    if (ObjDoubleShopCoinAlarm) ObjDoubleShopCoinAlarm->SetActive(show);
}

std::shared_ptr<engine::Sprite> UIManager::GetServerRewardItemTypeSprite(ServerItemIndex itemIndex) const {
    // Item indexes count from 1 and the list from 0: index 1 picks the first sprite, while 0 or an
    // index past the end of the list gives null.
    const int index = static_cast<int>(itemIndex) - 1;
    if (index < 0 || index >= static_cast<int>(SpriteRewardItemType.size())) return nullptr;
    return SpriteRewardItemType[static_cast<std::size_t>(index)];
}

void UIManager::DisableEventSystem() {
    // Remembered so that EnableEventSystem switches on the very system that was switched off, not
    // whichever one is current by then.
    currentEventSystem = engine::EventSystem::current();
    if (currentEventSystem) currentEventSystem->SetEnabled(false);
}

void UIManager::EnableEventSystem() {
    if (currentEventSystem) currentEventSystem->SetEnabled(true);
}

void UIManager::CancelBooster() {
    if (!EventCancelBooster.empty()) EventCancelBooster.Invoke();
}

void UIManager::OnPopupShopLife(int gid, bool needLife, Callback closeEvent) {
    PopupManager* popups = PopupManager::Instance();
    const bool free =
        popups->CurrentPopupType == PopupType::PopupNone || popups->CurrentPopupType == PopupType::PopupGameQuit;
    // A refused request ends here without running closeEvent, so a caller must not count on that
    // callback to continue.
    if (!free || !PlayerDataManager::Instance()->AbleLifeShop()) return;
    SoundSFX::Play(SFXIndex::ButtonClick);
    PopupRequest request;
    request.onClose = std::move(closeEvent);
    request.level = gid;
    request.needLife = needLife;
    OpenPopup(PopupType::PopupShopLife, request);
}

Popup* UIManager::OpenPopup(PopupType type) {
    return OpenPopup(type, PopupRequest{});
}

Popup* UIManager::OpenPopup(PopupType type, const PopupRequest& request) {
    Popup* popup = PopupManager::Instance()->Open(type, request.enableBackCloseButton, request.onClose, request.onOK,
                                                  request.onNegative, false, false, request.enableOverlapPopup,
                                                  request.disableBackKey, request.enableBlocking);
    // Open takes only the callbacks and flags; the full request, including fields such as the
    // level, reaches the popup here, after it has been opened.
    if (popup) popup->Receive(request);
    return popup;
}

void UIManager::OnPopupShopCoin(engine::Button* addButton) {
    PopupManager* popups = PopupManager::Instance();
    if (popups->CurrentPopupType == PopupType::PopupShopCoin) return;
    SoundSFX::Play(SFXIndex::ButtonClick);
    // Checked before the button is touched, so the offline notice leaves nothing to undo.
    if (IRVManager::CurrentNetStatus() == engine::ReachabilityStatus::Offline) {
        popups->Open(PopupType::PopupConnectionLost, true);
        return;
    }
    ButtonAddCoin = addButton;
    // Blocks a second press while the shop is on its way or open. OffPopupShopCoin reverses it,
    // from the popup's close callback or from the failed wait.
    if (ButtonAddCoin) ButtonAddCoin->SetInteractable(false);
    if (!IAPManager::Instance()->IsStoreInitialized) {
        StartRoutine(WaitStoreThenOpenShopCoin());
        return;
    }
    AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Popup;
    if (FBAppEvent_PayData* pay = AppEventDataManager::Instance()->GetData<FBAppEvent_PayData>())
        pay->SetOrigin(AppEventUtil::ePayOrigin::LOBBY);
    // The popup may close after the manager is gone, so the callback holds a reference it can test
    // instead of a bare `this`.
    engine::Ref<UIManager> self(this);
    popups->Open(PopupType::PopupShopCoin, true, [self] {
        if (self) self->OffPopupShopCoin();
    });
}

engine::Routine UIManager::WaitStoreThenOpenShopCoin() {
    ShowLoading();
    // Lets a frame pass between showing the overlay and starting the store, so the overlay comes
    // first.
    co_await engine::NextFrame{};
    IAPManager* store = IAPManager::Instance();
    // An initialisation already under way is joined, not started a second time.
    if (!store->Initializing) store->Initialize();
    float waited = 0;
    // Ends when the store finishes, well or badly, or when the time is up; the test after the loop
    // tells these cases apart.
    while (store->Initializing && waited < kStoreWaitSeconds) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
    HideLoading();
    PopupManager* popups = PopupManager::Instance();
    if (!store->IsStoreInitialized || store->IsStoreInitFailed) {
        // No shop popup opens on this path, so no close callback will come, and the button has to
        // be enabled here.
        OffPopupShopCoin();
        popups->Open(PopupType::PopupConnectionLost, true);
        co_return;
    }
    AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::Null;
    if (PlayerDataManager::Instance()->EnabledDoubleShopCoin)
        AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Popup;
    engine::Ref<UIManager> self(this);
    popups->Open(PopupType::PopupShopCoin, true, [self] {
        if (self) self->OffPopupShopCoin();
    });
}

void UIManager::OffPopupShopCoin() {
    if (ButtonAddCoin) ButtonAddCoin->SetInteractable(true);
}

// Labels the visit with the Life category before opening the coin shop. The starter-pack variant
// follows the same steps and differs only in using the Null category.
void UIManager::LifeBuyCloseEventAfterShopCoinButtonPress() {
    AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::Life;
    if (PlayerDataManager::Instance()->EnabledDoubleShopCoin)
        AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Popup;
    if (FBAppEvent_PayData* pay = AppEventDataManager::Instance()->GetData<FBAppEvent_PayData>())
        pay->SetOrigin(AppEventUtil::ePayOrigin::LOBBY);
    engine::Ref<UIManager> self(this);
    PopupManager::Instance()->Open(PopupType::PopupShopCoin, true, [self] {
        if (self) self->OffPopupShopCoin();
    });
}

void UIManager::StarterPackCloseEventAfterShopCoinButtonPress() {
    AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::Null;
    if (PlayerDataManager::Instance()->EnabledDoubleShopCoin)
        AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Popup;
    if (FBAppEvent_PayData* pay = AppEventDataManager::Instance()->GetData<FBAppEvent_PayData>())
        pay->SetOrigin(AppEventUtil::ePayOrigin::LOBBY);
    engine::Ref<UIManager> self(this);
    PopupManager::Instance()->Open(PopupType::PopupShopCoin, true, [self] {
        if (self) self->OffPopupShopCoin();
    });
}

void UIManager::UpdateStoreVersionCheck() {
    // The checker gets an object of its own; each call creates a new one, and VersionChecker
    // refers to the latest.
    auto* holder = engine::GameObject::Create("MarketVersionChecker");
    VersionChecker = holder->AddComponent<MarketVersionChecker>();
    VersionChecker->Initialize();
}
