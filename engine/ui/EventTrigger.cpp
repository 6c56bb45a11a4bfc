/*
 * Keeps callbacks grouped by event type: AddListener joins the first entry of its type, while Fire
 * runs every matching entry, including duplicates added through triggers().
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

EventToken EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> callback) {
    for (Entry& e : triggers_)
        if (e.eventID == type) return e.callback.Subscribe(std::move(callback));
    triggers_.push_back({type, {}});
    return triggers_.back().callback.Subscribe(std::move(callback));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    for (std::size_t i = 0; i < triggers_.size(); ++i)
        if (triggers_[i].eventID == type) triggers_[i].callback.Invoke(e);
}

}  // namespace engine
