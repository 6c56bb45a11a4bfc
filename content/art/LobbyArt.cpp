/*
 * Draws the pictures of the start-up and lobby screens with cairo, one function for each picture
 * or pair of variants. Each function makes its own canvas, paints from back to front and turns the
 * result into a named sprite. The drawing relies on cairo's current path: a shape is added, shaded
 * by helpers that keep it, and finally consumed by a fill, stroke or outline. LobbyArt::All runs
 * every function anew on each call, as nothing is cached here.
 */
#include "content/art/LobbyArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"
#include "content/art/UiArt.h"

namespace content {
namespace {
// The backdrops pass half of this density, so their 360x640 texels cover the same area as 720x1280
// at full density, with a quarter of the pixels to draw.
constexpr float kPpu = UiArt::kPixelsPerUnit;

void Backdrop(cairo_t* cr, int w, int h, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the gradient, so this gives up just the local one.
    cairo_pattern_destroy(g);
}

// Soft round sweets scattered over a backdrop, always in the same places.
void Sweets(cairo_t* cr, int w, int h, double alpha) {
    const Rgb colours[] = {Rgb::Hex(0xFF8A80), Rgb::Hex(0xFFD54F), Rgb::Hex(0x81C784),
                           Rgb::Hex(0x64B5F6), Rgb::Hex(0xBA68C8), Rgb::Hex(0xFFB74D)};
    // A fixed seed and wrapping unsigned arithmetic repeat the same sequence on every call. With a
    // 32-bit unsigned and w 360, the first step gives 3429651764, which shifted right by 8 and
    // taken modulo 360 puts the first sweet at x 37. Both w and h must be above zero for the
    // modulo.
    unsigned seed = 7;
    for (int i = 0; i < 26; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % static_cast<unsigned>(w);
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % static_cast<unsigned>(h);
        // The radius reuses the number drawn for y with another shift, giving 18 to 57. Centres
        // may lie close to an edge, where the canvas cuts the circle off.
        const double r = 18 + (seed >> 4) % 40;
        Paint::Circle(cr, x, y, r);
        Paint::Source(cr, colours[i % 6], alpha);
        cairo_fill(cr);
    }
}

// Adds the outline of the text to the path and leaves the painting to the caller. The text is
// centred across by its ink, while its height is set by the baseline.
void BoldText(cairo_t* cr, const char* text, double cx, double baseline, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Ink starts x_bearing to the right of the origin, so that is taken off too: with cx 280,
    // width 200 and bearing 4 the origin is 176 and the ink runs from 180 to 380.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, baseline);
    cairo_text_path(cr, text);
}

std::shared_ptr<engine::Sprite> SplashBack() {
    ArtCanvas canvas(360, 640);
    Backdrop(canvas.cr(), 360, 640, Rgb::Hex(0xFFF3E0), Rgb::Hex(0xFFCCBC));
    return canvas.ToSprite("splash_back", kPpu / 2);
}

std::shared_ptr<engine::Sprite> LobbyBack() {
    ArtCanvas canvas(360, 640);
    cairo_t* cr = canvas.cr();
    Backdrop(cr, 360, 640, Rgb::Hex(0x7E57C2), Rgb::Hex(0xF48FB1));
    Sweets(cr, 360, 640, 0.22);
    return canvas.ToSprite("lobby_back", kPpu / 2);
}

std::shared_ptr<engine::Sprite> TitleBack() {
    ArtCanvas canvas(360, 640);
    cairo_t* cr = canvas.cr();
    Backdrop(cr, 360, 640, Rgb::Hex(0x4FC3F7), Rgb::Hex(0xB39DDB));
    Sweets(cr, 360, 640, 0.3);
    return canvas.ToSprite("title_back", kPpu / 2);
}

// "Sweet Swap" in two lines of candy letters over a ribbon.
std::shared_ptr<engine::Sprite> Logo() {
    constexpr int kW = 560, kH = 300;
    ArtCanvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    // The ribbon is painted before the letters so that they lie over it. Its outline clears the
    // path before the first word is added.
    Paint::RoundedRect(cr, 40, 180, kW - 80, 80, 36);
    Paint::Shadow(cr, 5, 0.25);
    Paint::FillLit(cr, Rgb::Hex(0xFF80AB), Rgb::Hex(0xEC407A), Rgb::Hex(0xAD1457), kW / 2.0, 220, 480);
    Paint::Outline(cr, Rgb::Hex(0x880E4F), 5);
    struct Line {
        const char* text;
        double baseline, size;
        std::uint32_t light, base, dark;
    };
    for (const Line& line :
         {Line{"Sweet", 120, 112, 0xFFF59D, 0xFFB300, 0xE65100}, Line{"SWAP", 248, 66, 0xFFFFFF, 0xFFF8E1, 0xFFCC80}}) {
        BoldText(cr, line.text, kW / 2.0, line.baseline, line.size);
        // The stroke below consumes the path, so a copy is kept to fill the same letters
        // afterwards.
        cairo_path_t* path = cairo_copy_path(cr);
        // Half of this width falls inside the letters, where the fill that follows covers it,
        // leaving a rim of about 7 texels outside.
        cairo_set_line_width(cr, 14);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        Paint::Source(cr, Rgb::Hex(0x4A148C));
        cairo_stroke(cr);
        cairo_append_path(cr, path);
        Paint::FillLit(cr, Rgb::Hex(line.light), Rgb::Hex(line.base), Rgb::Hex(line.dark), kW / 2.0,
                       line.baseline - line.size / 2, line.size * 2);
        cairo_path_destroy(path);
    }
    for (int i = 0; i < 3; ++i) {
        Paint::Star(cr, 70 + i * 210, 40 + (i == 1 ? -10 : 10), 22, 10, 5);
        Paint::Source(cr, Rgb::Hex(0xFFF176));
        cairo_fill(cr);
    }
    return canvas.ToSprite("title_logo", kPpu);
}

// A rounded candy tile for one level; the current one glows.
std::shared_ptr<engine::Sprite> Cell(bool current) {
    constexpr int kSize = 140;
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // This variant is a glow ring with an empty middle and no tile of its own, on a canvas of the
    // same size as the plain tile.
    if (current) {
        for (int i = 0; i < 3; ++i) {
            // Each ring is inset 3 texels further than the last, at 2, 5 and 8. With a line width
            // of 5 they overlap, and the alpha rises from 0.45 to 0.85 towards the inside.
            Paint::RoundedRect(cr, 2 + i * 3, 2 + i * 3, kSize - 4 - i * 6, kSize - 4 - i * 6, 34);
            cairo_set_line_width(cr, 5);
            cairo_set_source_rgba(cr, 1, 0.95, 0.4, 0.45 + i * 0.2);
            cairo_stroke(cr);
        }
        return canvas.ToSprite("level_cell_current", kPpu);
    }
    // The tile spans 10 to 130 across and 12 to 132 down, which leaves room below for the shadow's
    // offset of 4 and around it for the outer half of the outline.
    Paint::RoundedRect(cr, 10, 12, kSize - 20, kSize - 20, 28);
    Paint::Shadow(cr, 4, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xE1F5FE), Rgb::Hex(0x4FC3F7), Rgb::Hex(0x0277BD), 70, 66, 130);
    Paint::Gloss(cr, 70, 60, 120);
    // The outline comes last because it clears the path that the shadow, fill and gloss share.
    Paint::Outline(cr, Rgb::Hex(0x01579B), 5);
    return canvas.ToSprite("level_cell", kPpu);
}

// The level tile's own rounded shape in white, tinted over a tile that is still locked.
std::shared_ptr<engine::Sprite> CellShade() {
    constexpr int kSize = 140;
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // These numbers must stay equal to those of the plain tile in Cell, or the shade would no
    // longer line up with it.
    Paint::RoundedRect(cr, 10, 12, kSize - 20, kSize - 20, 28);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    return canvas.ToSprite("level_cell_shade", kPpu);
}

// The season marks on the level balls: a black price tag with a gold star for Black Friday, a
// little fir tree with a star on top for Christmas.
std::shared_ptr<engine::Sprite> SeasonMark(bool christmas) {
    ArtCanvas canvas(64, 64);
    cairo_t* cr = canvas.cr();
    if (christmas) {
        for (int tier = 0; tier < 3; ++tier) {
            // The tiers start at 12, 24 and 36 and are 20 tall, so each overlaps the next, while
            // the half width grows from 12 to 18 to 24. They are wound the same way, so cairo's
            // default fill rule joins them without holes.
            const double top = 12 + tier * 12, half = 12 + tier * 6;
            cairo_move_to(cr, 32, top);
            cairo_line_to(cr, 32 + half, top + 20);
            cairo_line_to(cr, 32 - half, top + 20);
            cairo_close_path(cr);
        }
        Paint::FillLit(cr, Rgb::Hex(0xA5D6A7), Rgb::Hex(0x2E7D32), Rgb::Hex(0x1B3D1E), 32, 36, 52);
        Paint::Outline(cr, Rgb::Hex(0x0D2610), 2.5);
        // The trunk starts at 52, above the lowest tier's base at 56, so no gap shows between
        // them.
        cairo_rectangle(cr, 28, 52, 8, 8);
        Paint::Source(cr, Rgb::Hex(0x6D4C41));
        cairo_fill(cr);
        Paint::Star(cr, 32, 10, 8, 3.5, 5);
    } else {
        // The tag is drawn around the origin, then moved to the middle and turned by 22.5 degrees,
        // which lifts its pointed end. Restoring before the shared fill is harmless, since cairo
        // keeps path points already transformed.
        cairo_save(cr);
        cairo_translate(cr, 32, 32);
        cairo_rotate(cr, -M_PI / 8);
        cairo_move_to(cr, -22, -12);
        cairo_line_to(cr, 12, -12);
        cairo_line_to(cr, 26, 0);
        cairo_line_to(cr, 12, 12);
        cairo_line_to(cr, -22, 12);
        cairo_close_path(cr);
        Paint::FillLit(cr, Rgb::Hex(0x616161), Rgb::Hex(0x212121), Rgb::Hex(0x000000), 0, 0, 48);
        Paint::Outline(cr, Rgb::Hex(0xFFD54F), 2.5);
        Paint::Circle(cr, 15, 0, 3);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        Paint::Star(cr, -5, 0, 9, 4, 5);
        cairo_restore(cr);
    }
    // Both branches end with the star still on the path, and this one fill paints it gold.
    Paint::Source(cr, Rgb::Hex(0xFFD54F));
    cairo_fill(cr);
    return canvas.ToSprite(christmas ? "season_christmas" : "season_black_friday", kPpu);
}

// A wrapped present with a ribbon: the reward of every tenth level.
std::shared_ptr<engine::Sprite> RewardBox() {
    ArtCanvas canvas(96, 96);
    cairo_t* cr = canvas.cr();
    Paint::RoundedRect(cr, 14, 36, 68, 50, 8);
    Paint::Shadow(cr, 3, 0.3);
    Paint::FillLit(cr, Rgb::Hex(0xFF8A80), Rgb::Hex(0xE53935), Rgb::Hex(0x8E1010), 48, 60, 80);
    Paint::Outline(cr, Rgb::Hex(0x5D0A0A), 3);
    // The lid is 4 texels wider than the box on either side and covers its top edge, so it must
    // follow the box.
    Paint::RoundedRect(cr, 10, 26, 76, 16, 5);
    Paint::FillLit(cr, Rgb::Hex(0xFF8A80), Rgb::Hex(0xEF5350), Rgb::Hex(0xB71C1C), 48, 34, 76);
    Paint::Outline(cr, Rgb::Hex(0x5D0A0A), 3);
    cairo_rectangle(cr, 42, 26, 12, 60);
    Paint::Source(cr, Rgb::Hex(0xFFD54F));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // The loops are centred at x 35 and 61. Stretched to a half width of 12.6, they almost
        // meet at the middle, 48.
        cairo_translate(cr, 48 + side * 13, 18);
        cairo_scale(cr, 1.4, 0.8);
        Paint::Circle(cr, 0, 0, 9);
        // The stretch is undone before the outline is stroked, otherwise the pen would be
        // stretched too and the line would vary in thickness.
        cairo_restore(cr);
        Paint::Source(cr, Rgb::Hex(0xFFD54F));
        cairo_fill_preserve(cr);
        Paint::Outline(cr, Rgb::Hex(0xB28704), 2);
    }
    return canvas.ToSprite("level_reward_box", kPpu);
}

