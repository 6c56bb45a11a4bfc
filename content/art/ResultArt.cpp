/*
 * Draws the booster and reward icons, the reward box in two states and the star gauge in two
 * versions. Each helper paints its own canvas from back to front in texel coordinates and returns
 * a named sprite, and All collects them. Box and Gauge take a flag so that both versions share one
 * geometry. Parts that need an outline rely on the Paint helpers leaving the current path in place
 * until Outline has run.
 */
#include "content/art/ResultArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"

namespace content {
namespace {

constexpr float kPixelsPerUnit = 100.0f;
constexpr int kIcon = 96;

// Strokes the current path and clears it. The round caps and joins stay set on the context
// afterwards.
void Stroke(cairo_t* cr, double width, Rgb color) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    Paint::Source(cr, color);
    cairo_stroke(cr);
}

std::shared_ptr<engine::Sprite> Hammer() {
    ArtCanvas canvas(kIcon, kIcon);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // The hammer is laid out upright around the origin, then turned 45 degrees anticlockwise about
    // the canvas centre, which brings its head to the upper left. Painting happens inside the
    // turned frame, so the light positions given to FillLit and Gloss are in the hammer's own
    // coordinates.
    cairo_translate(cr, 48, 48);
    cairo_rotate(cr, -M_PI / 4);
    Paint::RoundedRect(cr, -6, -10, 12, 50, 5);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xD7A86E), Rgb::Hex(0xA1662F), Rgb::Hex(0x5D3A17), 0, 14, 50);
    Paint::Outline(cr, Rgb::Hex(0x3E2511), 3);
    // The head spans y = -36 to -8 and the handle starts at -10, so the head, drawn second, hides
    // the joint.
    Paint::RoundedRect(cr, -30, -36, 60, 28, 8);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xECEFF1), Rgb::Hex(0x90A4AE), Rgb::Hex(0x37474F), -6, -26, 60);
    Paint::Gloss(cr, -6, -26, 56);
    Paint::Outline(cr, Rgb::Hex(0x263238), 4);
    cairo_restore(cr);
    return canvas.ToSprite("icon_hammer", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Shuffle() {
    ArtCanvas canvas(kIcon, kIcon);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 48, 48, 40);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xD1B3FF), Rgb::Hex(0x8E24AA), Rgb::Hex(0x4A0D5E), 48, 48, 80);
    Paint::Gloss(cr, 48, 48, 80);
    Paint::Outline(cr, Rgb::Hex(0x2E0739), 4);
    // Two crossing arrows.
    cairo_move_to(cr, 24, 32);
    // The first control point is level with the start and the second with the end, so the curve
    // leaves and arrives horizontally; that lets the arrowheads be drawn without rotation. The
    // second curve is the mirror image about y = 48.
    cairo_curve_to(cr, 44, 32, 52, 64, 70, 64);
    cairo_move_to(cr, 24, 64);
    cairo_curve_to(cr, 44, 64, 52, 32, 70, 32);
    Stroke(cr, 7, Rgb{1, 1, 1});
    for (double y : {32.0, 64.0}) {
        // The curves end at x = 70, inside the head that runs from 64 to 76, so their round caps
        // merge into it.
        cairo_move_to(cr, 76, y);
        cairo_line_to(cr, 64, y - 9);
        cairo_line_to(cr, 64, y + 9);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    return canvas.ToSprite("icon_shuffle", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> CandyPack() {
    ArtCanvas canvas(kIcon, kIcon);
    cairo_t* cr = canvas.cr();
    // A wrapped sweet: a round body with two twisted ends.
    for (double side : {-1.0, 1.0}) {
        // The inner tip lies 22 from the centre, under the body of radius 26 that is painted after
        // both ends.
        cairo_move_to(cr, 48 + side * 22, 48);
        cairo_line_to(cr, 48 + side * 44, 30);
        cairo_line_to(cr, 48 + side * 44, 66);
        cairo_close_path(cr);
        Paint::FillLit(cr, Rgb::Hex(0xFFCDD2), Rgb::Hex(0xEC407A), Rgb::Hex(0x880E4F), 48 + side * 34, 48, 36);
        Paint::Outline(cr, Rgb::Hex(0x560027), 3);
    }
    Paint::Circle(cr, 48, 48, 26);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xFFF59D), Rgb::Hex(0xFFB300), Rgb::Hex(0xC43E00), 48, 48, 52);
    Paint::Gloss(cr, 48, 48, 52);
    Paint::Outline(cr, Rgb::Hex(0x7F2700), 4);
    // An open ring of about 277 degrees, with its gap at the upper right.
    cairo_arc(cr, 48, 48, 14, 0.2, M_PI * 1.6);
    Stroke(cr, 5, Rgb::Hex(0xE53935));
    return canvas.ToSprite("icon_candy_pack", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> InfiniteLife() {
    ArtCanvas canvas(kIcon, kIcon);
    cairo_t* cr = canvas.cr();
    Paint::Heart(cr);
    // The infinity sign across the heart.
    cairo_save(cr);
    cairo_translate(cr, 48, 44);
    // Squashes the circles to ellipses 22 wide and 13.2 high. The restore comes before the stroke,
    // so the pen itself is not squashed and the line is 5 wide all round.
    cairo_scale(cr, 1, 0.6);
    cairo_arc(cr, -11, 0, 11, 0, 2 * M_PI);
    // The first loop ends at the shared point (0, 0) and the second starts at (22, 0); without a
    // new sub-path cairo would join them with a line through the second loop.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 11, 0, 11, 0, 2 * M_PI);
    cairo_restore(cr);
    Stroke(cr, 5, Rgb{1, 1, 1});
    return canvas.ToSprite("icon_life_infinite", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Box(bool open) {
    constexpr int kW = 160, kH = 160;
    ArtCanvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    const Rgb body = Rgb::Hex(0x8E24AA), ribbon = Rgb::Hex(0xFFC107);
    Paint::RoundedRect(cr, 22, 70, 116, 78, 10);
    Paint::Shadow(cr, 4, 0.3);
    Paint::FillLit(cr, body.Mix(0.4), body, body.Mix(-0.5), 70, 90, 130);
    Paint::Outline(cr, body.Mix(-0.7), 4);
    cairo_rectangle(cr, 70, 70, 20, 78);
    Paint::FillLit(cr, ribbon.Mix(0.4), ribbon, ribbon.Mix(-0.4), 80, 100, 60);
    // FillLit leaves its path behind and the ribbon has no outline to use it up, so it is dropped
    // here before the lid.
    cairo_new_path(cr);
    // Closed, the lid covers y = 50 to 78 and overlaps the body, which starts at 70. Open, it
    // covers 28 to 56 before tilting and floats above.
    const double lidY = open ? 28 : 50;
    cairo_save(cr);
    if (open) {
        // Turns the frame about the lid's centre, (80, 42) when open, by about 20 degrees
        // anticlockwise. Lid, ribbon and bow below can then use the same upright coordinates in
        // both states and tilt together.
        cairo_translate(cr, 80, lidY + 14);
        cairo_rotate(cr, -0.35);
        cairo_translate(cr, -80, -(lidY + 14));
    }
    Paint::RoundedRect(cr, 14, lidY, 132, 28, 8);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, body.Mix(0.5), body.Mix(0.1), body.Mix(-0.45), 60, lidY + 6, 130);
    Paint::Outline(cr, body.Mix(-0.7), 4);
    cairo_rectangle(cr, 68, lidY, 24, 28);
    Paint::FillLit(cr, ribbon.Mix(0.4), ribbon, ribbon.Mix(-0.4), 80, lidY + 10, 40);
    cairo_new_path(cr);
    // The bow.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 80, lidY);
        // Each loop leaves the knot at (80, lidY) and returns to it; side mirrors the control
        // points.
        cairo_curve_to(cr, 80 + side * 40, lidY - 30, 80 + side * 34, lidY + 6, 80, lidY);
        Paint::FillLit(cr, ribbon.Mix(0.4), ribbon, ribbon.Mix(-0.4), 80 + side * 20, lidY - 10, 40);
        Paint::Outline(cr, ribbon.Mix(-0.6), 3);
    }
    cairo_restore(cr);
    if (open) {
        // Light rising from the open box.
        cairo_pattern_t* g = cairo_pattern_create_radial(80, 74, 4, 80, 74, 70);
        // The glow fades to full transparency at radius 70, the radius of the circle it fills, so
        // no edge shows. It is painted after the restore, hence untilted and on top of box and
        // lid.
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
        cairo_set_source(cr, g);
        Paint::Circle(cr, 80, 74, 70);
        cairo_fill(cr);
        // Drops only this function's reference; the context holds its own while the pattern is its
        // source.
        cairo_pattern_destroy(g);
    }
    return canvas.ToSprite(open ? "reward_box_open" : "reward_box", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Gauge(bool fill) {
    constexpr int kW = 64, kH = 32;
    ArtCanvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    // Trough and fill have the same outline shape, so one can lie exactly over the other.
    Paint::RoundedRect(cr, 2, 2, kW - 4, kH - 4, 13);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, kH - 2);
    if (fill) {
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.5);
        cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.6, 0.05);
    } else {
        // The trough is slightly see-through at 0.85, while the fill above is opaque.
        cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.07, 0.18, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.22, 0.17, 0.33, 0.85);
    }
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Paint::Outline(cr, fill ? Rgb::Hex(0xB45F06) : Rgb::Hex(0x9575CD), 3);
    // The final argument is the nine-slice border: 14 off each side leaves a middle of 64 - 28 =
    // 36 by 32 - 28 = 4 texels to stretch.
    return canvas.ToSprite(fill ? "gauge_fill" : "gauge_back", kPixelsPerUnit, {0.5f, 0.5f}, {14, 14, 14, 14});
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> ResultArt::All() {
    return {Hammer(), Shuffle(), CandyPack(), InfiniteLife(), Box(false), Box(true), Gauge(false), Gauge(true)};
}

}  // namespace content
