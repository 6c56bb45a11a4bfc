#pragma once
// Runs routines frame by frame. The engine has two: one for component routines (stopped
// with their owner) and the second scheduler `Timing` (routines tied to no object).
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

struct RoutineTask {
    std::uint64_t id = 0;
    ObjectHandle owner;  // null for routines tied to no object
    Component* ownerComponent = nullptr;
    Routine::Handle top;
    Routine::Handle leaf;
    RoutineWait wait;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    int layer = 0;  // free tag for the second scheduler
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const char* name);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. owner may be null.
    RoutineHandle Start(Routine routine, Component* owner, int layer = 0);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(Component* owner);
    void StopAll();
    void StopLayer(int layer);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;

    // Resumes every routine whose wait is over (all but end-of-frame waits).
    void Tick();
    // Resumes routines waiting for the end of the frame.
    void TickEndOfFrame();

    // Delayed calls (Invoke) owned by components.
    void AddDelayedCall(Component* owner, std::function<void()> call, double delay, double repeatRate);
    void CancelDelayedCalls(Component* owner);
    bool HasDelayedCalls(const Component* owner) const;

    static std::uint64_t NextSuspensionSequence();

private:
    static bool OwnerGone(const RoutineTask& task);
    bool Ready(const RoutineTask& task) const;
    void RequestStop(RoutineTask& task);
    template <typename Pred>
    void StopWhere(Pred pred);
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Compact();
    void RunDelayedCalls();

    const char* name_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::unordered_map<std::uint64_t, RoutineTask*> byId_;
    bool ticking_ = false;

    struct DelayedCall {
        ObjectHandle owner;
        std::function<void()> call;
        double time;
        double repeatRate;
        std::int64_t frame;
        bool cancelled = false;
    };
    std::vector<DelayedCall> delayed_;
};

}  // namespace engine
