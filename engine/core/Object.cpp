/*
 * Keeps the table behind object handles. Constructing an Object takes a slot, and destroying it
 * empties the slot, raises its generation and queues it for reuse. The static functions at the end
 * pass destruction requests on to the world, and do nothing for null or while no engine is
 * running.
 */
#include "engine/core/Object.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine {

// Index 0 is never handed out, so a zero handle is always null.
struct ObjectTable {
    std::vector<ObjectSlot> slots{1};
    std::vector<std::uint32_t> free;

    ObjectTable() { Publish(); }
    // Once the table is gone, a slot count of 0 makes Resolve return null for every handle.
    ~ObjectTable() {
        Object::slots_ = nullptr;
        Object::slotCount_ = 0;
    }

    // Object::Resolve reads the storage directly.
    void Publish() const {
        Object::slots_ = slots.data();
        Object::slotCount_ = static_cast<std::uint32_t>(slots.size());
    }
};

namespace {

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

ObjectHandle Register(Object* object) {
    ObjectTable& table = Table();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        // Growing may move the storage, so Publish must follow at once or Resolve would read the
        // old block.
        table.slots.push_back({});
        table.Publish();
    }
    // The generation stays as Unregister left it: after the object at {5, 1} dies, the next one
    // there gets {5, 2}, and the old handle no longer matches.
    table.slots[index].object = object;
    return {index, table.slots[index].generation};
}

void Unregister(ObjectHandle handle) {
    ObjectTable& table = Table();
    if (handle.index == 0 || handle.index >= table.slots.size()) return;
    ObjectSlot& slot = table.slots[handle.index];
    // A handle that was already retired must not free the slot again under its new owner.
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    // Generation 0 is reserved for null handles.
    if (++slot.generation == 0) slot.generation = 1;
    table.free.push_back(handle.index);
}

}  // namespace

Object::Object() : handle_(Register(this)) {}
Object::Object(std::string name) : name_(std::move(name)), handle_(Register(this)) {}
Object::~Object() {
    Unregister(handle_);
}

// The slot just freed is the first one reused, so the index stays and the generation changes, and
// GetInstanceID with it.
void Object::RenewHandle() {
    Unregister(handle_);
    handle_ = Register(this);
}

void Object::Destroy(Object* object, float delay) {
    if (!object || !Engine::IsRunning()) return;
    Engine::Get().world().Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !Engine::IsRunning()) return;
    Engine::Get().world().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || !Engine::IsRunning()) return;
    Engine::Get().world().DontDestroyOnLoad(object);
}

}  // namespace engine
