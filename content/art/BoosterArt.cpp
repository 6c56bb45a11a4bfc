/*
 * Draws the icons, plates, badges and guide marks of the boosters with cairo and hands them back
 * as named sprites. Each drawing function paints a canvas of its own and turns it into a sprite
 * under a fixed name. Sweet and Arrow are the parts the line icons share, and what is painted
 * later covers what came before. BoosterArt::All runs the functions and returns the results,
 * keeping nothing itself.
 */
#include "content/art/BoosterArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"

namespace content {
namespace {

// Texels per unit: a 96-texel icon comes out 0.96 units wide and the 180-texel ring 1.8.
constexpr float kPixelsPerUnit = 100.0f;
constexpr int kIcon = 96;

// A round sweet of a colour at (cx, cy).
void Sweet(cairo_t* cr, double cx, double cy, double r, Rgb light, Rgb base, Rgb dark) {
    // One circle serves the shadow, fill, gloss and outline, so the order is from back to front
    // and the rim ends up on top.
    Paint::Circle(cr, cx, cy, r);
    Paint::Shadow(cr, 2, 0.3);
    Paint::FillLit(cr, light, base, dark, cx, cy, r * 2);
    Paint::Gloss(cr, cx, cy, r * 2);
    Paint::Outline(cr, dark, 3);
}

// A white double arrow centred on (cx, cy), along x or y, with a dark rim.
void Arrow(cairo_t* cr, double cx, double cy, double length, bool horizontal) {
    // The path is made about the origin, so moving and turning the axes places it, and a quarter
    // turn makes the vertical arrow. The save and restore keep that turn from what the caller
    // draws next, such as the second sweet of LinePair.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (!horizontal) cairo_rotate(cr, M_PI / 2);
    Paint::ArrowPath(cr, length, 12, 16);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0x263238), 2.5);
    cairo_restore(cr);
}

