#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    std::string label;
    std::string valueSeenInAwake;
    void Awake() override {
        g_calls.push_back(label + ".Awake");
        valueSeenInAwake = label;
    }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

Recorder* MakeRecorder(const std::string& label, Transform* parent = nullptr) {
    auto* go = GameObject::Create(label, parent);
    World& world = Engine::Get().world();
    // Set the label before Awake, as scene data would.
    world.BeginConstruction();
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    world.EndConstruction();
    return r;
}

class LifecycleTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        g_calls.clear();
        LoadEmptyScene();
    }
};

}  // namespace

TEST_F(LifecycleTest, CallsFollowTheFrameOrder) {
    MakeRecorder("A");
    MakeRecorder("B");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
    class Spawner : public Component {
    public:
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            MakeRecorder("Late");
        }
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    auto* go = GameObject::Create("Holder");
    go->SetActive(false);
    auto* r = MakeRecorder("Child", go->transform());
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    Step();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Child.Awake", "Child.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(g_calls.back(), "Child.OnEnable");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Child.Awake"), 1);
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndGoesChildrenFirst) {
    auto* parent = MakeRecorder("Parent");
    auto* child = MakeRecorder("Child", parent->transform());
    Step();
    Ref<Recorder> parentRef(parent), childRef(child);
    g_calls.clear();
    Object::Destroy(parent->gameObject());
    EXPECT_TRUE(parentRef);  // still alive this frame
    EXPECT_TRUE(parent->gameObject()->IsDestroying());
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"Parent.Update", "Child.Update", "Parent.LateUpdate", "Child.LateUpdate",
                                        "Child.OnDisable", "Child.OnDestroy", "Parent.OnDisable", "Parent.OnDestroy"}));
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAndSlotReuse) {
    auto* a = GameObject::Create("A");
    Ref<GameObject> ref(a);
    Object::DestroyImmediate(a);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    // A new object may take the freed slot; the stale handle must still read null.
    auto* b = GameObject::Create("B");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(b));
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    auto* go = GameObject::Create("Timed");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    RunUntil([&] { return !ref; }, 1000);
    EXPECT_NEAR(Time::time(), 0.5f, 1.0f / 60 + 1e-4f);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdate) {
    auto* r = MakeRecorder("R");
    Step();
    r->SetEnabled(false);
    g_calls.clear();
    Step();
    EXPECT_TRUE(g_calls.empty());
    r->SetEnabled(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.OnEnable"}));
}

TEST_F(LifecycleTest, LookupsSkipHiddenAndInactiveUnlessAsked) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetHidden(true);
    hidden->AddComponent<Recorder>();
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    auto* inactive = GameObject::Create("Inactive");
    auto* r = inactive->AddComponent<Recorder>();
    inactive->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), r);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneChange) {
    auto* kept = GameObject::Create("Kept");
    Object::DontDestroyOnLoad(kept);
    auto* plain = GameObject::Create("Plain");
    Ref<GameObject> keptRef(kept), plainRef(plain);
    SceneRegistry::Register("Other", [](Scene&) {});
    SceneRegistry::LoadScene("Other");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(plainRef);
}

TEST_F(LifecycleTest, AdditiveLoadCompletesOnALaterFrameWithValuesSetBeforeAwake) {
    SceneRegistry::Register("Built", [](Scene&) {
        auto* r = GameObject::Create("FromScene")->AddComponent<Recorder>();
        r->label = "Scene";
    });
    auto op = SceneRegistry::LoadSceneAdditiveAsync("Built");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneRegistry::GetSceneByName("Built"), nullptr);
    Step();
    EXPECT_TRUE(op->isDone());
    Scene* scene = SceneRegistry::GetSceneByName("Built");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->rootCount(), 1);
    auto* r = scene->GetRootGameObjects()[0]->GetComponent<Recorder>();
    EXPECT_EQ(r->valueSeenInAwake, "Scene");
    EXPECT_EQ(SceneRegistry::LoadSceneAdditiveAsync("Missing"), nullptr);
    EXPECT_TRUE(log->Contains("Missing"));
}

TEST_F(LifecycleTest, TemplateInstancesAreNamedAndBuiltUnderTheParent) {
    TemplateRegistry::Register("Card", [](Transform* parent) {
        auto* go = GameObject::Create("x", parent);
        GameObject::Create("Label", go->transform());
        go->AddComponent<Recorder>()->label = "Card";
        return go;
    });
    auto* holder = GameObject::Create("Holder");
    GameObject* card = TemplateRegistry::Instantiate("Card", holder->transform());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), "Card");
    EXPECT_EQ(card->transform()->parent(), holder->transform());
    EXPECT_NE(holder->transform()->Find("Card/Label"), nullptr);
    EXPECT_EQ(card->GetComponent<Recorder>()->valueSeenInAwake, "Card");
}

