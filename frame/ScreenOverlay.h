#pragma once
// Plain builders of screen overlays drawn by the engine's UI over everything else: a canvas
// on top, coloured rectangles and labels. For the notices the frame and the services put on
// screen without a popup of their own.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ScreenOverlay {
public:
    // A full-screen overlay canvas at the drawing order, kept across scene changes, scaled
    // from the 720 x 1280 reference.
    static engine::RectTransform* Canvas(const std::string& name, int sortingOrder);
    // A rectangle of the colour spanning the anchors within the parent; it takes pointer
    // presses when blocking.
    static engine::RectTransform* Panel(const std::string& name, engine::RectTransform* parent,
                                        engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Color color,
                                        bool blocking = false);
    // A centred label filling the parent, not a raycast target.
    static engine::Text* Label(engine::Transform* parent, const std::string& text, int size, engine::Color color);
};
