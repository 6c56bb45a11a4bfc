/*
 * Holds what UI elements share, above all the fades of the renderer colour. CrossFadeColor puts
 * the graphic in a common list, AdvanceFades steps the reachable ones and then compacts the list,
 * and StopFade empties a slot. fadeIndex_ must always match the graphic's slot.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// The graphics with a running fade (null where one left the list during a walk).
std::vector<Graphic*>& Fading() {
    static std::vector<Graphic*> graphics;
    return graphics;
}
}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() {
    StopFade();
}

void Graphic::StopFade() {
    fade_.running = false;
    if (fadeIndex_ < 0) return;
    // Emptied rather than erased, so the other graphics' indexes stay right and a walk in
    // AdvanceFades is not disturbed.
    Fading()[static_cast<std::size_t>(fadeIndex_)] = nullptr;
    fadeIndex_ = -1;
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::SetCanvasRendererColor(Color color) {
    // Without this, a running fade would overwrite the colour at its next step.
    StopFade();
    rendererColor_ = color;
    SceneChanges::MarkDrawing();
}

void Graphic::SetCanvasRendererAlpha(float alpha) {
    StopFade();
    rendererColor_.a = alpha;
    SceneChanges::MarkDrawing();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = rendererColor_.a;
    if (duration <= 0) {
        SetCanvasRendererColor(target);
        return;
    }
    // Starts from the current multiplier, so replacing a fade halfway causes no jump; a graphic
    // already listed keeps its slot.
    fade_ = {true, rendererColor_, target, duration, 0, ignoreTimeScale};
    if (fadeIndex_ < 0) {
        fadeIndex_ = static_cast<int>(Fading().size());
        Fading().push_back(this);
    }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(rendererColor_.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

void Graphic::AdvanceFade() {
    if (!fade_.running) return;
    fade_.elapsed += fade_.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With duration 0.2 and elapsed 0.05, t is 0.25. The duration is above 0, as CrossFadeColor
    // applies shorter ones at once.
    const float t = Mathf::Clamp01(fade_.elapsed / fade_.duration);
    rendererColor_ = Color::Lerp(fade_.from, fade_.to, t);
    SceneChanges::MarkDrawing();
    if (t >= 1) StopFade();
}

bool Graphic::InLaidOutTree() const {
    const GameObject* own = gameObject();
    if (!own || own->GetComponent<Graphic>() != this) return false;
    const std::vector<Canvas*>& canvases = Canvas::enabledCanvases();
    for (const Transform* t = transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!go->activeSelf() || go->IsDestroying()) return false;
        for (Canvas* c : canvases)
            if (c->gameObject() == go && c->isRootCanvas()) return true;
    }
    return false;
}

void Graphic::AdvanceFades() {
    std::vector<Graphic*>& fading = Fading();
    // An unreached graphic keeps its slot and elapsed time, so its fade pauses and later resumes.
    for (std::size_t i = 0; i < fading.size(); ++i)
        if (Graphic* g = fading[i]; g && g->InLaidOutTree()) g->AdvanceFade();
    std::size_t kept = 0;
    for (Graphic* g : fading) {
        if (!g) continue;
        // Slots move down over the nulls: in [A, null, B], B goes from index 2 to 1.
        g->fadeIndex_ = static_cast<int>(kept);
        fading[kept++] = g;
    }
    fading.resize(kept);
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color_ * rendererColor_;
    c.a *= groupAlpha;
    return c;
}

}  // namespace engine
