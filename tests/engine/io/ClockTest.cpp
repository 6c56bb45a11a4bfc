/*
 * Checks that Clock takes its time from a replaceable source: the system clock by default, a
 * FixedClock moved by hand, or a SteppedClock moved by engine frames. The source is shared by the
 * whole process, so the fixture puts the default back after each case. Cases start the engine
 * themselves, since its order relative to the clock's creation matters.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/io/Clock.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

class ClockTest : public ::testing::Test {
protected:
    void StartEngine() {
        engine::EngineConfig config;
        config.dataDir = data_.path();
        engine::Engine::Init(config);
    }
    void TearDown() override {
        Clock::ResetSource();
        if (engine::Engine::IsRunning()) engine::Engine::Shutdown();
    }

    testing_support::TempDir data_;
};

TEST_F(ClockTest, SystemClockFollowsTheWallClock) {
    // Reading the time on both sides of the call lets the second change in between without failing
    // the test.
    const std::int64_t before = std::time(nullptr);
    const DateTime now = Clock::UtcNow();
    const std::int64_t after = std::time(nullptr);
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now.ToUnixSeconds(), before);
    EXPECT_LE(now.ToUnixSeconds(), after);
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
}

TEST_F(ClockTest, FixedClockIsTheOnlySourceWhileSet) {
    auto fixed =
        std::make_shared<engine::FixedClock>(DateTime(2024, 5, 1, 22, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(3));
    Clock::SetSource(fixed);
    // Equality ignores Kind, so the expected values can leave it out.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 5, 1, 22, 0, 0));
    EXPECT_EQ(Clock::Now(), DateTime(2024, 5, 2, 1, 0, 0));
    EXPECT_EQ(Clock::LocalOffset(), TimeSpan::FromHours(3));

    fixed->Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 5, 1, 23, 30, 0));
    fixed->Set(DateTime(2024, 5, 2, 8, 0, 0, DateTimeKind::Local));
    // A Local time is stored through the offset: 08:00 less 3 hours is 05:00 UTC.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 5, 2, 5, 0, 0));

    Clock::ResetSource();
    EXPECT_GT(Clock::UtcNow(), DateTime(2024, 6, 1));
}

TEST_F(ClockTest, SteppedClockMovesOncePerFrame) {
    StartEngine();
    const DateTime start(2024, 1, 1, DateTimeKind::Utc);
    auto stepped = std::make_shared<engine::SteppedClock>(start, TimeSpan::FromMinutes(10));
    Clock::SetSource(stepped);
    engine::Engine::Get().RunFrames(6);
    EXPECT_EQ(Clock::UtcNow(), start.AddHours(1));

    // The clock outlives the engine: it must let go of the frame hook when the engine ends.
    engine::Engine::Shutdown();
    StartEngine();
    engine::Engine::Get().RunFrames(3);
    // Six frames of ten minutes made the hour; the three frames of the second engine add nothing.
    EXPECT_EQ(Clock::UtcNow(), start.AddHours(1));
    Clock::ResetSource();
    // With the source reset, this drops the test's own reference, and the next frame would reach a
    // destroyed clock if a hook were left.
    stepped.reset();
    engine::Engine::Get().RunFrames(1);
}

TEST_F(ClockTest, SteppedClockWithoutAnEngineStandsStill) {
    // Built before any engine runs, this clock has no frames to follow, and starting one later
    // does not attach it.
    engine::SteppedClock stepped(DateTime(2024, 1, 1, DateTimeKind::Utc), TimeSpan::FromSeconds(1));
    EXPECT_EQ(stepped.UtcNow(), DateTime(2024, 1, 1));
    StartEngine();
    engine::Engine::Get().RunFrames(2);
    EXPECT_EQ(stepped.UtcNow(), DateTime(2024, 1, 1));
}

}  // namespace