std::shared_ptr<engine::Sprite> LineBomb(bool horizontal) {
    ArtCanvas canvas(kIcon, kIcon);
    cairo_t* cr = canvas.cr();
    Sweet(cr, 48, 48, 30, Rgb::Hex(0xFFCDD2), Rgb::Hex(0xE53935), Rgb::Hex(0x7F0000));
    // The arrow is 88 long over a sweet 60 across, so its heads stand out 14 on each side.
    Arrow(cr, 48, 48, 88, horizontal);
    return canvas.ToSprite(horizontal ? "icon_hbomb" : "icon_vbomb", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> PlusMove() {
    ArtCanvas canvas(kIcon, kIcon);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 48, 48, 40);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xB3E5FC), Rgb::Hex(0x039BE5), Rgb::Hex(0x01579B), 48, 48, 80);
    Paint::Gloss(cr, 48, 48, 80);
    Paint::Outline(cr, Rgb::Hex(0x002F6C), 4);
    // "+3": the plus drawn, the digit set in a bold face.
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 50);
    cairo_move_to(cr, 44, 66);
    cairo_text_path(cr, "3");
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // Two bars crossing at (28, 49). Both run the same way round, so the default winding rule
    // fills their overlap instead of cutting a hole.
    cairo_rectangle(cr, 16, 45, 24, 8);
    cairo_rectangle(cr, 24, 37, 8, 24);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    return canvas.ToSprite("icon_plus_move", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> LinePair() {
    ArtCanvas canvas(kIcon, kIcon);
    cairo_t* cr = canvas.cr();
    Sweet(cr, 32, 40, 22, Rgb::Hex(0xBBDEFB), Rgb::Hex(0x1E88E5), Rgb::Hex(0x0D3C7A));
    Arrow(cr, 32, 40, 60, true);
    // The centres are about 38 apart and the radii add up to 44, so the second sweet overlaps the
    // first and has to be painted after it.
    Sweet(cr, 64, 60, 22, Rgb::Hex(0xC8E6C9), Rgb::Hex(0x43A047), Rgb::Hex(0x1B5E20));
    Arrow(cr, 64, 60, 60, false);
    return canvas.ToSprite("icon_line_pair", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BombPair() {
    ArtCanvas canvas(kIcon, kIcon);
    cairo_t* cr = canvas.cr();
    for (double cx : {34.0, 62.0}) {
        const double cy = cx < 48 ? 42 : 58;
        Paint::Circle(cr, cx, cy, 24);
        Paint::Shadow(cr, 3, 0.3);
        Paint::FillLit(cr, Rgb::Hex(0x90A4AE), Rgb::Hex(0x37474F), Rgb::Hex(0x102027), cx, cy, 48);
        Paint::Gloss(cr, cx, cy, 48);
        Paint::Outline(cr, Rgb::Hex(0x000A12), 3);
        // The fuse and its spark.
        cairo_move_to(cr, cx + 12, cy - 18);
        cairo_curve_to(cr, cx + 18, cy - 28, cx + 24, cy - 22, cx + 26, cy - 30);
        cairo_set_line_width(cr, 4);
        Paint::Source(cr, Rgb::Hex(0x8D6E63));
        cairo_stroke(cr);
        Paint::Star(cr, cx + 27, cy - 31, 9, 4, 5);
        Paint::Source(cr, Rgb::Hex(0xFFD54F));
        cairo_fill(cr);
    }
    return canvas.ToSprite("icon_bomb_pair", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Plate() {
    ArtCanvas canvas(120, 120);
    cairo_t* cr = canvas.cr();
    Paint::RoundedRect(cr, 6, 6, 108, 108, 26);
    Paint::Shadow(cr, 4, 0.35);
    Paint::FillLit(cr, Rgb::Hex(0xFFF8E1), Rgb::Hex(0xFFCC80), Rgb::Hex(0xE65100), 60, 40, 130);
    Paint::Outline(cr, Rgb::Hex(0x6D3A00), 5);
    Paint::RoundedRect(cr, 16, 14, 88, 40, 18);
    Paint::Source(cr, Rgb{1, 1, 1}, 0.35);
    cairo_fill(cr);
    return canvas.ToSprite("booster_plate", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Badge(bool buy) {
    ArtCanvas canvas(48, 48);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 24, 24, 20);
    if (buy)
        Paint::FillLit(cr, Rgb::Hex(0xC8E6C9), Rgb::Hex(0x43A047), Rgb::Hex(0x1B5E20), 24, 20, 40);
    else
        Paint::FillLit(cr, Rgb::Hex(0xFFF9C4), Rgb::Hex(0xFDD835), Rgb::Hex(0xF57F17), 24, 20, 40);
    Paint::Outline(cr, buy ? Rgb::Hex(0x0B3D0B) : Rgb::Hex(0x5D4037), 3);
    if (buy) {
        cairo_rectangle(cr, 12, 21, 24, 6);
        cairo_rectangle(cr, 21, 12, 6, 24);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    return canvas.ToSprite(buy ? "badge_buy" : "badge_count", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Highlight() {
    ArtCanvas canvas(160, 160);
    cairo_t* cr = canvas.cr();
    // The gradient runs from radius 40 to 80, so the stop at 0.35 puts the brightest ring at 40 +
    // 0.35 * 40 = 54. Inside 40 and beyond 80 the end stops carry on, and both have zero alpha,
    // which leaves the middle and the corners clear.
    cairo_pattern_t* glow = cairo_pattern_create_radial(80, 80, 40, 80, 80, 80);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.5, 0.0);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 0.9, 0.3, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this gives up the one from the create
    // call, which would otherwise leak.
    cairo_pattern_destroy(glow);
    return canvas.ToSprite("booster_highlight", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Fail() {
    ArtCanvas canvas(kIcon, kIcon);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 48, 48, 38);
    Paint::Source(cr, Rgb::Hex(0xE53935), 0.85);
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb{1, 1, 1}, 5);
    cairo_move_to(cr, 30, 30);
    cairo_line_to(cr, 66, 66);
    cairo_move_to(cr, 66, 30);
    cairo_line_to(cr, 30, 66);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 10);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    return canvas.ToSprite("booster_fail", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Dim() {
    ArtCanvas canvas(8, 8);
    cairo_t* cr = canvas.cr();
    // One flat colour all over, so the tiny sprite can be stretched without showing it; the alpha
    // of 0.62 lets 38 percent of what lies behind through.
    cairo_set_source_rgba(cr, 0.05, 0.02, 0.1, 0.62);
    cairo_paint(cr);
    return canvas.ToSprite("guide_dim", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Ring() {
    ArtCanvas canvas(180, 180);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 90, 90, 78);
    cairo_set_line_width(cr, 12);
    Paint::Source(cr, Rgb::Hex(0xFFEB3B));
    // The same circle is stroked twice: yellow 12 wide, then white 4 wide on top, which leaves 4
    // of yellow on each side. The outer edge lies at 78 + 6 = 84, within the canvas's 90.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    return canvas.ToSprite("guide_ring", kPixelsPerUnit);
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> BoosterArt::All() {
    return {LineBomb(true), LineBomb(false), PlusMove(),  LinePair(), BombPair(), Plate(),
            Badge(false),   Badge(true),     Highlight(), Fail(),     Dim(),      Ring()};
}

}  // namespace content
