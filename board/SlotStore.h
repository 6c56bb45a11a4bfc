#pragma once
// The cell objects of removed boards, kept for the next board instead of made anew. A kept object
// waits, inactive and bare, under a hidden holder until a build takes it; taken, it is a new
// object to everything else (Slot::Recycle). Only an object still as its template made it (its
// template's components, none of them gone) is kept; any other dies with its board.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Slot;

class SlotStore {
public:
    SlotStore();
    ~SlotStore();
    SlotStore(const SlotStore&) = delete;
    SlotStore& operator=(const SlotStore&) = delete;

    // A kept cell object of the template, as new, under parent at its origin; null when none waits.
    Slot* Take(const std::string& templateName, engine::Transform* parent);
    // Notes a cell just made from the template (the first one of a template gives its fresh state).
    void Made(const std::string& templateName, Slot* fresh);
    // Keeps the inactive cell of a board being removed: its children move to dying (an inactive
    // object the caller destroys) and the components added after its template's are destroyed.
    // The kept objects wait under a hidden, inactive holder made beside dying.
    void Keep(Slot* slot, engine::Transform* dying);
    // Kept objects waiting for the template.
    int waitingCount(const std::string& templateName) const;

private:
    struct Kind;
    Kind& KindOf(const std::string& templateName);
    engine::Transform* Holder(engine::Transform* parent);

    std::map<std::string, std::unique_ptr<Kind>> kinds_;
    // The template of each cell object made or handed out, by the object's id.
    std::unordered_map<std::uint64_t, std::string> templateOf_;
    engine::Ref<engine::GameObject> holder_;
};
