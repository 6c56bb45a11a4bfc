#pragma once
// The one source of calendar dates for the game. Daily rewards, timers and saved dates read
// Clock::UtcNow() / Clock::Now(), never the wall clock, so tests and tools can pin or
// fast-forward time by swapping the source.
#include <memory>

#include "engine/core/Event.h"
#include "engine/io/DateTime.h"
#include "engine/io/TimeSpan.h"

namespace engine {

class Engine;

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // The current instant, of kind Utc.
    virtual DateTime UtcNow() = 0;
    // Local time minus UTC right now.
    virtual TimeSpan LocalOffset() = 0;
    // Local time minus UTC at another instant (time zones with summer time differ through
    // the year); a source with one fixed offset need not override it.
    virtual TimeSpan LocalOffsetAt(const DateTime& utc) {
        (void)utc;
        return LocalOffset();
    }
};

// The real clock and the system time zone.
class SystemClock : public ClockSource {
public:
    DateTime UtcNow() override;
    TimeSpan LocalOffset() override;
    TimeSpan LocalOffsetAt(const DateTime& utc) override;
};

// Stands still at a set instant until it is set or advanced.
class FixedClock : public ClockSource {
public:
    explicit FixedClock(DateTime utc = DateTime::UnixEpoch, TimeSpan localOffset = TimeSpan::Zero);

    DateTime UtcNow() override { return now_; }
    TimeSpan LocalOffset() override { return offset_; }

    // A Local value is converted with this clock's offset; Unspecified is taken as UTC.
    void Set(DateTime value);
    void SetLocalOffset(TimeSpan offset) { offset_ = offset; }
    void Advance(TimeSpan span);

private:
    DateTime now_;
    TimeSpan offset_;
};

// Moves on by a set step at the start of every engine frame, so a test that runs N frames
// sees N steps of calendar time. It hooks the frame of the engine running when it is made
// (none running: it stands still until advanced by hand).
class SteppedClock : public FixedClock {
public:
    SteppedClock(DateTime start, TimeSpan step, TimeSpan localOffset = TimeSpan::Zero);
    ~SteppedClock() override;
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    TimeSpan step() const { return step_; }
    void SetStep(TimeSpan step) { step_ = step; }

private:
    // Lets go of the engine's frame and shutdown events.
    void Unhook();

    TimeSpan step_;
    Engine* engine_ = nullptr;
    EventToken frameToken_ = 0;
    EventToken shutdownToken_ = 0;
};

class Clock {
public:
    static DateTime UtcNow();
    // Local time, of kind Local.
    static DateTime Now();
    static TimeSpan LocalOffset();
    static TimeSpan LocalOffsetAt(const DateTime& utc);

    // Replaces the source for the whole process (null restores the system clock).
    static void SetSource(std::shared_ptr<ClockSource> source);
    static void ResetSource();
    static std::shared_ptr<ClockSource> Source();
};

}  // namespace engine
