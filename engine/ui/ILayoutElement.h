#pragma once
// A component that tells layout groups and size fitters how large its object wants to be.
// A negative value means "no opinion"; among several elements on one object, the highest
// layoutPriority with an opinion wins.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
