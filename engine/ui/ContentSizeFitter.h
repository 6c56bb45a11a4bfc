#pragma once
// Sizes its own rectangle to the minimum or preferred size of its layout elements (a text,
// or a layout group and so its children), per axis.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutProperty.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    ENGINE_NESTED_ENUM(FitMode, int, Unconstrained = 0, MinSize, PreferredSize)

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode m) { SetLayoutProperty(horizontalFit_, m); }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m) { SetLayoutProperty(verticalFit_, m); }

    bool isSelfController() const override { return true; }
    void SetLayout() override;

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
