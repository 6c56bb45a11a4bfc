#pragma once
// The small controls the editor's panels are drawn with: a switch with a check mark and a label,
// a step button and a read-only field.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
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

}  // namespace content
