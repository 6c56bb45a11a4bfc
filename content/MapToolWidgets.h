#pragma once
// The small controls the editor's panels are drawn with: a switch with a check mark and a label,
// a step button, a read-only field and a list of rows that scrolls.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace content {

engine::Toggle* MapToolSwitch(engine::Transform* parent, const std::string& name, const std::string& text,
                              engine::Vector2 position, std::function<void(bool)> changed);
engine::GameObject* MapToolButton(const std::string& name, engine::Transform* parent, const std::string& text,
                                  engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                  std::function<void()> action);
// A dark field showing a text; the label is returned.
engine::Text* MapToolField(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, const std::string& text = {});
// A box of rows stacked from its top that scroll up and down (by dragging, by the wheel, a notch
// per step, or by the bar along its right edge); the rows go under the returned content.
engine::RectTransform* MapToolScrollList(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                         engine::Vector2 position, engine::Vector2 size, float step);

}  // namespace content
