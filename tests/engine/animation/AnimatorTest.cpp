/*
 * Drives animators, single clips and the by-name clip player through fixed steps of a sixtieth of
 * a second and reads the result from the object. The fixture's clips each move the object along x
 * to a different end, so x tells which state is playing and how far it has got. The tests share
 * one small controller graph, built anew for each test, and some add states to it before playing
 * them. They cover transitions, sleeping, clip events and blending.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

// Two keys make x grow evenly from 0 to toX, so x is toX * time / length: the click clip, 0.5 s
// long and ending at 100, stands at 50 after 0.25 s. The empty path means the animated object
// itself and not a child.
std::shared_ptr<AnimationClip> MoveClip(const std::string& name, float length, float toX, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddPositionKey("", 0, {0, 0, 0});
    clip->AddPositionKey("", length, {toX, 0, 0});
    clip->SetLoop(loop);
    return clip;
}

class AnimatorTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene("Anim");
        controller = std::make_shared<AnimatorController>("Piece");
        controller->AddParameter("setClick", AnimatorControllerParameterType::Trigger);
        controller->AddParameter("dead", AnimatorControllerParameterType::Bool);
        // The first state added is the one the animator begins in.
        controller->AddState("Idle", MoveClip("idle", 1, 10, true));
        controller->AddState("Click", MoveClip("click", 0.5f, 100, false));
        controller->AddState("Dead", MoveClip("dead", 0.25f, -50, false));
        controller->AddTransition("Idle", "Click").If("setClick");
        // Exit time counts in lengths of the clip, so 1 means after one full run, here half a
        // second.
        controller->AddTransition("Click", "Idle").ExitTime(1);
        controller->AddAnyStateTransition("Dead").If("dead");
        object = GameObject::Create("Piece");
        animator = object->AddComponent<Animator>();
        animator->SetController(controller);
    }
    float x() const { return object->transform()->localPosition().x; }

    std::shared_ptr<AnimatorController> controller;
    GameObject* object = nullptr;
    Animator* animator = nullptr;
};

// Receives a clip event by registering a handler under the event's function name. Only the name
// links the two, so it must match the clip's functionName exactly.
class EventCounter : public Component {
public:
    int calls = 0;
    std::string lastParameter;
    void Awake() override {
        RegisterMessage("OnHalf", [this] {
            ++calls;
            // The event is there to read only while a clip is calling, hence the null check.
            if (const AnimationEvent* e = AnimationEvent::current()) lastParameter = e->stringParameter;
        });
    }
};

// A state with nothing to play and no exit time sleeps; a parameter set wakes it, and the
// transition is taken on the next step as if it had been stepped all along.
TEST_F(AnimatorTest, AStillStateSleepsUntilAParameterWakesIt) {
    auto rest = std::make_shared<AnimationClip>("rest");
    // The clip has no keys to take a length from, so it is given one by hand.
    rest->SetLength(1);
    controller->AddState("Rest", rest);
    controller->AddParameter("go", AnimatorControllerParameterType::Trigger);
    controller->AddTransition("Rest", "Click").If("go");
    // Parameters and transitions were added after the controller was attached, so the animator is
    // bound again before it uses them.
    animator->Rebind();
    animator->Play("Rest");
    Step(2);
    EXPECT_TRUE(animator->asleep());
    const float before = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    Step(3);
    EXPECT_TRUE(animator->asleep());
    // Its time still reads as running.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, before);

    animator->SetTrigger("go");
    EXPECT_FALSE(animator->asleep());
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Click"));
    // The step that takes the transition also moves the new clip on, so x has already left 0.
    EXPECT_GT(x(), 0);
    // A clip that moves the object never sleeps.
    Step(3);
    EXPECT_FALSE(animator->asleep());
}

// A clip that does not loop, played to its end, holds its last pose: the animator sleeps there
// (the pose applied), unless an event or an exit time is still ahead, and a trigger wakes it to
// go on exactly as if it had been stepped all along. A looping clip never settles.
TEST_F(AnimatorTest, AClipPlayedToItsEndSleepsHoldingItsLastPose) {
    controller->AddParameter("again", AnimatorControllerParameterType::Trigger);
    controller->AddTransition("Dead", "Click").If("again");
    auto late = MoveClip("late", 0.25f, 30, false);
    AnimationEvent half;
    // Later than the last key at 0.25 s, so the pose is final while the event is still to come.
    half.time = 0.5f;
    half.functionName = "OnHalf";
    late->AddEvent(half);
    controller->AddState("Late", late);
    auto waits = MoveClip("waits", 0.25f, 20, false);
    controller->AddState("Waits", waits);
    // Three lengths of a 0.25 s clip put the exit at 0.75 s.
    controller->AddTransition("Waits", "Idle").ExitTime(3);
    animator->Rebind();
    auto* counter = object->AddComponent<EventCounter>();

    animator->SetBool("dead", true);
    Step();
    // Cleared so that the transition from any state does not pull the animator back into Dead once
    // the trigger has led to Click.
    animator->SetBool("dead", false);
    Step(12);  // 0.2 s at 60 frames a second: not at the end yet
    EXPECT_FALSE(animator->asleep());
    // Now 19 frames in all, about 0.32 s, which is past the end at 0.25 s.
    Step(6);
    EXPECT_TRUE(animator->asleep());
    EXPECT_FLOAT_EQ(x(), -50);
    // Moved by hand to a place no clip here would put it, so a pose written during sleep would
    // show.
    object->transform()->SetLocalPosition({7, 0, 0});
    Step(5);
    EXPECT_FLOAT_EQ(x(), 7) << "a sleeping animator writes nothing";
    animator->SetTrigger("again");
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Click"));
    EXPECT_FALSE(animator->asleep());

    const struct {
        const char* state;
        int framesAwake;  // at 60 frames a second: the event at 0.5 s, the exit at 0.75 s
    } cases[] = {{"Late", 30}, {"Waits", 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        animator->Play(c.state);
        // Checks two frames before and two after the moment: for Late, frame 28 is at 0.467 s and
        // frame 32 at 0.533 s, on either side of the event at 0.5 s.
        Step(c.framesAwake - 2);
        EXPECT_FALSE(animator->asleep());
        Step(4);
        // Late falls asleep after its event, while Waits goes on to the looping idle state and
        // stays awake.
        EXPECT_TRUE(animator->asleep() || animator->currentStateName() == "Idle");
    }
    EXPECT_EQ(counter->calls, 1);
    Step(60);
    EXPECT_FALSE(animator->asleep()) << "the looping idle clip never settles";
}

}  // namespace

TEST_F(AnimatorTest, TriggerStartsTheStateOnceAndExitTimeReturns) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    Step(30);
    // Half of the one-second clip gives 10 * 0.5 = 5; the tolerance is a little more than the 0.17
    // that one frame moves it.
    EXPECT_NEAR(x(), 5, 0.2f);
    animator->SetTrigger("setClick");
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Click"));
    EXPECT_FALSE(animator->GetBool("setClick")) << "the transition used the trigger";
    Step(15);  // a quarter second into the half-second clip
    // One frame moves this clip by 100 / 30, about 3.3, so a tolerance of 4 allows for a step more
    // or less.
    EXPECT_NEAR(x(), 50, 4);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.05f);
    // 35 frames since the transition, and the clip lasts 30, so the exit has been taken.
    Step(20);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    Step(5);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "no second run without a new trigger";
}

TEST_F(AnimatorTest, TriggerSetWhereNoTransitionUsesItWaits) {
    animator->SetBool("dead", true);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Dead");
    animator->SetTrigger("setClick");
    // Dead has no transition that uses setClick, so the trigger stays set until it is reset by
    // hand.
    Step(10);
    EXPECT_EQ(animator->currentStateName(), "Dead");
    EXPECT_TRUE(animator->GetBool("setClick"));
    animator->ResetTrigger("setClick");
    EXPECT_FALSE(animator->GetBool("setClick"));
}

TEST_F(AnimatorTest, PlayStartsAStateFromItsStart) {
    Step(45);
    EXPECT_GT(x(), 5);
    animator->Play("Idle");
    // No step in between: Play applies the first pose at once.
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    // The last argument is a fraction of the clip and not seconds: half of the way to 100 is 50.
    animator->Play("Click", -1, 0.5f);
    EXPECT_NEAR(x(), 50, 0.01f);
    animator->Play("Missing");
    EXPECT_EQ(animator->currentStateName(), "Click");
    EXPECT_TRUE(log->Contains("State could not be found: Missing"));
}

TEST_F(AnimatorTest, UnknownParametersWarnAndChangeNothing) {
    animator->SetTrigger("nope");
    animator->SetFloat("speed", 2);
    EXPECT_EQ(log->Count("Parameter 'nope' does not exist.", LogType::Warning), 1);
    // Counted before GetFloat asks for the same unknown name, so only the warning from SetFloat is
    // in the count.
    EXPECT_EQ(log->Count("Parameter 'speed' does not exist.", LogType::Warning), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0);
}

TEST_F(AnimatorTest, ClipEventIsCalledOnceAtItsTimeAndOncePerLoop) {
    auto* counter = object->AddComponent<EventCounter>();
    auto once = MoveClip("once", 1, 1, false);
    once->AddEvent({0.5f, "OnHalf", "half", 0, 0});
    auto looping = MoveClip("looping", 0.5f, 1, true);
    looping->AddEvent({0.25f, "OnHalf", "loop", 0, 0});
    controller->AddState("Once", once);
    controller->AddState("Looping", looping);

    animator->Play("Once");
    Step(29);  // 0.483 s
    EXPECT_EQ(counter->calls, 0);
    // 31 frames are 0.517 s, just past the event at 0.5 s.
    Step(2);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->lastParameter, "half");
    Step(60);
    EXPECT_EQ(counter->calls, 1);

    counter->calls = 0;
    animator->Play("Looping");
    Step(60);  // two runs of the half-second clip
    // The event lies at 0.25 s in each run, so one second passes it at 0.25 s and at 0.75 s.
    EXPECT_EQ(counter->calls, 2);
    EXPECT_EQ(counter->lastParameter, "loop");
}

TEST_F(AnimatorTest, EventWithoutReceiverWarns) {
    auto clip = MoveClip("lonely", 0.2f, 1, false);
    clip->AddEvent({0.1f, "Nobody", "", 0, 0});
    controller->AddState("Lonely", clip);
    animator->Play("Lonely");
    Step(20);
    EXPECT_EQ(log->Count("AnimationEvent 'Nobody' on animation 'lonely' has no receiver!", LogType::Warning), 1);
}

TEST_F(AnimatorTest, SamplingAClipByHandAppliesEveryTrackAtThatTime) {
    auto* root = GameObject::Create("Root");
    // The name matters: the tracks below find this child by the path "Glow" from the sampled root.
    auto* child = GameObject::Create("Glow", root->transform());
    auto* renderer = child->AddComponent<SpriteRenderer>();
    auto texture = Texture::Create(4, 4);
    auto first = Sprite::Create(texture), second = Sprite::Create(texture);

    AnimationClip clip("sample");
    clip.AddScaleKey("", 0, {1, 1, 1});
    clip.AddScaleKey("", 1, {3, 3, 1});
    clip.AddRotationKey("Glow", 0, 0);
    clip.AddRotationKey("Glow", 1, 90);
    clip.AddColorKey("Glow", 0, Color(1, 1, 1, 0));
    clip.AddColorKey("Glow", 1, Color(1, 0, 0, 1));
    clip.AddSpriteKey("Glow", 0, first);
    clip.AddSpriteKey("Glow", 0.5f, second);
    clip.AddActiveKey("Glow", 0, true);
    clip.AddActiveKey("Glow", 0.75f, false);

    struct Case {
        float time;
        float scale, rotation, alpha;
        bool secondSprite, active;
    };
    // Scale, rotation and colour are interpolated: at 0.8 the scale is 1 + 2 * 0.8 = 2.6 and the
    // rotation 90 * 0.8 = 72. Sprite and active switch at their key and hold, so at exactly 0.5
    // the second sprite already shows.
    const Case cases[] = {
        {0, 1, 0, 0, false, true},
        {0.5f, 2, 45, 0.5f, true, true},
        {0.8f, 2.6f, 72, 0.8f, true, false},
        {2, 3, 90, 1, true, false},  // past the end: the last frame
    };
    for (const Case& c : cases) {
        // The third case leaves the child inactive, and the fourth still expects new values on it,
        // so sampling must reach inactive children too.
        clip.SampleAnimation(root, c.time);
        EXPECT_NEAR(root->transform()->localScale().x, c.scale, 1e-4f) << c.time;
        EXPECT_NEAR(child->transform()->localRotationZ(), c.rotation, 1e-3f) << c.time;
        EXPECT_NEAR(renderer->color().a, c.alpha, 1e-4f) << c.time;
        EXPECT_EQ(renderer->sprite() == second, c.secondSprite) << c.time;
        EXPECT_EQ(child->activeSelf(), c.active) << c.time;
    }
}

TEST_F(AnimatorTest, ClipPlayerPlaysByNameAndCrossFadesBetweenClips) {
    auto* player = GameObject::Create("Legacy")->AddComponent<Animation>();
    player->AddClip(MoveClip("left", 1, -100, false));
    player->AddClip(MoveClip("right", 1, 100, true));
    Transform* t = player->transform();

    EXPECT_FALSE(player->Play("missing"));
    ASSERT_TRUE(player->Play("left"));
    EXPECT_TRUE(player->IsPlaying("left"));
    Step(30);
    EXPECT_NEAR(t->localPosition().x, -50, 2);

    player->CrossFade("right", 0.5f);
    Step(15);  // half-way through the fade: between the two clips
    const float blended = t->localPosition().x;
    // Left has run 0.75 s and stands at -75, right has run 0.25 s and stands at 25, so a real
    // blend lies strictly between them.
    EXPECT_GT(blended, -75);
    EXPECT_LT(blended, 25);
    EXPECT_TRUE(player->IsPlaying("left"));
    Step(30);
    // 45 frames after the call the half-second fade is over, so left has stopped and right alone
    // sets x, at 100 * 0.75 = 75.
    EXPECT_FALSE(player->IsPlaying("left"));
    EXPECT_TRUE(player->IsPlaying("right"));
    EXPECT_NEAR(t->localPosition().x, 75, 2);

    player->Play("left");
    Step(70);
    EXPECT_FALSE(player->isPlaying()) << "a clip that does not loop stops at its end";
    // Stopping at the end keeps the last pose and does not return the object to where it began.
    EXPECT_NEAR(t->localPosition().x, -100, 0.01f);
}
