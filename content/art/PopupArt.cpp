/*
 * Draws the sprites for the settings and quit popups and the spin wheels from fixed texel
 * coordinates, y down. Each helper fills one canvas of its own and turns it into a named sprite at
 * the scale taken from UiArt. All gathers them in a fixed order and keeps nothing, so calling it
 * again draws new sprites.
 */
#include "content/art/PopupArt.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "content/art/ArtCanvas.h"
#include "content/art/Paint.h"
#include "content/art/UiArt.h"

namespace content {
namespace {
constexpr float kPpu = UiArt::kPixelsPerUnit;

// The mute switch: a rounded track with its knob at knobX.
std::shared_ptr<engine::Sprite> Switch(const char* name, std::uint32_t track, std::uint32_t rim, double knobX,
                                       std::uint32_t knob) {
    // Both switch pictures come from this one geometry, so the overlay covers the back exactly.
    // The radius 30 is half the track's height, making its ends half circles. The knob positions
    // 33 and 97 are the centres of those ends: 3 + 30 and 127 - 30.
    ArtCanvas canvas(130, 66);
    cairo_t* cr = canvas.cr();
    Paint::RoundedRect(cr, 3, 3, 124, 60, 30);
    Paint::Source(cr, Rgb::Hex(track));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(rim), 4);
    Paint::Circle(cr, knobX, 33, 24);
    Paint::Source(cr, Rgb::Hex(knob));
    cairo_fill(cr);
    return canvas.ToSprite(name, kPpu);
}

std::shared_ptr<engine::Sprite> Music() {
    ArtCanvas canvas(96, 96);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 48, 48, 44);
    Paint::Source(cr, Rgb::Hex(0x7E57C2));
    cairo_fill(cr);
    // White stays the source for the two note heads and for the stems.
    Paint::Source(cr, Rgb::Hex(0xFFFFFF));
    Paint::Circle(cr, 34, 66, 10);
    cairo_fill(cr);
    Paint::Circle(cr, 62, 60, 10);
    cairo_fill(cr);
    cairo_set_line_width(cr, 6);
    // One stroke makes the left stem, the beam and the right stem. The stems stand 8 right of the
    // head centres (34 and 62), so at 6 wide they overlap the heads' right edges.
    cairo_move_to(cr, 42, 66);
    cairo_line_to(cr, 42, 26);
    cairo_line_to(cr, 70, 20);
    cairo_line_to(cr, 70, 60);
    cairo_stroke(cr);
    return canvas.ToSprite("icon_music", kPpu);
}

std::shared_ptr<engine::Sprite> Sound() {
    ArtCanvas canvas(96, 96);
    cairo_t* cr = canvas.cr();
    Paint::Circle(cr, 48, 48, 44);
    Paint::Source(cr, Rgb::Hex(0x29B6F6));
    cairo_fill(cr);
    Paint::Source(cr, Rgb::Hex(0xFFFFFF));
    // The speaker is symmetrical about y = 48, the middle of the disc: 40 and 56, 26 and 70.
    cairo_move_to(cr, 22, 40);
    cairo_line_to(cr, 36, 40);
    cairo_line_to(cr, 52, 26);
    cairo_line_to(cr, 52, 70);
    cairo_line_to(cr, 36, 56);
    cairo_line_to(cr, 22, 56);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double r : {12.0, 22.0}) {
        cairo_arc(cr, 54, 48, r, -M_PI / 4, M_PI / 4);
        // Stroking clears the path, so the second arc starts fresh; otherwise cairo_arc would draw
        // a line to it from the first arc's end.
        cairo_stroke(cr);
    }
    return canvas.ToSprite("icon_sound", kPpu);
}

