/*
 * The first drag starts an endless routine that watches the scroll view's vertical velocity, so
 * ticks go on while the list coasts after release.
 */
#include "screens/PlayScrollSound.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "frame/SoundSFX.h"

void PlayScrollSound::Start() {
    scrollRect = GetComponent<engine::ScrollRect>();
    if (!scrollRect) return;
    engine::Ref<PlayScrollSound> self(this);
    // The scroll view takes the drag itself; its begin-drag event reaches this component.
    scrollRect->onBeginDrag.Subscribe([self](engine::PointerEventData& data) {
        if (self) self->OnBeginDrag(data);
    });
}

void PlayScrollSound::OnBeginDrag(engine::PointerEventData&) {
    // Without this stop, each new drag would add another loop and the ticks would pile up.
    if (hasCoroutine) StopRoutine(curCoroutine);
    curCoroutine = StartRoutine(SoundRoutine());
    hasCoroutine = true;
}

engine::Routine PlayScrollSound::SoundRoutine() {
    for (;;) {
        const float v = scrollRect ? scrollRect->velocity().y : 0;
        if (!Ticks(v)) {
            co_await engine::NextFrame{};
            continue;
        }
        SoundSFX::Play(SFXIndex::Scroll);
        // The pause is speed divided by velocity: 100 at a velocity of 500 waits 0.2 seconds.
        // Ticks has ruled out values below 1, so this never divides by 0.
        co_await engine::Seconds{static_cast<float>(speed) / std::fabs(v)};
    }
}
