/*
 * Keeps colour keys sorted by time and blends between the two around the asked time.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

void Gradient::SetKeys(std::vector<Key> keys) {
    // Stable, so keys sharing a time keep their given order and make a hard step: the first ends
    // the blend before it, the last starts the one after.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::white();
    if (time <= keys_.front().time) return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        if (time <= keys_[i].time) {
            const float span = keys_[i].time - keys_[i - 1].time;
            const float t = span > 0 ? (time - keys_[i - 1].time) / span : 1.0f;
            return Color::Lerp(keys_[i - 1].color, keys_[i].color, t);
        }
    }
    return keys_.back().color;
}

}  // namespace engine
