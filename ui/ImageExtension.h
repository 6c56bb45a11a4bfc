#pragma once
// Resizing an image's height by a rate.
#include <optional>

namespace engine {
class Image;
}

namespace Olmo::Extension {

class ImageExtension {
public:
    // The image keeps its width; its height becomes (maxY when given, else its height) × rate.
    static void ToChangeSizeDeltaY(engine::Image* target, float rate, std::optional<float> maxY = std::nullopt);
};

}  // namespace Olmo::Extension
