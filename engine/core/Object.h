#pragma once
// The base of every engine object, and Ref<T>, the handle that reads as null once its
// object is gone.
//
// Every live Object owns a slot of a process-wide table; a slot carries a generation that
// is bumped when its object dies, so a stale handle is detected without touching freed
// memory.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ObjectAllocator.h"

namespace engine {

struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 means null
    constexpr bool operator==(const ObjectHandle&) const = default;
};

class GameObject;
class Component;
class Object;

// One entry of the process-wide object table.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    // Objects are made and dropped by the hundred when a board is built or torn down.
    static void* operator new(std::size_t size) { return ObjectAllocator::Allocate(size); }
    static void operator delete(void* block, std::size_t size) { ObjectAllocator::Release(block, size); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    ObjectHandle handle() const { return handle_; }
    // Unique among all objects the process ever made.
    std::uint64_t GetInstanceID() const { return (std::uint64_t(handle_.generation) << 32) | handle_.index; }

    // Marked for destruction (the object still lives until the end of the frame).
    bool IsDestroying() const { return destroying_; }

    // Destroys a game object or a component at the end of this frame (or after delay seconds
    // of scaled time). Destroying a null or already destroyed object does nothing.
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    // Keeps a root object (or the root of the given object) alive across scene changes.
    static void DontDestroyOnLoad(Object* object);

    // Resolves a handle; null when the object is gone. Inline, as every Ref read comes here: slot
    // 0 is never handed out and no slot's generation is 0, so a null handle resolves to null.
    static Object* Resolve(ObjectHandle handle) {
        if (handle.index >= slotCount_) return nullptr;
        const ObjectSlot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

protected:
    friend class World;
    bool destroying_ = false;

private:
    friend struct ObjectTable;
    // A new handle for this object: every Ref to it reads null from now on, as if it had died.
    void RenewHandle();
    // The table's storage, kept current by the table whenever it grows.
    static inline const ObjectSlot* slots_ = nullptr;
    static inline std::uint32_t slotCount_ = 0;

    std::string name_;
    ObjectHandle handle_;
};

// A nullable reference to an Object that reads as null once the object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                                               // NOLINT
    Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->handle() : ObjectHandle{}) {}  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const {
        Object* object = Object::Resolve(handle_);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    void reset() { handle_ = {}; }
    ObjectHandle handle() const { return handle_; }

private:
    ObjectHandle handle_;
};

}  // namespace engine
