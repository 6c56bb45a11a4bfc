/*
 * Draws the sprites of the moving and acting obstacles with cairo and returns them as one list.
 * Each function paints on a canvas of its own, back to front, and turns it into a named sprite at
 * the end. Most shapes build a path, fill it with the path preserved and then outline that same
 * path, so the order of these calls matters. Variants such as dead, crushed or partly filled come
 * from parameters of the same function.
 */
#include "content/art/ActingObstacleArt.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <string>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"
#include "content/art/PieceArt.h"

namespace content {
namespace {
// Only Goo derives its shapes from this size. The other drawings use fixed coordinates, so they
// would not follow a change of it.
constexpr int S = PieceArt::kSize;
constexpr double kPi = 3.14159265358979;

std::shared_ptr<engine::Sprite> Done(const ArtCanvas& canvas, const std::string& name) {
    return canvas.ToSprite(name, PieceArt::kPixelsPerUnit);
}

// The cross is two strokes through a square of side 2r. The open eye has its pupil shifted left
// and slightly down: for r = 10 it lies 3 left and 1 down with radius 5, still inside the white.
void Eye(cairo_t* cr, double x, double y, double r, bool cross) {
    if (cross) {
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, x - r, y - r);
        cairo_line_to(cr, x + r, y + r);
        cairo_move_to(cr, x + r, y - r);
        cairo_line_to(cr, x - r, y + r);
        cairo_stroke(cr);
        return;
    }
    Paint::Circle(cr, x, y, r);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0x202020), 2);
    Paint::Circle(cr, x - r * 0.3, y + r * 0.1, r * 0.5);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_fill(cr);
}

// A bird facing left: body, tail on the right, a wing, a beak and an eye.
std::shared_ptr<engine::Sprite> Crow(const std::string& name, Rgb body, bool magical) {
    // The tail and the legs come first because they start inside the body's ellipse, which then
    // covers their ends. The hat comes last, over the head.
    ArtCanvas canvas(S, S);
    cairo_t* cr = canvas.cr();
    // Tail.
    cairo_move_to(cr, 86, 70);
    cairo_line_to(cr, 122, 52);
    cairo_line_to(cr, 118, 82);
    cairo_close_path(cr);
    Paint::Source(cr, body.Mix(-0.3));
    cairo_fill(cr);
    // Legs.
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.95, 0.65, 0.1);
    cairo_move_to(cr, 56, 96);
    cairo_line_to(cr, 54, 116);
    cairo_move_to(cr, 70, 96);
    cairo_line_to(cr, 72, 116);
    cairo_stroke(cr);
    // Body and head.
    cairo_save(cr);
    // The arc is made under the scale, giving an ellipse 35 by 28 in half axes. Cairo keeps the
    // path across the restore, so the outline is stroked without the scale and has an even width.
    cairo_translate(cr, 66, 76);
    cairo_scale(cr, 1.25, 1);
    cairo_arc(cr, 0, 0, 28, 0, 2 * kPi);
    cairo_restore(cr);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, body.Mix(0.35), body, body.Mix(-0.5), 60, 70, 70);
    Paint::Outline(cr, body.Mix(-0.7), 3);
    Paint::Circle(cr, 42, 42, 22);
    Paint::FillLit(cr, body.Mix(0.4), body, body.Mix(-0.5), 38, 36, 44);
    Paint::Outline(cr, body.Mix(-0.7), 3);
    // Wing.
    cairo_save(cr);
    // Y points down in cairo, so the negative angle tips the wing's right end upwards.
    cairo_translate(cr, 74, 74);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1.6, 0.8);
    cairo_arc(cr, 0, 0, 16, 0, 2 * kPi);
    cairo_restore(cr);
    Paint::Source(cr, body.Mix(-0.25));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, body.Mix(-0.7), 2);
    // Beak, pointing left.
    cairo_move_to(cr, 26, 38);
    cairo_line_to(cr, 4, 46);
    cairo_line_to(cr, 26, 52);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 0.72, 0.1);
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0x8A5A00), 2);
    Eye(cr, 38, 36, 7, false);
    if (magical) {
        // A pointed hat with a star.
        cairo_move_to(cr, 26, 24);
        cairo_line_to(cr, 50, 0);
        cairo_line_to(cr, 62, 26);
        cairo_close_path(cr);
        Paint::Source(cr, Rgb::Hex(0x3949AB));
        cairo_fill_preserve(cr);
        Paint::Outline(cr, Rgb::Hex(0x1A237E), 2);
        Paint::Star(cr, 46, 16, 7, 3, 5);
        cairo_set_source_rgb(cr, 1, 0.9, 0.2);
        cairo_fill(cr);
    }
    return Done(canvas, name);
}

