/*
 * Paints the shop sprites with cairo at run time instead of loading pictures. All calls the
 * painters in turn; each makes its own canvas, lays its shapes from back to front and ends with
 * ToSprite, which gives the result its name. The painters share no drawing state, but the order
 * inside each one matters: a later shape covers an earlier one, and an outline strokes the path
 * that its fill has just used.
 */
#include "content/art/ShopArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"

namespace content {
namespace {

// UiArt has its own constant of the same value; changing just one of them would put shop and
// interface art at different scales.
constexpr float kPixelsPerUnit = 100.0f;

// Shows a coin at a slant by squashing circles to 0.42 of their height: r = 30 gives a face 60
// wide and 25.2 tall. The rim's offset of 10 shrinks with it, to 4.2 pixels, and so do the
// strokes, which are drawn before the restore.
void Coin(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.42);
    // The rim, then the face above it.
    Paint::Circle(cr, 0, 10, r);
    Paint::Source(cr, Rgb::Hex(0xB8860B));
    cairo_fill(cr);
    Paint::Circle(cr, 0, 0, r);
    Paint::FillLit(cr, Rgb::Hex(0xFFF59D), Rgb::Hex(0xFFC107), Rgb::Hex(0xB8860B), 0, 0, 2 * r);
    Paint::Outline(cr, Rgb::Hex(0x8D5A00), 4);
    Paint::Circle(cr, 0, 0, r * 0.62);
    cairo_set_line_width(cr, 3);
    Paint::Source(cr, Rgb::Hex(0xFFE082));
    cairo_stroke(cr);
    cairo_restore(cr);
}

std::shared_ptr<engine::Sprite> CoinStack() {
    ArtCanvas canvas(128, 112);
    cairo_t* cr = canvas.cr();
    // Each pile grows from the bottom up, so that a higher coin covers the one below; the left
    // centres run 92, 78, 64, 50. The single coin at y = 30 comes last and overlaps the top of the
    // left pile.
    for (int i = 0; i < 4; ++i) Coin(cr, 44, 92 - 14.0 * i, 30);
    for (int i = 0; i < 3; ++i) Coin(cr, 86, 94 - 14.0 * i, 28);
    Coin(cr, 66, 30, 26);
    return canvas.ToSprite("shop_coin_stack", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Row() {
    constexpr int kSize = 96;
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    Paint::RoundedRect(cr, 3, 5, kSize - 6, kSize - 8, 22);
    Paint::Source(cr, Rgb::Hex(0xC8A27A));
    cairo_fill(cr);
    // The plate behind ends at y = 93 and this face at 89, which leaves a 4-pixel lip in sight
    // below it.
    Paint::RoundedRect(cr, 3, 3, kSize - 6, kSize - 10, 22);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kSize);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 1.0, 0.97);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.99, 0.93, 0.82);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this one must be given up here or the
    // pattern would leak.
    cairo_pattern_destroy(g);
    Paint::Outline(cr, Rgb::Hex(0xD7B48C), 3);
    // The corners end 3 + 22 = 25 pixels from the side, within the 28-pixel borders, so stretching
    // the card leaves them round.
    return canvas.ToSprite("shop_row", kPixelsPerUnit, {0.5f, 0.5f}, {28, 28, 28, 28});
}

std::shared_ptr<engine::Sprite> Ribbon() {
    constexpr int kW = 96, kH = 48;
    ArtCanvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    Paint::RoundedRect(cr, 2, 4, kW - 4, kH - 8, 14);
    Paint::FillLit(cr, Rgb::Hex(0xFF8A80), Rgb::Hex(0xE53935), Rgb::Hex(0x8E1B17), kW / 2.0, kH / 2.0, kW);
    Paint::Outline(cr, Rgb::Hex(0x7F1512), 3);
    // The side borders of 20 clear the corners, which end at 2 + 14 = 16. Those of 18 above and
    // below equal 4 + 14 exactly, so a larger radius needs larger borders.
    return canvas.ToSprite("shop_ribbon", kPixelsPerUnit, {0.5f, 0.5f}, {20, 18, 20, 18});
}

