#pragma once
// A two-colour vertical gradient over each glyph quad of a UI text: the upper edge of every quad
// takes the top colour and the lower edge the bottom colour, mixed towards each other by Offset
// (0.5 keeps both pure). The vertex colours are replaced, not tinted.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/VertexHelper.h"

class Gradient : public engine::BaseMeshEffect {
public:
    engine::Color topColor = engine::Color::white();
    engine::Color bottomColor = engine::Color::black();
    float Offset = 0.5f;

    // New colours; the text shows them when it is next drawn.
    void ChangeColor(engine::Color top, engine::Color bottom);

    void ModifyMesh(engine::VertexHelper& vh) override;
    // Recolours a triangle list of glyph quads, six vertices per quad.
    void ModifyVertices(std::vector<engine::UIVertex>& vertices) const;
};
