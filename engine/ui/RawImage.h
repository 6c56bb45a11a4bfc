#pragma once
// A UI element showing a texture (or the part of it given by uvRect) in its rectangle.
#include <memory>

#include "engine/core/SceneChanges.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) {
        texture_ = std::move(texture);
        SceneChanges::MarkDrawing();
    }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) {
        uvRect_ = uv;
        SceneChanges::MarkDrawing();
    }
    void SetNativeSize();

    void Render(const DrawContext& ctx, float groupAlpha, const DrawState& base) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
