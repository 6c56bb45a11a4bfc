#pragma once
// Makes the samples of clips on a thread of its own, in the order they are given, so that the
// main thread never waits for a synthesis: the mixer plays a clip once it is ready. Stops (and
// joins its thread) when destroyed; clips not reached yet stay unmade.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipMaker {
public:
    ClipMaker();
    ~ClipMaker();
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;

    void Make(AudioClipPtr clip);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<AudioClipPtr> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
