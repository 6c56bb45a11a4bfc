#pragma once
// The in-game panel of the play scene (a canvas drawn by the HUD camera), the goal widget
// template and the effects of bought items.
#include <string>
#include <vector>

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class CPanelGameUI;

namespace content {

// The templates the panel spawns: the goal widget ("InGameCollectBlock") and the effects of bought
// items, whose names HudEffectTemplateNames gives for the "GameEffect" pool.
void RegisterHudTemplates();
const std::vector<std::string>& HudEffectTemplateNames();
// The panel under parent, drawn by the HUD camera.
CPanelGameUI* BuildGamePanel(engine::Transform* parent, engine::Camera* hudCamera);

}  // namespace content
