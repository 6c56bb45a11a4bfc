#pragma once
// Lines the children up along one axis with spacing. Children keep their own size unless the
// group controls it (then they get their layout sizes); forced expansion hands the spare
// space out to the children (or their cells, when their size is not controlled).
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutProperty.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { SetLayoutProperty(spacing_, s); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) { SetLayoutProperty(forceExpand_[0], v); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) { SetLayoutProperty(forceExpand_[1], v); }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) { SetLayoutProperty(control_[0], v); }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) { SetLayoutProperty(control_[1], v); }

    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    float Total(int axis, bool preferred) const override;

private:
    struct Sizes {
        float min, preferred, flexible;
    };
    Sizes ChildSizes(const RectTransform* child, int axis) const;
    Sizes Totals(int axis) const;
    void SetChildrenAlongAxis(int axis);
    // Sized to the cell when the group controls the size, else placed in it by the alignment.
    void PlaceChild(RectTransform* child, int axis, float pos, float cellSize, float alignment) const;

    bool vertical_;
    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {false, false};
};

}  // namespace engine
