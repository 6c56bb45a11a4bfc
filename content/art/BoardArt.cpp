/*
 * Paints the board itself and what lies on it: background, cell tiles, falling goods with their
 * marks, digits and light effects. Each builder draws on its own canvas and returns it as a
 * sprite, and All collects them, adding a set of ten digits for each piece colour. The light
 * effects are mostly white gradients that fade to zero alpha before the canvas edge, so their
 * square never shows. Where one flag or level covers several looks, it picks both the colours and
 * the sprite's name, and the two must stay in step.
 */
#include "content/art/BoardArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/ArtCanvas.h"
#include "content/art/PieceArt.h"

namespace content {
namespace {
constexpr int kCell = 136;  // 68 units

// A radial glow from the centre: white at the core, fading to nothing at the rim.
void RadialGlow(cairo_t* cr, double c, double r, double coreAlpha) {
    // Past radius r the gradient goes on with its last stop, which has zero alpha, so painting the
    // whole canvas leaves the corners clear. The middle stop makes the fall-off steeper near the
    // core: with coreAlpha 0.9, alpha is already about 0.4 at 45% of the radius.
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, coreAlpha);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, coreAlpha * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// The soft white band of a shock ring on a 128-texel canvas, brightest at `peak` alpha.
void PaintRingBand(cairo_t* cr, double peak) {
    // The gradient runs between radius 40 and 62, so the peak at 0.6 falls at 40 + 0.6 * 22 =
    // 53.2. Both end stops are clear, which keeps the hole and the corners empty.
    cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 40, 64, 64, 62);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, peak);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// A down-pointing chevron centred at (cx, cy).
void Chevron(cairo_t* cr, double cx, double cy, double w, double h, double thickness) {
    // Traces the upper edge of the V from left to right and then the lower edge back, shifted down
    // by thickness. For centre (48, 14), w 60, h 22 and thickness 9, the upper edge goes (18, 3),
    // (48, 16), (78, 3) and the lower tip is at (48, 25). It only builds the path; the caller
    // paints it.
    cairo_move_to(cr, cx - w / 2, cy - h / 2);
    cairo_line_to(cr, cx, cy + h / 2 - thickness);
    cairo_line_to(cr, cx + w / 2, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy - h / 2 + thickness);
    cairo_line_to(cr, cx, cy + h / 2);
    cairo_line_to(cr, cx - w / 2, cy - h / 2 + thickness);
    cairo_close_path(cr);
}
}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> BoardArt::All() {
    std::vector<std::shared_ptr<engine::Sprite>> all{
        Background(),        SlotTile(false), SlotTile(true), JellyTile(),    MilkTile(false),
        MilkTile(true),      RockCandy(1),    RockCandy(2),   BringDownBag(), BringDownMark(false),
        BringDownMark(true), CowBell(),       Spark(),        Beam(),         Ring(),
        RainbowRing(),       Glow()};
    // Walks the colour list itself, so a colour added there gets its digits without a change here.
    for (const PieceColor& c : PieceArt::colors())
        for (int d = 0; d < 10; ++d) all.push_back(Digit(c.name, c.base, d));
    return all;
}

std::shared_ptr<engine::Sprite> BoardArt::Background() {
    // 720 x 1280 units, the portrait reference, at half a texel per unit.
    ArtCanvas canvas(360, 640);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 640);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.36, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.22, 0.27, 0.52);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.33, 0.2, 0.45);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Soft rows of dots, like sugar on a tray.
    for (int row = 0; row < 22; ++row)
        for (int col = 0; col < 13; ++col) {
            // Odd rows move by 15, half the spacing, to stagger the dots. The grid reaches x = 360
            // and y = 638, covering the whole canvas; dots at or past the edge are cut off.
            const double x = col * 30 + (row % 2) * 15, y = row * 30 + 8;
            Paint::Circle(cr, x, y, 3.2);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
            cairo_fill(cr);
        }
    return canvas.ToSprite("board_back", 0.5f);
}

