#pragma once
// Runs the layout controllers of a subtree now, top down (fitters before groups on each
// object), instead of waiting for the frame's layout pass.
namespace engine {

class RectTransform;
class Transform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // The layout pass over one tree; advanceFades also steps the graphics' colour fades.
    static void Rebuild(Transform* root, bool advanceFades);
};

}  // namespace engine
