/*
 * Paints the standing obstacles, with their hit states and break particles, as cairo vector
 * drawings. Each builder makes its own canvas, lays shapes from back to front and returns the
 * canvas as a sprite, so the order of the calls inside a builder decides what covers what. Number
 * blocks and number pieces share one tile body and one way of stroking digits, and coloured art
 * takes its shades from PieceArt::colors(). All calls the builders once for each state and colour,
 * and so sets the ranges that their arguments are expected to have.
 */
#include "content/art/BlockArt.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"
#include "content/art/PieceArt.h"

namespace content {
namespace {

constexpr int kSize = PieceArt::kSize;
// Centre of a full-size canvas on both axes. Many shapes below mix it with fixed texel positions,
// so changing kSize alone would pull drawings apart.
constexpr double kC = kSize / 2.0;

const Rgb kChocolate = Rgb::Hex(0x6D4C41);
const Rgb kBiscuit = Rgb::Hex(0xD7A25E);

std::shared_ptr<engine::Sprite> Done(const ArtCanvas& canvas, const std::string& name) {
    return canvas.ToSprite(name, PieceArt::kPixelsPerUnit);
}

// Digits in strokes: a dark rim under a light core.
void StrokeNumber(cairo_t* cr, const std::string& number, double cx, double cy, double height, Rgb rim, Rgb core) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Paint::Digits(cr, number.c_str(), cx, cy, height);
    cairo_set_line_width(cr, height * 0.34);
    Paint::Source(cr, rim);
    // The path has to survive the first stroke, because the second one follows the same lines. At
    // height 44 the rim is about 15 texels wide and the core about 8, which leaves some 3.5 texels
    // of rim on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, height * 0.18);
    Paint::Source(cr, core);
    cairo_stroke(cr);
}

// A chocolate tile with its grooves: the body of the number blocks and pieces.
void ChocolateTile(cairo_t* cr, Rgb base) {
    Paint::RoundedRect(cr, 10, 10, kSize - 20, kSize - 20, 16);
    Paint::Shadow(cr, 4, 0.35);
    Paint::FillLit(cr, base.Mix(0.35), base, base.Mix(-0.45), kC, kC, kSize);
    Paint::Outline(cr, base.Mix(-0.65), 5);
    Paint::RoundedRect(cr, 22, 22, kSize - 44, kSize - 44, 10);
    cairo_set_line_width(cr, 4);
    Paint::Source(cr, base.Mix(-0.35), 0.8);
    cairo_stroke(cr);
    Paint::RoundedRect(cr, 24, 24, kSize - 48, kSize - 48, 9);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_stroke(cr);
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> BlockArt::All() {
    std::vector<std::shared_ptr<engine::Sprite>> all{JailBars(), JailChip(),    CrunkyCrumb(), MilkCarton(),
                                                     Pocket(),   PocketCandy(), OreoCracker()};
    // The states follow the hit points: three cracker heights, and three fill levels for each of
    // six colours. The colour index goes straight into PieceArt::colors(), so that list must hold
    // at least six entries.
    for (int n = 1; n <= 3; ++n) all.push_back(Crunky(n));
    for (int c = 0; c < 6; ++c)
        for (int f = 1; f <= 3; ++f) all.push_back(Drink(c, f));
    // Each number gives one sleeping block and six woken pieces, so this loop adds 63 sprites.
    for (int n = 1; n <= 9; ++n) {
        all.push_back(NumberBlock(n));
        for (int c = 0; c < 6; ++c) all.push_back(NumberPiece(c, n));
    }
    return all;
}

std::shared_ptr<engine::Sprite> BlockArt::JailBars() {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // The frame: a chocolate rim round the cell.
    Paint::RoundedRect(cr, 6, 6, kSize - 12, kSize - 12, 16);
    Paint::RoundedRect(cr, 18, 18, kSize - 36, kSize - 36, 8);
    // Under the even-odd rule the area inside both rectangles counts twice and stays empty. What
    // gets filled is a rim 12 texels wide, from 6 to 18, and the held piece shows through the
    // middle.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Paint::FillLit(cr, kChocolate.Mix(0.35), kChocolate, kChocolate.Mix(-0.5), kC, kC, kSize);
    // Drops any rim path that is still current, so that the bar strokes below do not trace it, and
    // puts the default fill rule back.
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Two bars each way over the piece, which shows between them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The first pass strokes all four bars wide and dark, the second narrow and light. Finishing
    // the dark pass first lets the light cores join at the crossings; bar by bar, a later dark
    // edge would cut across an earlier core.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i <= 2; ++i) {
            // Splits the opening between the rims into thirds: 18 + 92 / 3 puts the bars at about
            // 48.7 and 79.3. They start at 14, so their ends overlap the rim and leave no gap.
            const double p = 18 + i * (kSize - 36) / 3.0;
            cairo_move_to(cr, p, 14);
            cairo_line_to(cr, p, kSize - 14);
            cairo_move_to(cr, 14, p);
            cairo_line_to(cr, kSize - 14, p);
        }
        cairo_set_line_width(cr, pass == 0 ? 9 : 4);
        Paint::Source(cr, pass == 0 ? kChocolate.Mix(-0.55) : kChocolate.Mix(0.2));
        cairo_stroke(cr);
    }
    Paint::RoundedRect(cr, 6, 6, kSize - 12, kSize - 12, 16);
    Paint::Outline(cr, kChocolate.Mix(-0.7), 4);
    return Done(canvas, "jail_bars");
}

