/*
 * Showing and hiding share one clip slot: SetActive fills it and restarts the clock, and Update
 * samples the clip and empties the slot at its end. A hiding panel therefore stays active until
 * its clip has run.
 */
#include "ui/CPanel.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void CPanel::Update() {
    if (currentClip.empty()) return;
    auto* animation = GetComponent<engine::Animation>();
    auto clip = animation ? animation->GetClip(currentClip) : nullptr;
    // The step is capped so that one long frame cannot skip most of the clip.
    clipTime_ += std::min(engine::Time::unscaledDeltaTime(), engine::Time::maximumDeltaTime());
    if (clip) clip->SampleAnimation(gameObject(), clipTime_);
    if (!clip || clipTime_ >= clip->length()) {
        const bool hiding = currentClip == hide;
        currentClip.clear();
        if (uiAnimation > 0) --uiAnimation;
        if (hiding) gameObject()->SetActive(false);
    }
}

void CPanel::SetActive(bool a) {
    if (gameObject()->activeSelf() == a) return;
    currentClip.clear();
    if (a) {
        gameObject()->SetActive(true);
        if (show.empty()) return;
        currentClip = show;
        clipTime_ = 0;
        // Samples the clip at once, so the panel takes a pose from it on activation; the clock
        // then starts again from zero.
        Update();
        clipTime_ = 0;
        ++uiAnimation;
    } else if (hide.empty()) {
        gameObject()->SetActive(false);
    } else {
        currentClip = hide;
        clipTime_ = 0;
        ++uiAnimation;
    }
}
