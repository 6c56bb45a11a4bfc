/*
 * Builds colour and alpha tweens from a getter and a setter on the renderer pointer, with that
 * renderer as the tween's target.
 */
#include "engine/tween/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace engine::SpriteTweens {

TweenerPtr DOColor(SpriteRenderer* r, Color endValue, float duration) {
    if (!r) return TweenShortcuts::Nothing("SpriteTweens::DOColor", duration);
    return Tweens::To([r] { return r->color(); }, [r](Color c) { r->SetColor(c); }, endValue, duration)->SetTarget(r);
}

TweenerPtr DOFade(SpriteRenderer* r, float endAlpha, float duration) {
    if (!r) return TweenShortcuts::Nothing("SpriteTweens::DOFade", duration);
    // Each step rereads the current colour, so changes made elsewhere to the other channels are
    // kept.
    return Tweens::To([r] { return r->color().a; }, [r](float a) { r->SetColor(r->color().WithAlpha(a)); }, endAlpha,
                      duration)
        ->SetTarget(r);
}

}  // namespace engine::SpriteTweens
