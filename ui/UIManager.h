#pragma once
// The global pieces of the interface. So far: the loading overlay, the back key over popups
// and the coin-shop add button; the counters, fly-ins and shop openers come later.
#include "engine/core/Object.h"
#include "frame/MonoSingleton.h"

namespace engine {
class Button;
}
class UIModalLoading;

class UIManager : public MonoSingleton<UIManager> {
public:
    engine::Ref<UIModalLoading> modalLoading;
    bool IsModalLoading = false;
    engine::Ref<engine::Button> ButtonAddCoin;
    static inline bool holdOnUpdateCoin = false;
    static inline bool holdOnUpdateLife = false;
    // The lobby is to be rebuilt when it shows next.
    static inline bool refreshLobby = false;

    void Update() override;
    void ShowLoading();
    void HideLoading();
    void OffPopupShopCoin();
    // The back key: over a popup it runs the popup's close outcome unless the popup was opened
    // with DisableBackKey. Called each frame the key is released.
    void OnBackKey();
};
