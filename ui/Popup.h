#pragma once
// Base of every popup window: the opening animation, three outcomes (OK, negative, close)
// and alternative layouts.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/io/DateTime.h"
#include "frame/PopupType.h"
#include "ui/PopupRequest.h"

namespace engine {
class GameObject;
}

ENGINE_ENUM(LayoutType, int, None = 0, Logout_NoFreeLife_NotFullLife = 1, Logout_NoFreeLife_FullLife = 2,
            Logout_FreeLife_NotFullLife = 3, Logout_FreeLife_FullLife = 4, Login_NoFreeLife_NotFullLife = 5,
            Login_NoFreeLife_FullLife = 6, Login_FreeLife_NotFullLife = 7, Login_FreeLife_FullLife = 8, Max = 9)

struct TweeningPopupObject {
    engine::Ref<engine::GameObject> obj;
    float delay = 0.25f;
    float duration = 0.26f;
};

struct PopupLayout {
    engine::Ref<engine::GameObject> obj;
    // x, y: local position; z, w: the size of its rectangle.
    float x = 0, y = 0, z = 0, w = 0;
    LayoutType type = LayoutType::None;
};

using PopupCallback = std::function<void()>;

class Popup : public engine::Component {
public:
    // Set by the manager when the popup is opened.
    bool enableBackBlockingClose = false;
    bool EnableOverlapPopup = false;
    bool DisableBackKey = false;
    PopupType m_PopupType = PopupType::PopupNone;

    // Template (scene data).
    std::vector<engine::Ref<engine::GameObject>> CloseTweeningButtons;
    std::vector<engine::Ref<engine::GameObject>> DefaultTweeningButtons;
    bool UseClosingByBlocker = true;
    bool DontDestroy = false;
    std::vector<engine::Ref<engine::GameObject>> layoutObjects;
    std::vector<engine::Ref<engine::GameObject>> ListTweenObjects;
    float listTweenObjectsDelay = 0;
    engine::DateTime PopupOpenDateTime;
    bool ShowOpenCloseTweenEffect = true;
    std::vector<TweeningPopupObject> tweeningObjects;
    float tweenTimeToOpen = 0.4f;
    std::vector<PopupLayout> layouts;

    PopupCallback eventClose, eventNegative, eventOK;
    bool holdEventNegative = false, holdEventOK = false;
    float totalListDelay = 0;
    float tweeningMaxDelay = 0;
    std::map<std::uint64_t, engine::Vector3> dicTweeningBaseScale;
    engine::Vector3 orgScale{1, 1, 1};

    Popup();
    void Start() override;
    void OnEnable() override;
    virtual void Open(PopupType popupType, PopupCallback actionEvent, PopupCallback actionNegativeEvent,
                      PopupCallback actionCloseEvent, bool holdEventOK, bool holdEventNegative);
    // What the popup shows, when it is opened by kind through the UI manager; the base shows nothing.
    virtual void Receive(const PopupRequest& /*request*/) {}
    virtual void SoundPlayShow();
    virtual void SoundPlayHide() {}
    virtual void OnEventOK();
    virtual void OnEventNegative();
    virtual void OnEventClose();

    void StartPopupTween();
    void StartTweeningObjects();
    void TweenScaleObject(engine::GameObject* obj, float duration, float delay);
    void ChangeLayout(LayoutType type);
    void SetLayout(LayoutType type, engine::GameObject* obj, float x, float y, float z, float w);
};
