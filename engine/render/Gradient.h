#pragma once
// Colour keys over 0..1, evaluated linearly between them (the first key before its time, the
// last after). With no key it is white.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };

    Gradient() = default;
    Gradient(Color start, Color end) : keys_{{0, start}, {1, end}} {}

    void SetKeys(std::vector<Key> keys);
    const std::vector<Key>& keys() const { return keys_; }
    Color Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
