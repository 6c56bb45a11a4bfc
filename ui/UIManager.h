#pragma once
// The global pieces of the interface: the coin and life counter layer with its camera, the
// loading overlay, the coin and life fly-ins, the coin-shop and life-shop openers, the back key,
// the booster-cancel event and the app's pause, resume and quit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/io/DateTime.h"
#include "frame/MonoSingleton.h"
#include "frame/PopupType.h"
#include "player/CounterHolds.h"
#include "player/ServerItemIndex.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class EventSystem;
class Font;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class MarketVersionChecker;
class Popup;
struct PopupRequest;
class UIModalLoading;

class UIManager : public MonoSingleton<UIManager> {
public:
    using Callback = std::function<void()>;
    using EventCancelBoosterDelegate = std::function<void()>;

    // Scene data.
    std::shared_ptr<engine::Font> FontDefault;
    engine::Ref<UIModalLoading> modalLoading;
    // Renders the counter layer; its parent object is the layer's root.
    engine::Ref<engine::Camera> CoinCurrencyCamera;
    // The layer's canvas. Overlay canvases draw over every camera, so its drawing order follows the
    // camera's depth: over the popups at depth 13, beneath them at depth 1.
    engine::Ref<engine::Canvas> CoinCurrencyCanvas;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRewardItemType;
    engine::Ref<engine::GameObject> ObjDoubleShopCoinAlarm;
    // Template names of the glow, the flying item and the landing burst of each fly-in.
    std::string PrefabGetCoinEffect1, PrefabGetCoinEffect2, PrefabGetCoinEffect3;
    std::string PrefabGetLifeEffect1, PrefabGetLifeEffect2, PrefabGetLifeEffect3;
    std::string PrefabGetInfinityLifeEffect1, PrefabGetInfinityLifeEffect2, PrefabGetInfinityLifeEffect3;
    std::shared_ptr<engine::Sprite> sprLock;

    // Run-time state.
    bool IsModalLoading = false;
    engine::Ref<engine::Button> ButtonAddCoin;
    bool IsInit = false;
    bool IsAppPause = false;
    engine::DateTime appPauseLastTime;
    bool refreshLobby = false;
    engine::Ref<engine::EventSystem> currentEventSystem;
    bool isWaitingToUpdateForEffect = false;
    bool shakeSelectedBooster = false;
    std::shared_ptr<engine::Sprite> spriteBGMaskPortrait;
    engine::Ref<MarketVersionChecker> VersionChecker;
    engine::Event<> EventCancelBooster;
    // The back key was pressed in the play scene with no popup open; the play controller leaves.
    static inline engine::Event<> EventBackInGame;

    // The app store's public page of an app (the host is a setting); "{0}" is the package name.
    static std::string STOREURL_FORMAT();
    static inline bool& holdOnUpdateCoin = CounterHolds::coin;
    static inline bool& holdOnUpdateLife = CounterHolds::life;
    static inline bool remoteNotificationOpened = false;

    // Counter-layer depths of the two positions.
    static constexpr float kDepthOverPopups = 13;
    static constexpr float kDepthBeneathPopups = 1;

    UIManager();
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void ShowLoading();
    void HideLoading();
    // Shows the counter layer over the popups or beneath them (not after the level editor).
    void SetCoinCurrencyMenuLayer(bool isPopupOverLayer);
    void HideCoinCurrentMenuLayer();
    engine::GameObject* CoinCurrencyMenuLayer() const;
    void ShowDoubleShopCoinAlarm(bool show);
    std::shared_ptr<engine::Sprite> GetServerRewardItemTypeSprite(ServerItemIndex itemIndex) const;
    std::shared_ptr<engine::Font> GetLocalizeFont() const { return FontDefault; }
    std::shared_ptr<engine::Sprite> GetLockSprite() const { return sprLock; }
    void DisableEventSystem();
    void EnableEventSystem();
    void CancelBooster();

    void OnPopupShopLife() { OnPopupShopLife(-1, false); }
    // Opens the life shop when no popup (or only the quit popup) is open and lives may be bought;
    // closeEvent becomes the shop's close callback.
    void OnPopupShopLife(int gid, bool needLife, Callback closeEvent = {});
    // Opens the popup of that kind as the request says and hands it the request's contents; null
    // when it could not be opened.
    static Popup* OpenPopup(PopupType type, const PopupRequest& request);
    static Popup* OpenPopup(PopupType type);
    void OnPopupShopCoin(engine::Button* addButton);
    void OffPopupShopCoin();
    void LifeBuyCloseEventAfterShopCoinButtonPress();
    void StarterPackCloseEventAfterShopCoinButtonPress();
    void UpdateStoreVersionCheck();
    static bool IsNotchScreen() { return false; }

    // The back key: over a popup it runs the popup's close outcome unless the popup was opened
    // with DisableBackKey; with no popup, the lobby's quit popup or the play scene's exit button.
    // Called each frame the key is released.
    void OnBackKey();

    // Fly-ins (UIManagerFlyIn.cpp): items fly from the spot of a gain to the counter.
    static int CoinItemCount(int getCoin);
    void ShowGetCoinEffect(engine::Transform* parentTransform, engine::Vector2 offset, Callback callBack, int getCoin);
    engine::Routine WaitShowGetCoinEffect(engine::Ref<engine::Transform> parentTransform, engine::Vector2 offset,
                                          Callback callBack, int getCoin);
    void ShowGetLifeEffect(engine::Transform* parentTransform, engine::Vector2 offset, Callback callBack);
    engine::Routine WaitShowGetLifeEffect(engine::Ref<engine::Transform> parentTransform, engine::Vector2 offset,
                                          Callback callBack);
    void ShowGetInfinityLifeEffect(engine::Transform* parentTransform, engine::Vector2 offset, Callback callBack);
    engine::Routine WaitShowGetInfinityLifeEffect(engine::Ref<engine::Transform> parentTransform,
                                                  engine::Vector2 offset, Callback callBack);
    engine::Routine WaitShowGetCoinEffect2(engine::Ref<engine::Transform> parentTransform, engine::Vector2 offset);
    engine::Routine WaitShowGetLifeEffect2(engine::Ref<engine::Transform> parentTransform, engine::Vector2 offset);
    engine::Routine WaitShowGetInfinityLifeEffect2(engine::Ref<engine::Transform> parentTransform,
                                                   engine::Vector2 offset);

private:
    struct FlyInKind;
    engine::Routine WaitShowEffect(FlyInKind kind, engine::Ref<engine::Transform> parentTransform,
                                   engine::Vector2 offset, Callback callBack, int items);
    engine::Routine WaitShowEffect2(FlyInKind kind, engine::Ref<engine::Transform> parentTransform,
                                    engine::Vector2 offset);
    engine::Routine StartStep();
    // The coin shop's wait for the app store: up to 15 s of game time under the loading overlay,
    // then the shop, or the connection-lost notice when the store did not come up.
    engine::Routine WaitStoreThenOpenShopCoin();
    static constexpr float kStoreWaitSeconds = 15;
};
