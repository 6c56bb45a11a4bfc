/*
 * Runs the tween engine frame by frame and checks the values, callbacks and states it leaves
 * behind. A test builds a tween over a local float through a getter and a setter, steps the
 * fixture's clock, then compares the float with a value worked out from the elapsed time.
 * Callbacks write their names into a shared list, so both their order and their number are
 * checked. The first group covers single tweens, the second covers sequences, where start times
 * and loops of inner tweens depend on the outer timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

class TweenTest : public testing_support::SceneFixture {
protected:
    // Transforms keep angles in [0, 360).
    static float Angle(const Transform* t) { return Mathf::DeltaAngle(0, t->localRotationZ()); }

    // The getter and setter hold a reference to the caller's float, so the float must stay alive
    // for as long as the tween is stepped. The start value is not passed in; the tween reads it
    // through the getter.
    TweenerPtr FloatTween(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }

    std::vector<std::string> calls;
    // Copies the text into the callback, so a temporary string may be passed. The callback also
    // holds the fixture pointer and appends to calls in firing order.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(TweenTest, ReachesItsEndWithTheDefaultEase) {
    float value = 0;
    auto tween = FloatTween(value, 10, 1);
    StepSeconds(0.5f);
    // Half of the time gives 1 - (1 - 0.5)^2 = 0.75 of the way, so 7.5 of 10.
    EXPECT_FLOAT_EQ(value, 7.5f);  // OutQuad
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, TakesItsStartValueAfterTheDelay) {
    float value = 0;
    auto tween = FloatTween(value, 10, 1)->SetDelay(0.5f)->SetEase(Ease::Linear)->OnStart(Note("start"));
    value = 4;  // changed during the delay
    StepSeconds(0.25f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(value, 4);
    StepSeconds(0.75f);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // One second has passed, of which 0.5 s was delay. Half of the way from 4 to 10 is 7; a start
    // value read at creation would have given 5.
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, CallbacksByWayOfEnding) {
    struct Case {
        std::string name;
        std::function<void(Tween&)> end;
        std::vector<std::string> calls;
        float value;
    };
    // Each way of ending is applied at 0.5 s, when the linear value is 5. A plain kill leaves the
    // value there and skips "complete"; completing first jumps to 10 and then fires "complete"
    // before "kill".
    const std::vector<Case> cases = {
        {"runs out", [](Tween&) {}, {"complete", "kill"}, 10},
        {"Kill", [](Tween& t) { t.Kill(); }, {"kill"}, 5},
        {"Kill(complete)", [](Tween& t) { t.Kill(true); }, {"complete", "kill"}, 10},
        {"Complete", [](Tween& t) { t.Complete(); }, {"complete", "kill"}, 10},
        {"Tweens::Kill", [](Tween& t) { Tweens::Kill(t.target()); }, {"kill"}, 5},
        {"Tweens::Complete", [](Tween& t) { Tweens::Complete(t.target()); }, {"complete", "kill"}, 10},
        {"Tweens::KillById", [](Tween&) { Tweens::KillById("move"); }, {"kill"}, 5},
    };
    // The cases share one owner and one id, so a tween left over from one case would be caught by
    // the IsTweening check at its end.
    auto* owner = GameObject::Create("Owner");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        float value = 0;
        auto tween = FloatTween(value, 10, 1)
                         ->SetEase(Ease::Linear)
                         ->SetTarget(owner)
                         ->SetId("move")
                         ->OnComplete(Note("complete"))
                         ->OnKill(Note("kill"));
        StepSeconds(0.5f);
        c.end(*tween);
        // Lets the untouched case run past its 1 s, and gives the ended tweens time to show that
        // they neither move the value nor fire a callback again.
        StepSeconds(1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_FALSE(Tweens::IsTweening(owner));
    }
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenStaysUntilKilled) {
    float value = 0;
    // With auto kill off, reaching the end stops the tween but keeps it active, which is what
    // makes the later Restart possible.
    auto tween = FloatTween(value, 1, 0.25f)->SetAutoKill(false)->OnComplete(Note("complete"));
    StepSeconds(0.5f);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());
    tween->Restart();
    // Restart writes the start value back at once, before a frame is stepped. The second run then
    // fires "complete" again.
    EXPECT_EQ(value, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "complete"}));
}

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    };
    // A linear 0 -> 10 tween of 1 s, three loops.
    const std::vector<Case> cases = {
        {LoopType::Restart, 1.25f, 2.5f}, {LoopType::Restart, 3, 10}, {LoopType::Yoyo, 1.25f, 7.5f},
        {LoopType::Yoyo, 2.25f, 2.5f},    {LoopType::Yoyo, 3, 10},    {LoopType::Incremental, 1.25f, 12.5f},
        {LoopType::Incremental, 3, 30},
    };
    // At 1.25 s the second loop is a quarter done: Restart gives 2.5, Yoyo runs back from 10 to
    // 7.5, Incremental adds to the first loop's 10 and gives 12.5. At 3 s the third Yoyo loop has
    // just run forwards, so it ends at 10, while Incremental has added up to 30.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " at " + std::to_string(c.at));
        float value = 0;
        auto tween = FloatTween(value, 10, 1)->SetEase(Ease::Linear)->SetLoops(3, c.type);
        StepSeconds(c.at);
        EXPECT_FLOAT_EQ(value, c.expected);
        // Some cases stop at 1.25 s or 2.25 s with loops left to run. Those tweens must go before
        // value leaves scope, because their setters refer to it.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    float value = 0;
    auto tween = FloatTween(value, 1, 0.25f)->SetLoops(-1, LoopType::Yoyo)->OnComplete(Note("complete"));
    StepSeconds(10);
    // An endless tween has no end to jump to, so Complete leaves it active and fires nothing. The
    // 10 s at 0.25 s a loop make the 40 loops counted below.
    tween->Complete();
    EXPECT_TRUE(tween->IsActive());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tween->CompletedLoops(), 40);
}

TEST_F(TweenTest, ATweenOnADestroyedTargetStopsSilently) {
    auto* go = GameObject::Create("Piece");
    auto tween = TransformTweens::DOMove(go->transform(), {10, 0, 0}, 1)
                     ->OnUpdate(Note("update"))
                     ->OnComplete(Note("complete"))
                     ->OnKill(Note("kill"));
    StepSeconds(0.25f);
    Object::Destroy(go);
    // Emptied after Destroy, so the single "kill" must come from a later step. An update or a
    // completion on the dead target would show up in the list too.
    calls.clear();
    StepSeconds(1);
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    EXPECT_EQ(log->CountOf(LogType::Error), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    float scaled = 0, unscaled = 0;
    auto a = FloatTween(scaled, 1, 0.5f);
    // SetUpdate(true) puts this tween on unscaled time. The delayed call gets no such setting and
    // still fires at time scale 0.
    auto b = FloatTween(unscaled, 1, 0.5f)->SetUpdate(true);
    bool called = false;
    DOVirtual::DelayedCall(0.25f, [&] { called = true; });
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_TRUE(called);
    // A tween held up by the time scale is still playing; it is not paused and has not ended.
    EXPECT_TRUE(a->IsPlaying());
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, ATweenMadeByATweenCallbackStartsNextFrame) {
    float first = 0, second = 0;
    TweenerPtr made;
    // Lasts exactly one frame, so its completion callback runs inside the first Step and creates a
    // tween while the engine is updating. That tween must not receive the time of the frame it was
    // born in.
    FloatTween(first, 1, 1.0f / FPS)->OnComplete([&] { made = FloatTween(second, 1, 1)->SetEase(Ease::Linear); });
    Step();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Elapsed(), 0);
    Step();
    EXPECT_FLOAT_EQ(made->Elapsed(), 1.0f / FPS);
}

TEST_F(TweenTest, ValueTypesBlendAndSnap) {
    int count = 0;
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 10, 1)->SetEase(Ease::Linear);
    Vector3 v;
    Tweens::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3{10, 5, 0}, 1)
        ->SetEase(Ease::Linear)
        ->SetSnapping(true);
    Color c = Color::black();
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color::white(), 1)->SetEase(Ease::Linear);
    StepSeconds(0.375f);
    EXPECT_EQ(count, 4);  // 3.75 rounds to 4
    // The unsnapped value is (3.75, 1.875, 0); snapping rounds each component to a whole number.
    EXPECT_EQ(v, Vector3(4, 2, 0));
    EXPECT_FLOAT_EQ(c.g, 0.375f);
}

TEST_F(TweenTest, PauseRewindAndRestart) {
    float value = 0;
    auto tween = FloatTween(value, 1, 1)->SetEase(Ease::Linear);
    StepSeconds(0.25f);
    tween->Pause();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    // Rewind goes back to the start without resuming, so the next half second changes nothing
    // until Play is called.
    tween->Rewind();
    EXPECT_EQ(value, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(value, 0);
    tween->Play();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(tween->ElapsedPercentage(), 0.5f);
}

TEST_F(TweenTest, AThrowingCallbackKillsOnlyItsTween) {
    float a = 0, b = 0;
    // The exception must not leave the update loop: it is logged, its own tween is killed, and the
    // tween created after it still reaches its end.
    auto bad = FloatTween(a, 1, 1)->OnUpdate([] { throw std::runtime_error("boom"); });
    auto good = FloatTween(b, 1, 0.5f);
    StepSeconds(1);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(log->Contains("boom"));
}

// --- sequences

TEST_F(TweenTest, SequenceTimingWithIntervalsJoinsAndCallbacks) {
    float a = 0, b = 0, c = 0;
    std::vector<std::pair<std::string, float>> at;
    // Records the sequence's events with the clock time at which they fire; the name is copied,
    // the list is shared by reference.
    auto mark = [&](std::string what) { return [&at, what] { at.emplace_back(what, Time::time()); }; };
    // The interval puts a at 0.25 to 0.75 s, and the next one puts b at 1.0 to 1.5 s. Join starts
    // c together with b, so its delay moves it to 1.125 s. InsertCallback takes a time on the
    // whole timeline and does not lengthen it.
    auto seq = Tweens::Sequence()
                   ->PrependInterval(0.25f)
                   ->Append(FloatTween(a, 1, 0.5f)->OnStart(mark("a starts"))->OnComplete(mark("a ends")))
                   ->AppendInterval(0.25f)
                   ->Append(FloatTween(b, 1, 0.5f)->OnStart(mark("b starts")))
                   ->Join(FloatTween(c, 1, 0.25f)->SetDelay(0.125f)->OnStart(mark("c starts")))
                   ->InsertCallback(0.125f, mark("callback"))
                   ->AppendCallback(mark("last"))
                   ->OnComplete(mark("done"));
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
    StepSeconds(2);
    const std::vector<std::pair<std::string, float>> expected = {
        {"callback", 0.125f}, {"a starts", 0.25f}, {"a ends", 0.75f}, {"b starts", 1.0f},
        {"c starts", 1.125f}, {"last", 1.5f},      {"done", 1.5f},
    };
    // Compares the times exactly, which works because they are multiples of 1/8 s and a float
    // holds those without rounding. "last" must come before "done" although both fall on 1.5 s.
    EXPECT_EQ(at, expected);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
}

TEST_F(TweenTest, NestedLoopsAndSequenceLoops) {
    // The piece's look-at-me wobble: out to -15, then 4 yoyo swings to +15 and back, then home.
    auto* piece = GameObject::Create("Piece");
    Transform* t = piece->transform();
    // The swing must take its start value when its turn comes, at -15; when the sequence is built
    // the angle is still 0. The length is 0.125 + 4 * 0.25 + 0.125 = 1.25 s, with the loops of the
    // inner tween counted in.
    auto seq =
        Tweens::Sequence()
            ->Append(TransformTweens::DOLocalRotate(t, -15, 0.125f)->SetEase(Ease::Linear))
            ->Append(TransformTweens::DOLocalRotate(t, 15, 0.25f)->SetEase(Ease::Linear)->SetLoops(4, LoopType::Yoyo))
            ->Append(TransformTweens::DOLocalRotate(t, 0, 0.125f)->SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(seq->Duration(), 1.25f);
    StepSeconds(0.25f);
    EXPECT_NEAR(Angle(t), 0, 1e-4f);  // half way of the first swing
    StepSeconds(0.25f);
    EXPECT_NEAR(Angle(t), 0, 1e-4f);  // half way back
    StepSeconds(0.375f);
    EXPECT_NEAR(Angle(t), 15, 1e-4f);  // the start of the fourth swing
    StepSeconds(0.25f);
    EXPECT_NEAR(Angle(t), -15, 1e-4f);  // four swings end where they began
    StepSeconds(0.125f);
    EXPECT_NEAR(Angle(t), 0, 1e-4f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, RestartLoopsOfASequenceReplayFromTheStartValues) {
    float a = 0;
    int callbacks = 0;
    auto seq = Tweens::Sequence()
                   ->AppendCallback([&] { ++callbacks; })
                   ->Append(FloatTween(a, 1, 0.5f)->SetEase(Ease::Linear))
                   ->SetLoops(3);
    StepSeconds(0.75f);
    // A loop lasts 0.5 s, so the second one is half done. The tween starts again from 0 and not
    // from the 1 it had reached, and the callback at the head of the loop has run twice.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(callbacks, 2);
    StepSeconds(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(callbacks, 3);
}

TEST_F(TweenTest, YoyoSequencePlaysBackwards) {
    float a = 0, b = 0;
    Tweens::Sequence()
        ->Append(FloatTween(a, 1, 0.5f)->SetEase(Ease::Linear))
        ->Append(FloatTween(b, 1, 0.5f)->SetEase(Ease::Linear))
        ->SetLoops(2, LoopType::Yoyo);
    // The way back starts at 1 s and undoes the last tween first. After 0.25 s of it b is at 0.5
    // and a is untouched; 0.5 s later b is back at 0 and a is half way.
    StepSeconds(1.25f);
    EXPECT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    StepSeconds(0.25f);
    EXPECT_EQ(a, 0);
}

TEST_F(TweenTest, ADestroyedTargetInsideASequenceIsDropped) {
    auto* gone = GameObject::Create("Gone");
    float after = 0;
    auto seq = Tweens::Sequence()
                   ->Append(TransformTweens::DOMove(gone->transform(), {5, 0, 0}, 0.5f))
                   ->Append(FloatTween(after, 1, 0.5f));
    StepSeconds(0.25f);
    Object::Destroy(gone);
    // Brings the total to 1.25 s, past the 1 s of both parts. Losing the first part must neither
    // kill the sequence nor keep the second from running.
    StepSeconds(1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenTest, KillingASequenceEndsItsTweensAndCompletingPlaysItsCallbacks) {
    float a = 0;
    auto inner = FloatTween(a, 1, 1)->OnKill(Note("inner killed"));
    auto killed = Tweens::Sequence()->Append(inner);
    StepSeconds(0.25f);
    // The kill passes on to the inner tween, whose own OnKill fires once.
    killed->Kill();
    EXPECT_FALSE(inner->IsActive());
    EXPECT_EQ(calls, std::vector<std::string>{"inner killed"});

    calls.clear();
    float b = 0;
    auto completed =
        Tweens::Sequence()->Append(FloatTween(b, 1, 1))->AppendCallback(Note("callback"))->OnComplete(Note("complete"));
    // Called before a single frame has run: the inner tween jumps to its end, and the callback on
    // the timeline still fires, ahead of the sequence's own completion.
    completed->Complete();
    EXPECT_EQ(b, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(TweenTest, ASequenceCannotChangeOnceStarted) {
    float a = 0, b = 0;
    auto seq = Tweens::Sequence()->Append(FloatTween(a, 1, 0.5f));
    // One frame is enough to start the sequence and lock its contents. The late tween is turned
    // away with a log message, so the length stays 0.5 s and the tween belongs to no sequence.
    Step();
    auto late = FloatTween(b, 1, 0.5f);
    seq->Append(late);
    EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);
    EXPECT_FALSE(late->IsSequenced());
    EXPECT_TRUE(log->Contains("cannot change"));
}

}  // namespace
