#pragma once
// Small cairo drawing helpers shared by the art: colours from hex, common paths, shading.
#include <cstdint>

typedef struct _cairo cairo_t;

namespace content {

struct Rgb {
    double r, g, b;
    static Rgb Hex(std::uint32_t rgb) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }
    // Towards white (amount > 0) or black (amount < 0).
    Rgb Mix(double amount) const;
};

class Paint {
public:
    static void Source(cairo_t* cr, Rgb c, double alpha = 1.0);
    static void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
    // A regular star or polygon (inner == outer) with `points` corners, the first pointing up.
    static void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
    static void Circle(cairo_t* cr, double cx, double cy, double r);
    // The lit red heart of the life icons, in a 96-texel square.
    static void Heart(cairo_t* cr);
    // Fills the current path with a radial gradient lit from the upper left, keeping the path.
    static void FillLit(cairo_t* cr, Rgb light, Rgb base, Rgb dark, double cx, double cy, double size);
    // A soft white highlight on the upper left, clipped to the current path (which is kept).
    static void Gloss(cairo_t* cr, double cx, double cy, double size);
    // A shadow of the current path, offset down, kept.
    static void Shadow(cairo_t* cr, double offset, double alpha);
    // Outlines the current path and clears it.
    static void Outline(cairo_t* cr, Rgb color, double width);
    // A number in seven-segment strokes centred on (cx, cy), `height` tall; the path is left
    // for the caller to stroke (round caps and joins look best).
    static void Digits(cairo_t* cr, const char* digits, double cx, double cy, double height);
    // A double-headed arrow along +x through the origin, length and thickness given.
    static void ArrowPath(cairo_t* cr, double length, double thickness, double head);
};

}  // namespace content
