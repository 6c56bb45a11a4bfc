#pragma once
// The base of every visible UI element: a colour, whether it takes pointer hits, and the
// colour multiplier that transitions fade (the element's renderer colour).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
struct DrawContext;

class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;

    Color color() const { return color_; }
    virtual void SetColor(Color color) {
        color_ = color;
        SceneChanges::MarkDrawing();
    }
    bool raycastTarget() const { return raycastTarget_; }
    // Which elements take hits is part of the UI tree's shape (the hit tests list them).
    void SetRaycastTarget(bool value) {
        if (raycastTarget_ == value) return;
        raycastTarget_ = value;
        SceneChanges::MarkStructure(transform());
    }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // The multiplier on top of color (what tint transitions and toggles fade).
    Color canvasRendererColor() const { return rendererColor_; }
    void SetCanvasRendererColor(Color color);
    void SetCanvasRendererAlpha(float alpha);
    // Fades the multiplier to the colour (useAlpha: its alpha too) over duration seconds.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Advances the running fades of the graphics the layout pass reaches (active, under an
    // enabled root canvas); the graphics whose fade ended leave the list.
    static void AdvanceFades();

    // The colour drawn with, under canvas groups whose alpha multiplies to groupAlpha.
    Color DrawColor(float groupAlpha) const;
    // Draws the element; base holds the mask's stencil settings.
    virtual void Render(const DrawContext& ctx, float groupAlpha, const DrawState& base) = 0;
    // Whether a pointer at this screen point hits (the rectangle was already tested).
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const { return true; }

private:
    void AdvanceFade();
    // Whether the layout pass reaches this graphic: it is the first graphic of its object, and
    // every object from an enabled root canvas down to it is active and not being destroyed.
    bool InLaidOutTree() const;
    void StopFade();

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color rendererColor_ = Color::white();
    struct Fade {
        bool running = false;
        Color from, to;
        float duration = 0, elapsed = 0;
        bool unscaled = false;
    } fade_;
    // Index in the list of running fades, or -1.
    int fadeIndex_ = -1;
};

}  // namespace engine
