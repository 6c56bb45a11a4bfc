#pragma once
// What a dynamic scroll view asks of its list: the object to show for a list index entering the
// window, given the object leaving it (usually that object, refilled); null for none.
namespace engine {
class GameObject;
}

class IEventDynamicScrollRect {
public:
    virtual ~IEventDynamicScrollRect() = default;
    virtual engine::GameObject* GetReplaceObject(engine::GameObject* replaceObj, int index) = 0;
};