// A dark translucent pill behind the counters; nine-sliced.
std::shared_ptr<engine::Sprite> CounterBar() {
    ArtCanvas canvas(96, 64);
    cairo_t* cr = canvas.cr();
    Paint::RoundedRect(cr, 2, 2, 92, 60, 30);
    cairo_set_source_rgba(cr, 0.16, 0.08, 0.26, 0.78);
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0xCE93D8), 3);
    // The round ends finish at 2 + 30 = 32, the same as the 32 borders, so widening the bar
    // stretches the straight middle and leaves the ends round.
    return canvas.ToSprite("counter_bar", kPpu, {0.5f, 0.5f}, {32, 31, 32, 31});
}

// A green round "+" badge.
std::shared_ptr<engine::Sprite> Plus() {
    ArtCanvas canvas(96, 96);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 48, 48, 38);
    Paint::FillLit(cr, Rgb::Hex(0xB9F6CA), Rgb::Hex(0x43A047), Rgb::Hex(0x1B5E20), 48, 48, 80);
    Paint::Outline(cr, Rgb::Hex(0x0B3D0F), 4);
    cairo_move_to(cr, 48, 26);
    cairo_line_to(cr, 48, 70);
    // A second move starts a separate bar, so one stroke paints both. The round caps add 6 at each
    // end, making the sign 56 across inside a badge of radius 38.
    cairo_move_to(cr, 26, 48);
    cairo_line_to(cr, 70, 48);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    return canvas.ToSprite("icon_plus", kPpu);
}

