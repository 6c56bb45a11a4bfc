#pragma once
// A headless scene with an event system, for UI scenarios: canvases without a scaler (one
// canvas unit per pixel on the 540 × 960 screen), images placed by screen rectangle, and
// pointer input through ScriptedInput.
#include <string>

#include "engine/core/Math.h"
#include "tests/support/HeadlessFixture.h"

namespace engine {
class Canvas;
class EventSystem;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace testing_support {

class UiFixture : public HeadlessFixture {
protected:
    void SetUp() override;

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
    // A UI object with its lower-left corner at (x, y) of its parent's lower-left corner.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                    float h);
    engine::Image* MakeImage(const std::string& name, engine::Transform* parent, float x, float y, float w, float h,
                             engine::Color color = engine::Color::white());

    // Press and release at a point, stepping until the input was taken.
    void Click(engine::Vector2 at);
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 5);
    void StepUntilInputDone(int extraFrames = 1);

    engine::EventSystem* eventSystem = nullptr;
};

}  // namespace testing_support
