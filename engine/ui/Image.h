#pragma once
// A UI element showing a sprite in its rectangle: stretched (Simple), nine-sliced (Sliced),
// or partly shown (Filled: horizontally, vertically or radially by fillAmount). Without a
// sprite it is a plain rectangle of its colour.
#include <memory>

#include "engine/core/EnumNames.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutProperty.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    ENGINE_NESTED_ENUM(Type, int, Simple = 0, Sliced, Tiled, Filled)
    ENGINE_NESTED_ENUM(FillMethod, int, Horizontal = 0, Vertical, Radial90, Radial180, Radial360)
    // fillOrigin values: Horizontal Left = 0 / Right = 1; Vertical Bottom = 0 / Top = 1;
    // Radial360 Bottom = 0, Right = 1, Top = 2, Left = 3.

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { SetLayoutProperty(sprite_, std::move(sprite)); }
    Type type() const { return type_; }
    void SetType(Type type) { SetLayoutProperty(type_, type); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) {
        fillMethod_ = method;
        SceneChanges::MarkDrawing();
    }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) {
        fillAmount_ = Mathf::Clamp01(amount);
        SceneChanges::MarkDrawing();
    }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) {
        fillOrigin_ = origin;
        SceneChanges::MarkDrawing();
    }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) {
        fillClockwise_ = clockwise;
        SceneChanges::MarkDrawing();
    }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) {
        fillCenter_ = fill;
        SceneChanges::MarkDrawing();
    }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { SetLayoutProperty(preserveAspect_, preserve); }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m) { SetLayoutProperty(pixelsPerUnitMultiplier_, m > 0 ? m : 1.0f); }
    // Sprite texels per canvas unit.
    float pixelsPerUnit() const;

    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize();

    void Render(const DrawContext& ctx, float groupAlpha, const DrawState& base) override;

    float minWidth() const override;
    float preferredWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;

private:
    Rect DrawnRect(const Rect& r) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace engine
