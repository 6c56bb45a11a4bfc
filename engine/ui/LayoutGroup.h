#pragma once
// The base of the layout groups: places the active children of its rectangle (those not
// ignoring layout) inside the padding, by the child alignment. Also tells its own parent how
// large it wants to be. Runs in the layout pass of every frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextGenerator.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutProperty.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component, public ILayoutController, public ILayoutElement {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { SetLayoutProperty(padding_, p); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { SetLayoutProperty(childAlignment_, a); }

    float minWidth() const override { return Total(0, false); }
    float preferredWidth() const override { return Total(0, true); }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return Total(1, false); }
    float preferredHeight() const override { return Total(1, true); }
    float flexibleHeight() const override { return -1; }

protected:
    RectTransform* rectTransform() const;
    std::vector<RectTransform*> rectChildren() const;
    // The min (preferred = false) or preferred size along the axis, padding included.
    virtual float Total(int axis, bool preferred) const = 0;
    // Where a block of requiredSpace starts along the axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpace) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top left and places it (and sizes it when size >= 0).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
