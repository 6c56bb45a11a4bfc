#pragma once
// Routines: frame-stepped coroutines.
//
//   Routine Blink(Ref<SpriteRenderer> sprite) {
//       while (sprite) {
//           sprite->SetEnabled(!sprite->enabled());
//           co_await Seconds{0.5f};
//       }
//   }
//
// A routine waits with co_await on NextFrame, EndOfFrame, Seconds (scaled time),
// SecondsRealtime, Until{pred}, While{pred}, an AsyncOperationPtr, a RoutineHandle (until
// that routine ends) or another Routine (run nested, to its end). Every wait lasts at least
// until the next frame, except EndOfFrame, which resumes at the end of the current frame.
//
// Parameters are taken by value: a routine outlives the call that made it. A member
// routine of a component is safe because the component's death stops it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float seconds;
};
struct SecondsRealtime {
    float seconds;
};
struct Until {
    std::function<bool()> predicate;
};
struct While {
    std::function<bool()> predicate;
};

struct RoutineTask;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, While, Async, Routine };

struct RoutineWait {
    RoutineWait() = default;
    RoutineWait(WaitKind k) : kind(k) {}  // NOLINT
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::function<bool()> predicate;
    AsyncOperationPtr operation;
    std::uint64_t routineId = 0;
    std::int64_t frame = 0;      // frame of the suspension
    std::uint64_t sequence = 0;  // global order of suspensions
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        RoutineWait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter {
        Handle child;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        NestedAwaiter(Handle h) : child(h) {}  // NOLINT
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume();
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame) { return {{WaitKind::NextFrame}}; }
        WaitAwaiter await_transform(EndOfFrame) { return {{WaitKind::EndOfFrame}}; }
        WaitAwaiter await_transform(Seconds s);
        WaitAwaiter await_transform(SecondsRealtime s);
        WaitAwaiter await_transform(Until u);
        WaitAwaiter await_transform(While w);
        WaitAwaiter await_transform(AsyncOperationPtr op);
        template <typename Op, typename = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
        WaitAwaiter await_transform(std::shared_ptr<Op> op) {
            return await_transform(AsyncOperationPtr(std::move(op)));
        }
        WaitAwaiter await_transform(RoutineHandle handle);
        NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter(nested.Release()); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
