#pragma once
// The editor's moving and rotating groups as drawn: a moving button over every cell and a rotating
// button over every inner cell and inner grid point of the grid (each showing its placed group),
// and the two sub-menus of the slot palette that set the group to place.
#include <utility>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace oxbrite::gt::maptool {
class MapToolManager;
}

namespace content {

// The button layers over the grid (cells of cell units, centred on the grid's middle).
void BuildMapToolGroupLayers(engine::RectTransform* board, float cell, oxbrite::gt::maptool::MapToolManager* manager);
// The moving and rotating sub-menus under parent, hidden; returned as (moving, rotating).
std::pair<engine::GameObject*, engine::GameObject*> BuildMapToolGroupMenus(
    engine::Transform* parent, oxbrite::gt::maptool::MapToolManager* manager);

}  // namespace content