// Eight slots, slot i centred at i * 45 degrees clockwise from the top.
std::shared_ptr<engine::Sprite> Wheel() {
    constexpr int kSize = 520;
    // r is 260 - 12 = 248. The 12 texels left outside hold half of the 14-wide rim and the studs,
    // which reach 6 beyond r.
    constexpr double c = kSize / 2.0, r = kSize / 2.0 - 12;
    ArtCanvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // One colour per slot, in slot order; the loop below counts to 8 and must match.
    const Rgb colours[] = {Rgb::Hex(0xEF5350), Rgb::Hex(0xFFCA28), Rgb::Hex(0x66BB6A), Rgb::Hex(0x42A5F5),
                           Rgb::Hex(0xAB47BC), Rgb::Hex(0xFFA726), Rgb::Hex(0x26C6DA), Rgb::Hex(0xEC407A)};
    for (int i = 0; i < 8; ++i) {
        // Cairo's angle 0 points right and grows clockwise here, so -90 degrees is the top. Slot 2
        // has mid = -90 + 90 = 0, the right side, and reaches 22.5 degrees either way.
        const double mid = -M_PI / 2 + i * M_PI / 4;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, r, mid - M_PI / 8, mid + M_PI / 8);
        cairo_close_path(cr);
        Paint::Source(cr, colours[i]);
        cairo_fill(cr);
    }
    // Drawn after the slots, so that the rim covers their outer edges.
    Paint::Circle(cr, c, c, r);
    Paint::Outline(cr, Rgb::Hex(0x5D4037), 14);
    for (int i = 0; i < 16; ++i) {
        // Steps of 22.5 degrees put studs alternately at the middle of a slot and on the border
        // between two.
        const double a = i * M_PI / 8;
        Paint::Circle(cr, c + std::cos(a) * r, c + std::sin(a) * r, 6);
        Paint::Source(cr, Rgb::Hex(0xFFF59D));
        cairo_fill(cr);
    }
    // The hub hides the point where the eight slots meet.
    Paint::Circle(cr, c, c, 40);
    Paint::Source(cr, Rgb::Hex(0xFFF8E1));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0x5D4037), 6);
    return canvas.ToSprite("spin_wheel", kPpu);
}

// Points down; its pivot is its upper middle, so it swings about where it hangs.
std::shared_ptr<engine::Sprite> Pointer() {
    ArtCanvas canvas(80, 110);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 8, 20);
    cairo_line_to(cr, 72, 20);
    cairo_line_to(cr, 40, 104);
    cairo_close_path(cr);
    Paint::Source(cr, Rgb::Hex(0xE53935));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0x7F0000), 5);
    Paint::Circle(cr, 40, 24, 16);
    Paint::Source(cr, Rgb::Hex(0xFFD54F));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0x7F0000), 4);
    // The pivot's second number counts up from the bottom: 0.78 * 110 = 85.8, or 24.2 from the
    // top, the centre of the round knob at y = 24. Moving the knob or resizing the canvas means
    // working it out again.
    return canvas.ToSprite("spin_pointer", kPpu, {0.5f, 0.78f});
}

std::shared_ptr<engine::Sprite> Ticket() {
    ArtCanvas canvas(300, 140);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, 294, 6);
    cairo_line_to(cr, 294, 50);
    // Going the negative way round takes the arc through (274, 70), a notch bitten into the
    // ticket. Plain cairo_arc would bulge out to x = 314, past the 300-wide canvas. The left notch
    // works alike, through (26, 70).
    cairo_arc_negative(cr, 294, 70, 20, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 294, 134);
    cairo_line_to(cr, 6, 134);
    cairo_line_to(cr, 6, 90);
    cairo_arc_negative(cr, 6, 70, 20, M_PI / 2, -M_PI / 2);
    cairo_close_path(cr);
    Paint::Source(cr, Rgb::Hex(0xFFD54F));
    cairo_fill_preserve(cr);
    Paint::Outline(cr, Rgb::Hex(0xE65100), 6);
    return canvas.ToSprite("spin_ticket", kPpu);
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> PopupArt::All() {
    // The back, and what is drawn over it while the switch is on (muted): the knob on the left.
    return {Switch("toggle_back", 0x66BB6A, 0x2E7D32, 97, 0xFFFFFF),
            Switch("toggle_off", 0x9E9E9E, 0x616161, 33, 0xEEEEEE),
            Music(),
            Sound(),
            Wheel(),
            Pointer(),
            Ticket()};
}

}  // namespace content
