#pragma once
// What the grid and list controllers share: making the cell copies of a template under the
// content and the position helpers.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Olmo::UIModule {

class ScrollItem;

class ScrollCells {
public:
    // count copies of the template (by its template name) under the content, each hidden and
    // reset; copies without a ScrollItem are destroyed and left out.
    static std::vector<engine::Ref<ScrollItem>> Create(engine::GameObject* resource, engine::RectTransform* content,
                                                       int count);
    static engine::Vector2 ContentPosition(engine::RectTransform* content);
    static void SetContentPosition(engine::RectTransform* content, engine::Vector2 position);
};

}  // namespace Olmo::UIModule
