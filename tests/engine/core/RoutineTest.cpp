/*
 * Runs coroutine routines frame by frame in a headless engine and checks when each wait resumes.
 * Most tests start a routine on a Host component, advance with Step, then compare a trace or
 * counter against the exact frame count. A started routine runs at once to its first wait, so
 * counters already stand at one before any Step. Routines belong to their component and end with
 * it, except those given to Timing, which last until killed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Timing.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> trace;

    Routine Steps() {
        trace.push_back("begin");
        co_await NextFrame{};
        trace.push_back("frame");
        co_await Seconds{0.1f};
        trace.push_back("seconds");
    }

    // The tag is taken by value so the coroutine frame keeps its own copy across the wait; a
    // reference could dangle once the caller's string is gone.
    Routine Inner(std::string tag) {
        trace.push_back(tag + ".in");
        co_await NextFrame{};
        trace.push_back(tag + ".out");
    }

    Routine Outer() {
        trace.push_back("outer.begin");
        co_await Inner("a");
        co_await Inner("b");
        trace.push_back("outer.end");
    }

    Routine Forever() {
        for (;;) {
            trace.push_back("tick");
            co_await NextFrame{};
        }
    }

    Routine Throwing() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

// gtest builds a new fixture for each test, so every trace starts empty.
class RoutineTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenAfterUpdate) {
    host->StartRoutine(host->Steps());
    EXPECT_EQ(host->trace, (std::vector<std::string>{"begin"}));
    Step();
    EXPECT_EQ(host->trace.back(), "frame");
    const int framesForTenthOfSecond = 6;  // 60 fps headless
    Step(framesForTenthOfSecond - 1);
    EXPECT_EQ(host->trace.back(), "frame");
    Step();
    EXPECT_EQ(host->trace.back(), "seconds");
}

// An awaited routine starts in the frame that reaches it: one Step finishes "a" and enters "b", so
// two waits cost two frames in total.
TEST_F(RoutineTest, NestedRoutinesRunInOrder) {
    host->StartRoutine(host->Outer());
    EXPECT_EQ(host->trace, (std::vector<std::string>{"outer.begin", "a.in"}));
    Step();
    EXPECT_EQ(host->trace, (std::vector<std::string>{"outer.begin", "a.in", "a.out", "b.in"}));
    Step();
    EXPECT_EQ(host->trace.back(), "outer.end");
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsIt) {
    host->StartRoutine(host->Forever());
    Step(2);
    // One tick from the start plus one for each of the two frames.
    EXPECT_EQ(host->trace.size(), 3u);
    host->gameObject()->SetActive(false);
    Step(3);
    host->gameObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(host->trace.size(), 3u);  // not resumed by reactivation

    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    int ticks = 0;
    // The counter is passed as a parameter, not captured: parameters are copied into the coroutine
    // frame, while captures live in the temporary lambda, which is gone after this statement.
    other->StartRoutine([](int* counter) -> Routine {
        for (;;) {
            ++*counter;
            co_await NextFrame{};
        }
    }(&ticks));
    Object::Destroy(other->gameObject());
    Step(3);
    EXPECT_EQ(ticks, 2);  // the start and the frame of the destroy, then never again
}

TEST_F(RoutineTest, StoppingItselfTakesEffectAtTheNextWait) {
    RoutineHandle handle;
    int after = 0;
    // The handle goes in by address because it is assigned only when StartRoutine returns; the
    // routine reads it a frame later, after its first wait.
    handle = host->StartRoutine([](Host* h, RoutineHandle* self, int* afterStop) -> Routine {
        co_await NextFrame{};
        h->StopRoutine(*self);
        ++*afterStop;  // still runs: the stop lands at the wait below
        co_await NextFrame{};
        ++*afterStop;
    }(host, &handle, &after));
    Step(4);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(host->IsRoutineRunning(handle));
}

TEST_F(RoutineTest, ScaledWaitsHoldUnderTimeScaleZeroRealtimeWaitsDoNot) {
    bool scaled = false, realtime = false;
    host->StartRoutine([](bool* done) -> Routine {
        co_await Seconds{0.2f};
        *done = true;
    }(&scaled));
    host->StartRoutine([](bool* done) -> Routine {
        co_await SecondsRealtime{0.2f};
        *done = true;
    }(&realtime));
    Time::SetTimeScale(0);
    // Thirty frames are half a second of unscaled time, well past 0.2, yet none of it counts for
    // the scaled wait.
    Step(30);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(realtime);
    Time::SetTimeScale(1);
    // 0.2 seconds is 12 frames at 60 fps; the thirteenth leaves room for rounding.
    Step(13);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, UntilWhileAndEndOfFrame) {
    int counter = 0;
    std::vector<std::string> order;
    host->StartRoutine([](int* c, std::vector<std::string>* o) -> Routine {
        co_await Until{[c] { return *c >= 3; }};
        o->push_back("until");
        co_await While{[c] { return *c < 5; }};
        o->push_back("while");
        co_await EndOfFrame{};
        o->push_back("eof");
    }(&counter, &order));
    class Counter : public Component {
    public:
        int* c = nullptr;
        void Update() override { ++*c; }
    };
    GameObject::Create("C")->AddComponent<Counter>()->c = &counter;
    // The counter rises in Update and routines resume after it, so the third frame already sees 3.
    Step(3);
    EXPECT_EQ(order, std::vector<std::string>{"until"});
    Step(2);
    // "while" and "eof" in the same frame: the end-of-frame wait resumes before the frame ends.
    EXPECT_EQ(order, (std::vector<std::string>{"until", "while", "eof"}));
}

TEST_F(RoutineTest, AwaitsAnotherRoutineAndAsyncOperations) {
    auto op = std::make_shared<AsyncOperation>();
    std::vector<std::string> order;
    RoutineHandle worker = host->StartRoutine([](std::vector<std::string>* o) -> Routine {
        co_await Seconds{0.05f};
        o->push_back("worker");
    }(&order));
    host->StartRoutine([](RoutineHandle w, AsyncOperationPtr op, std::vector<std::string>* o) -> Routine {
        co_await w;
        o->push_back("after worker");
        co_await op;
        o->push_back("after op");
    }(worker, op, &order));
    Step(10);
    // The worker ends after about three frames, but the second routine stays parked on the
    // operation until it completes.
    EXPECT_EQ(order, (std::vector<std::string>{"worker", "after worker"}));
    op->Complete();
    Step();
    EXPECT_EQ(order.back(), "after op");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithAnError) {
    host->StartRoutine(host->Throwing());
    // The second frame shows the error is logged once and the routine is not resumed.
    Step(2);
    EXPECT_EQ(log->Count("boom", LogType::Error), 1);
}

TEST_F(RoutineTest, SecondSchedulerRunsUnownedRoutinesUntilKillAll) {
    int a = 0, b = 0;
    auto counter = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await NextFrame{};
        }
    };
    Timing::RunCoroutine(counter(&a));
    // The 7 tags this routine so KillCoroutines(7) ends it alone: b stops at 1 + 2 = 3, while a
    // goes on to 1 + 4 = 5.
    Timing::RunCoroutine(counter(&b), 7);
    EXPECT_EQ(Timing::runningCount(), 2u);
    Step(2);
    Timing::KillCoroutines(7);
    Step(2);
    EXPECT_EQ(b, 3);
    Timing::KillAll();
    Step(2);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(Timing::runningCount(), 0u);
}

TEST_F(RoutineTest, InvokeCallsAfterTheDelayWhileTheOwnerLives) {
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.1f);
    // Adding 10 here and 1 in the timed call tells from the total which of them ran: 10 after one
    // frame, 11 after seven.
    host->RegisterMessage("Ping", [&] { calls += 10; });
    host->Invoke("Ping", 0.0f);
    EXPECT_TRUE(host->IsInvoking());
    Step();
    EXPECT_EQ(calls, 10);
    Step(6);
    EXPECT_EQ(calls, 11);
    host->Invoke([&] { ++calls; }, 0.1f);
    // The object goes at the end of the next frame, before the 0.1 second delay is over, so the
    // pending call is dropped.
    Object::Destroy(host->gameObject());
    Step(10);
    EXPECT_EQ(calls, 11);
}