// A prize wheel of six coloured slices: the daily spin.
std::shared_ptr<engine::Sprite> Spin() {
    ArtCanvas canvas(96, 96);
    cairo_t* cr = canvas.cr();
    const Rgb colours[] = {Rgb::Hex(0xEF5350), Rgb::Hex(0xFFCA28), Rgb::Hex(0x66BB6A),
                           Rgb::Hex(0x42A5F5), Rgb::Hex(0xAB47BC), Rgb::Hex(0xFFA726)};
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 48, 48);
        // The arc joins itself to the centre point with a straight line, and closing the path adds
        // the other side. Each slice spans 60 degrees, the first starting at three o'clock and
        // going clockwise.
        cairo_arc(cr, 48, 48, 40, i * M_PI / 3, (i + 1) * M_PI / 3);
        cairo_close_path(cr);
        Paint::Source(cr, colours[i]);
        cairo_fill(cr);
    }
    Paint::Circle(cr, 48, 48, 40);
    Paint::Outline(cr, Rgb::Hex(0x4E342E), 5);
    // The hub hides the point where the slices meet.
    Paint::Circle(cr, 48, 48, 9);
    Paint::Source(cr, Rgb::Hex(0xFFF8E1));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0x4E342E), 3);
    return canvas.ToSprite("icon_spin", kPpu);
}