namespace {
// Kinds for the lookups by type: a base, two kinds derived from it, an unrelated kind, and an
// interface a component takes on beside its base.
class Shape : public Component {};
class Round : public Shape {};
class Square : public Shape {};
class Plain : public Component {};
class Tagged {
public:
    virtual ~Tagged() = default;
};
class TaggedRound : public Round, public Tagged {};
}  // namespace

// Lookups by type remember the kinds that do not cast; a kind met first as a miss for one type is
// still found as what it is, and by its bases and interfaces.
TEST_F(LifecycleTest, LookupsByTypeFindEveryKindThatCastsAndNoOther) {
    auto* root = GameObject::Create("Root");
    auto* plain = root->AddComponent<Plain>();
    auto* round = GameObject::Create("A", root->transform())->AddComponent<Round>();
    auto* square = GameObject::Create("B", root->transform())->AddComponent<Square>();
    auto* tagged = GameObject::Create("C", root->transform())->AddComponent<TaggedRound>();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(root->GetComponentsInChildren<Round>(), (std::vector<Round*>{round, tagged}));
        EXPECT_EQ(root->GetComponentsInChildren<Shape>(), (std::vector<Shape*>{round, square, tagged}));
        EXPECT_EQ(root->GetComponentsInChildren<Tagged>(), (std::vector<Tagged*>{tagged}));
        EXPECT_EQ(root->GetComponentsInChildren<Plain>(), (std::vector<Plain*>{plain}));
        EXPECT_EQ(root->GetComponent<Shape>(), nullptr);
        EXPECT_EQ(square->gameObject()->GetComponent<Round>(), nullptr);
        EXPECT_EQ(square->gameObject()->GetComponent<Square>(), square);
        EXPECT_EQ(tagged->gameObject()->GetComponentInParent<Plain>(), plain);
        EXPECT_EQ(FindObjectOfType<Tagged>(), tagged);
    }
}

// A remembered cast of a kind to an interface that sits beside its base gives each object its own
// part, not the part of the object that was cast first.
TEST_F(LifecycleTest, ARememberedCastGivesEachObjectItsOwnInterface) {
    auto* first = GameObject::Create("First")->AddComponent<TaggedRound>();
    auto* second = GameObject::Create("Second")->AddComponent<TaggedRound>();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(first->gameObject()->GetComponent<Tagged>(), static_cast<Tagged*>(first));
        EXPECT_EQ(second->gameObject()->GetComponent<Tagged>(), static_cast<Tagged*>(second));
        EXPECT_EQ(second->gameObject()->GetComponent<Round>(), second);
    }
}

namespace {

// Records its updates and, on its update, runs what it was given to do to others.
class Waker : public Component {
public:
    std::string label;
    std::function<void()> onUpdate;
    void Update() override {
        g_calls.push_back(label);
        if (onUpdate) onUpdate();
    }
};

}  // namespace

// The Update pass among many components that do not run (inactive objects, switched off,
// asleep): each that runs does so once, in creation order; one woken by an earlier component of
// the same pass runs in its place in it, one woken by a later component from the next frame; one
// switched off or put to sleep by an earlier component is skipped; an object made newest updates
// last.
TEST_F(LifecycleTest, UpdatesSkipWhatDoesNotRunAndFollowChangesWithinThePass) {
    std::vector<Waker*> w;
    for (int i = 0; i < 40; ++i) {
        auto* go = GameObject::Create("W" + std::to_string(i));
        auto* c = go->AddComponent<Waker>();
        c->label = std::to_string(i);
        w.push_back(c);
    }
    Step();
    for (int i = 0; i < 40; ++i)
        if (i % 10 != 3) w[static_cast<std::size_t>(i)]->SleepUpdates();
    // Asleep or off apart from 3, 13, 23, 33; 13's object is switched off.
    w[13]->gameObject()->SetActive(false);
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"3", "23", "33"}));

    w[3]->onUpdate = [&] {
        w[37]->WakeUpdates();      // later in the pass: runs in it
        w[1]->WakeUpdates();       // earlier: from the next frame
        w[23]->SetEnabled(false);  // later, switched off: skipped
        w[33]->SleepUpdates();     // later, put to sleep: skipped
    };
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"3", "37"}));
    w[3]->onUpdate = nullptr;
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"1", "3", "37"}));

    // Made newest: last in the order.
    w[1]->gameObject()->SetActive(false);
    Engine::Get().world().MakeNewest(w[1]->gameObject());
    w[1]->gameObject()->SetActive(true);
    w[13]->gameObject()->SetActive(true);
    g_calls.clear();
    Step(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"3", "13", "37", "1", "3", "13", "37", "1"}));
}
