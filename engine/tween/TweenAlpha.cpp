/*
 * Fades whatever gives the object its colour, or its canvas group when there is no colour to read.
 * Reading and writing try the two in the same order, so both act on the same element.
 */
#include "engine/tween/TweenAlpha.h"

#include "engine/animation/ColorTarget.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float TweenAlpha::value() const {
    Color c;
    if (ColorTarget::Read(gameObject(), c)) return c.a;
    if (const auto* g = GetComponent<CanvasGroup>()) return g->alpha();
    return 1;
}

void TweenAlpha::SetValue(float alpha) {
    Color c;
    // The whole colour is read first so that only its alpha changes.
    if (ColorTarget::Read(gameObject(), c))
        ColorTarget::Write(gameObject(), c.WithAlpha(alpha));
    else if (auto* g = GetComponent<CanvasGroup>())
        g->SetAlpha(alpha);
}

void TweenAlpha::OnUpdate(float factor, bool) {
    SetValue(Mathf::LerpUnclamped(from, to, factor));
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
    return BeginTo<TweenAlpha>(go, duration, alpha);
}

}  // namespace engine