std::shared_ptr<engine::Sprite> BlockArt::JailChip() {
    ArtCanvas canvas(32, 32);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 4, 10);
    cairo_line_to(cr, 20, 3);
    cairo_line_to(cr, 29, 18);
    cairo_line_to(cr, 14, 29);
    cairo_close_path(cr);
    Paint::FillLit(cr, kChocolate.Mix(0.4), kChocolate, kChocolate.Mix(-0.5), 16, 16, 32);
    Paint::Outline(cr, kChocolate.Mix(-0.7), 2);
    return canvas.ToSprite("jail_chip", PieceArt::kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BlockArt::Crunky(int layers) {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // Layers stack from the bottom; each is a biscuit slab with a cream line on top.
    const double slab = 30;
    // Slab 0 is the lowest and widest. Its place does not depend on layers, so losing a level
    // takes away the top slab while the others stay where they were. For i = 0, 1, 2 the top edge
    // y is 84, 54, 24 and the inset is 10, 16, 22.
    for (int i = 0; i < layers; ++i) {
        const double inset = 10 + i * 6;
        const double y = kSize - 14 - slab * (i + 1) - (3 - layers) * 0;
        Paint::RoundedRect(cr, inset, y, kSize - 2 * inset, slab, 9);
        Paint::Shadow(cr, 3, 0.3);
        const Rgb base = kBiscuit.Mix(-0.12 * i);
        Paint::FillLit(cr, base.Mix(0.35), base, base.Mix(-0.45), kC, y + slab / 2, kSize);
        Paint::Outline(cr, base.Mix(-0.6), 4);
        // Docking holes.
        for (int h = 0; h < 4; ++h) {
            // Four holes have three gaps between them, hence the division by 3. On the lowest slab
            // they run from x = 26 to x = 102, about 25.3 apart.
            Paint::Circle(cr, inset + 16 + h * (kSize - 2 * inset - 32) / 3.0, y + slab / 2, 2.8);
            Paint::Source(cr, base.Mix(-0.5));
            cairo_fill(cr);
        }
        // Cream between the layers.
        if (i + 1 < layers) {
            // The cream lies on this slab's top edge and is drawn before the next slab, which
            // partly covers it. The topmost slab gets none.
            cairo_move_to(cr, inset + 8, y + 1);
            cairo_line_to(cr, kSize - inset - 8, y + 1);
            cairo_set_line_width(cr, 4);
            cairo_set_source_rgba(cr, 1, 0.97, 0.9, 0.95);
            cairo_stroke(cr);
        }
    }
    // The top layer shows cracks once the cracker has lost a level.
    if (layers < 3) {
        // Repeats the loop's formulas for its last slab, i = layers - 1, so the cracks land on it.
        // With two layers that gives inset 16 and y = 54. A change to the stacking above has to be
        // made here too.
        const double inset = 10 + (layers - 1) * 6, y = kSize - 14 - slab * layers;
        cairo_move_to(cr, inset + 18, y + 2);
        cairo_line_to(cr, inset + 28, y + 14);
        cairo_line_to(cr, inset + 22, y + slab - 3);
        cairo_move_to(cr, kSize - inset - 24, y + 3);
        cairo_line_to(cr, kSize - inset - 34, y + 16);
        cairo_set_line_width(cr, 2.5);
        Paint::Source(cr, kBiscuit.Mix(-0.7));
        cairo_stroke(cr);
    }
    return Done(canvas, "crunky_" + std::to_string(layers));
}

std::shared_ptr<engine::Sprite> BlockArt::CrunkyCrumb() {
    ArtCanvas canvas(24, 24);
    cairo_t* cr = canvas.cr();
    Paint::Star(cr, 12, 12, 10, 7, 6, 0.3);
    Paint::FillLit(cr, kBiscuit.Mix(0.3), kBiscuit, kBiscuit.Mix(-0.5), 12, 12, 24);
    Paint::Outline(cr, kBiscuit.Mix(-0.6), 1.5);
    return canvas.ToSprite("crunky_crumb", PieceArt::kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BlockArt::Drink(int colour, int fill) {
    const PieceColor& c = PieceArt::colors()[static_cast<std::size_t>(colour)];
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // A tapered glass.
    auto glass = [&] {
        cairo_move_to(cr, 26, 16);
        cairo_line_to(cr, kSize - 26, 16);
        cairo_line_to(cr, kSize - 36, kSize - 10);
        cairo_line_to(cr, 36, kSize - 10);
        cairo_close_path(cr);
    };
    glass();
    Paint::Shadow(cr, 4, 0.3);
    cairo_set_source_rgba(cr, 0.9, 0.96, 1, 0.55);
    cairo_fill(cr);
    // The soda, up to a third of the glass per remaining hit point.
    const double top = 16, bottom = kSize - 10;
    // The 8 texels taken off keep a full glass from reaching its brim. Of the 102 texels from top
    // to bottom, 94 are shared among three hits, so the level is about 86.7 for one, 55.3 for two
    // and 24 for three.
    const double level = bottom - (bottom - top - 8) * fill / 3.0;
    cairo_save(cr);
    glass();
    cairo_clip(cr);
    // The rectangle is wider than the glass and runs past its bottom; the clip trims it to the
    // slanted sides.
    cairo_rectangle(cr, 0, level, kSize, kSize);
    Paint::FillLit(cr, c.light, c.base, c.dark, kC, (level + bottom) / 2, kSize);
    cairo_new_path(cr);
    // Bubbles and the froth on top.
    for (int b = 0; b < 3 + fill * 2; ++b) {
        // Multiplying and taking remainders scatters the bubbles without random numbers, so the
        // art comes out the same each time. At fill 1 the level is about 86.7 and the height
        // remainder is taken by 26, which puts bubble 1 at x = 79, y = 85. The cast truncates to a
        // whole number because % needs integers.
        const double bx = 42 + (b * 37) % 46, by = bottom - 10 - (b * 23) % static_cast<int>(bottom - level - 6 + 1);
        Paint::Circle(cr, bx, by, 2.5 + b % 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, level - 3, kSize, 7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
    // Ends the clip before the straw is drawn. The straw rises to y = 4, above the brim at 16, and
    // would otherwise be cut off there.
    cairo_restore(cr);
    // A straw and the glass's rim.
    cairo_move_to(cr, 74, 30);
    cairo_line_to(cr, 92, 4);
    cairo_set_line_width(cr, 7);
    Paint::Source(cr, c.dark.Mix(-0.2));
    cairo_stroke(cr);
    glass();
    Paint::Gloss(cr, kC, kC, kSize);
    Paint::Outline(cr, c.dark.Mix(-0.5), 5);
    // Pips for the remaining hits.
    for (int i = 0; i < fill; ++i) {
        // Centres the row for any count, 14 texels apart: one pip sits at x = 64, two at 57 and
        // 71, three at 50, 64 and 78.
        Paint::Circle(cr, kC - 14 * (fill - 1) / 2.0 + 14 * i, 30, 5);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        Paint::Outline(cr, c.dark.Mix(-0.5), 2);
    }
    return Done(canvas, "drink_" + c.name + "_" + std::to_string(fill));
}

std::shared_ptr<engine::Sprite> BlockArt::NumberBlock(int number) {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // The block and its woken piece share tile and digit size, so waking changes only the colours.
    ChocolateTile(cr, kChocolate.Mix(-0.15));
    StrokeNumber(cr, std::to_string(number), kC, kC, 44, kChocolate.Mix(-0.75), Rgb::Hex(0xFFF3E0));
    return Done(canvas, "number_block_" + std::to_string(number));
}

std::shared_ptr<engine::Sprite> BlockArt::NumberPiece(int colour, int number) {
    const PieceColor& c = PieceArt::colors()[static_cast<std::size_t>(colour)];
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    ChocolateTile(cr, c.base);
    StrokeNumber(cr, std::to_string(number), kC, kC, 44, c.dark.Mix(-0.6), Rgb::Hex(0xFFFFFF));
    return Done(canvas, "number_piece_" + c.name + "_" + std::to_string(number));
}

std::shared_ptr<engine::Sprite> BlockArt::MilkCarton() {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // The gable top.
    cairo_move_to(cr, 30, 40);
    cairo_line_to(cr, 46, 14);
    cairo_line_to(cr, 82, 14);
    cairo_line_to(cr, 98, 40);
    cairo_close_path(cr);
    Paint::FillLit(cr, Rgb::Hex(0xFFFFFF), Rgb::Hex(0xE3F2FD), Rgb::Hex(0x90CAF9), kC, 28, kSize);
    Paint::Outline(cr, Rgb::Hex(0x1565C0), 4);
    // The box.
    Paint::RoundedRect(cr, 30, 38, 68, 80, 6);
    Paint::Shadow(cr, 4, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xFFFFFF), Rgb::Hex(0xF5F5F5), Rgb::Hex(0xBDBDBD), kC, 78, kSize);
    Paint::Outline(cr, Rgb::Hex(0x1565C0), 4);
    // A blue band with a white drop.
    cairo_rectangle(cr, 32, 62, 64, 30);
    Paint::Source(cr, Rgb::Hex(0x42A5F5));
    cairo_fill(cr);
    // Two mirrored curves join the tip at y = 65 to the round foot at y = 89, within the band's 62
    // to 92.
    cairo_move_to(cr, kC, 65);
    cairo_curve_to(cr, kC + 12, 80, kC + 8, 89, kC, 89);
    cairo_curve_to(cr, kC - 8, 89, kC - 12, 80, kC, 65);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    return Done(canvas, "milk_carton");
}

std::shared_ptr<engine::Sprite> BlockArt::Pocket() {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // A felt rim round a dark mouth.
    Paint::Circle(cr, kC, kC, 56);
    Paint::Shadow(cr, 4, 0.35);
    Paint::FillLit(cr, Rgb::Hex(0x66BB6A), Rgb::Hex(0x2E7D32), Rgb::Hex(0x1B5E20), kC, kC, kSize);
    Paint::Outline(cr, Rgb::Hex(0x0D3311), 4);
    // The mouth sits 3 texels below the rim's centre, so the felt is 21 texels wide above it and
    // 15 below, as if seen slightly from the front.
    Paint::Circle(cr, kC, kC + 3, 38);
    cairo_pattern_t* g = cairo_pattern_create_radial(kC, kC + 8, 4, kC, kC + 3, 38);
    cairo_pattern_add_color_stop_rgb(g, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgb(g, 0.8, 0.05, 0.05, 0.05);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.2, 0.15);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context keeps its own reference to its source, so this only gives up the one taken at
    // creation.
    cairo_pattern_destroy(g);
    // Stitches on the rim.
    for (int i = 0; i < 16; ++i) {
        // Sixteen stitches, 22.5 degrees apart. Each leans by 0.12 radians between radius 45 and
        // 50, outside the mouth, whose edge is at most 41 from the centre. They collect in one
        // path and are stroked together.
        const double a = i * M_PI / 8;
        cairo_move_to(cr, kC + std::cos(a) * 45, kC + std::sin(a) * 45);
        cairo_line_to(cr, kC + std::cos(a + 0.12) * 50, kC + std::sin(a + 0.12) * 50);
    }
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 1, 1, 0.85, 0.8);
    cairo_stroke(cr);
    return Done(canvas, "pocket");
}

std::shared_ptr<engine::Sprite> BlockArt::PocketCandy() {
    ArtCanvas canvas(64, 64);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 32, 32, 24);
    Paint::FillLit(cr, Rgb::Hex(0xFFCDD2), Rgb::Hex(0xEC407A), Rgb::Hex(0xAD1457), 32, 32, 64);
    Paint::Gloss(cr, 32, 32, 64);
    Paint::Outline(cr, Rgb::Hex(0x880E4F), 3);
    cairo_arc(cr, 32, 32, 14, -0.4, 2.2);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_stroke(cr);
    return canvas.ToSprite("pocket_candy", PieceArt::kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BlockArt::OreoCracker() {
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    const Rgb dark = Rgb::Hex(0x3E2723);
    // Two dark cookies with cream between, seen from the side at a slant.
    Paint::Circle(cr, kC, kC + 8, 48);
    Paint::Shadow(cr, 4, 0.35);
    Paint::FillLit(cr, dark.Mix(0.3), dark, dark.Mix(-0.4), kC, kC + 8, kSize);
    Paint::Outline(cr, Rgb::Hex(0x1B0F0C), 4);
    Paint::Circle(cr, kC, kC, 48);
    Paint::Source(cr, Rgb::Hex(0xFFF8E1));
    cairo_fill(cr);
    Paint::Circle(cr, kC, kC - 8, 48);
    Paint::FillLit(cr, dark.Mix(0.35), dark, dark.Mix(-0.4), kC, kC - 8, kSize);
    Paint::Outline(cr, Rgb::Hex(0x1B0F0C), 4);
    // The embossed ring and flowers.
    Paint::Circle(cr, kC, kC - 8, 34);
    cairo_set_line_width(cr, 3);
    Paint::Source(cr, dark.Mix(0.25));
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        // The centre is 8 texels above the canvas centre, like the top cookie and its ring, so the
        // six flowers stay in the middle of that face.
        Paint::Star(cr, kC + std::cos(a) * 20, kC - 8 + std::sin(a) * 20, 6, 3, 4);
        Paint::Source(cr, dark.Mix(0.3));
        cairo_fill(cr);
    }
    return Done(canvas, "oreo_cracker");
}

}  // namespace content
