#pragma once
// The coin and life counter layer of the first scene, with its camera, and the templates of the
// coin and life fly-ins.
namespace engine {
class Transform;
}
class UIManager;

namespace content {

// Builds the layer under parent and hands its camera, canvas, templates and icons to the manager.
void BuildCounterLayer(UIManager* manager, engine::Transform* parent);
void RegisterFlyInTemplates();

}  // namespace content
