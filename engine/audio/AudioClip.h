#pragma once
// A sound in memory: mono float samples in [-1, 1] at a sample rate. Its length is known from the
// start; its samples may be made later, by a maker run once, on the first thread that reads them
// (the others wait for it). Immutable once made, so the audio thread may read a clip that is
// ready() while the main thread holds it.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Makes exactly the clip's sample count of samples.
    using Maker = std::function<std::vector<float>()>;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples)
        : name_(std::move(name)), sampleRate_(sampleRate), sampleCount_(samples.size()), samples_(std::move(samples)) {
        std::call_once(made_, [] {});
        ready_.store(true, std::memory_order_release);
    }
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Maker maker)
        : name_(std::move(name)), sampleRate_(sampleRate), sampleCount_(sampleCount), maker_(std::move(maker)) {}

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t sampleCount() const { return sampleCount_; }
    // Makes the samples when they are not made yet.
    const std::vector<float>& samples() const;
    // The samples are made: samples() returns at once.
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // Seconds.
    float length() const { return sampleRate_ > 0 ? static_cast<float>(sampleCount_) / sampleRate_ : 0.0f; }

private:
    std::string name_;
    int sampleRate_;
    std::size_t sampleCount_;
    mutable Maker maker_;
    mutable std::vector<float> samples_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