// Leaves a path for the caller to paint. The shape is set out in units around the origin and
// scaled by rx and ry, with the flat base below the centre; restoring first keeps the scale out of
// later strokes.
void Blob(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_move_to(cr, -1, 0.55);
    cairo_curve_to(cr, -1.1, -0.4, -0.5, -1, 0, -1);
    cairo_curve_to(cr, 0.5, -1, 1.1, -0.4, 1, 0.55);
    cairo_curve_to(cr, 0.6, 0.75, -0.6, 0.75, -1, 0.55);
    cairo_close_path(cr);
    cairo_restore(cr);
}

std::shared_ptr<engine::Sprite> Slime(const std::string& name, bool dead) {
    ArtCanvas canvas(S, S);
    cairo_t* cr = canvas.cr();
    const Rgb green = dead ? Rgb::Hex(0x7D8F6A) : Rgb::Hex(0x5BC236);
    // Both states share the centre, so the smaller height flattens the dead slime: its top drops
    // from y = 18 to y = 32. The eyes move down from 58 to 70 to stay on the body.
    Blob(cr, 64, 72, 56, dead ? 40 : 54);
    Paint::Shadow(cr, 4, 0.3);
    Paint::FillLit(cr, green.Mix(0.45), green, green.Mix(-0.45), 50, 50, 110);
    Paint::Gloss(cr, 44, 40, 60);
    Paint::Outline(cr, green.Mix(-0.6), 4);
    const double eyeY = dead ? 70 : 58;
    Eye(cr, 46, eyeY, 10, dead);
    Eye(cr, 82, eyeY, 10, dead);
    // Mouth.
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.15, 0.25, 0.1);
    if (dead) {
        cairo_move_to(cr, 50, 94);
        cairo_line_to(cr, 78, 94);
    } else {
        // Angles run clockwise on screen, so 0.2 to 0.8 of pi is the lower part of the circle, a
        // smile.
        cairo_arc(cr, 64, 78, 12, 0.2 * kPi, 0.8 * kPi);
    }
    cairo_stroke(cr);
    return Done(canvas, name);
}

// The goo a slime child lays over a piece: translucent, with drips, so the piece shows through.
std::shared_ptr<engine::Sprite> Goo() {
    ArtCanvas canvas(S, S);
    cairo_t* cr = canvas.cr();
    const Rgb green = Rgb::Hex(0x66CC33);
    Paint::RoundedRect(cr, 6, 10, S - 12, S - 24, 30);
    // The drips are centred at S - 16 with radius 9 and the slab ends at S - 14, so each hangs 7
    // below it. The new sub-path prevents a line joining one shape to the next.
    for (double x : {26.0, 60.0, 96.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, S - 16, 9, 0, 2 * kPi);
    }
    // Slab and drips are filled as one path, so the translucent colour does not build up where
    // they overlap.
    Paint::Source(cr, green, 0.62);
    cairo_fill_preserve(cr);
    Paint::Outline(cr, green.Mix(-0.5), 4);
    for (auto [x, y, r] : {std::array<double, 3>{34, 34, 8}, {88, 46, 6}, {52, 86, 5}}) {
        Paint::Circle(cr, x, y, r);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
    }
    return Done(canvas, "slime_goo");
}

