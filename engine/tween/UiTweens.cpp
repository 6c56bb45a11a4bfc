/*
 * Builds tweens that read a UI element through a getter and write it back through a setter at each
 * step. A null element is never captured: the call goes to TweenShortcuts::Nothing with its own
 * name and the duration instead. The lambdas hold the element as a raw pointer, so each tween also
 * names it as its target, which is what ends the tween when the element is destroyed.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::UiTweens {

TweenerPtr DOColor(Graphic* g, Color endValue, float duration) {
    if (!g) return TweenShortcuts::Nothing("UiTweens::DOColor", duration);
    return Tweens::To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, endValue, duration)->SetTarget(g);
}

// Only alpha is tweened: the setter reads the colour again at each step, so red, green and blue
// set by other code meanwhile are kept. A DOColor running on the same graphic writes alpha as
// well, so the two overwrite each other.
TweenerPtr DOFade(Graphic* g, float endAlpha, float duration) {
    if (!g) return TweenShortcuts::Nothing("UiTweens::DOFade", duration);
    return Tweens::To([g] { return g->color().a; }, [g](float a) { g->SetColor(g->color().WithAlpha(a)); }, endAlpha,
                      duration)
        ->SetTarget(g);
}

TweenerPtr DOFade(CanvasGroup* group, float endAlpha, float duration) {
    if (!group) return TweenShortcuts::Nothing("UiTweens::DOFade", duration);
    return Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha, duration)
        ->SetTarget(group);
}

// The end value is clamped before the tween is made: asking for 1.5 tweens to 1 over the whole
// duration.
TweenerPtr DOFillAmount(Image* image, float endValue, float duration) {
    if (!image) return TweenShortcuts::Nothing("UiTweens::DOFillAmount", duration);
    return Tweens::To([image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); },
                      Mathf::Clamp01(endValue), duration)
        ->SetTarget(image);
}

TweenerPtr DOSizeDelta(RectTransform* rt, Vector2 endValue, float duration, bool snapping) {
    if (!rt) return TweenShortcuts::Nothing("UiTweens::DOSizeDelta", duration);
    return Tweens::To([rt] { return rt->sizeDelta(); }, [rt](Vector2 v) { rt->SetSizeDelta(v); }, endValue, duration)
        ->SetTarget(rt)
        ->SetSnapping(snapping);
}

// Writes both axes at each step, so it overrides a DOAnchorPosX or DOAnchorPosY running on the
// same rectangle.
TweenerPtr DOAnchorPos(RectTransform* rt, Vector2 endValue, float duration, bool snapping) {
    if (!rt) return TweenShortcuts::Nothing("UiTweens::DOAnchorPos", duration);
    return Tweens::To([rt] { return rt->anchoredPosition(); }, [rt](Vector2 v) { rt->SetAnchoredPosition(v); },
                      endValue, duration)
        ->SetTarget(rt)
        ->SetSnapping(snapping);
}

// One axis moves; the other is read back at every step, so other motion on it is kept.
TweenerPtr DOAnchorPosX(RectTransform* rt, float endValue, float duration, bool snapping) {
    if (!rt) return TweenShortcuts::Nothing("UiTweens::DOAnchorPosX", duration);
    return Tweens::To([rt] { return rt->anchoredPosition().x; },
                      [rt](float x) {
                          rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
                      },
                      endValue, duration)
        ->SetTarget(rt)
        ->SetSnapping(snapping);
}

// Can run beside DOAnchorPosX on one rectangle, each with its own duration, since neither setter
// changes the other's axis.
TweenerPtr DOAnchorPosY(RectTransform* rt, float endValue, float duration, bool snapping) {
    if (!rt) return TweenShortcuts::Nothing("UiTweens::DOAnchorPosY", duration);
    return Tweens::To([rt] { return rt->anchoredPosition().y; },
                      [rt](float y) {
                          rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
                      },
                      endValue, duration)
        ->SetTarget(rt)
        ->SetSnapping(snapping);
}

}  // namespace engine::UiTweens
