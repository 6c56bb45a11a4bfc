/*
 * Draws the sprites of yarn, buttons, ribbons and diggable earth, and names them by shape, content
 * and level. Wool, cloth, ribbon, earth and rock have one base colour each, which Mix lightens or
 * darkens, so changing it carries through the whole family. Dig and DigItem share Content, so an
 * item looks the same in the earth and on its own. ChainArt::All walks the levels, shapes and
 * contents and makes the sprites anew; only the list of contents is kept between calls.
 */
#include "content/art/ChainArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"
#include "content/art/PieceArt.h"

namespace content {
namespace {

// The canvas is a piece's, but the pebbles, cracks and rock below use fixed texel positions and
// would not follow a change of this size.
constexpr int kSize = PieceArt::kSize;
constexpr double kC = kSize / 2.0;
constexpr double kPi = 3.14159265358979;

const Rgb kWool = Rgb::Hex(0xE57373);
const Rgb kCloth = Rgb::Hex(0x5C6BC0);
const Rgb kRibbon = Rgb::Hex(0xEC407A);
const Rgb kEarth = Rgb::Hex(0x8D6E63);
const Rgb kRock = Rgb::Hex(0x78909C);

std::shared_ptr<engine::Sprite> Done(const ArtCanvas& canvas, const std::string& name) {
    return canvas.ToSprite(name, PieceArt::kPixelsPerUnit);
}

// One cloth button: a lit disc with its four holes.
void Button(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    Paint::Circle(cr, cx, cy, r);
    Paint::Shadow(cr, 3, 0.35);
    Paint::FillLit(cr, base.Mix(0.4), base, base.Mix(-0.45), cx, cy, r * 2);
    Paint::Outline(cr, base.Mix(-0.65), 3);
    Paint::Circle(cr, cx, cy, r * 0.62);
    cairo_set_line_width(cr, 2);
    Paint::Source(cr, base.Mix(-0.4));
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // The holes sit at 45, 135, 225 and 315 degrees; with r = 44 they are about 12 from the
        // centre and 5 in radius.
        const double a = kPi / 4 + i * kPi / 2;
        Paint::Circle(cr, cx + std::cos(a) * r * 0.28, cy + std::sin(a) * r * 0.28, r * 0.11);
        Paint::Source(cr, base.Mix(-0.7));
        cairo_fill(cr);
    }
}

// A "?" in strokes.
void Question(cairo_t* cr, double cx, double cy, double h) {
    // cairo_arc draws a line to its start from any current point, so the path has to be empty
    // first.
    cairo_new_path(cr);
    // The hook runs from the left over the top to the lower right, and the line then brings it
    // back to the middle as the stem. With h = 52 the radius is about 11.
    cairo_arc(cr, cx, cy - h * 0.18, h * 0.22, kPi * 1.05, kPi * 2.35);
    cairo_line_to(cr, cx, cy + h * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, h * 0.2);
    cairo_set_source_rgb(cr, 0.2, 0.1, 0.05);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, h * 0.1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    // The dot takes the white still set as the source by the last stroke.
    Paint::Circle(cr, cx, cy + h * 0.34, h * 0.08);
    cairo_fill(cr);
}

// What a dig block holds, drawn at the centre.
void Content(cairo_t* cr, const std::string& content) {
    // A content that matches none of the branches, such as "plain", draws nothing and leaves the
    // earth bare.
    if (content == "candy") {
        const Rgb pink = Rgb::Hex(0xF06292);
        // The wrapper ends come before the disc, which has a radius of 26 and so covers their
        // points, 20 from the centre.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, kC + side * 20, kC);
            cairo_line_to(cr, kC + side * 46, kC - 18);
            cairo_line_to(cr, kC + side * 46, kC + 18);
            cairo_close_path(cr);
            Paint::Source(cr, pink.Mix(0.25));
            cairo_fill_preserve(cr);
            Paint::Outline(cr, pink.Mix(-0.6), 3);
        }
        Paint::Circle(cr, kC, kC, 26);
        Paint::FillLit(cr, pink.Mix(0.5), pink, pink.Mix(-0.4), kC, kC, 52);
        Paint::Outline(cr, pink.Mix(-0.6), 3.5);
        // Stripes round the wrapper.
        for (double dx : {-10.0, 4.0}) {
            cairo_move_to(cr, kC + dx, kC - 24);
            cairo_line_to(cr, kC + dx + 8, kC + 24);
        }
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_stroke(cr);
        Paint::Gloss(cr, kC, kC, 52);
    } else if (content.size() == 2 && content[0] == 'g') {
        static const std::uint32_t kMetals[] = {0xFFC107, 0xCFD8DC, 0xCD7F32};
        // The digit indexes the table directly and so has to be 1 to 3: "g2" gives index 1,
        // 0xCFD8DC.
        const Rgb metal = Rgb::Hex(kMetals[content[1] - '1']);
        Paint::Circle(cr, kC, kC, 32);
        Paint::Shadow(cr, 3, 0.4);
        Paint::FillLit(cr, metal.Mix(0.5), metal, metal.Mix(-0.45), kC, kC, 64);
        Paint::Outline(cr, metal.Mix(-0.6), 3.5);
        Paint::Star(cr, kC, kC, 18, 8, 5, -kPi / 2);
        Paint::Source(cr, metal.Mix(-0.3));
        cairo_fill(cr);
        Paint::Gloss(cr, kC, kC, 64);
    } else if (content.size() == 2 && content[0] == 's') {
        static const std::uint32_t kBubbles[] = {0xEF5350, 0x66BB6A, 0x42A5F5};
        const Rgb bubble = Rgb::Hex(kBubbles[content[1] - '1']);
        Paint::Circle(cr, kC, kC, 32);
        Paint::FillLit(cr, bubble.Mix(0.45), bubble, bubble.Mix(-0.4), kC, kC, 64);
        Paint::Outline(cr, bubble.Mix(-0.6), 3.5);
        Question(cr, kC, kC, 52);
    }
}

}  // namespace

