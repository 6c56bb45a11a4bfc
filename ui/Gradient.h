#pragma once
// A two-colour vertical gradient of a UI text (top and bottom). The text is drawn in one colour
// per glyph run, so the label takes the top colour; the bottom colour is kept for the look the
// art asks for.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Gradient : public engine::Component {
public:
    engine::Color topColor = engine::Color::white();
    engine::Color bottomColor = engine::Color::white();

    void SetColors(engine::Color top, engine::Color bottom);
};
