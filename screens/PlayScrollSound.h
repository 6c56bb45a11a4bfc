#pragma once
// Ticks while the lobby's scroll view moves: faster with the scroll speed, silent at rest.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ScrollRect;
class PointerEventData;
}  // namespace engine

class PlayScrollSound : public engine::Component {
public:
    engine::RoutineHandle curCoroutine;
    bool hasCoroutine = false;
    engine::Ref<engine::ScrollRect> scrollRect;
    int speed = 100;

    void Start() override;
    // The scroll view's drag began: the tick routine starts afresh.
    void OnBeginDrag(engine::PointerEventData& eventData);
    // Whether a vertical velocity plays a tick (its whole part is not 0).
    static bool Ticks(float velocity) { return static_cast<int>(velocity) != 0; }

private:
    engine::Routine SoundRoutine();
};
