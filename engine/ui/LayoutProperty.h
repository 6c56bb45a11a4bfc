#pragma once
// Stores a value that decides the size or place of UI rectangles (a text, a sprite, a layout
// setting) and, when it changed, marks the layout for the next layout pass.
#include <utility>

#include "engine/core/SceneChanges.h"

namespace engine {

template <class T, class U>
void SetLayoutProperty(T& field, U&& value) {
    if (field == value) return;
    field = std::forward<U>(value);
    SceneChanges::MarkLayout();
}

}  // namespace engine
