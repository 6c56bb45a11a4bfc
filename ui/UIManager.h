#pragma once
// The global pieces of the interface: the loading overlay, the back key over popups and in the
// play scene, the coin-shop add button, the reward item icons, the life shop opener, the
// booster-cancel event and the board mask kept across scenes. The counter layer and the fly-ins
// come with the counters; their calls do nothing yet.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/MonoSingleton.h"
#include "player/ServerItemIndex.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine
class UIModalLoading;

class UIManager : public MonoSingleton<UIManager> {
public:
    using EventCancelBoosterDelegate = std::function<void()>;

    engine::Ref<UIModalLoading> modalLoading;
    bool IsModalLoading = false;
    engine::Ref<engine::Button> ButtonAddCoin;
    // Icon of each server reward item, indexed by ServerItemIndex minus 1 (scene data).
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRewardItemType;
    // The board mask sprite the in-game panel builds, kept across scene changes.
    std::shared_ptr<engine::Sprite> spriteBGMaskPortrait;
    bool shakeSelectedBooster = false;
    engine::Event<> EventCancelBooster;
    static inline bool holdOnUpdateCoin = false;
    static inline bool holdOnUpdateLife = false;

    // The app store's public page of an app; "{0}" is the package name.
    static std::string STOREURL_FORMAT();

    void Update() override;
    void ShowLoading();
    void HideLoading();
    void OffPopupShopCoin();
    // The back key: over a popup it runs the popup's close outcome unless the popup was opened
    // with DisableBackKey; in the play scene with no popup it is the exit button, except during
    // the end-of-level bonus or once the result has begun. Called each frame the key is released.
    void OnBackKey();

    // The coin counter layer over (true) or beneath the popups, and hidden.
    void SetCoinCurrencyMenuLayer(bool) {}
    void HideCoinCurrentMenuLayer() {}
    // The icon of a reward item; none for a code without one.
    std::shared_ptr<engine::Sprite> GetServerRewardItemTypeSprite(ServerItemIndex itemIndex) const;
    // Raises the booster-cancel event.
    void CancelBooster();
    void OnPopupShopLife() { OnPopupShopLife(-1, false); }
    // Opens the life shop when no popup is open or the quit popup is on top, and lives may be bought.
    void OnPopupShopLife(int gid, bool needLife);
};
