/*
 * Turns handler interfaces into data: each override passes its event to Fire with the matching
 * type, and Fire invokes the entries of that type in list order. An event without an entry is
 * still received, and simply calls nothing.
 */
#pragma once
// Calls the callbacks registered per event type. It receives every pointer event, so events
// of its object do not go on to an ancestor.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// Numbered from 0 (PointerEnter) to 11 (EndDrag) by position, so a name inserted in the middle
// shifts the values of those after it.
ENGINE_ENUM(EventTriggerType, int, PointerEnter = 0, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Scroll,
            Select, Deselect, InitializePotentialDrag, BeginDrag, EndDrag)

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        Event<PointerEventData&> callback;
    };

    // The list itself, not a copy: edits decide what later events call.
    std::vector<Entry>& triggers() { return triggers_; }
    // Adds to the entry of that type (creating it).
    EventToken AddListener(EventTriggerType type, std::function<void(PointerEventData&)> callback);

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    // EventSystem looks for the interface, not for entries, so this object becomes pointerDrag
    // even with no Drag entry, and a scroll view above it gets no drag.
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }
    // Implementing this also makes the object count as selectable in the press step: pressing it
    // clears a selection held by another object.
    void OnSelect(PointerEventData& e) override { Fire(EventTriggerType::Select, e); }
    void OnDeselect(PointerEventData& e) override { Fire(EventTriggerType::Deselect, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Fire(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

private:
    void Fire(EventTriggerType type, PointerEventData& e);
    std::vector<Entry> triggers_;
};

}  // namespace engine
