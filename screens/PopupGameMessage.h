#pragma once
// A banner that slides up from below the screen, rests and slides away by itself, then closes.
// A close request while it rests makes it leave at once; one during a slide only lowers the frame
// rate. The close callback runs once, at the end of the slide-away, and only in the play scene.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class PopupGameMessage : public Popup {
public:
    engine::Ref<engine::RectTransform> BGRectTransform;
    engine::RoutineHandle CoroutineShowTween;
    float fromY = 0;
    bool isShowing = false;
    engine::Ref<engine::GameObject> ObjectMainView;
    engine::Vector2 resizePosMax, resizePosMin;
    bool stopShowDelay = false;
    engine::Ref<engine::Text> TextMessage;
    bool tweenIsOver = false;
    float tweenValueInTime = 2.0f;
    float tweenValueOutTime = 1.4f;
    float tweenValueShowingTime = 2.0f;

    void Start() override;
    void Update() override;
    void SoundPlayShow() override {}
    void SoundPlayHide() override {}
    void OnEventClose() override;

protected:
    engine::Routine ShowTween();
    engine::Routine HideTween();
    void StartHide();
};

// A plain message without additions; nothing opens it.
class PopupGameMessageClear : public PopupGameMessage {};
