/*
 * Builds shapes on cairo's current path and shades them. The shape helpers append to the path,
 * Shadow, FillLit and Gloss paint with it and put it back, and Outline strokes and clears it. A
 * caller therefore adds a shape, then shadow, fill and gloss in that order, and outlines last, as
 * Heart does. Colour and line settings stay on the context afterwards.
 */
#include "content/art/Paint.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

namespace content {

Rgb Rgb::Mix(double amount) const {
    const double t = amount < 0 ? 0.0 : 1.0;
    const double k = std::fabs(amount);
    return {r + (t - r) * k, g + (t - g) * k, b + (t - b) * k};
}

void Paint::Source(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void Paint::RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side is cut down, so 92x60 with radius 40 gets 30 and round
    // ends.
    r = std::min(r, std::min(w, h) / 2);
    // A new sub-path stops the first arc from being joined by a line to whatever point came
    // before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Paint::Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    const bool polygon = inner >= outer;
    const int corners = polygon ? points : points * 2;
    cairo_new_sub_path(cr);
    for (int i = 0; i < corners; ++i) {
        // With y pointing down, -90 degrees is up. Five points make ten corners 36 degrees apart,
        // the even ones on the outer radius.
        const double a = -M_PI / 2 + rotation + i * 2 * M_PI / corners;
        const double r = polygon || i % 2 == 0 ? outer : inner;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void Paint::Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void Paint::FillLit(cairo_t* cr, Rgb light, Rgb base, Rgb dark, double cx, double cy, double size) {
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - size * 0.22, cy - size * 0.25, size * 0.04, cx, cy, size * 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0.0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void Paint::Gloss(cairo_t* cr, double cx, double cy, double size) {
    // Clipping consumes the path, so the copy serves for the second clip and for restoring the
    // path at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_translate(cr, cx - size * 0.14, cy - size * 0.24);
    cairo_rotate(cr, -0.45);
    // In this scaled space a unit circle becomes a tilted ellipse, and the gradient from -1 to 1
    // spans it exactly.
    cairo_scale(cr, size * 0.30, size * 0.16);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -1, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.05);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // A small sparkle near the highlight.
    cairo_save(cr);
    // The restore above lifted the first clip, so the shape is clipped again for the sparkle.
    cairo_append_path(cr, path);
    cairo_clip(cr);
    Circle(cr, cx - size * 0.27, cy - size * 0.30, size * 0.045);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void Paint::Shadow(cairo_t* cr, double offset, double alpha) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, 0, offset);
    // The copied points are added under the moved origin, which shifts the whole shape by the
    // offset. The shadow is painted at once, so the body must be filled after it.
    cairo_append_path(cr, path);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void Paint::Outline(cairo_t* cr, Rgb color, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    Source(cr, color);
    cairo_stroke(cr);
}

void Paint::Digits(cairo_t* cr, const char* digits, double cx, double cy, double height) {
    // Segments a (top), b, c (right), d (bottom), e, f (left), g (middle), by digit.
    static const unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const double h = height / 2, w = height * 0.5, gap = height * 0.28;
    const int n = static_cast<int>(std::strlen(digits));
    // Centres the row: two digits at height 40 take 20 + 11.2 + 20 = 51.2, so x starts 25.6 left
    // of cx.
    double x = cx - (n * w + (n - 1) * gap) / 2;
    for (int i = 0; i < n; ++i, x += w + gap) {
        // A character that is not a digit draws nothing but still takes up its place, as the loop
        // step moves x on.
        if (digits[i] < '0' || digits[i] > '9') continue;
        const unsigned char seg = kSegments[digits[i] - '0'];
        const double l = x, r = x + w, t = cy - h, m = cy, b = cy + h;
        // Each segment is a separate sub-path, so the corners are closed by the caller's round
        // caps.
        auto line = [&](double x0, double y0, double x1, double y1) {
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
        };
        if (seg & 0x01) line(l, t, r, t);
        if (seg & 0x02) line(r, t, r, m);
        if (seg & 0x04) line(r, m, r, b);
        if (seg & 0x08) line(l, b, r, b);
        if (seg & 0x10) line(l, m, l, b);
        if (seg & 0x20) line(l, t, l, m);
        if (seg & 0x40) line(l, m, r, m);
    }
}

void Paint::ArrowPath(cairo_t* cr, double length, double thickness, double head) {
    // The length must exceed twice the head, or the shaft folds over: 100 with head 30 leaves a
    // shaft from -20 to 20.
    const double half = length / 2, t = thickness / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -half, 0);
    cairo_line_to(cr, -half + head, -head * 0.8);
    cairo_line_to(cr, -half + head, -t);
    cairo_line_to(cr, half - head, -t);
    cairo_line_to(cr, half - head, -head * 0.8);
    cairo_line_to(cr, half, 0);
    cairo_line_to(cr, half - head, head * 0.8);
    cairo_line_to(cr, half - head, t);
    cairo_line_to(cr, -half + head, t);
    cairo_line_to(cr, -half + head, head * 0.8);
    cairo_close_path(cr);
}

void Paint::Heart(cairo_t* cr) {
    // Runs from the bottom tip over the left lobe to the notch, then back mirrored about x 48. The
    // path must be empty beforehand, as the shading takes in whatever is on it.
    cairo_move_to(cr, 48, 84);
    cairo_curve_to(cr, 10, 58, 6, 30, 26, 18);
    cairo_curve_to(cr, 38, 11, 46, 18, 48, 28);
    cairo_curve_to(cr, 50, 18, 58, 11, 70, 18);
    cairo_curve_to(cr, 90, 30, 86, 58, 48, 84);
    cairo_close_path(cr);
    Shadow(cr, 3, 0.3);
    FillLit(cr, Rgb::Hex(0xFF8A80), Rgb::Hex(0xE53935), Rgb::Hex(0x8E1010), 48, 46, 84);
    Gloss(cr, 44, 44, 80);
    Outline(cr, Rgb::Hex(0x6A0A0A), 4);
}

}  // namespace content
