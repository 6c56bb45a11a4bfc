#pragma once
// The sizes the layout elements of an object ask for, along an axis (0 horizontal, 1 vertical):
// per size, the opinion of the highest-priority element that has one (0 without any).
namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // Takes part in its parent's layout: active, and no layout element ignoring layout.
    static bool TakesPart(const RectTransform* rect);
};

}  // namespace engine
