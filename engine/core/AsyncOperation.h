#pragma once
// Work that completes on a later frame (scene loads, web requests, asset unloads).
// A routine may `co_await` a std::shared_ptr<AsyncOperation>; it resumes on the first
// routine pass after isDone() became true.
#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }

    // Called once when the operation completes (at once if it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // For the producer of the operation.
    void SetProgress(float value) { progress_ = value; }
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
