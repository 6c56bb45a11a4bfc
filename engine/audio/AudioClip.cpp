#include "engine/audio/AudioClip.h"

namespace engine {

const std::vector<float>& AudioClip::samples() const {
    std::call_once(made_, [this] {
        if (maker_) samples_ = maker_();
        // A clip is as long as it said it would be, whatever its maker gave.
        samples_.resize(sampleCount_, 0.0f);
        maker_ = nullptr;
        ready_.store(true, std::memory_order_release);
    });
    return samples_;
}

}  // namespace engine
