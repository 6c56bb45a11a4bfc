#pragma once
// The age gate's popup of the lobby scene.
namespace engine {
class Transform;
}  // namespace engine

namespace content {
// The object "PrivacyPolicyPopup" under parent, its view hidden until the lobby's check shows it.
void BuildAgeGatePopup(engine::Transform* parent);
}  // namespace content
