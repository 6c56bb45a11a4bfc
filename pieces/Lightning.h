#pragma once
// A drawn bolt between two objects, bent at random points that change `frequency` times a
// second; it fades out and goes once either end is gone.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class Lightning : public engine::Component {
public:
    engine::Vector3 a{};
    engine::Vector3 b{};
    int bend = 2;
    std::vector<engine::Vector3> bendPoint;
    engine::Color color = engine::Color::white();
    bool destroing = false;
    float distance = 0;
    engine::Ref<engine::Transform> end;
    engine::Ref<engine::Transform> start;
    float frequency = 20;
    float lastTime = -100;
    engine::Ref<engine::LineRenderer> line;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // A bolt from the catalogue under the board's slot group, one unit nearer the camera.
    static Lightning* CreateLightning(int bend, engine::Transform* start, engine::Transform* end, engine::Color color);
    void Remove();

    // Sets up the line before the first frame.
    void Start() override;
    void Update() override;

private:
    engine::Routine FadeOut();
};
