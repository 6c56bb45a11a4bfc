/*
 * Tests tweens that live as components on a game object and advance with the scene's frames. Begin
 * is tried on the position, scale and rotation components, which change the object's transform.
 * FactorProbe instead records the factors passed to OnUpdate, so styles, delay, direction and
 * easing can be checked without a transform. Probe prepares such a component with its fields set
 * before it starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenComponent.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// Records every sample it is asked to show.
class FactorProbe : public TweenComponent {
public:
    std::vector<float> factors;
    int finishedSamples = 0;

protected:
    void OnUpdate(float factor, bool isFinished) override {
        // The recorded factor has already been through the easing method, unlike the progress that
        // tweenFactor() is compared with.
        factors.push_back(factor);
        if (isFinished) ++finishedSamples;
    }
};

class TweenComponentTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        go = GameObject::Create("Panel");
    }

    // Set up as scene data would be, before Awake.
    FactorProbe* Probe(TweenComponent::Style style, float duration, float delay = 0) {
        // Between these two calls the component exists but has not awoken, so style, duration and
        // delay are in place by the time it does.
        World& world = Engine::Get().world();
        world.BeginConstruction();
        auto* p = go->AddComponent<FactorProbe>();
        p->style = style;
        p->duration = duration;
        p->delay = delay;
        world.EndConstruction();
        return p;
    }

    GameObject* go = nullptr;
};

TEST_F(TweenComponentTest, BeginPlaysOnceThenDisablesAndFinishes) {
    go->transform()->SetLocalPosition({0, 0, 0});
    auto* tp = TweenPosition::Begin(go, 0.5f, {10, 0, 0});
    int finished = 0;
    tp->onFinished += [&] { ++finished; };
    StepSeconds(0.25f);
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 0.2f);
    // Runs to 0.75 seconds, past the duration of 0.5, to show that the tween stops exactly at its
    // end and reports finishing once.
    StepSeconds(0.5f);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 0, 0));
    EXPECT_FALSE(tp->enabled());
    EXPECT_EQ(finished, 1);

    // Begin again reuses the component, from where the object is now.
    auto* again = TweenPosition::Begin(go, 0.5f, {0, 0, 0});
    EXPECT_EQ(again, tp);
    EXPECT_EQ(again->from, Vector3(10, 0, 0));
    StepSeconds(1);
    EXPECT_EQ(finished, 1);  // Begin cleared the old listener
}

TEST_F(TweenComponentTest, BeginWithNoDurationJumpsAndStaysDisabled) {
    // A duration of zero applies the end value inside Begin; no frame is stepped before the check.
    auto* ts = TweenScale::Begin(go, 0, {2, 2, 1});
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_FALSE(ts->enabled());
    auto* tr = TweenRotation::Begin(go, 0, {0, 0, 90});
    EXPECT_FLOAT_EQ(go->transform()->localRotationZ(), 90);
    EXPECT_FALSE(tr->enabled());
}

TEST_F(TweenComponentTest, StylesRunTheFactor) {
    struct Case {
        TweenComponent::Style style;
        float at;
        float factor;
        bool enabled;
    };
    // With a duration of 1, seconds equal progress. At 1.25 Once stays at 1, Loop wraps to 0.25,
    // and PingPong is on its way back at 2 - 1.25 = 0.75; at 2.25 it goes forward again at 0.25.
    const std::vector<Case> cases = {
        {TweenComponent::Style::Once, 0.75f, 0.75f, true},     {TweenComponent::Style::Once, 1.25f, 1, false},
        {TweenComponent::Style::Loop, 1.25f, 0.25f, true},     {TweenComponent::Style::PingPong, 1.25f, 0.75f, true},
        {TweenComponent::Style::PingPong, 2.25f, 0.25f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.style) + " at " + std::to_string(c.at));
        auto* p = Probe(c.style, 1);
        StepSeconds(c.at);
        EXPECT_NEAR(p->tweenFactor(), c.factor, 1e-4f);
        EXPECT_EQ(p->enabled(), c.enabled);
        // Removed at once, so the next case starts with a single new probe on the shared object.
        Object::DestroyImmediate(p);
    }
}

TEST_F(TweenComponentTest, DelayReverseAndReset) {
    auto* p = Probe(TweenComponent::Style::Once, 0.5f, 0.25f);
    StepSeconds(0.125f);
    EXPECT_EQ(p->tweenFactor(), 0);  // still in its delay
    StepSeconds(1);
    EXPECT_FLOAT_EQ(p->tweenFactor(), 1);
    EXPECT_EQ(p->finishedSamples, 1);
    EXPECT_FALSE(p->enabled());

    // Back from the end to the start, after the delay again.
    p->PlayReverse();
    EXPECT_TRUE(p->enabled());
    EXPECT_EQ(p->direction(), -1);
    // Of this half second 0.25 goes to the delay; the other 0.25 is half the duration, so the
    // factor has fallen from 1 to about 0.5.
    StepSeconds(0.5f);
    EXPECT_NEAR(p->tweenFactor(), 0.5f, 0.05f);
    StepSeconds(1);
    EXPECT_EQ(p->tweenFactor(), 0);
    EXPECT_EQ(p->finishedSamples, 2);

    // The beginning of a reversed tween is its end.
    p->ResetToBeginning();
    EXPECT_EQ(p->factors.back(), 1);
}

TEST_F(TweenComponentTest, MethodEasesTheSampledFactor) {
    auto* p = Probe(TweenComponent::Style::Once, 1);
    p->method = Ease::InQuad;
    // Samples by hand, without the clock: InQuad turns 0.5 into 0.5² = 0.25.
    p->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(p->factors.back(), 0.25f);
}

}  // namespace
