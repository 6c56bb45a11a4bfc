#pragma once
// Small builders of UI objects for the scene data.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine

namespace content {

engine::RectTransform* UiObject(const std::string& name, engine::Transform* parent);
// Point anchor at anchor, the rectangle of size at position from it.
void Place(engine::RectTransform* rt, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// Fills the parent, inset on every side.
void Stretch(engine::RectTransform* rt, float inset = 0);
// A centred label filling its parent, not a raycast target.
engine::Text* Label(engine::Transform* parent, const std::string& text, int size, engine::Color color);
// A Label bound to a localisation key, showing the English text until the key is looked up.
engine::Text* KeyLabel(engine::Transform* parent, const std::string& key, const std::string& english, int size,
                       engine::Color color);
// An empty rectangle at a point anchor.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size);
engine::Image* SlicedImage(engine::GameObject* go, const std::string& sprite);
// An image object of the sprite at a point anchor (SlicedImage for a nine-sliced sprite).
engine::Image* ImageAt(const std::string& name, engine::Transform* parent, const std::string& sprite,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// A button: a (sliced) sprite at a point anchor with an optional label; onClick runs the action.
engine::GameObject* ButtonAt(const std::string& name, engine::Transform* parent, const std::string& sprite,
                             const std::string& text, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size, std::function<void()> action, int fontSize = 34);
// The content of a list scrolling up and down in the viewport: as wide as the viewport, hung from
// its top and as tall as its rows, which its vertical layout (returned, for its settings) stacks.
engine::VerticalLayoutGroup* VerticalScrollContent(engine::RectTransform* viewport);
// A full-screen overlay canvas drawn at sortingOrder, scaled from the 720×1280 reference.
engine::RectTransform* OverlayCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);

}  // namespace content
