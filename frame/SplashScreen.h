#pragma once
// The splash of the first scene: runs for its animation time, then may hide its canvas.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class SplashScreen : public engine::Component {
public:
    // Scene data.
    float _animationTime = 1.5f;
    bool _disableCanvasOnCompleted = false;
    engine::Ref<engine::GameObject> _canvas;
    bool _animationRunning = true;

    void Awake() override;
    void WaitForSplashScreenAnimation(std::function<void()> callback);
    bool IsRunning() const { return _animationRunning; }

private:
    engine::Routine SplashRoutine();
    engine::Routine WaitRoutine(std::function<void()> callback);
};