std::shared_ptr<engine::Sprite> BoardArt::SlotTile(bool dark) {
    ArtCanvas canvas(kCell, kCell);
    cairo_t* cr = canvas.cr();
    // Tiles fill their cell, so the board reads as one checkered tray.
    Paint::RoundedRect(cr, 1, 1, kCell - 2, kCell - 2, 10);
    if (dark)
        cairo_set_source_rgba(cr, 0.70, 0.77, 0.93, 0.86);
    else
        cairo_set_source_rgba(cr, 0.86, 0.90, 0.99, 0.86);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_stroke(cr);
    return canvas.ToSprite(dark ? "slot_dark" : "slot_light", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::JellyTile() {
    ArtCanvas canvas(kCell, kCell);
    cairo_t* cr = canvas.cr();
    Paint::RoundedRect(cr, 6, 6, kCell - 12, kCell - 12, 26);
    // Partly transparent, so whatever is drawn beneath the jelly still shows through.
    cairo_set_source_rgba(cr, 0.98, 0.45, 0.72, 0.55);
    cairo_fill_preserve(cr);
    Paint::Gloss(cr, kCell / 2.0, kCell / 2.0, kCell);
    Paint::Outline(cr, Rgb::Hex(0xC2185B), 4);
    return canvas.ToSprite("jelly_tile", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::MilkTile(bool filled) {
    ArtCanvas canvas(kCell, kCell);
    cairo_t* cr = canvas.cr();
    // The shape is the same filled or not, so swapping one sprite for the other changes only the
    // colours in place.
    Paint::RoundedRect(cr, 4, 4, kCell - 8, kCell - 8, 18);
    if (filled)
        cairo_set_source_rgba(cr, 1, 0.98, 0.9, 0.9);
    else
        cairo_set_source_rgba(cr, 0.92, 0.96, 1, 0.7);
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(filled ? 0xD7CCC8 : 0x90CAF9), 3);
    return canvas.ToSprite(filled ? "milk_filled" : "milk_tile", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::RockCandy(int level) {
    ArtCanvas canvas(kCell, kCell);
    cairo_t* cr = canvas.cr();
    Paint::RoundedRect(cr, 5, 5, kCell - 10, kCell - 10, 14);
    // The level shows twice, in the colour and in the number of facet rings.
    const Rgb base = level >= 2 ? Rgb::Hex(0x7E57C2) : Rgb::Hex(0x4FC3F7);
    Paint::Source(cr, base, 0.6);
    cairo_fill_preserve(cr);
    Paint::Outline(cr, base.Mix(-0.5), 4);
    // Crystal facets; a second level adds a second ring of them.
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    for (int ring = 0; ring < level; ++ring) {
        // Each diamond's corners lie inset texels from the cell's edges: 22 for the first ring and
        // 44 for the second. Half a cell is 68, so a fourth ring, at 88, would pass the centre and
        // turn inside out; All asks for levels 1 and 2.
        const double inset = 22 + ring * 22;
        cairo_move_to(cr, inset, kCell / 2.0);
        cairo_line_to(cr, kCell / 2.0, inset);
        cairo_line_to(cr, kCell - inset, kCell / 2.0);
        cairo_line_to(cr, kCell / 2.0, kCell - inset);
        cairo_close_path(cr);
        cairo_stroke(cr);
    }
    return canvas.ToSprite("rock_candy_" + std::to_string(level), kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::BringDownBag() {
    constexpr int kSize = PieceArt::kSize;
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // A plump sack tied at the neck, with a star on it: no piece colour, no piece shape.
    cairo_move_to(cr, 44, 40);
    cairo_curve_to(cr, 10, 60, 12, 116, 64, 116);
    cairo_curve_to(cr, 116, 116, 118, 60, 84, 40);
    cairo_close_path(cr);
    Paint::Shadow(cr, 4, 0.35);
    Paint::FillLit(cr, Rgb::Hex(0xE6C79C), Rgb::Hex(0xB98A52), Rgb::Hex(0x6D4C2A), 64, 78, 110);
    Paint::Outline(cr, Rgb::Hex(0x4E342E), 5);
    // Neck and its tuft.
    Paint::RoundedRect(cr, 46, 30, 36, 14, 6);
    Paint::Source(cr, Rgb::Hex(0xC62828));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0x7F0000), 3);
    Paint::Star(cr, 64, 18, 16, 7, 5);
    Paint::Source(cr, Rgb::Hex(0xB98A52));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0x4E342E), 3);
    Paint::Star(cr, 64, 82, 20, 9, 5);
    Paint::Source(cr, Rgb::Hex(0xFFD54F));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0xF57F17), 3);
    return canvas.ToSprite("bringdown_bag", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::BringDownMark(bool exit) {
    ArtCanvas canvas(96, 48);
    cairo_t* cr = canvas.cr();
    const Rgb fill = exit ? Rgb::Hex(0xFFCA28) : Rgb::Hex(0x66BB6A);
    for (int i = 0; i < 2; ++i) {
        // The centres are at y = 14 and 32, so the chevrons overlap by 4 texels, and the lower one
        // is painted over the upper. The fainter upper one makes the pair seem to move down.
        Chevron(cr, 48, 14 + i * 18, 60, 22, 9);
        Paint::Source(cr, fill, i == 0 ? 0.6 : 1.0);
        cairo_fill_preserve(cr);
        Paint::Outline(cr, fill.Mix(-0.55), 2.5);
    }
    return canvas.ToSprite(exit ? "mark_exit" : "mark_entry", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::CowBell() {
    ArtCanvas canvas(48, 48);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 14, 12);
    cairo_line_to(cr, 34, 12);
    cairo_line_to(cr, 40, 38);
    cairo_line_to(cr, 8, 38);
    cairo_close_path(cr);
    Paint::FillLit(cr, Rgb::Hex(0xFFF59D), Rgb::Hex(0xFBC02D), Rgb::Hex(0x8D6E00), 24, 24, 44);
    Paint::Outline(cr, Rgb::Hex(0x5D4037), 3);
    // The clapper comes after the body, so its top, at y = 37, lies over the bell's lower edge at
    // 38.
    Paint::Circle(cr, 24, 41, 4);
    Paint::Source(cr, Rgb::Hex(0x5D4037));
    cairo_fill(cr);
    return canvas.ToSprite("cow_bell", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::Digit(const std::string& colour, Rgb base, int digit) {
    ArtCanvas canvas(44, 64);
    cairo_t* cr = canvas.cr();
    // Builds a one-character string, so digit must be from 0 to 9; 10 would give the character
    // after '9'.
    const char text[2] = {static_cast<char>('0' + digit), 0};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Paint::Digits(cr, text, 22, 32, 44);
    cairo_set_line_width(cr, 15);
    Paint::Source(cr, base.Mix(-0.6));
    // Keeps the path for the lighter stroke. Widths 15 and 9 leave a dark rim of 3 texels on each
    // side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9);
    Paint::Source(cr, base.Mix(0.35));
    cairo_stroke(cr);
    return canvas.ToSprite("digit_" + colour + "_" + std::to_string(digit), kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::Spark() {
    ArtCanvas canvas(32, 32);
    cairo_t* cr = canvas.cr();
    // The glow is laid down first so that the solid star stays crisp on top of it.
    RadialGlow(cr, 16, 16, 0.5);
    Paint::Star(cr, 16, 16, 15, 3.5, 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    return canvas.ToSprite("spark", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::Beam() {
    ArtCanvas canvas(256, 32);
    cairo_t* cr = canvas.cr();
    // One gradient fades across the beam's height and the other along its length; masking the
    // first with the second multiplies their alphas. At a quarter of the height (0.5) and x =
    // 19.2, halfway up the end fade (0.5), the result is 0.25.
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 0, 32);
    cairo_pattern_add_color_stop_rgba(across, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(across, 1, 1, 1, 1, 0);
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 256, 0);
    // A mask uses only alpha, so the black here does not darken the beam. The fade takes 15% of
    // the length, about 38 texels, at each end.
    cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(along, 0.15, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 0.85, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 0);
    cairo_set_source(cr, across);
    cairo_mask(cr, along);
    cairo_pattern_destroy(across);
    cairo_pattern_destroy(along);
    return canvas.ToSprite("beam", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::Ring() {
    ArtCanvas canvas(128, 128);
    cairo_t* cr = canvas.cr();
    PaintRingBand(cr, 0.95);
    return canvas.ToSprite("ring", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::RainbowRing() {
    ArtCanvas canvas(128, 128);
    cairo_t* cr = canvas.cr();
    // Six arcs in the piece colours, blended where they meet, under the ring's soft band.
    const auto& colors = PieceArt::colors();
    // The step comes from the list's size, so the arcs close the circle for any number of colours;
    // six give 60 degrees each.
    const double step = 2 * M_PI / static_cast<double>(colors.size());
    cairo_set_line_width(cr, 18);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Rgb c = colors[i].base.Mix(0.25);
        // Each arc runs 0.12 radians past both of its ends, so neighbours overlap and no thin gap
        // shows at the joints. The stroke covers radius 43 to 61, nearly the full width of the
        // band applied next.
        cairo_arc(cr, 64, 64, 52, static_cast<double>(i) * step - 0.12, static_cast<double>(i + 1) * step + 0.12);
        Paint::Source(cr, c);
        cairo_stroke(cr);
    }
    // From here on, painting keeps what is already on the canvas, scaled by the alpha of the new
    // paint. The band therefore adds no white: it softens the arcs' edges and leaves full colour
    // at radius 53.2. It has to follow the arcs, since on an empty canvas it would leave nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    PaintRingBand(cr, 1);
    return canvas.ToSprite("ring_rainbow", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BoardArt::Glow() {
    ArtCanvas canvas(128, 128);
    RadialGlow(canvas.cr(), 64, 64, 0.9);
    return canvas.ToSprite("glow", kPixelsPerUnit);
}

}  // namespace content
