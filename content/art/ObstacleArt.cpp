/*
 * Draws a placeholder block for an obstacle from its kind and level alone. The kind picks the
 * colour and the number, and the clamped level sets the row of pips and goes into the sprite's
 * name.
 */
#include "content/art/ObstacleArt.h"

#include <cairo.h>

#include <algorithm>
#include <string>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"
#include "content/art/PieceArt.h"

namespace content {

std::shared_ptr<engine::Sprite> ObstacleArt::Tile(int kind, int level) {
    // Clamping comes first, so the name follows it too: level 9 yields a tile named with level 5.
    level = std::clamp(level, 1, kMaxLevel);
    constexpr int kSize = PieceArt::kSize;
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // Kinds get different earthy hues, so neighbouring kinds look apart.
    static const std::uint32_t kHues[6] = {0x8D6E63, 0x78909C, 0xA1887F, 0x7E8C6A, 0x9C7A97, 0x6D8CA8};
    // The unsigned cast keeps the index in range for a negative kind. Kinds six apart, such as 1
    // and 7, share a hue.
    const Rgb base = Rgb::Hex(kHues[static_cast<unsigned>(kind) % 6]);
    Paint::RoundedRect(cr, 8, 8, kSize - 16, kSize - 16, 18);
    Paint::Shadow(cr, 4, 0.35);
    Paint::FillLit(cr, base.Mix(0.45), base, base.Mix(-0.45), kSize / 2.0, kSize / 2.0, kSize);
    Paint::Outline(cr, base.Mix(-0.65), 5);
    // Bevel.
    Paint::RoundedRect(cr, 16, 16, kSize - 32, kSize - 32, 12);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_stroke(cr);

    // The kind number in strokes: a dark rim under white.
    const std::string number = std::to_string(kind);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Three digits at height 40 would be 82.4 wide; at 30 they take 61.8.
    const double height = number.size() > 2 ? 30 : 40;
    Paint::Digits(cr, number.c_str(), kSize / 2.0, 56, height);
    cairo_set_line_width(cr, 13);
    Paint::Source(cr, base.Mix(-0.7));
    // Keeping the path lets the narrower white stroke follow, leaving 3 texels of rim on either
    // side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);

    // Centres the row: level 3 puts pips at 47, 64 and 81.
    const double spacing = 17, start = kSize / 2.0 - spacing * (level - 1) / 2.0;
    for (int i = 0; i < level; ++i) {
        Paint::Circle(cr, start + spacing * i, 98, 6);
        cairo_set_source_rgb(cr, 1, 0.95, 0.6);
        cairo_fill_preserve(cr);
        Paint::Outline(cr, base.Mix(-0.7), 2.5);
    }
    return canvas.ToSprite("obstacle_" + std::to_string(kind) + "_" + std::to_string(level), PieceArt::kPixelsPerUnit);
}

}  // namespace content
