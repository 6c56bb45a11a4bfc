#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::SetCanvasRendererColor(Color color) {
    fade_.running = false;
    rendererColor_ = color;
}

void Graphic::SetCanvasRendererAlpha(float alpha) {
    fade_.running = false;
    rendererColor_.a = alpha;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = rendererColor_.a;
    if (duration <= 0) {
        SetCanvasRendererColor(target);
        return;
    }
    fade_ = {true, rendererColor_, target, duration, 0, ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(rendererColor_.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

void Graphic::AdvanceFade() {
    if (!fade_.running) return;
    fade_.elapsed += fade_.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float t = Mathf::Clamp01(fade_.elapsed / fade_.duration);
    rendererColor_ = Color::Lerp(fade_.from, fade_.to, t);
    if (t >= 1) fade_.running = false;
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color_ * rendererColor_;
    c.a *= groupAlpha;
    return c;
}

}  // namespace engine
