#pragma once
// A component that places or sizes rectangles in the layout pass. Self controllers (size
// fitters) run before group controllers (layout groups) on the same object; objects are
// visited top down, so a parent is laid out before its children.
namespace engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual bool isSelfController() const { return false; }
    virtual void SetLayout() = 0;
};

}  // namespace engine
