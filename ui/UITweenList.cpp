/*
 * Sorts and stops both tween lists on Awake; playing one list restarts its tweens and does not
 * stop the other.
 */
#include "ui/UITweenList.h"

#include <algorithm>

#include "engine/tween/TweenComponent.h"

namespace {
using TweenList = std::vector<engine::Ref<engine::TweenComponent>>;

// Delays 0.1, 0.5, 0.3 become 0.5, 0.3, 0.1; an empty reference counts as 0, and equal delays keep
// their order.
void SortByDelay(TweenList& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const float da = a ? a->delay : 0, db = b ? b->delay : 0;
        return da > db;
    });
}

void Stop(const TweenList& list) {
    for (const auto& tween : list) {
        if (!tween) continue;
        tween->SetEnabled(false);
        tween->ResetToBeginning();
    }
}
}  // namespace

void UITweenList::Awake() {
    SortByDelay(m_listTweenOpen);
    SortByDelay(m_listTweenClose);
    Stop(m_listTweenClose);
    Stop(m_listTweenOpen);
}

void UITweenList::Play(const TweenList& list) {
    for (const auto& tween : list) {
        if (!tween) continue;
        // Rewound before enabling, so a tween already part way through starts over instead of
        // resuming.
        tween->ResetToBeginning();
        tween->SetEnabled(true);
    }
}

void UITweenList::PlayTweenListOpen() {
    Play(m_listTweenOpen);
}

void UITweenList::PlayTweenListClose() {
    Play(m_listTweenClose);
}