const std::vector<std::string>& ChainArt::DigContents() {
    static const std::vector<std::string> contents{"plain", "candy", "s1", "s2", "s3", "g1", "g2", "g3"};
    return contents;
}

std::vector<std::shared_ptr<engine::Sprite>> ChainArt::All() {
    std::vector<std::shared_ptr<engine::Sprite>> all{YarnThread(), YarnBall(), DigBlank(), DigClod()};
    for (int n = 1; n <= 3; ++n) {
        all.push_back(ClothButton(n));
        all.push_back(Knot(n));
        for (const std::string& content : DigContents()) all.push_back(Dig(content, n));
    }
    for (const char* shape : {"straight", "corner", "end", "roll"}) all.push_back(RibbonShape(shape));
    // The "s" contents get no sprite of their own here, so a name like "dig_item_s1" is not made.
    for (const char* content : {"candy", "g1", "g2", "g3"}) all.push_back(DigItem(content));
    return all;
}

std::shared_ptr<engine::Sprite> ChainArt::YarnThread() {
    ArtCanvas canvas(72, 32);
    cairo_t* cr = canvas.cr();
    // A twisted strand: a wavy band with the twist drawn across it.
    cairo_move_to(cr, 0, 16);
    // The wave swings 3 either way about y = 16 and the widest stroke adds 9, so the strand keeps
    // within 4 to 28 of the 32 rows.
    for (int x = 0; x <= 72; x += 4) cairo_line_to(cr, x, 16 + std::sin(x * 0.3) * 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 18);
    Paint::Source(cr, kWool.Mix(-0.55));
    // The dark stroke is 18 wide and the wool 13 on top, so 2.5 of dark edge shows on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 13);
    Paint::Source(cr, kWool);
    cairo_stroke(cr);
    for (int x = 2; x < 72; x += 9) {
        cairo_move_to(cr, x, 9);
        cairo_line_to(cr, x + 7, 23);
    }
    cairo_set_line_width(cr, 3);
    Paint::Source(cr, kWool.Mix(0.45));
    cairo_stroke(cr);
    return Done(canvas, "yarn_thread");
}

std::shared_ptr<engine::Sprite> ChainArt::YarnBall() {
    ArtCanvas canvas(44, 44);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 22, 22, 19);
    Paint::FillLit(cr, kWool.Mix(0.35), kWool, kWool.Mix(-0.45), 22, 22, 38);
    Paint::Outline(cr, kWool.Mix(-0.6), 3);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 22 - 8 + i * 8, 22, 12, -kPi / 3, kPi / 3);
        cairo_set_line_width(cr, 2);
        Paint::Source(cr, kWool.Mix(0.4));
        cairo_stroke(cr);
    }
    return Done(canvas, "yarn_ball");
}

