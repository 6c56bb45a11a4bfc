#pragma once
// The window of the in-game exit button: quit the level (a life is lost), retry it, or go back.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class PopupGameQuit : public Popup {
public:
    engine::Ref<engine::RectTransform> BGRectTransform;
    engine::Ref<engine::GameObject> ObjectMainView, ObjQuitButton, ObjRetryButton, ObjTextPos, ObjLife;
    engine::Ref<engine::Text> TextTitle;
    float tweenValueInTime = 2.0f;
    engine::Ref<engine::Image> ImageBackBlocking;
    engine::Vector2 resizePosMax, resizePosMin;

    void Start() override;
    void Update() override;
    void SetQuitButton();
    // The life notice shows when no unlimited-life window was ever recorded.
    void CheckLife();
    void Receive(const PopupRequest& /*request*/) override { CheckLife(); }
    void OnPressButtonRetry();
};
