/*
 * One worker thread takes clips from a queue guarded by a mutex and makes their samples.
 */
#include "engine/audio/ClipMaker.h"

namespace engine {

// thread_ is declared last, so the mutex, the queue and the flag exist before Run uses them.
ClipMaker::ClipMaker() : thread_([this] { Run(); }) {}

ClipMaker::~ClipMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ClipMaker::Make(AudioClipPtr clip) {
    if (!clip || clip->ready()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(clip));
    }
    wake_.notify_one();
}

void ClipMaker::Run() {
    for (;;) {
        AudioClipPtr clip;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            clip = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs outside the lock, so Make never waits for a synthesis.
        clip->samples();
    }
}

}  // namespace engine
