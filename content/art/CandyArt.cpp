/*
 * Draws the wrapped candy in two sizes from one routine. Draw paints both wrapper ends first and
 * the ball over them, so the ball hides where they join it. Measures are fractions of the canvas
 * size, which makes the large candy the same picture three times as wide.
 */
#include "content/art/CandyArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"

namespace content {
namespace {
const Rgb kPink = Rgb::Hex(0xF06292);
const Rgb kPinkLight = Rgb::Hex(0xFFC1D9);
const Rgb kPinkDark = Rgb::Hex(0xAD1457);
const Rgb kWrapper = Rgb::Hex(0x4FC3F7);
const Rgb kWrapperDark = Rgb::Hex(0x01579B);

// One twisted wrapper end: a fan opening away from the sweet, with pleats.
void WrapperEnd(cairo_t* cr, double cx, double cy, double r, double dir) {
    // dir is -1 for the left end and 1 for the right and multiplies the x offsets, so one path
    // gives both. The neck, at 0.86 r, lies inside the ball's edge.
    const double neck = cx + dir * r * 0.86, tip = cx + dir * r * 1.9;
    cairo_move_to(cr, neck, cy - r * 0.2);
    cairo_curve_to(cr, neck + dir * r * 0.35, cy - r * 0.25, tip - dir * r * 0.2, cy - r * 0.95, tip, cy - r * 0.78);
    cairo_curve_to(cr, tip + dir * r * 0.1, cy - r * 0.3, tip + dir * r * 0.1, cy + r * 0.3, tip, cy + r * 0.78);
    cairo_curve_to(cr, tip - dir * r * 0.2, cy + r * 0.95, neck + dir * r * 0.35, cy + r * 0.25, neck, cy + r * 0.2);
    cairo_close_path(cr);
    Paint::Shadow(cr, r * 0.06, 0.3);
    Paint::FillLit(cr, kWrapper.Mix(0.55), kWrapper, kWrapperDark, cx + dir * r * 1.4, cy, r * 1.6);
    Paint::Outline(cr, kWrapperDark, r * 0.08);
    // Pleats running from the neck into the fan.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double k : {-0.5, 0.0, 0.5}) {
        cairo_move_to(cr, neck + dir * r * 0.12, cy + k * r * 0.18);
        cairo_line_to(cr, tip - dir * r * 0.12, cy + k * r * 1.2);
    }
    cairo_set_line_width(cr, r * 0.05);
    Paint::Source(cr, kWrapperDark, 0.55);
    cairo_stroke(cr);
    // The knot where the wrapper is twisted.
    Paint::RoundedRect(cr, neck - r * 0.1, cy - r * 0.28, r * 0.2, r * 0.56, r * 0.08);
    Paint::Source(cr, kWrapperDark.Mix(0.2));
    cairo_fill(cr);
}

// The sweet: a lit pink ball with white spiral stripes, glossed.
void Sweet(cairo_t* cr, double cx, double cy, double r) {
    Paint::Circle(cr, cx, cy, r);
    Paint::Shadow(cr, r * 0.08, 0.35);
    Paint::FillLit(cr, kPinkLight, kPink, kPinkDark, cx, cy, r * 2);
    cairo_save(cr);
    // Clipping uses up the circle's path and holds the stripes to the ball, since they run on to
    // 1.05 r.
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * M_PI / 3;
        cairo_move_to(cr, cx, cy);
        for (int s = 1; s <= 24; ++s) {
            // An arm turns 2.6 radians on its way out: halfway, at s = 12, it is at a + 1.3 and
            // 0.525 r.
            const double t = s / 24.0, ang = a + t * 2.6, rr = t * r * 1.05;
            cairo_line_to(cr, cx + rr * std::cos(ang), cy + rr * std::sin(ang));
        }
    }
    cairo_set_line_width(cr, r * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The clip took the first circle and a restore brings back no path, so it is made again; with
    // the clip gone the outline can straddle the edge.
    Paint::Circle(cr, cx, cy, r);
    Paint::Gloss(cr, cx, cy, r * 2);
    Paint::Outline(cr, kPinkDark.Mix(-0.3), r * 0.1);
}

std::shared_ptr<engine::Sprite> Draw(const char* name, int size) {
    ArtCanvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    // The wrapper tips reach 1.9 * 0.26 = 0.494 of the size from the centre, almost the canvas
    // edge, so a larger factor would cut them off.
    const double c = size / 2.0, r = size * 0.26;
    WrapperEnd(cr, c, c, r, -1);
    WrapperEnd(cr, c, c, r, 1);
    Sweet(cr, c, c, r);
    return canvas.ToSprite(name, 2.0f);
}
}  // namespace

std::shared_ptr<engine::Sprite> CandyArt::SmallCandy() {
    return Draw("candy", 128);
}

std::shared_ptr<engine::Sprite> CandyArt::LargeCandy() {
    return Draw("candy_large", 384);
}

}  // namespace content
