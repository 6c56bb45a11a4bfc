/*
 * Runs each fireworks effect as its own routine and counts them in showObjCount, so the layer is
 * hidden when the last one ends.
 */
#include "ui/UIOverlayEffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"

void UIOverlayEffectManager::ShowEffectRibbonFireworks() {
    ++showObjCount;
    gameObject()->SetActive(true);
    StartRoutine(ShowRibbonFireworks());
}

engine::Routine UIOverlayEffectManager::ShowRibbonFireworks() {
    engine::GameObject* effect =
        PrefabEffectRibbonFireworks.empty()
            ? nullptr
            : engine::TemplateRegistry::Instantiate(PrefabEffectRibbonFireworks, posParent.get());
    if (effect) {
        effect->transform()->SetLocalPosition({0, 0, 0});
        co_await engine::Seconds{3.2f};
        engine::Object::Destroy(effect);
    }
    // With two overlapping shows, the first to finish sees 2 and leaves the layer active; the
    // second sees 1 and hides it.
    const bool last = showObjCount == 1;
    --showObjCount;
    if (last) gameObject()->SetActive(false);
}

void UIOverlayEffectManager::Reset() {
    StopAllRoutines();
    // Stopped routines never reach their own decrement, so the count is zeroed here.
    showObjCount = 0;
    gameObject()->SetActive(false);
}
