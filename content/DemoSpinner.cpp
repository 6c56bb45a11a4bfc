/*
 * Turns the object by frame time and sets its height from a sine around the position saved in
 * Start, so the bobbing adds up no drift.
 */
#include "content/DemoSpinner.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace content {

void DemoSpinner::Start() { origin_ = transform()->localPosition(); }

void DemoSpinner::Update() {
    elapsed_ += engine::Time::deltaTime();
    transform()->Rotate(-degreesPerSecond * engine::Time::deltaTime());
    // With a period of 1.5, 0.375 seconds gives a quarter wave: the full 12 up.
    const float phase = elapsed_ / bobPeriod * 2 * engine::Mathf::PI;
    transform()->SetLocalPosition(origin_ + engine::Vector3(0, std::sin(phase) * bobHeight, 0));
}

}  // namespace content
