/*
 * Paints the interface sprites with cairo at run time. Panel, Button and Star each produce a whole
 * sprite from their arguments, while Icon makes a 96 by 96 canvas and passes its context to the
 * painter that matches the name. Those painters use fixed pixel positions on that canvas, so its
 * size can't change without changing them too. Badge and WhiteStroke hold the steps that more than
 * one icon needs.
 */
#include "content/art/UiArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/ArtCanvas.h"

namespace content {

std::shared_ptr<engine::Sprite> UiArt::Panel(bool dark) {
    constexpr int kSize = 96;
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // The 4-pixel inset leaves room for the outer half of the rim. The corners end at 4 + 26 = 30,
    // within the 32-pixel borders passed to ToSprite, so a stretched panel keeps them round.
    Paint::RoundedRect(cr, 4, 4, kSize - 8, kSize - 8, 26);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kSize);
    if (dark) {
        cairo_pattern_add_color_stop_rgba(g, 0, 0.22, 0.17, 0.33, 0.92);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.13, 0.10, 0.21, 0.92);
    } else {
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.975, 0.91);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.87, 0.74);
    }
    cairo_set_source(cr, g);
    // Filling must preserve the path, because the outline below strokes the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Paint::Outline(cr, dark ? Rgb::Hex(0x9575CD) : Rgb::Hex(0x8D6E63), 6);
    // A thin inner light line gives the rim depth.
    Paint::RoundedRect(cr, 10, 10, kSize - 20, kSize - 20, 20);
    // The inner corners, 20 round and starting at 10, have the same centres as the outer ones (10
    // + 20 = 4 + 26), so the gap to the rim stays even round the bend.
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, dark ? 0.18 : 0.7);
    cairo_stroke(cr);
    return canvas.ToSprite(dark ? "panel_dark" : "panel", kPixelsPerUnit, {0.5f, 0.5f}, {32, 32, 32, 32});
}

// Every shade except the white sheen is mixed from base, so a new button needs just one colour
// value. The colour text goes into the sprite's name and has no effect on the paint.
std::shared_ptr<engine::Sprite> UiArt::Button(const std::string& colour, Rgb base) {
    constexpr int kW = 128, kH = 72;
    ArtCanvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    // The lip under the face makes it look pressable.
    Paint::RoundedRect(cr, 3, 8, kW - 6, kH - 11, 24);
    Paint::Source(cr, base.Mix(-0.45));
    cairo_fill(cr);
    // The face ends at y = 61 and the lip at 69, so 8 pixels of lip show. The gradient's end, kH -
    // 11 = 61, has to follow the face if its height changes.
    Paint::RoundedRect(cr, 3, 3, kW - 6, kH - 14, 24);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 3, 0, kH - 11);
    const Rgb top = base.Mix(0.35), bottom = base.Mix(-0.12);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Paint::Outline(cr, base.Mix(-0.55), 3);
    // The sheen's round ends finish 12 + 10 = 22 pixels from each side, within the 30-pixel
    // borders, so only its straight part is stretched.
    Paint::RoundedRect(cr, 12, 7, kW - 24, 20, 10);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    return canvas.ToSprite("button_" + colour, kPixelsPerUnit, {0.5f, 0.5f}, {30, 32, 30, 26});
}

// Both states are painted on the same star path and canvas size, so swapping one sprite for the
// other does not move the star.
std::shared_ptr<engine::Sprite> UiArt::Star(bool filled) {
    constexpr int kSize = 96;
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    Paint::Star(cr, 48, 52, 44, 21, 5);
    if (filled) {
        Paint::Shadow(cr, 3, 0.3);
        Paint::FillLit(cr, Rgb::Hex(0xFFF59D), Rgb::Hex(0xFFC107), Rgb::Hex(0xE65100), 48, 50, 88);
        Paint::Gloss(cr, 48, 50, 88);
        Paint::Outline(cr, Rgb::Hex(0x8D4A00), 4);
    } else {
        // The empty star is translucent, so what lies behind it shows through.
        cairo_set_source_rgba(cr, 0.25, 0.22, 0.3, 0.55);
        cairo_fill_preserve(cr);
        Paint::Outline(cr, Rgb::Hex(0x9E9E9E), 4);
    }
    return canvas.ToSprite(filled ? "star_filled" : "star_empty", kPixelsPerUnit);
}

namespace {

// The round, lit, glossy disc under several icons.
void Badge(cairo_t* cr, std::uint32_t light, std::uint32_t base, std::uint32_t dark, std::uint32_t rim) {
    Paint::Circle(cr, 48, 48, 40);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(light), Rgb::Hex(base), Rgb::Hex(dark), 48, 48, 80);
    Paint::Gloss(cr, 48, 48, 80);
    Paint::Outline(cr, Rgb::Hex(rim), 4);
}

// A thick white mark with round ends.
void WhiteStroke(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
}

void Coin(cairo_t* cr) {
    Paint::Circle(cr, 48, 48, 40);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xFFF59D), Rgb::Hex(0xFFC107), Rgb::Hex(0xC77800), 48, 48, 80);
    Paint::Outline(cr, Rgb::Hex(0x8D5A00), 4);
    Paint::Circle(cr, 48, 48, 29);
    cairo_set_line_width(cr, 3);
    // The translucent brown lets the lit gold show through, so the ring looks engraved rather than
    // painted on.
    cairo_set_source_rgba(cr, 0.55, 0.35, 0, 0.6);
    cairo_stroke(cr);
    Paint::Star(cr, 48, 48, 17, 17, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
}

