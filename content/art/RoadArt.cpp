/*
 * Draws the sprites that go around and onto the board: frame pieces, glow bars, rails, portals,
 * gate parts, the hand and the gingerbread figures. Nearly everything is laid out through
 * UnitCanvas in world units with y up and the origin at the centre, on a cell of 68 units. The
 * frame pieces come from the kOutline table, which Outline looks up by index, and Gingerbread
 * serves both the rescue friend and the larger figures. All calls the individual methods in a
 * fixed order, with the index ranges they accept.
 */
#include "content/art/RoadArt.h"

#include <cairo.h>

#include <array>
#include <cmath>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"
#include "content/art/PieceArt.h"

namespace content {
namespace {
constexpr double kPi = 3.14159265358979;
// The same scale as PieceArt::kPixelsPerUnit, so a 68-unit cell is 136 texels.
constexpr float kPpu = 2.0f;

// One outline piece: its name, where its centre lies from its corner point, and the border it
// draws around that point (a corner whose cells lie toward (qx, qy), or a straight edge).
struct OutlinePiece {
    const char* name;
    double cx, cy;
    enum Shape { Sharp, Round, Horizontal, Vertical, TwoRound } shape;
    // Each is 1 or -1 for corners and 0 for straight edges, which ignore them. TwoRound draws the
    // given corner and the one opposite, with both signs turned.
    int qx, qy;
};

// The position here is the kind passed to Outline, and All counts to 18, so entries cannot be
// reordered or added on their own. HT and HB draw the same picture under two names, as do VL and
// VR. An "_Edge" corner differs from its plain namesake only in the centre offset, 14 instead of
// 19.
constexpr std::array<OutlinePiece, 18> kOutline{{
    {"LT", 19, -19, OutlinePiece::Sharp, 1, -1},
    {"RoundLT", 14, -14, OutlinePiece::Round, 1, -1},
    {"RT", -19, -19, OutlinePiece::Sharp, -1, -1},
    {"RoundRT", -14, -14, OutlinePiece::Round, -1, -1},
    {"LB", 19, 19, OutlinePiece::Sharp, 1, 1},
    {"RoundLB", 14, 14, OutlinePiece::Round, 1, 1},
    {"RB", -19, 19, OutlinePiece::Sharp, -1, 1},
    {"RoundRB", -14, 14, OutlinePiece::Round, -1, 1},
    {"HT", 0, 0, OutlinePiece::Horizontal, 0, 0},
    {"HB", 0, 0, OutlinePiece::Horizontal, 0, 0},
    {"VL", 0, 0, OutlinePiece::Vertical, 0, 0},
    {"VR", 0, 0, OutlinePiece::Vertical, 0, 0},
    {"LT_RB", -19, 19, OutlinePiece::TwoRound, 1, 1},
    {"RT_LB", 19, 19, OutlinePiece::TwoRound, -1, 1},
    {"LT_Edge", 14, -14, OutlinePiece::Sharp, 1, -1},
    {"RT_Edge", -14, -14, OutlinePiece::Sharp, -1, -1},
    {"LB_Edge", 14, 14, OutlinePiece::Sharp, 1, 1},
    {"RB_Edge", -14, 14, OutlinePiece::Sharp, -1, 1},
}};

// The border path of a corner at the origin (world units, y up) whose cells lie toward (qx, qy).
void CornerPath(cairo_t* cr, int qx, int qy, bool round) {
    // half is half a cell, so the arms of two corner points 68 apart meet midway. k is 1 - 0.5523,
    // the usual Bezier factor for a quarter circle, measured from the corner. For (1, -1) the
    // round path starts at (0, -34), rises to (0, -22), curves to (22, 0) and ends at (34, 0).
    constexpr double half = 34, r = 22, k = 0.4477;
    cairo_move_to(cr, 0, qy * half);
    if (round) {
        cairo_line_to(cr, 0, qy * r);
        cairo_curve_to(cr, 0, qy * r * k, qx * r * k, 0, qx * r, 0);
    } else {
        cairo_line_to(cr, 0, 0);
    }
    cairo_line_to(cr, qx * half, 0);
}

// Strokes the current path as the board's frame: a dark rim under a cream band.
void FrameStroke(cairo_t* cr) {
    // Butt caps stop the stroke exactly at the path's end, so pieces that meet there do not
    // overlap.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 12);
    cairo_set_source_rgba(cr, 0.36, 0.22, 0.1, 0.95);
    // Keeps the path for the lighter band. With widths 12 and 6.5, the dark rim shows for 2.75
    // units on either side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6.5);
    cairo_set_source_rgb(cr, 1.0, 0.91, 0.72);
    cairo_stroke(cr);
}

// A canvas of w x h units drawn in world units, y up, from its centre.
struct UnitCanvas {
    // Declared before ppu_ and so initialised first; the constructor therefore sizes it from the
    // parameter, not from the member.
    ArtCanvas canvas;
    UnitCanvas(double w, double h, float ppu = kPpu)
        : canvas(static_cast<int>(w * ppu), static_cast<int>(h * ppu)), ppu_(ppu) {
        cairo_translate(canvas.cr(), canvas.width() / 2.0, canvas.height() / 2.0);
        // The negative y scale turns the picture y up. Positive angles then run anticlockwise, and
        // the y passed to Paint::RoundedRect is the bottom edge. Line widths are in world units as
        // well.
        cairo_scale(canvas.cr(), ppu, -ppu);
    }
    cairo_t* cr() const { return canvas.cr(); }
    // Passing on the same ppu gives the sprite back its size in units; a canvas drawn at one scale
    // and exported at another would come out too large or too small.
    std::shared_ptr<engine::Sprite> Sprite(const std::string& name) const { return canvas.ToSprite(name, ppu_); }
    float ppu_;
};

void GlowBar(cairo_t* cr, double length, double width, double r, double g, double b) {
    // Four translucent bars from widest to narrowest: for width 10 they are 20, 15, 10 and 5 wide.
    // Where they all overlap the opacity builds up to 1 - 0.82^4, about 0.55, which makes the soft
    // falloff. The canvas must be wider than twice the width.
    for (int i = 4; i >= 1; --i) {
        const double w = width * i / 2.0;
        Paint::RoundedRect(cr, -w / 2, -length / 2, w, length, w / 2);
        cairo_set_source_rgba(cr, r, g, b, 0.18);
        cairo_fill(cr);
    }
    Paint::RoundedRect(cr, -width / 4, -length / 2 + 2, width / 2, length - 4, width / 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
}

// The gingerbread figure, h units tall, centred at the origin.
void Gingerbread(cairo_t* cr, double h, double outline) {
    // The figure's own coordinates run from the feet at -64 to the top of the head at 62.
    const double s = h / 136.0;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    const Rgb dough = Rgb::Hex(0xC9803E);
    cairo_new_path(cr);
    Paint::Circle(cr, 0, 40, 22);  // head
    // Each part gets its own sub-path, so no line joins it to the one before.
    cairo_new_sub_path(cr);
    Paint::RoundedRect(cr, -20, -34, 40, 62, 16);  // body
    cairo_new_sub_path(cr);
    Paint::RoundedRect(cr, -34, -2, 68, 18, 9);  // arms
    cairo_new_sub_path(cr);
    Paint::RoundedRect(cr, -20, -64, 16, 40, 8);  // legs
    cairo_new_sub_path(cr);
    Paint::RoundedRect(cr, 4, -64, 16, 40, 8);
    // Under the winding rule parts that overlap and run the same way fill as one body; even-odd
    // would leave holes where the arms cross it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The rim stroked first at twice its width, so the fill hides the inner overlaps.
    cairo_set_line_width(cr, 2 * outline / s);
    // Dividing the width by s cancels the scale, so the rim is the same number of units at any h.
    // For h = 60 and outline 3, s is 0.441 and the width 13.6, which is 6 units on the canvas; the
    // fill covers the inner 3.
    cairo_set_source_rgb(cr, 0.35, 0.17, 0.05);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, dough.r, dough.g, dough.b);
    cairo_fill(cr);
    // Icing: eyes, smile, buttons.
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (double ex : {-8.0, 8.0}) {
        Paint::Circle(cr, ex, 45, 3.5);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 3);
    // With y up, the negative direction passes through the point below the centre, giving a smile;
    // cairo_arc would go over the top.
    cairo_arc_negative(cr, 0, 38, 9, -0.3, -kPi + 0.3);
    cairo_stroke(cr);
    for (double by : {10.0, -4.0, -18.0}) {
        Paint::Circle(cr, 0, by, 4);
        cairo_set_source_rgb(cr, 0.9, 0.2, 0.3);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}
}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> RoadArt::All() {
    std::vector<std::shared_ptr<engine::Sprite>> all;
    for (int k = 0; k < 18; ++k) all.push_back(Outline(k));
    all.insert(all.end(), {BoardGlow(), TutorialBar(), HandCursor(), RailStraight(), RailCorner(), RoadGate(),
                           GateArrow(), MilkSpout(), RescueFriend()});
    // One portal for each entry of PieceArt::colors().
    for (int c = 0; c < 6; ++c) all.push_back(Portal(c));
    for (int w = 1; w <= 4; ++w) all.push_back(Figure(w));
    return all;
}

std::shared_ptr<engine::Sprite> RoadArt::Outline(int kind) {
    // kind must be 0 to 17; the lookup does not check it.
    const OutlinePiece& piece = kOutline[static_cast<std::size_t>(kind)];
    // 58 units to each side leave room for the widest case: a TwoRound corner point is 19 off
    // centre and its arm adds 34, making 53.
    UnitCanvas u(116, 116);
    cairo_t* cr = u.cr();
    // Drawn about the corner point, which lies opposite the centre offset.
    cairo_translate(cr, -piece.cx, -piece.cy);
    switch (piece.shape) {
        case OutlinePiece::Horizontal:
            cairo_move_to(cr, -34, 0);
            cairo_line_to(cr, 34, 0);
            break;
        case OutlinePiece::Vertical:
            cairo_move_to(cr, 0, -34);
            cairo_line_to(cr, 0, 34);
            break;
        case OutlinePiece::Sharp:
        case OutlinePiece::Round:
            CornerPath(cr, piece.qx, piece.qy, piece.shape == OutlinePiece::Round);
            break;
        case OutlinePiece::TwoRound:
            // Two cells that touch only at this corner point: each curve bends into its own cell,
            // so the borders stay apart at the point itself.
            CornerPath(cr, piece.qx, piece.qy, true);
            cairo_new_sub_path(cr);
            CornerPath(cr, -piece.qx, -piece.qy, true);
            break;
    }
    FrameStroke(cr);
    return u.Sprite(std::string("outline_") + piece.name);
}

std::shared_ptr<engine::Sprite> RoadArt::BoardGlow() {
    UnitCanvas u(24, 76);
    // The widest bar is 20 and the length 72, which fits the 24 by 76 canvas.
    GlowBar(u.cr(), 72, 10, 0.45, 0.9, 1.0);
    return u.Sprite("board_glow");
}

std::shared_ptr<engine::Sprite> RoadArt::TutorialBar() {
    UnitCanvas u(28, 80);
    GlowBar(u.cr(), 76, 12, 1.0, 0.85, 0.2);
    return u.Sprite("tutorial_bar");
}

std::shared_ptr<engine::Sprite> RoadArt::HandCursor() {
    UnitCanvas u(64, 72);
    cairo_t* cr = u.cr();
    // A pointing hand: the finger up and to the left of the palm.
    cairo_rotate(cr, 0.35);
    // The three parts are filled together and stroked afterwards, so their outlines also show
    // where they overlap, unlike in Gingerbread, where the fill comes second.
    Paint::RoundedRect(cr, -8, -4, 16, 38, 8);  // finger
    cairo_new_sub_path(cr);
    Paint::RoundedRect(cr, -14, -32, 34, 34, 12);  // palm
    cairo_new_sub_path(cr);
    Paint::RoundedRect(cr, 6, -12, 12, 22, 6);  // folded fingers
    cairo_set_source_rgb(cr, 1, 0.93, 0.85);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    cairo_set_source_rgb(cr, 0.25, 0.2, 0.2);
    cairo_stroke(cr);
    return u.Sprite("hand_cursor");
}

namespace {
void RailBed(cairo_t* cr) {
    // One unit short of the cell on each side, while the rails run the full 68 and join those of
    // the next cell.
    Paint::RoundedRect(cr, -33, -33, 66, 66, 8);
    cairo_set_source_rgb(cr, 0.24, 0.2, 0.27);
    cairo_fill(cr);
}
void RailStroke(cairo_t* cr, double width, double r, double g, double b) {
    cairo_set_line_width(cr, width);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_stroke(cr);
}
}  // namespace

std::shared_ptr<engine::Sprite> RoadArt::RailStraight() {
    UnitCanvas u(68, 68);
    cairo_t* cr = u.cr();
    RailBed(cr);
    // Sleepers at -27, -13.5, 0, 13.5 and 27. These values are exact in floating point, so the
    // comparison with 27 does include the last one.
    for (double x = -27; x <= 27; x += 13.5) {
        cairo_rectangle(cr, x - 3.5, -22, 7, 44);
        cairo_set_source_rgb(cr, 0.55, 0.37, 0.22);
        cairo_fill(cr);
    }
    for (double y : {-13.0, 13.0}) {
        cairo_move_to(cr, -34, y);
        cairo_line_to(cr, 34, y);
        RailStroke(cr, 5, 0.82, 0.84, 0.9);
    }
    return u.Sprite("rail_straight");
}

std::shared_ptr<engine::Sprite> RoadArt::RailCorner() {
    UnitCanvas u(68, 68);
    cairo_t* cr = u.cr();
    RailBed(cr);
    // Centred on the cell's lower-right corner, joining the bottom side to the right side.
    for (int i = 0; i < 5; ++i) {
        // The middles of five equal parts of the quarter turn: 99, 117, 135, 153 and 171 degrees.
        // Turning by the same angle lays the sleeper's long side along the radius, across the
        // track.
        const double a = kPi / 2 + (i + 0.5) * (kPi / 2) / 5;
        cairo_save(cr);
        cairo_translate(cr, 34 + 34 * std::cos(a), -34 + 34 * std::sin(a));
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -22, -3.5, 44, 7);
        cairo_set_source_rgb(cr, 0.55, 0.37, 0.22);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // 34 - 13 and 34 + 13, so the rails meet the straight ones: on the right side they arrive at y
    // = -34 + 21 = -13 and -34 + 47 = 13.
    for (double r : {21.0, 47.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 34, -34, r, kPi / 2, kPi);
        RailStroke(cr, 5, 0.82, 0.84, 0.9);
    }
    return u.Sprite("rail_corner");
}

std::shared_ptr<engine::Sprite> RoadArt::Portal(int colour) {
    // colour is an unchecked index into the piece colours, 0 to 5.
    const PieceColor& c = PieceArt::colors()[static_cast<std::size_t>(colour)];
    UnitCanvas u(76, 76);
    cairo_t* cr = u.cr();
    // Swirling rings round the cell's piece, open on the right where the rail runs through.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // The radii are 35, 31.5 and 28. Start and end shift by different amounts, so the openings
        // widen inward to 0.9, 1.2 and 1.5 radians and are staggered, yet each still contains
        // angle 0, where the rail passes.
        cairo_arc(cr, 0, 0, 35 - i * 3.5, 0.45 + i * 0.5, 2 * kPi - 0.45 + i * 0.2);
        cairo_set_line_width(cr, 3.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const Rgb tone = c.base.Mix(0.3 * i);
        cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, 0.95);
        cairo_stroke(cr);
    }
    // An arrowhead in the opening, pointing right.
    cairo_move_to(cr, 28, 9);
    cairo_line_to(cr, 37, 0);
    cairo_line_to(cr, 28, -9);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    return u.Sprite("portal_" + c.name);
}

std::shared_ptr<engine::Sprite> RoadArt::RoadGate() {
    UnitCanvas u(72, 68);
    cairo_t* cr = u.cr();
    // A striped straw mouth whose opening faces down, into the board.
    Paint::RoundedRect(cr, -30, -30, 60, 58, 14);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip uses up the path, so the outline needs the rectangle again after the restore.
    cairo_clip(cr);
    // Stripes 9 wide every 18 units, leaning 30 to the right on the way up. Starting at -60 lets
    // the first one reach the straw's left edge, x = -30, at the top.
    for (double x = -60; x < 60; x += 18) {
        cairo_move_to(cr, x, -34);
        cairo_line_to(cr, x + 9, -34);
        cairo_line_to(cr, x + 39, 34);
        cairo_line_to(cr, x + 30, 34);
        cairo_close_path(cr);
    }
    cairo_set_source_rgb(cr, 0.92, 0.3, 0.42);
    cairo_fill(cr);
    cairo_restore(cr);
    Paint::RoundedRect(cr, -30, -30, 60, 58, 14);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.45, 0.1, 0.18);
    cairo_stroke(cr);
    cairo_save(cr);
    // The squash turns the circle into an ellipse of 20 by 8 centred at y = -70 * 0.4 = -28, on
    // the straw's lower rim.
    cairo_scale(cr, 1, 0.4);
    Paint::Circle(cr, 0, -70, 20);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.3, 0.08, 0.12);
    cairo_fill(cr);
    return u.Sprite("road_gate");
}

