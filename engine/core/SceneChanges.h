#pragma once
// Counters of what changed in the scene's UI trees, so that a pass over them (the layout, the
// controls' interaction states) can skip a frame in which nothing it reads has changed.
//
// structure: the shape of a UI tree changed (a parent or a sibling order, an object switched
// on or off, a component added, switched on or off, or destroyed), for an object that is a UI
// rectangle, sits on one or holds one. Objects of the world outside UI trees do not count.
// layout: the structure changed, a UI rectangle moved or was resized, or a UI element said
// that what decides its size changed (a text, a sprite, a layout setting).
// drawing: something that may be drawn may look different: any transform moved, any object or
// component switched, created or destroyed, or a drawing setter ran (a colour, a sprite, a
// texture's pixels, a sorting order, a camera). The render system skips a frame in which it
// did not move.
// A pass reads a counter before it runs and runs again once the counter has moved, so a pass
// that changes what it reads runs until it settles.
#include <cstdint>

namespace engine {

class Transform;

class SceneChanges {
public:
    static std::uint64_t structure() { return structure_; }
    static std::uint64_t layout() { return layout_; }
    static std::uint64_t drawing() { return drawing_; }
    // A change of the tree's shape at this transform (nothing when it is outside UI trees).
    static void MarkStructure(const Transform* at);
    static void MarkLayout() {
        ++layout_;
        ++drawing_;
    }
    static void MarkDrawing() { ++drawing_; }

private:
    static bool TouchesUi(const Transform* t);

    static std::uint64_t structure_;
    static std::uint64_t layout_;
    static std::uint64_t drawing_;
};

}  // namespace engine