// The call passes no position or size, so the heart's fit to the 96-pixel canvas is settled in
// Paint.
void Heart(cairo_t* cr) {
    Paint::Heart(cr);
}

// Two arrows chasing each other: a move.
void Moves(cairo_t* cr) {
    Badge(cr, 0x9FD3FF, 0x1E88E5, 0x0D3C78, 0x08264D);
    // The second pass is the first turned by half a circle about the centre. Each arc runs from 27
    // to 153 degrees, which leaves gaps of 54 degrees between the two; the restore stops the turns
    // from adding up.
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 48, 48);
        cairo_rotate(cr, i * M_PI);
        cairo_arc(cr, 0, 0, 22, M_PI * 0.15, M_PI * 0.85);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
        // The arrowhead is built round the arc's end, at about (-19.6, 10) from the centre. It
        // needs the same 0.85 and radius 22 as the arc, or it would come loose from it.
        const double a = M_PI * 0.85;
        const double x = 22 * std::cos(a), y = 22 * std::sin(a);
        cairo_move_to(cr, x - 11, y - 2);
        cairo_line_to(cr, x + 5, y - 12);
        cairo_line_to(cr, x + 4, y + 9);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Gear(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 48, 48);
    // The teeth stand 45 degrees apart and reach from 22 to 42 pixels out, so their roots lie 8
    // pixels inside the body of radius 30. Nothing is painted yet: the path gathers all eight
    // teeth and the body, and is not lost at a restore.
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 4);
        Paint::RoundedRect(cr, -8, -42, 16, 20, 4);
        cairo_restore(cr);
    }
    Paint::Circle(cr, 0, 0, 30);
    cairo_restore(cr);
    // Teeth and body overlap: stroking first and filling over it outlines only the silhouette.
    Paint::Shadow(cr, 3, 0.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 8);
    Paint::Source(cr, Rgb::Hex(0x263238));
    cairo_stroke_preserve(cr);
    Paint::FillLit(cr, Rgb::Hex(0xECEFF1), Rgb::Hex(0x90A4AE), Rgb::Hex(0x455A64), 48, 48, 84);
    // Drops the gear's path, which would otherwise be filled again in the hub's dark colour.
    cairo_new_path(cr);
    Paint::Circle(cr, 48, 48, 12);
    Paint::Source(cr, Rgb::Hex(0x37474F));
    cairo_fill(cr);
}

void Close(cairo_t* cr) {
    Badge(cr, 0xFF8A80, 0xE53935, 0x8E1010, 0x6A0A0A);
    cairo_move_to(cr, 33, 33);
    cairo_line_to(cr, 63, 63);
    cairo_move_to(cr, 63, 33);
    cairo_line_to(cr, 33, 63);
    // Both diagonals are in the path by now and are drawn in one stroke.
    WhiteStroke(cr, 12);
}

void Lock(cairo_t* cr) {
    // With y growing downwards, the angles from pi to 2 pi give the upper half of the circle: the
    // shackle, with its ends at y = 40.
    cairo_arc(cr, 48, 40, 18, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 10);
    Paint::Source(cr, Rgb::Hex(0x78909C));
    cairo_stroke(cr);
    // The body starts at y = 40 and is painted after the shackle, so it hides the flat ends of the
    // bow.
    Paint::RoundedRect(cr, 20, 40, 56, 44, 10);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xFFE082), Rgb::Hex(0xFFB300), Rgb::Hex(0xA86A00), 48, 62, 70);
    Paint::Outline(cr, Rgb::Hex(0x6D4300), 4);
    Paint::Circle(cr, 48, 58, 7);
    cairo_move_to(cr, 45, 60);
    cairo_line_to(cr, 43, 74);
    cairo_line_to(cr, 53, 74);
    cairo_line_to(cr, 51, 60);
    cairo_close_path(cr);
    Paint::Source(cr, Rgb::Hex(0x4E342E));
    cairo_fill(cr);
}

void Check(cairo_t* cr) {
    Badge(cr, 0xB2E2A4, 0x43A047, 0x1B5E20, 0x0F3D13);
    cairo_move_to(cr, 29, 50);
    cairo_line_to(cr, 43, 64);
    cairo_line_to(cr, 68, 34);
    // The path turns at (43, 64), where the helper's round join keeps the tick's corner from being
    // sharp.
    WhiteStroke(cr, 11);
}

}  // namespace

// Names are matched exactly, and an unknown one gives null, so callers passing a name from data
// must check the result. A new icon needs a painter and a branch here.
std::shared_ptr<engine::Sprite> UiArt::Icon(const std::string& name) {
    constexpr int kSize = 96;
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    if (name == "icon_coin")
        Coin(cr);
    else if (name == "icon_heart")
        Heart(cr);
    else if (name == "icon_moves")
        Moves(cr);
    else if (name == "icon_gear")
        Gear(cr);
    else if (name == "icon_close")
        Close(cr);
    else if (name == "icon_lock")
        Lock(cr);
    else if (name == "icon_check")
        Check(cr);
    else
        return nullptr;
    // The name that chose the painter is also the sprite's name, so the two cannot drift apart.
    return canvas.ToSprite(name, kPixelsPerUnit);
}

}  // namespace content
