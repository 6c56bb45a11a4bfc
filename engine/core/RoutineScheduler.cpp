/*
 * Drives coroutines one step at a time and runs timed callbacks. Start gives a coroutine a task
 * and runs it to its first wait; the awaiters record in that task what it waits for and which
 * nested coroutine, the leaf, must be resumed. Tick then resumes the leaf of tasks whose wait is
 * over, and TickEndOfFrame does the same for end-of-frame waits. Ended or stopped tasks are only
 * marked finished, and Compact erases them once no tick is walking the list.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Shared by all schedulers, so an id from one never matches a routine of another; the first id
// given is 1.
std::uint64_t g_lastRoutineId = 0;
// Waits given as float seconds would otherwise miss the frame they were meant for by a
// rounding error (0.1f is a little more than 0.1).
constexpr double kTimeEpsilon = 1e-5;
std::uint64_t g_lastSuspension = 0;

void LogRoutineException(const char* scheduler, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in routine (") + scheduler + "): " + e.what());
    } catch (...) {
        Debug::LogError(std::string("Exception in routine (") + scheduler + ")");
    }
}
}  // namespace

// ---------------------------------------------------------------- awaiters

void Routine::WaitAwaiter::await_suspend(Handle h) {
    RoutineTask* task = h.promise().task;
    // Stamped when the routine suspends, not when the wait was built, so Ready can hold it for at
    // least one frame and TickEndOfFrame can tell old waits from new ones.
    wait.frame = Time::frameCount();
    wait.sequence = RoutineScheduler::NextSuspensionSequence();
    if (!task) return;  // not run by a scheduler: it simply never resumes
    task->leaf = h;
    task->wait = std::move(wait);
}

// Runs the child at once, inside the same resume, by handing control straight to it. The child
// takes over the parent's task, so its waits land there, and becomes the leaf: Resume later enters
// the child directly, not the parent.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) {
    auto& promise = child.promise();
    promise.task = parent.promise().task;
    promise.continuation = parent;
    if (promise.task) promise.task->leaf = child;
    return child;
}

// A child's failure surfaces in the parent at its co_await, where it can be caught; left uncaught
// at every level, it reaches the top routine and is logged by Resume.
void Routine::NestedAwaiter::await_resume() {
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

// A finished child makes its parent the leaf again and continues it in the same frame. The top
// routine has no continuation; the no-op handle returns control to Resume, which then sees
// top.done().
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) {
        if (promise.task) promise.task->leaf = Handle::from_address(promise.continuation.address());
        return promise.continuation;
    }
    return std::noop_coroutine();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
    RoutineWait w{WaitKind::Seconds};
    // The deadline is fixed here: 0.5 s awaited at time 2.0 gives until = 2.5. It is on the scaled
    // clock, so a timeScale of 0 holds the routine.
    w.until = Time::timeAsDouble() + s.seconds;
    return {std::move(w)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(SecondsRealtime s) {
    RoutineWait w{WaitKind::SecondsRealtime};
    w.until = Time::unscaledTimeAsDouble() + s.seconds;
    return {std::move(w)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Until u) {
    RoutineWait w{WaitKind::Until};
    w.predicate = std::move(u.predicate);
    return {std::move(w)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(While wh) {
    RoutineWait w{WaitKind::While};
    w.predicate = std::move(wh.predicate);
    return {std::move(w)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(AsyncOperationPtr op) {
    // A null operation becomes a plain one-frame wait.
    RoutineWait w{op ? WaitKind::Async : WaitKind::NextFrame};
    w.operation = std::move(op);
    return {std::move(w)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle handle) {
    RoutineWait w{WaitKind::Routine};
    w.routineId = handle.id;
    return {std::move(w)};
}

// ---------------------------------------------------------------- scheduler

RoutineScheduler::RoutineScheduler(const char* name) : name_(name) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_)
        if (task->top) task->top.destroy();
}

std::uint64_t RoutineScheduler::NextSuspensionSequence() {
    return ++g_lastSuspension;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, int layer) {
    Routine::Handle top = routine.Release();
    if (!top) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = ++g_lastRoutineId;
    task->top = top;
    task->leaf = top;
    task->layer = layer;
    if (owner) {
        task->owner = owner->handle();
        task->ownerComponent = owner;
        ++owner->routineCount_;
    }
    // Must be set before Resume, since the awaiters reach the task through the promise; without it
    // the first wait would never end.
    top.promise().task = task.get();
    RoutineTask* raw = task.get();
    byId_[raw->id] = raw;
    tasks_.push_back(std::move(task));
    const RoutineHandle handle{raw->id};
    Resume(*raw);
    Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // Cleared before resuming, because the routine writes its next wait into the task while it
    // runs.
    task.wait = {};
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.top.done()) {
        if (task.top.promise().exception) LogRoutineException(name_, task.top.promise().exception);
        Finish(task);
    } else if (task.stopped) {
        Finish(task);
    }
}

// Destroys the coroutine but leaves the task in tasks_, so loops over the list stay valid. The
// owner is resolved first because the task's pointer may outlive it; erasing the id releases
// routines waiting on this one.
void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.finished) return;
    task.finished = true;
    if (task.ownerComponent && Object::Resolve(task.owner) == task.ownerComponent) --task.ownerComponent->routineCount_;
    task.ownerComponent = nullptr;
    byId_.erase(task.id);
    if (task.top) {
        task.top.destroy();
        task.top = {};
        task.leaf = {};
    }
}

void RoutineScheduler::RequestStop(RoutineTask& task) {
    task.stopped = true;
    // A routine that is running stops at its next wait.
    if (!task.running) Finish(task);
}

template <typename Pred>
void RoutineScheduler::StopWhere(Pred pred) {
    for (auto& task : tasks_)
        if (!task->finished && pred(*task)) RequestStop(*task);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it != byId_.end()) RequestStop(*it->second);
}

void RoutineScheduler::StopAllOwnedBy(Component* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    StopWhere([owner](const RoutineTask& task) { return task.ownerComponent == owner; });
}

void RoutineScheduler::StopAll() {
    StopWhere([](const RoutineTask&) { return true; });
    Compact();
}

void RoutineScheduler::StopLayer(int layer) {
    StopWhere([layer](const RoutineTask& task) { return task.layer == layer; });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->stopped;
}

std::size_t RoutineScheduler::runningCount() const {
    return byId_.size();
}

bool RoutineScheduler::OwnerGone(const RoutineTask& task) {
    return task.ownerComponent && Object::Resolve(task.owner) != task.ownerComponent;
}

bool RoutineScheduler::Ready(const RoutineTask& task) const {
    const RoutineWait& w = task.wait;
    // A wait begun in frame 10 ends in frame 11 at the earliest, even for 0 seconds.
    if (w.frame >= Time::frameCount()) return false;  // at least one frame
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::Seconds:
            return Time::timeAsDouble() + kTimeEpsilon >= w.until;
        case WaitKind::SecondsRealtime:
            return Time::unscaledTimeAsDouble() + kTimeEpsilon >= w.until;
        case WaitKind::Until:
            return !w.predicate || w.predicate();
        case WaitKind::While:
            return !w.predicate || !w.predicate();
        case WaitKind::Async:
            return !w.operation || w.operation->isDone();
        case WaitKind::Routine:
            // If the awaited routine sits later in the list, it ends after this check and the
            // waiter resumes a tick later.
            return byId_.find(w.routineId) == byId_.end();
    }
    return true;
}

void RoutineScheduler::Tick() {
    ticking_ = true;
    // Routines started during the loop are appended and have already run to their first wait, so
    // they are left out; indexing survives the vector growing.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.finished || task.running) continue;
        if (OwnerGone(task))
            Finish(task);
        else if (Ready(task))
            Resume(task);
    }
    ticking_ = false;
    RunDelayedCalls();
    Compact();
}

void RoutineScheduler::TickEndOfFrame() {
    ticking_ = true;
    const std::uint64_t phaseStart = NextSuspensionSequence();
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.finished || task.running || task.wait.kind != WaitKind::EndOfFrame) continue;
        // A wait begun during this phase has a higher stamp and holds until the next one.
        if (task.wait.sequence > phaseStart) continue;
        if (OwnerGone(task))
            Finish(task);
        else
            Resume(task);
    }
    ticking_ = false;
    Compact();
}

void RoutineScheduler::Compact() {
    if (ticking_) return;
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return t->finished; });
}

void RoutineScheduler::AddDelayedCall(Component* owner, std::function<void()> call, double delay, double repeatRate) {
    if (!call) return;
    delayed_.push_back({owner ? owner->handle() : ObjectHandle{}, std::move(call),
                        Time::timeAsDouble() + std::max(0.0, delay), repeatRate, Time::frameCount()});
}

void RoutineScheduler::CancelDelayedCalls(Component* owner) {
    const ObjectHandle h = owner ? owner->handle() : ObjectHandle{};
    // Only marked, since this may run from inside a delayed call; RunDelayedCalls erases them.
    for (auto& d : delayed_)
        if (d.owner == h) d.cancelled = true;
}

bool RoutineScheduler::HasDelayedCalls(const Component* owner) const {
    const ObjectHandle h = owner ? owner->handle() : ObjectHandle{};
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const DelayedCall& d) { return !d.cancelled && d.owner == h; });
}

void RoutineScheduler::RunDelayedCalls() {
    if (delayed_.empty()) return;
    const double now = Time::timeAsDouble();
    const std::int64_t frame = Time::frameCount();
    const std::size_t count = delayed_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (delayed_[i].cancelled || delayed_[i].frame >= frame || now + kTimeEpsilon < delayed_[i].time) continue;
        if (delayed_[i].owner.generation != 0 && !Object::Resolve(delayed_[i].owner)) {
            delayed_[i].cancelled = true;
            continue;
        }
        // Copy: the call may add delayed calls and move the vector.
        auto call = delayed_[i].call;
        if (delayed_[i].repeatRate > 0) {
            // Counted from the planned time, not from now, so the rate doesn't drift: due at 1.0,
            // rate 0.5, run at 1.2, next due at 1.5. After a long frame, missed repeats run one
            // per frame.
            delayed_[i].time += delayed_[i].repeatRate;
            delayed_[i].frame = frame;
        } else {
            // Marked before the call, so HasDelayedCalls inside it no longer counts this one.
            delayed_[i].cancelled = true;
        }
        call();
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled; });
}

}  // namespace engine
