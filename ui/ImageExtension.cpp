/*
 * Scales the height of an image through the size delta of its rectangle.
 */
#include "ui/ImageExtension.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Olmo::Extension {

void ImageExtension::ToChangeSizeDeltaY(engine::Image* target, float rate, std::optional<float> maxY) {
    if (!target) return;
    auto* rt = static_cast<engine::RectTransform*>(target->transform());
    const engine::Vector2 size = rt->sizeDelta();
    // Without maxY repeated calls add up: at rate 0.5 a height of 200 becomes 100, then 50.
    rt->SetSizeDelta({size.x, maxY.value_or(size.y) * rate});
}

}  // namespace Olmo::Extension
