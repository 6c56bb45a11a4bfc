/*
 * Holds the numbers that LayoutUtility reads when a layout group asks how large this object wants
 * to be. Setters go through SetLayoutProperty, so storing an equal value does nothing, while a
 * different one marks the layout for the next pass.
 */
#pragma once
// Overrides the sizes layout groups see for its object, or takes it out of the layout.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutProperty.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { SetLayoutProperty(ignoreLayout_, ignore); }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { SetLayoutProperty(minWidth_, v); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { SetLayoutProperty(minHeight_, v); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { SetLayoutProperty(preferredWidth_, v); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { SetLayoutProperty(preferredHeight_, v); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { SetLayoutProperty(flexibleWidth_, v); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { SetLayoutProperty(flexibleHeight_, v); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int p) { SetLayoutProperty(layoutPriority_, p); }

private:
    bool ignoreLayout_ = false;
    // A negative size means no opinion: LayoutUtility skips it and asks the object's other layout
    // elements. 0 is a real answer and can override them.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // Priorities are compared separately for each size, so this element outranks one of priority 0
    // just for the sizes it sets to 0 or more.
    int layoutPriority_ = 1;
};

}  // namespace engine
