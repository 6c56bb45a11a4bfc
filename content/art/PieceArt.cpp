/*
 * Draws the board pieces with cairo and returns each as a sprite. A drawing method opens its own
 * ArtCanvas, paints from back to front and hands the result to ToSprite under a name made of kind
 * and colour. Plain, LineBomb and CrossBomb share DrawBody, which follows the shape stored in the
 * colour, while Bomb and Rainbow build round bodies of their own. The Paint helpers work on
 * cairo's current path, so a path is laid down once, then shadowed, filled, glossed and outlined
 * in that order.
 */
#include "content/art/PieceArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/ArtCanvas.h"

namespace content {
namespace {
constexpr double kC = PieceArt::kSize / 2.0;  // centre
// In texels: 64 - 52 leaves 12 between the nominal radius and the canvas edge for outline and
// shadow.
constexpr double kR = 52;                     // outer radius of a piece

void ShapePath(cairo_t* cr, PieceShape shape, double scale = 1.0) {
    const double r = kR * scale;
    // Only builds the path. The factors adjust each shape's size around the same r, and the star
    // and triangle also sit lower; at scale 1 the triangle's centre drops by 0.16 * 52 = 8.32
    // texels.
    switch (shape) {
        case PieceShape::Circle:
            Paint::Circle(cr, kC, kC, r * 0.96);
            break;
        case PieceShape::Hexagon:
            Paint::Star(cr, kC, kC, r, r, 6, M_PI / 6);
            break;
        case PieceShape::Star:
            Paint::Star(cr, kC, kC + r * 0.06, r * 1.05, r * 0.56, 5);
            break;
        case PieceShape::RoundedSquare:
            // 0.86 is half of 1.72, which keeps the square centred: it starts at 64 - 44.72 =
            // 19.28 and is 89.44 wide.
            Paint::RoundedRect(cr, kC - r * 0.86, kC - r * 0.86, r * 1.72, r * 1.72, r * 0.36);
            break;
        case PieceShape::Diamond:
            Paint::Star(cr, kC, kC, r * 1.02, r * 1.02, 4);
            break;
        case PieceShape::Triangle:
            Paint::Star(cr, kC, kC + r * 0.16, r * 1.1, r * 1.1, 3);
            break;
    }
}

// Shadow, lit body, gloss and a dark outline of the colour's shape.
void DrawBody(cairo_t* cr, const PieceColor& c, double scale = 1.0) {
    // The one path serves the four calls below, so nothing between them may clear it. The shadow
    // has to come first to lie under the fill, and the outline last to cover the fill's edge.
    ShapePath(cr, c.shape, scale);
    Paint::Shadow(cr, 4, 0.35);
    Paint::FillLit(cr, c.light, c.base, c.dark, kC, kC, kR * 2 * scale);
    Paint::Gloss(cr, kC, kC, kR * 2 * scale);
    Paint::Outline(cr, c.dark.Mix(-0.35), 5);
}

// A white arrow with a dark rim, centred, at an angle (radians, cairo's clockwise).
void DrawArrow(cairo_t* cr, double angle, double length, Rgb rim) {
    cairo_save(cr);
    cairo_translate(cr, kC, kC);
    cairo_rotate(cr, angle);
    // Cairo keeps path points in device space, so the arrow stays turned after the restore, while
    // the shadow and the outline are then drawn with the unrotated matrix.
    Paint::ArrowPath(cr, length, 14, 20);
    cairo_restore(cr);
    Paint::Shadow(cr, 3, 0.3);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Keeps the path for the outline; a plain cairo_fill would clear it.
    cairo_fill_preserve(cr);
    Paint::Outline(cr, rim, 3.5);
}

std::string Name(const char* kind, const PieceColor& c) {
    return std::string(kind) + "_" + c.name;
}
}  // namespace

const std::vector<PieceColor>& PieceArt::colors() {
    // Built on the first call and alive until the program ends, so references to its entries stay
    // valid. Values go in the order name, base, light, dark, shape, which is not the light, base,
    // dark order FillLit takes. The position of an entry matters too: RoadArt::Portal picks
    // colours by index.
    static const std::vector<PieceColor> colors = {
        {"red", Rgb::Hex(0xE53935), Rgb::Hex(0xFF9E94), Rgb::Hex(0x9B1B1B), PieceShape::Circle},
        {"orange", Rgb::Hex(0xFB8C00), Rgb::Hex(0xFFD08A), Rgb::Hex(0xA24D00), PieceShape::Hexagon},
        {"yellow", Rgb::Hex(0xFDD835), Rgb::Hex(0xFFF7B0), Rgb::Hex(0xB08A00), PieceShape::Star},
        {"green", Rgb::Hex(0x43A047), Rgb::Hex(0xB2E2A4), Rgb::Hex(0x1B5E20), PieceShape::RoundedSquare},
        {"blue", Rgb::Hex(0x1E88E5), Rgb::Hex(0x9FD3FF), Rgb::Hex(0x0D3C78), PieceShape::Diamond},
        {"purple", Rgb::Hex(0x8E24AA), Rgb::Hex(0xDDA6EC), Rgb::Hex(0x4A148C), PieceShape::Triangle},
    };
    return colors;
}

std::shared_ptr<engine::Sprite> PieceArt::Plain(const PieceColor& c) {
    ArtCanvas canvas(kSize, kSize);
    DrawBody(canvas.cr(), c);
    return canvas.ToSprite(Name("piece", c), kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> PieceArt::LineBomb(const PieceColor& c, LineDirection d) {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    DrawBody(cr, c);
    // Both tables are indexed by the value of LineDirection, so a new direction needs an entry in
    // each. With y down a positive angle turns clockwise: DiagonalUp is 2, giving -45 degrees, an
    // arrow rising to the right, named "line_d1".
    static const double kAngles[4] = {0, M_PI / 2, -M_PI / 4, M_PI / 4};
    static const char* kNames[4] = {"line_h", "line_v", "line_d1", "line_d2"};
    const int i = static_cast<int>(d);
    DrawArrow(cr, kAngles[i], i < 2 ? 96 : 104, c.dark.Mix(-0.4));
    return canvas.ToSprite(Name(kNames[i], c), kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> PieceArt::Bomb(const PieceColor& c) {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // Fuse: a curved cord from a metal cap, with a spark at its end.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The cord is drawn before the body and starts inside it: (82, 34) lies about 44 from the
    // body's centre (60, 72), whose radius is 46, so the body hides that end.
    cairo_move_to(cr, 82, 34);
    cairo_curve_to(cr, 90, 18, 104, 22, 108, 12);
    cairo_set_line_width(cr, 6);
    Paint::Source(cr, Rgb::Hex(0x5D4037));
    cairo_stroke(cr);
    // Sits on the end of the cord at (108, 12); move the two together.
    Paint::Star(cr, 109, 12, 11, 4.5, 8);
    Paint::Source(cr, Rgb::Hex(0xFFEB3B));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0xFF6F00), 2);
    // Body, a little lower than a plain piece to leave room for the fuse.
    Paint::Circle(cr, kC - 4, kC + 8, 46);
    // The body is a circle whatever c.shape says, so DrawBody is not used. The offsets and the
    // diameter 92 = 2 * 46 repeat the circle's and must change with it.
    Paint::Shadow(cr, 4, 0.35);
    Paint::FillLit(cr, c.light, c.base, c.dark.Mix(-0.2), kC - 4, kC + 8, 92);
    Paint::Gloss(cr, kC - 4, kC + 8, 92);
    Paint::Outline(cr, c.dark.Mix(-0.5), 5);
    // The metal cap where the fuse leaves the body.
    cairo_save(cr);
    cairo_translate(cr, 81, 38);
    cairo_rotate(cr, 0.6);
    // Centred on the origin so that it turns about its own middle; drawn last, it covers the joint
    // of cord and body.
    Paint::RoundedRect(cr, -11, -8, 22, 16, 4);
    cairo_restore(cr);
    Paint::Source(cr, Rgb::Hex(0x9E9E9E));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0x424242), 3);
    return canvas.ToSprite(Name("bomb", c), kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> PieceArt::CrossBomb(const PieceColor& c) {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    DrawBody(cr, c);
    const Rgb rim = c.dark.Mix(-0.4);
    DrawArrow(cr, 0, 96, rim);
    DrawArrow(cr, M_PI / 2, 96, rim);
    return canvas.ToSprite(Name("cross", c), kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> PieceArt::Rainbow() {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, kC, kC, 50);
    Paint::Shadow(cr, 4, 0.35);
    cairo_save(cr);
    // Clipping uses up the circle's path, which is why it is built again for the gloss and
    // outline. The restore further down lifts the clip first, or the outer half of the outline
    // would be cut off.
    cairo_clip(cr);
    // Six wedges, one per piece colour, twisted into a swirl.
    const auto& colors = PieceArt::colors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // With six colours a wedge spans 60 degrees: wedge 1 runs from 60 to 120.
        const double a0 = i * 2 * M_PI / colors.size(), a1 = (i + 1) * 2 * M_PI / colors.size();
        cairo_move_to(cr, kC, kC);
        // The first control point is turned 0.9 radians ahead of the edge, which bends it into the
        // swirl. The edge ends at 70, beyond the clip radius of 50, so the wedge's outer arc is
        // never seen.
        cairo_curve_to(cr, kC + 30 * std::cos(a0 + 0.9), kC + 30 * std::sin(a0 + 0.9), kC + 60 * std::cos(a0),
                       kC + 60 * std::sin(a0), kC + 70 * std::cos(a0), kC + 70 * std::sin(a0));
        cairo_arc(cr, kC, kC, 70, a0, a1);
        // The same curve as the next wedge's leading edge, walked backwards, so neighbours meet
        // without a gap.
        cairo_curve_to(cr, kC + 60 * std::cos(a1), kC + 60 * std::sin(a1), kC + 30 * std::cos(a1 + 0.9),
                       kC + 30 * std::sin(a1 + 0.9), kC, kC);
        cairo_close_path(cr);
        Paint::Source(cr, colors[i].base);
        cairo_fill(cr);
    }
    // Shading toward the rim and a white core.
    cairo_pattern_t* g = cairo_pattern_create_radial(kC, kC, 8, kC, kC, 52);
    // Stops are fractions of the way from radius 8 to 52: 0.3 lies at 8 + 0.3 * 44 = 21.2. Inside
    // radius 8 the first stop's colour continues.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.15);
    cairo_pattern_add_color_stop_rgba(g, 0.85, 0, 0, 0, 0.05);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    Paint::Circle(cr, kC, kC, 50);
    Paint::Gloss(cr, kC, kC, 100);
    Paint::Outline(cr, Rgb::Hex(0x311B92), 5);
    return canvas.ToSprite("rainbow", kPixelsPerUnit);
}

}  // namespace content