std::shared_ptr<engine::Sprite> ChainArt::ClothButton(int level) {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // The piece's buttons stacked: one big button on top of the ones still beneath.
    for (int i = level - 1; i >= 0; --i) {
        const Rgb base = kCloth.Mix(-0.18 * i);
        Button(cr, kC - 6 + i * 10, kC + 6 - i * 10, 44 - i * 3, base);
    }
    return Done(canvas, "cloth_button_" + std::to_string(level));
}

std::shared_ptr<engine::Sprite> ChainArt::Knot(int level) {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // A bow of level pairs of loops round a middle knot.
    for (int i = 0; i < level; ++i) {
        // Later pairs are shorter but open wider: lengths 44, 38 and 32, spreads 0.45, 0.8 and
        // 1.15. Both curve ends lie at the centre, so a loop reaches only 0.75 of its length, 33
        // for the first pair.
        const double spread = 0.45 + i * 0.35, length = 44 - i * 6;
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, kC, kC);
            cairo_curve_to(cr, kC + side * length, kC - length * spread, kC + side * length, kC + length * spread, kC,
                           kC);
            Paint::Source(cr, kRibbon.Mix(-0.12 * i));
            cairo_fill_preserve(cr);
            Paint::Outline(cr, kRibbon.Mix(-0.6), 2.5);
        }
    }
    // Painted last to cover the point where the loops meet.
    Paint::RoundedRect(cr, kC - 10, kC - 12, 20, 24, 6);
    Paint::FillLit(cr, kRibbon.Mix(0.3), kRibbon, kRibbon.Mix(-0.4), kC, kC, 24);
    Paint::Outline(cr, kRibbon.Mix(-0.6), 2.5);
    return Done(canvas, "knot_" + std::to_string(level));
}

std::shared_ptr<engine::Sprite> ChainArt::RibbonShape(const std::string& shape) {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // This width is for the dark edge of the strips. The butt caps add nothing beyond a strip's
    // end points.
    cairo_set_line_width(cr, 30);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    if (shape == "straight") {
        cairo_move_to(cr, 0, kC);
        cairo_line_to(cr, kSize, kC);
    } else if (shape == "corner") {
        // From the left side round to the bottom side.
        cairo_arc_negative(cr, 0, kSize, kC, 1.5 * kPi + 0.0001, 0);
    } else if (shape == "end") {
        cairo_move_to(cr, kC, 0);
        cairo_line_to(cr, kC, kC + 12);
    } else {
        // Any other shape name ends up here and comes out as "ribbon_roll". It returns early
        // because the strokes below are for the open strips.
        Paint::Circle(cr, kC, kC, 22);
        Paint::FillLit(cr, kRibbon.Mix(0.35), kRibbon, kRibbon.Mix(-0.45), kC, kC, 44);
        Paint::Outline(cr, kRibbon.Mix(-0.6), 3);
        for (double r : {14.0, 7.0}) {
            Paint::Circle(cr, kC, kC, r);
            cairo_set_line_width(cr, 2);
            Paint::Source(cr, kRibbon.Mix(-0.5));
            cairo_stroke(cr);
        }
        return Done(canvas, "ribbon_roll");
    }
    Paint::Source(cr, kRibbon.Mix(-0.55));
    cairo_stroke_preserve(cr);
    // 24 over 30 leaves an edge of 3 on each side, and the tail of the end piece is 24 wide at its
    // base to match.
    cairo_set_line_width(cr, 24);
    Paint::Source(cr, kRibbon);
    cairo_stroke(cr);
    if (shape == "end") {
        // The frayed tail.
        cairo_move_to(cr, kC - 12, kC + 12);
        cairo_line_to(cr, kC, kC + 24);
        cairo_line_to(cr, kC + 12, kC + 12);
        cairo_close_path(cr);
        Paint::Source(cr, kRibbon.Mix(-0.2));
        cairo_fill(cr);
    }
    return Done(canvas, "ribbon_" + shape);
}

