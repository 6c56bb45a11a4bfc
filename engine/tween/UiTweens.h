#pragma once
// Tween shortcuts on UI elements: colours and fades of graphics (images, raw images, texts),
// canvas-group fades, image fill amounts, and rectangle sizes and anchored positions. The
// element is the tween's target: Tweens::Kill(element) stops it, and destroying it ends the
// tween silently. Start values are taken when the tween starts.
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace UiTweens {

TweenerPtr DOColor(Graphic* graphic, Color endValue, float duration);
TweenerPtr DOFade(Graphic* graphic, float endAlpha, float duration);
TweenerPtr DOFade(CanvasGroup* group, float endAlpha, float duration);
TweenerPtr DOFillAmount(Image* image, float endValue, float duration);
TweenerPtr DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration, bool snapping = false);
TweenerPtr DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration, bool snapping = false);
TweenerPtr DOAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping = false);
TweenerPtr DOAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping = false);

}  // namespace UiTweens
}  // namespace engine
