/*
 * Supplies the current date and the local offset through one process-wide source that can be
 * swapped at run time. Clock's static calls fetch that source under a mutex and then ask it
 * outside the lock. When none is set they fall back to a shared system clock that reads the
 * operating system's time and zone. The fixed clock holds an instant that moves only on request,
 * and the stepped clock has the engine's Time phase make that request each frame.
 */
#include "engine/io/Clock.h"

#include <ctime>
#include <mutex>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct ClockState {
    // Guards source. A null source stands for the system clock.
    std::mutex mutex;
    std::shared_ptr<ClockSource> source;
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::shared_ptr<ClockSource> SystemSource() {
    static const std::shared_ptr<ClockSource> system = std::make_shared<SystemClock>();
    return system;
}

TimeSpan OffsetAt(std::time_t t) {
    // POSIX does not require localtime_r to load the zone itself, so tzset runs once first. Later
    // changes to TZ are not picked up by this call.
    static std::once_flag zoneRead;
    std::call_once(zoneRead, [] { tzset(); });
    std::tm local{};
    if (!localtime_r(&t, &local)) return TimeSpan::Zero;
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace

// ---- SystemClock ----------------------------------------------------------------------

DateTime SystemClock::UtcNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // A tick is 100 ns, hence tv_nsec / 100: 1,500 ns past the second adds 15 ticks.
    return DateTime(
        DateTime::UnixEpochTicks + static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100,
        DateTimeKind::Utc);
}

TimeSpan SystemClock::LocalOffset() {
    return OffsetAt(std::time(nullptr));
}

TimeSpan SystemClock::LocalOffsetAt(const DateTime& utc) {
    // The kind is forced to Utc because ToUnixSeconds converts a Local value through
    // Clock::LocalOffsetAt, which would lead straight back here.
    return OffsetAt(static_cast<std::time_t>(DateTime::SpecifyKind(utc, DateTimeKind::Utc).ToUnixSeconds()));
}

// ---- FixedClock -----------------------------------------------------------------------

FixedClock::FixedClock(DateTime utc, TimeSpan localOffset) : offset_(localOffset) {
    // Set needs offset_ for a Local value, so the offset is initialised before this call.
    Set(utc);
}

void FixedClock::Set(DateTime value) {
    // With an offset of +2 h, 10:00 Local is stored as 08:00 Utc.
    if (value.Kind() == DateTimeKind::Local) value = value.AddTicks(-offset_.Ticks());
    now_ = DateTime::SpecifyKind(value, DateTimeKind::Utc);
}

void FixedClock::Advance(TimeSpan span) {
    now_ = now_.Add(span);
}

// ---- SteppedClock ---------------------------------------------------------------------

SteppedClock::SteppedClock(DateTime start, TimeSpan step, TimeSpan localOffset)
    : FixedClock(start, localOffset), step_(step) {
    if (!Engine::IsRunning()) return;
    engine_ = &Engine::Get();
    // The handler reads step_ when it runs, so SetStep takes effect from the next Time phase. It
    // captures this, so it must be removed before the clock dies.
    frameToken_ = engine_->AddPhaseHandler(FramePhase::Time, [this] { Advance(step_); });
    // The engine may end first; let go of it then, so the destructor does not reach a dead one.
    shutdownToken_ = engine_->shuttingDown.Subscribe([this] { Unhook(); });
}

SteppedClock::~SteppedClock() {
    // The pointer is compared as well, so a clock that outlived its engine does not unhook from a
    // different one.
    if (engine_ && Engine::IsRunning() && &Engine::Get() == engine_) Unhook();
}

void SteppedClock::Unhook() {
    engine_->RemovePhaseHandler(FramePhase::Time, frameToken_);
    engine_->shuttingDown.Unsubscribe(shutdownToken_);
    // Marks the clock as unhooked, so the destructor does not remove the handlers a second time.
    engine_ = nullptr;
}

// ---- Clock ----------------------------------------------------------------------------

std::shared_ptr<ClockSource> Clock::Source() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    // Returns an owning copy, so a caller can go on using the source after another thread replaces
    // it.
    return state.source ? state.source : SystemSource();
}

void Clock::SetSource(std::shared_ptr<ClockSource> source) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.source = std::move(source);
}

void Clock::ResetSource() {
    SetSource(nullptr);
}

DateTime Clock::UtcNow() {
    return DateTime::SpecifyKind(Source()->UtcNow(), DateTimeKind::Utc);
}

DateTime Clock::Now() {
    // Both readings come from one source; fetching it twice could pair one clock's instant with
    // another clock's offset if it were swapped in between.
    const auto source = Source();
    const DateTime utc = source->UtcNow();
    return DateTime::SpecifyKind(utc.Add(source->LocalOffsetAt(utc)), DateTimeKind::Local);
}

TimeSpan Clock::LocalOffset() {
    return Source()->LocalOffset();
}

TimeSpan Clock::LocalOffsetAt(const DateTime& utc) {
    return Source()->LocalOffsetAt(utc);
}

}  // namespace engine