std::shared_ptr<engine::Sprite> ChainArt::Dig(const std::string& content, int level) {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // Earth: deeper levels are darker; each lost level shows another crack.
    const Rgb base = kEarth.Mix(-0.14 * (level - 1));
    // Painting order matters from here: earth, pebbles, level marks, content and then the cracks,
    // which run over the content.
    Paint::RoundedRect(cr, 4, 4, kSize - 8, kSize - 8, 10);
    Paint::FillLit(cr, base.Mix(0.3), base, base.Mix(-0.45), kC, kC, kSize);
    Paint::Outline(cr, base.Mix(-0.65), 4);
    // Pebbles.
    const double pebbles[][3] = {{24, 26, 5}, {100, 34, 4}, {30, 100, 4}, {96, 98, 6}, {64, 16, 3}};
    for (const auto& p : pebbles) {
        Paint::Circle(cr, p[0], p[1], p[2]);
        Paint::Source(cr, base.Mix(0.35));
        cairo_fill(cr);
    }
    // Level marks along the bottom edge.
    for (int i = 0; i < level; ++i) {
        // The marks are 12 wide and 16 apart, and a further level moves the first one 8 to the
        // left so the row grows both ways. On a 128-texel canvas level 1 starts at 50 and level 3
        // at 34, 50 and 66.
        Paint::RoundedRect(cr, kC - 22 + i * 16 - (level - 1) * 8 + 8, kSize - 22, 12, 8, 3);
        Paint::Source(cr, base.Mix(0.55));
        cairo_fill(cr);
    }
    Content(cr, content);
    // Cracks grow as the earth wears down to its last level.
    const int cracks = 3 - level;
    const double lines[][6] = {{14, 40, 34, 52, 26, 70}, {114, 60, 92, 70, 100, 88}, {50, 114, 60, 96, 78, 104}};
    // Level 3 has no crack, level 2 the first line and level 1 the first two. A level above 3
    // gives a negative count and the loop is skipped.
    for (int i = 0; i < cracks; ++i) {
        cairo_move_to(cr, lines[i][0], lines[i][1]);
        cairo_line_to(cr, lines[i][2], lines[i][3]);
        cairo_line_to(cr, lines[i][4], lines[i][5]);
    }
    cairo_set_line_width(cr, 3.5);
    Paint::Source(cr, base.Mix(-0.7));
    cairo_stroke(cr);
    return Done(canvas, "dig_" + content + "_" + std::to_string(level));
}

std::shared_ptr<engine::Sprite> ChainArt::DigItem(const std::string& content) {
    ArtCanvas canvas(kSize, kSize);
    Content(canvas.cr(), content);
    return Done(canvas, "dig_item_" + content);
}

std::shared_ptr<engine::Sprite> ChainArt::DigBlank() {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // Eight fixed corners make the uneven outline; closing the path joins the last to the first so
    // that the rim has no gap.
    cairo_move_to(cr, 10, 40);
    cairo_line_to(cr, 36, 8);
    cairo_line_to(cr, 94, 6);
    cairo_line_to(cr, 122, 44);
    cairo_line_to(cr, 116, 104);
    cairo_line_to(cr, 78, 122);
    cairo_line_to(cr, 22, 114);
    cairo_line_to(cr, 6, 80);
    cairo_close_path(cr);
    Paint::FillLit(cr, kRock.Mix(0.35), kRock, kRock.Mix(-0.5), kC, kC, kSize);
    Paint::Outline(cr, kRock.Mix(-0.7), 4);
    cairo_move_to(cr, 40, 30);
    cairo_line_to(cr, 60, 58);
    cairo_line_to(cr, 92, 64);
    cairo_set_line_width(cr, 3);
    Paint::Source(cr, kRock.Mix(-0.55));
    cairo_stroke(cr);
    return Done(canvas, "dig_blank");
}

std::shared_ptr<engine::Sprite> ChainArt::DigClod() {
    ArtCanvas canvas(24, 24);
    cairo_t* cr = canvas.cr();
    Paint::Star(cr, 12, 12, 10, 7, 6, 0.4);
    Paint::FillLit(cr, kEarth.Mix(0.3), kEarth, kEarth.Mix(-0.5), 12, 12, 24);
    Paint::Outline(cr, kEarth.Mix(-0.6), 1.5);
    return Done(canvas, "dig_clod");
}

}  // namespace content
