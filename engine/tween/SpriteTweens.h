#pragma once
// Tween shortcuts on sprite renderers. The renderer is the tween's target: Tweens::Kill(renderer)
// stops it, and destroying it ends the tween silently. Start values are taken when the tween
// starts.
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class SpriteRenderer;

namespace SpriteTweens {

TweenerPtr DOColor(SpriteRenderer* renderer, Color endValue, float duration);
// The alpha only.
TweenerPtr DOFade(SpriteRenderer* renderer, float endAlpha, float duration);

}  // namespace SpriteTweens
}  // namespace engine
