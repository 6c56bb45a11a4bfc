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
// A nine-sliced button with a centred label, placed like Place, running action on a click.
engine::GameObject* TextButton(engine::Transform* parent, const std::string& name, const std::string& sprite,
                               const std::string& text, engine::Vector2 anchor, engine::Vector2 position,
                               engine::Vector2 size, std::function<void()> action, int fontSize = 36);
// An image of the catalogue sprite at its place.
engine::Image* SpriteImage(engine::Transform* parent, const std::string& name, const std::string& sprite,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// A full-screen overlay canvas drawn at sortingOrder, scaled from the 720×1280 reference.
engine::RectTransform* OverlayCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);

}  // namespace content
