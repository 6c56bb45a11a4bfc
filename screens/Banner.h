#pragma once
// A notice that slides down from the top of the screen, rests, slides back and destroys itself:
// 0.4 s in, 2 s shown, 0.45 s out. With stopShowDelay it stays where it came to rest.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class Banner : public engine::Component {
public:
    engine::Ref<engine::GameObject> ObjectMainView;
    engine::Ref<engine::RectTransform> BGRectTransform;
    float fromY = 0;
    float tweenValueShowingTime = 2.0f;
    float tweenValueInTime = 0.4f;
    float tweenValueOutTime = 0.45f;
    bool isShowing = false;
    bool stopShowDelay = false;
    engine::Vector2 resizePosMax{}, resizePosMin{};

    void Start() override;
    // Fits the background to the screen's shape when the shape changes.
    void Update() override;
    virtual void CloseBanner();

private:
    engine::Routine Show();
    int fittedLandscape_ = -1;
};
