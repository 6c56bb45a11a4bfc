#pragma once
// Runs the layout controllers of a subtree now, top down (fitters before groups on each
// object), instead of waiting for the frame's layout pass. The frame's pass runs only after
// something it reads changed (SceneChanges::layout()).
namespace engine {

class RectTransform;
class Transform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // The layout pass over one tree.
    static void Rebuild(Transform* root);
    // Marks the layout for the next pass, for a change no setter reports (a rectangle's
    // contents changed behind its back).
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
