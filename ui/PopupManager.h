#pragma once
// Opens popups by kind from their templates, keeps the stack of open popups, shows the
// backdrop behind them and closes the top one or all of them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "frame/MonoSingleton.h"
#include "frame/PopupService.h"
#include "frame/PopupType.h"

namespace engine {
class Camera;
class CanvasScaler;
class EventTrigger;
class GameObject;
class Transform;
}  // namespace engine
class Popup;
class PopupCommon;
class PopupList;

class PopupManager : public MonoSingleton<PopupManager>, public PopupService {
public:
    bool IsActive = false;
    std::string PrefabCombinationBG;
    // Template name of the object that carries the PopupList.
    std::string PrefabPopupList;
    engine::Ref<PopupList> m_PopupList;
    PopupType CurrentPopupType = PopupType::PopupNone;
    engine::Ref<Popup> CurrentPopup;
    engine::Ref<engine::Camera> PopupCamera;
    engine::Ref<engine::GameObject> ObjBackBlocking;
    engine::Ref<engine::EventTrigger> EventTriggerBackBlocking;
    engine::Ref<engine::Transform> ParentPopupGroup;
    std::vector<engine::Ref<Popup>> listOpenedPopupObject;
    engine::Ref<engine::CanvasScaler> popupCanvasScaler;

    // The latest popup manager is the popup service of the layers below the UI while it lives.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CloseAll() override { CloseAllPopup(); }
    void OpenMessage(PopupType type, const std::string& title, const std::string& message) override;

    // Opens the popup of that kind on top of the stack; the same kind already on top is
    // returned as it is (the new callbacks and options are dropped).
    Popup* Open(PopupType type, bool enableBackCloseButton = true, std::function<void()> actionCloseEvent = {},
                std::function<void()> actionEvent = {}, std::function<void()> actionNegativeEvent = {},
                bool holdEventOK = false, bool holdEventNegative = false, bool enableOverlapPopup = false,
                bool disableBackKey = false, bool enableBlocking = true);
    PopupCommon* OpenCommonPopup(PopupType type, const std::string& title, const std::string& message,
                                 std::function<void()> actionCloseEvent = {}, std::function<void()> actionEvent = {},
                                 std::function<void()> actionNegativeEvent = {}, bool enableBackCloseButton = true,
                                 bool disableBackKey = false, bool enableBlocking = true);
    // Closes the top popup.
    void Close();
    // Closes that popup: the top one as Close() does, one lower in the stack just leaves the
    // stack; a popup not on the stack is left alone.
    void Close(Popup* popup);
    // Closes every open popup, top down, without their close callbacks.
    void CloseAllPopup();
    bool IsOpendPopupObject(PopupType type) const;
    bool IsOpenPopupNow() const { return !listOpenedPopupObject.empty(); }
    void OnPressBlocker();
    void EnableBackCloseEvent() { backCloseEventEnabled = true; }
    void DisableBackCloseEvent() { backCloseEventEnabled = false; }
    bool IsBackCloseEventEnabled() const { return backCloseEventEnabled; }
    void OnOffBackBlocker(bool isOn);
    engine::Transform* GetBackBlockingTransform() const;
    void OpenPopupShopCoin();
    void StarterPackCloseEventAfterShopCoinButtonPress();

private:
    void RescaleCanvas();
    void ShowBackdrop(bool show);
    void ResetToEmpty();
    void DisposePopup(Popup* popup);
    bool backCloseEventEnabled = false;
};