std::shared_ptr<engine::Sprite> StunStars() {
    ArtCanvas canvas(S, S);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, 64, 40);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, 44, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 0.9, 0.3, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns plus 0.4 radians put the stars on the ring, whose half axes are 44 and
        // about 15. The first lands near (104.5, 45.8).
        const double a = i * kPi / 2 + 0.4;
        Paint::Star(cr, 64 + 44 * std::cos(a), 40 + 15 * std::sin(a), 12, 5, 5);
        cairo_set_source_rgb(cr, 1, 0.85, 0.1);
        cairo_fill_preserve(cr);
        Paint::Outline(cr, Rgb::Hex(0x9A6B00), 2);
    }
    return Done(canvas, "stun_stars");
}

// A jam bottle of a colour filled to fill of three: glass, jam inside, a lid and a label.
std::shared_ptr<engine::Sprite> JamBottle(const PieceColor& c, int fill) {
    ArtCanvas canvas(S, S);
    cairo_t* cr = canvas.cr();
    const double top = 30, bottom = 118, left = 22, right = 106;
    Paint::RoundedRect(cr, left, top, right - left, bottom - top, 18);
    Paint::Shadow(cr, 4, 0.3);
    cairo_set_source_rgba(cr, 0.85, 0.93, 1, 0.75);
    cairo_fill_preserve(cr);
    // The jam, up to its fill.
    cairo_save(cr);
    // The clip keeps the jam inside the rounded glass. The path is not part of what cairo
    // restores, so the glass outline has to be dropped before the jam's rectangle is added, and is
    // built again after the restore.
    cairo_clip_preserve(cr);
    // Each step of fill raises the jam by 78 / 3 = 26: the level is 92, 66 and 40 for fills 1 to
    // 3, which leaves 10 free at the top of a full bottle.
    const double level = bottom - (bottom - top - 10) * fill / 3.0;
    cairo_new_path(cr);
    if (fill > 0) {
        cairo_rectangle(cr, left, level, right - left, bottom - level);
        Paint::FillLit(cr, c.light, c.base, c.dark, 50, level + 10, 90);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    Paint::RoundedRect(cr, left, top, right - left, bottom - top, 18);
    Paint::Gloss(cr, 40, 50, 60);
    Paint::Outline(cr, Rgb::Hex(0x5C7080), 4);
    // Lid.
    Paint::RoundedRect(cr, left + 6, 12, right - left - 12, 22, 6);
    Paint::FillLit(cr, c.light, c.base, c.dark, 50, 14, 60);
    Paint::Outline(cr, c.dark.Mix(-0.4), 3);
    // Fill marks: one notch per hit still missing.
    for (int i = 0; i < 3; ++i) {
        Paint::Circle(cr, 44 + 20 * i, 76, 6);
        // Three circles are drawn in any case, the first fill of them in the dark jam colour and
        // the rest white. A fill of 2 gives dark ones at x = 44 and 64 and a white one at 84.
        if (i < fill)
            Paint::Source(cr, c.dark);
        else
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill_preserve(cr);
        Paint::Outline(cr, Rgb::Hex(0x3A4650), 2);
    }
    return Done(canvas, "jam_" + c.name + "_" + std::to_string(fill));
}

std::shared_ptr<engine::Sprite> Drop(const std::string& name, Rgb light, Rgb base, Rgb dark) {
    ArtCanvas canvas(S, S);
    cairo_t* cr = canvas.cr();
    // The right curve ends at (100, 82), exactly where the half circle starts, and the left curve
    // mirrors it about x = 64. Moving one of these points means moving its partners, or the
    // outline gets a step.
    cairo_move_to(cr, 64, 14);
    cairo_curve_to(cr, 80, 44, 100, 62, 100, 82);
    cairo_arc(cr, 64, 82, 36, 0, kPi);
    cairo_curve_to(cr, 28, 62, 48, 44, 64, 14);
    cairo_close_path(cr);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, light, base, dark, 54, 70, 80);
    Paint::Gloss(cr, 52, 64, 40);
    Paint::Outline(cr, dark.Mix(-0.4), 4);
    return Done(canvas, name);
}

