/*
 * Prepares a scene with an event system and builds canvases, rectangles and images in it. Click
 * and Drag script a pointer gesture and then step frames until ScriptedInput is idle, so a test
 * can check the outcome as soon as they return.
 */
#include "tests/support/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

using namespace engine;

void UiFixture::SetUp() {
    HeadlessFixture::SetUp();
    LoadEmptyScene("UiTest");
    eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

Canvas* UiFixture::MakeCanvas(const std::string& name, int sortingOrder) {
    auto* go = GameObject::Create<RectTransform>(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

RectTransform* UiFixture::MakeRect(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    // With anchors and pivot at (0, 0), the size delta is the full size and the position is that
    // of the lower-left corner: x 10, y 20, w 100, h 50 covers 10 to 110 across and 20 to 70 up.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

Image* UiFixture::MakeImage(const std::string& name, Transform* parent, float x, float y, float w, float h,
                            Color color) {
    auto* image = MakeRect(name, parent, x, y, w, h)->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

void UiFixture::StepUntilInputDone(int extraFrames) {
    // The result is dropped, so input that is still not idle after 600 frames does not fail the
    // test here.
    RunUntil([] { return ScriptedInput::idle(); }, 600);
    Step(extraFrames);
}

void UiFixture::Click(Vector2 at) {
    ScriptedInput::PointerMove(at);
    // Keeps the move apart from the press, so the pointer is already in place when the press
    // comes.
    ScriptedInput::Wait(1);
    ScriptedInput::Click(at);
    StepUntilInputDone();
}

void UiFixture::Drag(Vector2 from, Vector2 to, int frames) {
    ScriptedInput::PointerMove(from);
    ScriptedInput::Wait(1);
    ScriptedInput::Drag(from, to, frames);
    StepUntilInputDone();
}

}  // namespace testing_support
