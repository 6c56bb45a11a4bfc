/*
 * Paints the wall bar, the tunnel tubes and the jelly splash, each on its own canvas, and All
 * collects them. A tube is built in layers: the glass, then a wall or a mouth on each side as
 * kOpenSides decides, then the corner caps over the wall ends. PipeWall works out a separate
 * rectangle for each edge, whereas Mouth has one drawing that faces right and turns it to the
 * edge.
 */
#include "content/art/WallArt.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"

namespace content {
namespace {
// Two pixels to the unit: sizes and positions in the painters are in pixels, twice the board's
// units.
constexpr float kPixelsPerUnit = 2.0f;
constexpr int kCell = 136;  // 68 units
constexpr double kPi = 3.14159265358979;

// The values also index the four flags in TunnelTube, so they must stay 0 to 3.
enum Edge { kTop, kBottom, kRight, kLeft };

// The open sides of the tunnel kinds 1 to 6 (the other two are walled).
constexpr std::array<std::array<Edge, 2>, 6> kOpenSides{
    {{kLeft, kRight}, {kTop, kBottom}, {kLeft, kBottom}, {kRight, kBottom}, {kTop, kRight}, {kTop, kLeft}}};

// A pipe wall along one edge of the cell (canvas y grows downwards: Top is y = 0).
void PipeWall(cairo_t* cr, Edge edge) {
    // The wall is 20 thick and 132 long, 2 pixels in from the cell's border. The bottom one, for
    // example, starts at y = 136 - 2 - 20 = 114 and ends at 134.
    const double t = 20, inset = 2, len = kCell - 2 * inset;
    double x = inset, y = inset, w = len, h = t;
    switch (edge) {
        case kTop:
            break;
        case kBottom:
            y = kCell - inset - t;
            break;
        case kLeft:
            w = t, h = len;
            break;
        case kRight:
            x = kCell - inset - t, w = t, h = len;
            break;
    }
    const Rgb pipe = Rgb::Hex(0x2B86B8);
    // A radius of half the thickness gives the pipe fully round ends.
    Paint::RoundedRect(cr, x, y, w, h, t / 2);
    Paint::Shadow(cr, 2, 0.35);
    Paint::FillLit(cr, pipe.Mix(0.5), pipe, pipe.Mix(-0.45), x + w / 2, y + h / 2, std::max(w, h));
    Paint::Outline(cr, pipe.Mix(-0.6), 2.5);
}

// An open mouth on one edge: a bright rim across the edge and an arrow pointing through it.
void Mouth(cairo_t* cr, Edge edge) {
    const double c = kCell / 2.0;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    double angle = 0;  // the arrow points out of the Right edge at angle 0
    // As y grows downwards, positive angles turn clockwise on screen, so a quarter turn takes the
    // arrow from right to bottom.
    switch (edge) {
        case kRight:
            angle = 0;
            break;
        case kBottom:
            angle = kPi / 2;
            break;
        case kLeft:
            angle = kPi;
            break;
        case kTop:
            angle = -kPi / 2;
            break;
    }
    cairo_rotate(cr, angle);
    // The rim: an ellipse standing across the edge.
    cairo_save(cr);
    cairo_translate(cr, c - 9, 0);
    cairo_scale(cr, 0.35, 1.0);
    cairo_arc(cr, 0, 0, 34, 0, 2 * kPi);
    cairo_restore(cr);
    // The squash to 0.35 has been undone by now, so the ellipse keeps its shape but its line is
    // equally thick all round.
    cairo_set_source_rgba(cr, 0.1, 0.45, 0.65, 0.9);
    cairo_set_line_width(cr, 9);
    // The dark 9-pixel line stays visible for 2.5 pixels on either side of the bright 4-pixel one
    // drawn over it.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.85, 0.97, 1, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The arrow from the centre out through the mouth.
    cairo_move_to(cr, 12, 0);
    // The shaft runs from 12 to 46 and the head from 38 to its tip at 52, so the head covers the
    // shaft's end. Starting at 12 keeps the middle free when four arrows meet in the open tunnel.
    cairo_line_to(cr, c - 22, 0);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, c - 16, 0);
    cairo_line_to(cr, c - 30, -10);
    cairo_line_to(cr, c - 30, 10);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The walled diagonals: a small cap in each corner.
void CornerCaps(cairo_t* cr) {
    const Rgb cap = Rgb::Hex(0x2F7FA3);
    for (double x : {6.0, kCell - 6.0})
        for (double y : {6.0, kCell - 6.0}) {
            // The centre is 6 pixels from both borders and the radius is 8, so the cap's outer
            // edge is cut off by the canvas.
            Paint::Circle(cr, x, y, 8);
            Paint::FillLit(cr, cap.Mix(0.5), cap, cap.Mix(-0.4), x, y, 16);
            Paint::Outline(cr, cap.Mix(-0.6), 2);
        }
}
}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> WallArt::All() {
    // Kind 0 gives the open tube; the loop adds the six with walls, which makes nine sprites in
    // all.
    std::vector<std::shared_ptr<engine::Sprite>> all{WallBar(), JellySplash(), TunnelTube(0)};
    for (int kind = 1; kind <= 6; ++kind) all.push_back(TunnelTube(kind));
    return all;
}

// The canvas of 24 by 144 pixels is 12 by 72 units. That is 4 units longer than a cell, so a
// centred bar sticks out 2 units at each end and overlaps a bar that meets it at a corner.
std::shared_ptr<engine::Sprite> WallArt::WallBar() {
    ArtCanvas canvas(24, 144);
    cairo_t* cr = canvas.cr();
    const Rgb base = Rgb::Hex(0x6D4C41);
    Paint::RoundedRect(cr, 2, 2, 20, 140, 8);
    Paint::FillLit(cr, base.Mix(0.35), base, base.Mix(-0.5), 12, 72, 144);
    Paint::Outline(cr, base.Mix(-0.7), 3);
    // Grooves of a chocolate bar.
    cairo_set_line_width(cr, 2);
    // Grooves fall at y = 26, 50, 74, 98 and 122, and are gathered in one path for the single
    // stroke below.
    for (double y = 26; y < 140; y += 24) {
        cairo_move_to(cr, 6, y);
        cairo_line_to(cr, 18, y);
    }
    Paint::Source(cr, base.Mix(-0.6), 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, 8);
    cairo_line_to(cr, 8, 136);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return canvas.ToSprite("wall_bar", kPixelsPerUnit);
}

// Any kind outside 1 to 6, not just 0, gives the open tube.
std::shared_ptr<engine::Sprite> WallArt::TunnelTube(int kind) {
    ArtCanvas canvas(kCell, kCell);
    cairo_t* cr = canvas.cr();
    // The glass of the tube.
    Paint::RoundedRect(cr, 4, 4, kCell - 8, kCell - 8, 14);
    cairo_set_source_rgba(cr, 0.7, 0.9, 1.0, 0.25);
    cairo_fill(cr);
    std::array<bool, 4> open{true, true, true, true};
    if (kind >= 1 && kind <= 6) {
        open = {false, false, false, false};
        // Kind 1 reads entry 0, left and right, so the top and bottom stay closed and get walls.
        for (Edge e : kOpenSides[static_cast<std::size_t>(kind - 1)]) open[e] = true;
    }
    for (Edge e : {kTop, kBottom, kRight, kLeft})
        if (!open[e]) PipeWall(cr, e);
    for (Edge e : {kTop, kBottom, kRight, kLeft})
        if (open[e]) Mouth(cr, e);
    // The caps come last because they lie over the ends of the walls.
    CornerCaps(cr);
    // This range check must match the one above, or the name would not fit the picture.
    return canvas.ToSprite(kind >= 1 && kind <= 6 ? "tunnel_" + std::to_string(kind) : "tunnel_open", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> WallArt::JellySplash() {
    ArtCanvas canvas(kCell, kCell);
    cairo_t* cr = canvas.cr();
    const Rgb jelly = Rgb::Hex(0xF06292);
    const double c = kCell / 2.0;
    // A wobbly blob: a circle with eight bulges.
    for (int i = 0; i <= 64; ++i) {
        const double a = 2 * kPi * i / 64;
        // The radius swings between 34 and 46, eight times in one turn. The last point, i = 64,
        // falls on the first, so the blob closes without a visible seam.
        const double r = 40 + 6 * std::sin(8 * a);
        const double x = c + r * std::cos(a), y = c + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    Paint::FillLit(cr, jelly.Mix(0.55), jelly, jelly.Mix(-0.35), c, c, kCell);
    Paint::Gloss(cr, c, c, 80);
    Paint::Outline(cr, jelly.Mix(-0.45), 3);
    // Drops flung round it.
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6 + 0.4;
        // A drop covers 52 to 64 pixels from the centre, which clears the blob's widest 46 and
        // stays inside the canvas's 68. The angles are fixed, so every splash is the same.
        Paint::Circle(cr, c + 58 * std::cos(a), c + 58 * std::sin(a), 6);
        Paint::Source(cr, jelly.Mix(0.2));
        cairo_fill(cr);
    }
    return canvas.ToSprite("jelly_splash", kPixelsPerUnit);
}

}  // namespace content