std::shared_ptr<engine::Sprite> RoadArt::GateArrow() {
    UnitCanvas u(48, 48);
    cairo_t* cr = u.cr();
    cairo_move_to(cr, -8, 20);
    cairo_line_to(cr, 8, 20);
    cairo_line_to(cr, 8, 0);
    cairo_line_to(cr, 18, 0);
    cairo_line_to(cr, 0, -20);
    cairo_line_to(cr, -18, 0);
    cairo_line_to(cr, -8, 0);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 0.85, 0.2);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.45, 0.28, 0.05);
    cairo_stroke(cr);
    return u.Sprite("gate_arrow");
}

std::shared_ptr<engine::Sprite> RoadArt::MilkSpout() {
    UnitCanvas u(40, 80);
    cairo_t* cr = u.cr();
    // The stream is widest at the top and closes to a point at y = -34; its two curves mirror each
    // other.
    cairo_move_to(cr, -9, 36);
    cairo_curve_to(cr, -9, 0, -14, -20, 0, -34);
    cairo_curve_to(cr, 14, -20, 9, 0, 9, 36);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 0.97, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgb(cr, 0.7, 0.78, 0.9);
    cairo_stroke(cr);
    return u.Sprite("milk_spout");
}

std::shared_ptr<engine::Sprite> RoadArt::RescueFriend() {
    UnitCanvas u(68, 68);
    cairo_t* cr = u.cr();
    Paint::Circle(cr, 0, 0, 31);
    cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.55);
    cairo_fill(cr);
    // Scaled to 60, the figure stays inside the pale disc of radius 31 behind it.
    Gingerbread(cr, 60, 3);
    return u.Sprite("rescue_friend");
}

std::shared_ptr<engine::Sprite> RoadArt::Figure(int widthCells) {
    const double w = 68.0 * widthCells, h = 2 * w;
    // The large figures at fewer texels per unit: they fill many cells.
    const float ppu = widthCells == 1 ? 2.0f : widthCells == 2 ? 1.0f : 0.5f;
    UnitCanvas u(w, h, ppu);
    cairo_t* cr = u.cr();
    // The rim grows with the width, so each size shows the same proportions.
    Gingerbread(cr, h * 0.92, 5.0 * widthCells);
    // The name is width then height in cells: 1 gives "figure_12", 4 gives "figure_48".
    return u.Sprite("figure_" + std::to_string(widthCells) + std::to_string(2 * widthCells));
}

}  // namespace content
