/*
 * Assembles editor controls from the shared UI builders, each as a small tree under the caller's
 * parent. The outermost object takes the given name and placement, while the returned pointer is
 * the part a caller goes on to use: the toggle, the button object, the text, or the content that
 * rows go under. Nothing is kept here between calls.
 */
#include "content/MapToolWidgets.h"

#include "content/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content {
using namespace engine;

Toggle* MapToolSwitch(Transform* parent, const std::string& name, const std::string& text, Vector2 position,
                      std::function<void(bool)> changed) {
    Image* back = ImageAt(name, parent, "button_grey", {0.5f, 0.5f}, position, {150, 44});
    Image* check = ImageAt("Check", back->transform(), "icon_check", {0, 0.5f}, {22, 0}, {30, 30});
    // Leaves the mark out of hit testing, so a press over it lands on the background, which
    // carries the Toggle.
    check->SetRaycastTarget(false);
    RectTransform* label = Box("Label", back->transform(), {0.5f, 0.5f}, {16, 0}, {110, 40});
    Label(label, text, 22, Color::white());
    auto* toggle = back->gameObject()->AddComponent<Toggle>();
    toggle->SetGraphic(check);
    toggle->onValueChanged.Subscribe(std::move(changed));
    return toggle;
}

GameObject* MapToolButton(const std::string& name, Transform* parent, const std::string& text, Vector2 anchor,
                          Vector2 position, Vector2 size, std::function<void()> action) {
    return ButtonAt(name, parent, "button_blue", text, anchor, position, size, std::move(action), 22);
}

Text* MapToolField(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& text) {
    Image* back = ImageAt(name, parent, "panel_dark", anchor, position, size);
    return Label(back->transform(), text, 22, Color::white());
}

RectTransform* MapToolScrollList(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                 Vector2 size, float step) {
    constexpr float kBar = 16;
    RectTransform* view = Box(name, parent, anchor, position, size);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(step);
    // The viewport leaves room for the bar plus a gap of 2 on either side. For a list 300 wide it
    // is 280 wide, centred at 142, and so covers 2 to 282, while the bar takes 284 to 300.
    RectTransform* viewport = Box("Viewport", view, {0, 0.5f}, {(size.x - kBar) / 2, 0}, {size.x - kBar - 4, size.y});
    viewport->gameObject()->AddComponent<RectMask2D>();
    scroll->SetViewport(viewport);
    auto* layout = VerticalScrollContent(viewport);
    layout->SetSpacing(4);
    // With both expansions off, rows keep their own size instead of being spread over the spare
    // room of a short list.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* content = static_cast<RectTransform*>(layout->transform());
    scroll->SetContent(content);

    Image* track = ImageAt("Scrollbar", view, "gauge_back", {1, 0.5f}, {-kBar / 2, 0}, {kBar, size.y});
    RectTransform* area = UiObject("SlidingArea", track->transform());
    Stretch(area, 2);
    RectTransform* handle = UiObject("Handle", area);
    Stretch(handle);
    Image* knob = SlicedImage(handle->gameObject(), "button_grey");
    // The bar sits on the track, but the handle it moves lies inside the sliding area, whose inset
    // of 2 keeps the knob off the track's border.
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->SetTargetGraphic(knob);
    bar->SetHandleRect(handle);
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    return content;
}

}  // namespace content
