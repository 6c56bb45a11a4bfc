#pragma once
// Small builders of UI objects for the scene data.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace content {

engine::RectTransform* UiObject(const std::string& name, engine::Transform* parent);
// Point anchor at anchor, the rectangle of size at position from it.
void Place(engine::RectTransform* rt, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// Fills the parent, inset on every side.
void Stretch(engine::RectTransform* rt, float inset = 0);
// A centred label filling its parent, not a raycast target.
engine::Text* Label(engine::Transform* parent, const std::string& text, int size, engine::Color color);
engine::Image* SlicedImage(engine::GameObject* go, const std::string& sprite);
// A full-screen overlay canvas drawn at sortingOrder, scaled from the 720×1280 reference.
engine::RectTransform* OverlayCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);

}  // namespace content