std::shared_ptr<engine::Sprite> BurstX2() {
    ArtCanvas canvas(112, 112);
    cairo_t* cr = canvas.cr();
    Paint::Star(cr, 56, 56, 52, 42, 14);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xFFF176), Rgb::Hex(0xFF9800), Rgb::Hex(0xBF360C), 56, 56, 104);
    Paint::Outline(cr, Rgb::Hex(0x8D2A00), 4);
    // "x" drawn as two strokes, then the 2.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 8);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 26, 46);
    cairo_line_to(cr, 46, 70);
    cairo_move_to(cr, 46, 46);
    cairo_line_to(cr, 26, 70);
    // Each move_to began a new subpath, so one stroke draws both bars of the x.
    cairo_stroke(cr);
    Paint::Digits(cr, "2", 72, 58, 40);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return canvas.ToSprite("shop_burst_x2", kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> Gift() {
    ArtCanvas canvas(128, 128);
    cairo_t* cr = canvas.cr();
    // Box, lid, ribbon and bow.
    Paint::RoundedRect(cr, 18, 56, 92, 62, 8);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xCE93D8), Rgb::Hex(0x8E24AA), Rgb::Hex(0x4A148C), 64, 80, 100);
    Paint::Outline(cr, Rgb::Hex(0x38006B), 4);
    Paint::RoundedRect(cr, 10, 40, 108, 24, 8);
    Paint::FillLit(cr, Rgb::Hex(0xE1BEE7), Rgb::Hex(0xAB47BC), Rgb::Hex(0x6A1B9A), 64, 48, 100);
    Paint::Outline(cr, Rgb::Hex(0x38006B), 4);
    cairo_rectangle(cr, 56, 40, 16, 78);
    Paint::FillLit(cr, Rgb::Hex(0xFFF59D), Rgb::Hex(0xFBC02D), Rgb::Hex(0xC17900), 64, 70, 60);
    // The bow's two loops are centred at x = 46 and x = 82. Each is 2 * 14 * 1.4 = 39.2 wide, so
    // they meet and overlap in the middle.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, 64 + side * 18, 28);
        cairo_scale(cr, 1.4, 0.9);
        Paint::Circle(cr, 0, 0, 14);
        // The path already holds the squashed shape and outlives the restore, while the outline's
        // pen is back to normal and draws a line of even width.
        cairo_restore(cr);
        Paint::FillLit(cr, Rgb::Hex(0xFFF59D), Rgb::Hex(0xFBC02D), Rgb::Hex(0xC17900), 64 + side * 18, 28, 40);
        Paint::Outline(cr, Rgb::Hex(0x8D5A00), 3);
    }
    Paint::Gloss(cr, 64, 80, 90);
    return canvas.ToSprite("shop_gift", kPixelsPerUnit);
}

// The offer marks share this shape and differ in name and colours; dark serves for the outline as
// well as the shading. The turn of M_PI / 12 is half the 30-degree step between twelve points.
std::shared_ptr<engine::Sprite> Mark(const char* name, Rgb light, Rgb base, Rgb dark) {
    ArtCanvas canvas(96, 96);
    cairo_t* cr = canvas.cr();
    Paint::Star(cr, 48, 48, 44, 34, 12, M_PI / 12);
    Paint::Shadow(cr, 2, 0.3);
    Paint::FillLit(cr, light, base, dark, 48, 48, 88);
    Paint::Gloss(cr, 48, 48, 80);
    Paint::Outline(cr, dark, 3);
    return canvas.ToSprite(name, kPixelsPerUnit);
}

}  // namespace

// Every call paints all seven sprites anew, as nothing is cached here.
std::vector<std::shared_ptr<engine::Sprite>> ShopArt::All() {
    return {CoinStack(),
            Row(),
            Ribbon(),
            BurstX2(),
            Gift(),
            Mark("shop_mark_best", Rgb::Hex(0xB9F6CA), Rgb::Hex(0x2E7D32), Rgb::Hex(0x1B5E20)),
            Mark("shop_mark_hot", Rgb::Hex(0xFFCCBC), Rgb::Hex(0xF4511E), Rgb::Hex(0xBF360C))};
}

}  // namespace content
