#pragma once
// A layer above the interface that shows the ribbon fireworks.
#include <string>

#include "engine/core/Object.h"
#include "frame/MonoSingleton.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class UIOverlayEffectManager : public MonoSingleton<UIOverlayEffectManager> {
public:
    engine::Ref<engine::Transform> posParent;
    engine::Ref<engine::Camera> uiCamera;
    std::string PrefabEffectRibbonFireworks;
    int showObjCount = 0;

    void Start() override { Reset(); }
    // Shows one ribbon-fireworks effect for 3.2 s.
    void ShowEffectRibbonFireworks();
    void Reset();

private:
    engine::Routine ShowRibbonFireworks();
};
