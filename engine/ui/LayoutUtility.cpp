/*
 * Answers size questions by polling the layout elements on one object. Each query passes Opinion a
 * getter for one size and axis, and Opinion settles disagreements by priority. Minimum and
 * preferred sizes are polled separately, so they may come from different elements.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
template <typename Get>
float Opinion(const RectTransform* rect, Get get) {
    if (!rect) return 0;
    float value = 0;
    // Starts far below ordinary priorities, so the first element with an opinion is taken even if
    // its priority is negative.
    int priority = -1 << 30;
    for (const auto& c : rect->gameObject()->components()) {
        const auto* e = detail::ComponentCast<ILayoutElement>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        const float v = get(*e);
        if (v < 0) continue;
        // A higher priority replaces the value even with a smaller one; equals keep the larger.
        // Opinions 50 at priority 0, then 30 and 40 at priority 1, give 40.
        if (e->layoutPriority() > priority) {
            priority = e->layoutPriority();
            value = v;
        } else if (e->layoutPriority() == priority) {
            value = std::max(value, v);
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Opinion(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred =
        Opinion(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); });
    // Keeps preferred from falling below minimum when they come from different elements: preferred
    // 20 with minimum 35 gives 35.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Opinion(rect,
                   [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}

bool LayoutUtility::TakesPart(const RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeSelf() || rect->gameObject()->IsDestroying()) return false;
    // A disabled layout element cannot take the object out of the layout, whatever its
    // ignoreLayout says.
    const auto* le = rect->gameObject()->GetComponent<LayoutElement>();
    return !(le && le->enabled() && le->ignoreLayout());
}

}  // namespace engine
