#pragma once
// A cairo drawing surface that becomes an engine sprite once drawn.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace content {

class ArtCanvas {
public:
    ArtCanvas(int width, int height);
    ~ArtCanvas();
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The drawing as a sprite (pivot normalised, border in texels).
    std::shared_ptr<engine::Sprite> ToSprite(const std::string& name, float pixelsPerUnit,
                                             engine::Vector2 pivot = {0.5f, 0.5f},
                                             engine::SpriteBorder border = {}) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace content