// A piping bag: a cream cone, tied at the top, with a chocolate nozzle at the bottom.
std::shared_ptr<engine::Sprite> PastryBag(bool crushed) {
    ArtCanvas canvas(S, S);
    cairo_t* cr = canvas.cr();
    const Rgb cream = crushed ? Rgb::Hex(0xC9BBA0) : Rgb::Hex(0xF6E7C8);
    const Rgb choc = Rgb::Hex(0x6D4C41);
    // The two outlines share the shadow, fill and outline calls below, so each branch must leave a
    // closed path and paint nothing itself.
    if (crushed) {
        cairo_move_to(cr, 14, 110);
        cairo_line_to(cr, 30, 70);
        cairo_line_to(cr, 44, 84);
        cairo_line_to(cr, 62, 62);
        cairo_line_to(cr, 80, 86);
        cairo_line_to(cr, 96, 68);
        cairo_line_to(cr, 114, 110);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, 22, 24);
        cairo_curve_to(cr, 50, 14, 78, 14, 106, 24);
        cairo_line_to(cr, 70, 104);
        cairo_line_to(cr, 58, 104);
        cairo_close_path(cr);
    }
    Paint::Shadow(cr, 4, 0.3);
    Paint::FillLit(cr, cream.Mix(0.4), cream, cream.Mix(-0.35), 50, 40, 100);
    Paint::Outline(cr, Rgb::Hex(0x7A6040), 4);
    if (crushed) {
        // Spilled chocolate.
        cairo_save(cr);
        cairo_translate(cr, 64, 112);
        // Flattens a circle of radius 18 into a puddle about 40 by 11 in half axes, lying over the
        // foot of the bag.
        cairo_scale(cr, 2.2, 0.6);
        cairo_arc(cr, 0, 0, 18, 0, 2 * kPi);
        cairo_restore(cr);
        Paint::Source(cr, choc);
        cairo_fill(cr);
    } else {
        // Chocolate showing through and the nozzle.
        cairo_move_to(cr, 40, 40);
        cairo_line_to(cr, 88, 40);
        cairo_line_to(cr, 68, 92);
        cairo_line_to(cr, 60, 92);
        cairo_close_path(cr);
        // Partly transparent, so the cream already painted tints the filling.
        Paint::Source(cr, choc, 0.55);
        cairo_fill(cr);
        cairo_move_to(cr, 56, 100);
        cairo_line_to(cr, 72, 100);
        cairo_line_to(cr, 64, 122);
        cairo_close_path(cr);
        Paint::Source(cr, choc);
        cairo_fill_preserve(cr);
        Paint::Outline(cr, choc.Mix(-0.5), 2);
        // The tie.
        Paint::RoundedRect(cr, 40, 14, 48, 10, 4);
        Paint::Source(cr, Rgb::Hex(0xE53935));
        cairo_fill(cr);
    }
    return Done(canvas, crushed ? "pastry_bag_crushed" : "pastry_bag");
}
}  // namespace

// Draws everything afresh on each call. The list holds nine fixed sprites and five per piece
// colour, four bottles and a drop, so six colours would give 39.
std::vector<std::shared_ptr<engine::Sprite>> ActingObstacleArt::All() {
    std::vector<std::shared_ptr<engine::Sprite>> all;
    all.push_back(Crow("crow", Rgb::Hex(0x37474F), false));
    all.push_back(Crow("crow_magical", Rgb::Hex(0x7E57C2), true));
    all.push_back(Slime("slime_body", false));
    all.push_back(Slime("slime_dead", true));
    all.push_back(Goo());
    all.push_back(StunStars());
    for (const PieceColor& c : PieceArt::colors()) {
        // Includes both ends: 0 is the empty bottle and 3 the full one. The fill is the last part
        // of the sprite's name, as in "jam_", the colour's name and "_2".
        for (int fill = 0; fill <= 3; ++fill) all.push_back(JamBottle(c, fill));
        all.push_back(Drop("jam_drop_" + c.name, c.light, c.base, c.dark));
    }
    all.push_back(PastryBag(false));
    all.push_back(PastryBag(true));
    const Rgb choc = Rgb::Hex(0x6D4C41);
    all.push_back(Drop("chocolate_drop", choc.Mix(0.4), choc, choc.Mix(-0.4)));
    return all;
}

}  // namespace content
