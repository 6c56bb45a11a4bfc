/*
 * Runs particle systems through simulated time and checks how many particles exist and which state
 * the system reports. Each test configures a system through a callback, steps the scene by a
 * number of seconds, and compares the count with what rate, bursts and lifetimes add up to.
 * Emitting, playing and being alive are separate states: emission can end while older particles
 * live on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::SceneFixture {
protected:
    // Made inside a construction scope, so its settings are in place before it starts playing.
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& setup) {
        // The callback runs at once, between the component's creation and the end of the scope; a
        // setting made after EndConstruction would come too late to affect the start of play.
        World& world = Engine::Get().world();
        world.BeginConstruction();
        auto* ps = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        setup(*ps);
        world.EndConstruction();
        return ps;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, BurstsAndRateEmitOverTheDuration) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.SetLoop(false);
        p.SetDuration(1);
        p.SetStartLifetime(5);
        p.SetRateOverTime(32);
        p.SetBursts({{0, 10}, {0.5f, 5}});
    });
    EXPECT_TRUE(ps->isPlaying());
    StepSeconds(0.25f);
    // The burst at 0 gives 10 and a quarter second at 32 a second gives 8; the burst at 0.5 is not
    // due yet.
    EXPECT_EQ(ps->particleCount(), 10 + 8);
    StepSeconds(1.0f);
    // At 1.25 seconds the duration of 1 is over, so the rate has given 32 and no more. With a
    // lifetime of 5 nothing has died yet.
    EXPECT_EQ(ps->particleCount(), 10 + 5 + 32);
    EXPECT_FALSE(ps->isEmitting()) << "a system that does not loop stops emitting after its duration";
    EXPECT_TRUE(ps->isPlaying()) << "while its particles live";
}

TEST_F(ParticleSystemTest, FinishedSystemDestroysItsObject) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.SetLoop(false);
        p.SetDuration(0.5f);
        p.SetStartLifetime(0.5f);
        p.SetRateOverTime(0);
        p.SetBursts({{0, 3}});
        p.SetStopAction(ParticleSystem::StopAction::Destroy);
    });
    // The reference turns false when the object is destroyed, whereas the raw pointer must not be
    // used after that.
    const Ref<GameObject> object(ps->gameObject());
    StepSeconds(0.4f);
    EXPECT_TRUE(ps->IsAlive());
    // This brings the time to 0.7 seconds, past the 0.5 at which both the duration and the burst's
    // particles end.
    StepSeconds(0.3f);
    EXPECT_FALSE(object) << "gone once its last particle died";
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearEndsParticles) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.SetStartLifetime(2);
        p.SetRateOverTime(64);
    });
    StepSeconds(0.5f);
    const int count = ps->particleCount();
    EXPECT_GT(count, 20);
    ps->Stop();
    StepSeconds(0.5f);
    // The oldest particle is about 1 second old with a lifetime of 2, so an unchanged count shows
    // that emission ended and nothing was removed.
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_FALSE(ps->isEmitting());
    ps->Clear();
    StepSeconds(0.1f);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, WaitsWhenNotPlayingOnAwakeButEmitWorksAnyway) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.SetPlayOnAwake(false);
        p.SetStartLifetime(1);
    });
    StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(4);
    // Emitted particles count at once, without a step, and then age although the system was never
    // started.
    EXPECT_EQ(ps->particleCount(), 4);
    StepSeconds(1.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    StepSeconds(0.5f);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SeededRunsRepeat) {
    auto run = [this] {
        // Seeding inside the run makes both runs draw the same sequence of speeds and lifetimes.
        EffectRandom::InitState(42);
        ParticleSystem* ps = Make([](ParticleSystem& p) {
            p.SetStartSpeed({1, 9});
            p.SetStartLifetime({0.5f, 3});
            p.SetShapeType(ParticleSystem::ShapeType::Circle);
        });
        StepSeconds(1);
        // Lifetimes start at 0.5, so some particles may have died within the second, which makes
        // the count depend on the random numbers drawn.
        const int count = ps->particleCount();
        // Destroyed at once, so that the first system is not stepped alongside the second.
        Object::DestroyImmediate(ps->gameObject());
        return count;
    };
    const int first = run();
    EXPECT_EQ(run(), first);
}
