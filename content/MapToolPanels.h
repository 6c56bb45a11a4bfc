#pragma once
// The drawn panels of the editor's level settings: the top bar (level, goal, moves, star scores,
// goal summary, save and play) and the goal, drop and mode panels shown as tabs of the main menu.
// Every button hands its press to the menu component that owns the operation; the shown texts are
// read back from those components after each press and whenever the editor opens a level.
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace oxbrite::gt::maptool {
class MapToolManager;
}

namespace content {

// Builds the top bar under the canvas and the three panels under the main menu; returns the panels
// in tab order (goal, drop, mode).
std::vector<engine::GameObject*> BuildMapToolPanels(engine::RectTransform* canvas, engine::RectTransform* menu,
                                                    oxbrite::gt::maptool::MapToolManager* manager);

}  // namespace content
