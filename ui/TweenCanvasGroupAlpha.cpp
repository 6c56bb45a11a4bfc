/*
 * Feeds the tween's factor to a canvas group's alpha; reads and writes share one component lookup,
 * made on first use and kept.
 */
#include "ui/TweenCanvasGroupAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

engine::CanvasGroup* TweenCanvasGroupAlpha::group() {
    // The flag rather than the pointer marks the lookup as done, so an object without a canvas
    // group is not searched again on each update.
    if (!mCached) {
        mCached = true;
        mCG = GetComponent<engine::CanvasGroup>();
    }
    return mCG;
}

float TweenCanvasGroupAlpha::value() {
    engine::CanvasGroup* cg = group();
    return cg ? cg->alpha() : 0.0f;
}

void TweenCanvasGroupAlpha::SetValue(float alpha) {
    if (engine::CanvasGroup* cg = group()) cg->SetAlpha(alpha);
}

void TweenCanvasGroupAlpha::OnUpdate(float factor, bool) {
    SetValue(engine::Mathf::Clamp01(from + (to - from) * factor));
}

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
    return BeginTo<TweenCanvasGroupAlpha>(go, duration, alpha);
}
