#pragma once
// A cairo drawing surface that becomes an engine sprite once drawn. The drawing is recorded, not
// rasterised: the sprite's texture is rasterised from the record when its pixels are first
// needed (drawn on screen, captured, read), so art that is never shown costs only its record.
#include <functional>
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

    // A sprite of width × height texels whose pixels draw(cr) paints on a clear canvas when they
    // are first needed (for drawings that read other sprites' pixels).
    static std::shared_ptr<engine::Sprite> DrawnLater(int width, int height, std::function<void(cairo_t*)> draw,
                                                      const std::string& name, float pixelsPerUnit);

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace content
