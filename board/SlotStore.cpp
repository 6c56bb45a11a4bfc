/*
 * Carries cell objects from a removed board over to the next one. Made records what a template's
 * cell holds when new, Keep strips a cell back to that and queues it, and Take hands out the
 * oldest one still alive. templateOf_ ties the steps together: Keep accepts only objects entered
 * by Made or Take, and removes the entry while the object waits.
 */
#include "board/SlotStore.h"

#include <deque>
#include <vector>

#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

struct SlotStore::Kind {
    // What a fresh cell of the template holds, and how many components the template gives it.
    SlotState fresh;
    std::size_t components = 0;
    bool known = false;
    // Kept, oldest first: a board takes them back in the order the last one gave them.
    std::deque<engine::Ref<Slot>> waiting;
};

SlotStore::SlotStore() = default;
SlotStore::~SlotStore() = default;

SlotStore::Kind& SlotStore::KindOf(const std::string& templateName) {
    std::unique_ptr<Kind>& kind = kinds_[templateName];
    if (!kind) kind = std::make_unique<Kind>();
    return *kind;
}

// The parent matters only when a holder has to be made; an existing holder stays where it is.
engine::Transform* SlotStore::Holder(engine::Transform* parent) {
    if (!holder_) {
        engine::GameObject* holder = engine::GameObject::Create("SlotStore", parent);
        holder->SetActive(false);
        holder->SetHidden(true);
        holder_ = holder;
    }
    return holder_->transform();
}

void SlotStore::Made(const std::string& templateName, Slot* fresh) {
    if (!fresh) return;
    Kind& kind = KindOf(templateName);
    // The first cell sets the standard for its template, so Made has to run before the board
    // changes that cell or adds components.
    if (!kind.known) {
        kind.fresh = *fresh;
        kind.components = fresh->gameObject()->components().size();
        kind.known = true;
    }
    templateOf_[fresh->gameObject()->GetInstanceID()] = templateName;
}

Slot* SlotStore::Take(const std::string& templateName, engine::Transform* parent) {
    const auto found = kinds_.find(templateName);
    if (found == kinds_.end()) return nullptr;
    Kind& kind = *found->second;
    while (!kind.waiting.empty()) {
        Slot* slot = kind.waiting.front().get();
        kind.waiting.pop_front();
        // A cell that died while waiting is dropped, and the next one is tried.
        if (!slot || slot->IsDestroying() || slot->gameObject()->IsDestroying()) continue;
        engine::GameObject* go = slot->gameObject();
        // New again now, so that it comes after everything made while it waited.
        slot->Recycle(kind.fresh);
        templateOf_[go->GetInstanceID()] = templateName;
        engine::Transform* t = go->transform();
        t->SetLocalRotationZ(0);
        t->SetLocalScale(engine::Vector3::one());
        t->SetParent(parent, false);
        t->SetLocalPosition(engine::Vector3::zero());
        return slot;
    }
    return nullptr;
}

// The tests come before the first change, so a refused cell is left as it was. If the template
// gives 5 components and the cell has 7, the first 5 must be alive and the last 2 are destroyed.
void SlotStore::Keep(Slot* slot, engine::Transform* dying) {
    engine::GameObject* go = slot ? slot->gameObject() : nullptr;
    if (!go || go->activeInHierarchy() || go->IsDestroying()) return;
    const auto name = templateOf_.find(go->GetInstanceID());
    if (name == templateOf_.end()) return;
    Kind& kind = KindOf(name->second);
    const auto& components = go->components();
    if (!kind.known || components.size() < kind.components) return;
    for (std::size_t i = 0; i < kind.components; ++i)
        if (components[i]->IsDestroying()) return;
    templateOf_.erase(name);
    // What the board added goes with the board.
    for (std::size_t i = kind.components; i < components.size(); ++i) engine::Object::Destroy(components[i].get());
    engine::Transform* t = go->transform();
    // Copied because SetParent changes the child list being walked.
    const std::vector<engine::Transform*> children(t->children().begin(), t->children().end());
    for (engine::Transform* child : children) child->SetParent(dying, false);
    t->SetParent(Holder(dying->parent()), false);
    // Switched on only once it is under the inactive holder, so it stays inactive until Take moves
    // it under an active parent.
    go->SetActive(true);
    // Nothing reaches the old cell from here on, as if it had died.
    slot->Recycle(kind.fresh);
    kind.waiting.push_back(slot);
}

// Empty references in the queue are not counted, so the result can be less than the queue's
// length.
int SlotStore::waitingCount(const std::string& templateName) const {
    const auto found = kinds_.find(templateName);
    int count = 0;
    if (found != kinds_.end())
        for (const engine::Ref<Slot>& slot : found->second->waiting)
            if (slot) ++count;
    return count;
}
