#pragma once
// Routes the pointer (the mouse, touch 0) to the UI: every frame it finds the topmost element
// under the pointer (by canvas: overlays first, then camera depth, sorting layer and order;
// within a canvas the one drawn last) and sends enter and exit, down, up, click, begin drag,
// drag, end drag and scroll events to the element or its nearest ancestor that handles them.
// A press that turns into a drag (beyond pixelDragThreshold) gets no click, and the pressed
// element gets its up at the start of the drag.
//
// Only the current system works; a disabled one sends nothing (the scene switcher turns UI
// input off this way).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    // The first enabled system; null when none is enabled.
    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* selected);

    // True while the pointer is over a UI element that takes hits.
    bool IsPointerOverGameObject() const;
    // Every UI element under the pointer position of eventData, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // The pointer as the system saw it this frame.
    const PointerEventData& pointerEventData() const { return pointer_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPress(bool pressed, bool released, GameObject* over);
    void ProcessDrag();
    void HandlePointerExitAndEnter(GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over);

    int pixelDragThreshold_ = 10;
    Ref<GameObject> selected_;
    PointerEventData pointer_;
    bool hasPosition_ = false;
    // The scene's drawing counter at the last hit test.
    std::uint64_t testedAt_ = 0;
};

}  // namespace engine