// A game pad in a badge: the maker's other games.
std::shared_ptr<engine::Sprite> Promo() {
    ArtCanvas canvas(96, 96);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 48, 48, 40);
    Paint::FillLit(cr, Rgb::Hex(0xB3E5FC), Rgb::Hex(0x29B6F6), Rgb::Hex(0x01579B), 48, 48, 80);
    Paint::Outline(cr, Rgb::Hex(0x012F5A), 4);
    Paint::RoundedRect(cr, 20, 36, 56, 28, 14);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // Both bars share the centre (35, 49.5) and are filled as one path, which gives the cross of
    // the pad.
    cairo_rectangle(cr, 28, 47, 14, 5);
    cairo_rectangle(cr, 32.5, 42.5, 5, 14);
    Paint::Source(cr, Rgb::Hex(0x01579B));
    cairo_fill(cr);
    Paint::Circle(cr, 60, 46, 3.5);
    Paint::Circle(cr, 67, 53, 3.5);
    Paint::Source(cr, Rgb::Hex(0xE53935));
    cairo_fill(cr);
    return canvas.ToSprite("icon_promo", kPpu);
}

// A soft round light: the glow at the spot of a gain and the burst where an item lands.
std::shared_ptr<engine::Sprite> Sparkle() {
    ArtCanvas canvas(128, 128);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 4, 64, 64, 62);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 0.85, 0.3, 0.55);
    // The last stop is fully transparent and cairo extends it beyond radius 62, so painting the
    // whole canvas leaves the corners empty.
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Four long points with a small inner radius make a thin cross of light over the glow.
    Paint::Star(cr, 64, 64, 58, 10, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
    return canvas.ToSprite("gain_glow", kPpu);
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> LobbyArt::All() {
    // The drawing functions are private to this file, so a new one is reached only once it is
    // listed here. Cell and SeasonMark appear twice, once for each variant.
    return {SplashBack(), TitleBack(),       LobbyBack(),     Logo(), Cell(false), Cell(true),
            RewardBox(),  CounterBar(),      Plus(),          Spin(), Promo(),     Sparkle(),
            CellShade(),  SeasonMark(false), SeasonMark(true)};
}

}  // namespace content
