#pragma once
// Places the children in a grid of equal cells, filling rows (or columns) from a corner;
// the number of columns or rows can be fixed, else as many as fit.
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutProperty.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    ENGINE_NESTED_ENUM(Corner, int, UpperLeft = 0, UpperRight, LowerLeft, LowerRight)
    ENGINE_NESTED_ENUM(Axis, int, Horizontal = 0, Vertical)
    ENGINE_NESTED_ENUM(Constraint, int, Flexible = 0, FixedColumnCount, FixedRowCount)

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { SetLayoutProperty(cellSize_, s); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { SetLayoutProperty(spacing_, s); }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { SetLayoutProperty(startCorner_, c); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { SetLayoutProperty(startAxis_, a); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { SetLayoutProperty(constraint_, c); }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { SetLayoutProperty(constraintCount_, n < 1 ? 1 : n); }

    void SetLayout() override;

protected:
    float Total(int axis, bool preferred) const override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
