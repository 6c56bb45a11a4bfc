/*
 * Checks the change from one scene to another: the curtain, the hide and show steps, the blocked
 * input, and which scenes are built again or kept. The fixture registers small scenes whose
 * builders count their runs and whose roots write down their steps, both in globals that are
 * cleared before each test. A test asks the switcher for a change, steps frames until the switcher
 * is no longer loading, and then compares the counts, the steps and the objects left in the world.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/FrameObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Timing.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "frame/SceneClass.h"
#include "frame/SceneControlManager.h"
#include "tests/support/SceneFixture.h"
#include "ui/UISceneLoading.h"

using engine::Color;

namespace {

// Globals, because the scene roots and the builders write to them without knowing the fixture.
// They outlive each test, so SetUp has to clear them.
std::map<std::string, int> g_builds;
std::vector<std::string> g_steps;

// A scene root that records its calls under its label, so one list shows the order of steps across
// the old and the new scene.
class TestRoot : public SceneClass {
public:
    std::string label;
    int shows = 0;
    // Notes the step and then waits for a frame, so showing a scene is a routine that takes time
    // and not a plain call.
    engine::Routine OnSceneShow() override {
        ++shows;
        g_steps.push_back(label + ".show");
        co_await engine::NextFrame{};
    }
    void OnSceneHideStart() override { g_steps.push_back(label + ".hideStart"); }
    void OnSceneHideEnd() override { g_steps.push_back(label + ".hideEnd"); }
};

TestRoot* MakeRoot(const std::string& label, bool keep = false) {
    auto* go = engine::GameObject::Create(label + "Root");
    auto* root = go->AddComponent<TestRoot>();
    root->label = label;
    // A kept root is switched off when its scene is left instead of being destroyed.
    root->DontDestroyAtSceneChange = keep;
    // The scene's objects live under its root: a camera on a bright background, and more.
    auto* camera = engine::GameObject::Create(label + "Camera", go->transform())->AddComponent<engine::Camera>();
    // The channels add up to 1 + 0.8 + 0.2 = 2.0, the brightness against which the curtain test
    // measures.
    camera->SetBackgroundColor(Color(1, 0.8f, 0.2f, 1));
    // An object two levels below the root: the object count only returns to its old value if the
    // whole tree goes with the root.
    engine::GameObject::Create(label + "Grandchild", camera->transform());
    return root;
}

class SceneControlManagerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        g_builds.clear();
        g_steps.clear();
        for (const char* name : {"Title", "Lobby", "Game"}) {
            const std::string label = name;
            // The label is copied into the builder, which runs long after this loop has ended.
            // Capturing this means keepLobby is read when the scene is built, so a test can still
            // set it after SetUp.
            engine::SceneRegistry::Register(label, [label, this](engine::Scene&) {
                ++g_builds[label];
                MakeRoot(label, keepLobby && label == "Lobby");
            });
        }
        // This scene has no root of its own, only a plain object that is expected to stay in the
        // world.
        engine::SceneRegistry::Register("GamePool", [](engine::Scene&) {
            ++g_builds["GamePool"];
            engine::GameObject::Create("Pools");
        });
        engine::SceneRegistry::Register("TestFirst", [](engine::Scene&) {
            content::BuildFrameObjects();
            MakeRoot("First");
        });
        engine::SceneRegistry::LoadScene("TestFirst");
        // The switcher is fetched after the first scene has built the frame objects.
        switcher = SceneControlManager::Instance();
        // The first scene was loaded through the registry and not by the switcher, so its type is
        // set by hand.
        switcher->CurrentSceneType = SceneType::FirstLoad;
        Step();
    }

    // Makes one full change and fails if it has not finished after 600 steps. It returns void
    // because the ASSERT macros require that.
    void Change(SceneType type) {
        switcher->LoadScene(type, SceneChangeEffect::Color, Color(0, 0, 0, 0));
        ASSERT_TRUE(RunUntil([&] { return !switcher->IsLoadingScene; }, 600)) << engine::EnumName(type);
    }
    std::size_t Objects() { return engine::Engine::Get().world().objectCount(); }

    SceneControlManager* switcher = nullptr;
    bool keepLobby = false;
};

}  // namespace

TEST_F(SceneControlManagerTest, FirstSceneTakesTheShortRoad) {
    auto* popupsBefore = engine::EventSystem::current();
    ASSERT_NE(popupsBefore, nullptr);
    switcher->LoadScene(SceneType::Title, SceneChangeEffect::Color, Color(0, 0, 0, 0));
    // Checked before any frame has run: the input goes off inside the LoadScene call itself.
    EXPECT_EQ(engine::EventSystem::current(), nullptr);  // input off at once
    Step();
    auto* curtain = static_cast<UISceneLoading*>(switcher->sceneChangeLoading.get());
    EXPECT_EQ(curtain->CurFadeState, UISceneLoading::FadeState::None);  // no curtain
    EXPECT_FALSE(curtain->PanelsGroupChangeEffect[0]->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !switcher->IsLoadingScene; }));
    // The short road also leaves out hideStart: the first root only gets hideEnd before the new
    // scene shows.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"First.hideEnd", "Title.show"}));
    EXPECT_EQ(switcher->CurrentSceneType, SceneType::Title);
    EXPECT_EQ(switcher->OldSceneType, SceneType::FirstLoad);
    EXPECT_EQ(engine::GameObject::Find("FirstRoot"), nullptr);
    EXPECT_NE(engine::EventSystem::current(), nullptr);
}

TEST_F(SceneControlManagerTest, FlowThroughEveryScenePoolsOnceAndLeavesNothingBehind) {
    Change(SceneType::Title);
    Change(SceneType::Lobby);
    // The baseline is taken in the lobby, so the later count compares the same scene and any
    // difference comes from the two visits to the play scene.
    const std::size_t atLobby = Objects();
    Change(SceneType::Game);
    Change(SceneType::Lobby);
    Change(SceneType::Game);
    Change(SceneType::Lobby);
    // Two visits to the play scene build it twice but its pool once, and the lobby is built anew
    // on each of its three visits.
    EXPECT_EQ(g_builds["GamePool"], 1);
    EXPECT_EQ(g_builds["Game"], 2);
    EXPECT_EQ(g_builds["Lobby"], 3);
    // The pool object of "GamePool" is the only thing the play scene added for good.
    EXPECT_EQ(Objects(), atLobby + 1);
    EXPECT_EQ(switcher->CurrentSceneType, SceneType::Lobby);
    // The root that was left is also gone from the switcher's own table, not just from the world.
    EXPECT_EQ(switcher->dicAllSceneClass.count(SceneType::Game), 0u);
    // Hide steps of the root being left run behind the closed curtain, in order.
    const std::vector<std::string> tail(g_steps.end() - 3, g_steps.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Game.hideStart", "Game.hideEnd", "Lobby.show"}));
}

TEST_F(SceneControlManagerTest, CurtainFadesThroughOpaqueBlackAroundTheChange) {
    Change(SceneType::Title);
    engine::RenderSystem::Get();
    switcher->LoadScene(SceneType::Lobby, SceneChangeEffect::Color, Color(0, 0, 0, 0));
    Step(19);  // 0.3 s into the 0.6 s fade-in
    auto* curtain = static_cast<UISceneLoading*>(switcher->sceneChangeLoading.get());
    EXPECT_EQ(curtain->CurFadeState, UISceneLoading::FadeState::FadeIn);
    engine::RenderSystem::Get().RenderFrame();
    const Color mid = engine::RenderSystem::Get().framebuffer().GetPixel(270, 480);
    // Half way: the bright background (2.0 in all) shows through a half-dark curtain.
    EXPECT_GT(mid.r + mid.g + mid.b, 0.6f);
    // A half-dark curtain leaves about 1.0 of the 2.0, and the limits allow 0.4 either way for the
    // exact moment of the fade.
    EXPECT_LT(mid.r + mid.g + mid.b, 1.4f);
    EXPECT_EQ(g_builds["Lobby"], 0);  // nothing loads before the curtain is closed
    // The first build of the lobby marks the moment when the curtain has to be fully closed, so
    // the picture is taken right then.
    ASSERT_TRUE(RunUntil([&] { return g_builds["Lobby"] == 1; }, 120));
    engine::RenderSystem::Get().RenderFrame();
    const Color closed = engine::RenderSystem::Get().framebuffer().GetPixel(270, 480);
    EXPECT_LT(closed.r + closed.g + closed.b, 0.05f);  // opaque black, not the all-zero clear colour
    ASSERT_TRUE(RunUntil([&] { return !switcher->IsLoadingScene; }, 200));
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
}

TEST_F(SceneControlManagerTest, KeptRootIsParkedAndShownAgainWithoutALoad) {
    keepLobby = true;
    Change(SceneType::Title);
    Change(SceneType::Lobby);
    // Remembers the root to show later that the very same object comes back, not an equal one.
    auto* lobby = static_cast<TestRoot*>(switcher->CurrentScene.get());
    Change(SceneType::Game);
    EXPECT_FALSE(lobby->gameObject()->activeSelf());
    Change(SceneType::Lobby);
    EXPECT_EQ(switcher->CurrentScene.get(), lobby);
    EXPECT_TRUE(lobby->gameObject()->activeSelf());
    // Shown twice but built once: the return to the lobby runs the show step again without a load.
    EXPECT_EQ(lobby->shows, 2);
    EXPECT_EQ(g_builds["Lobby"], 1);
}

TEST_F(SceneControlManagerTest, CurrentTypeIsRefusedWithAWarningAndInputStaysOn) {
    Change(SceneType::Title);
    // The refusal is complete when the call returns, so the checks below need no frame in between.
    switcher->LoadScene(SceneType::Title, SceneChangeEffect::Color, Color(0, 0, 0, 0));
    EXPECT_EQ(log->Count("Already loaded scene : Title", engine::LogType::Warning), 1);
    EXPECT_FALSE(switcher->IsLoadingScene);
    EXPECT_NE(engine::EventSystem::current(), nullptr);
}

TEST_F(SceneControlManagerTest, ChangeToATypeWithoutSceneOrRootWarns) {
    Change(SceneType::Title);
    // No scene is registered under this type, so the change ends without a root. It still has to
    // finish and give the input back, with one warning.
    Change(SceneType::LevelTestTool);
    EXPECT_EQ(log->Count("CurrentScene value is null", engine::LogType::Warning), 1);
    EXPECT_NE(engine::EventSystem::current(), nullptr);
}

TEST_F(SceneControlManagerTest, ReloadKeepsTheSwitcherBusyUntilItsCurtainIsGone) {
    Change(SceneType::Title);
    Change(SceneType::Lobby);
    Change(SceneType::Game);
    int secondSchedulerTicks = 0;
    // The counter is passed as a parameter and not captured: parameters are copied into the
    // coroutine, while captures would live in the lambda object, which is gone after this
    // statement.
    engine::Timing::RunCoroutine([](int* n) -> engine::Routine {
        for (;;) {
            ++*n;
            co_await engine::NextFrame{};
        }
    }(&secondSchedulerTicks));
    // Cleared so that the first and last entries checked below belong to the reload alone.
    g_steps.clear();
    switcher->ReloadGameScene();
    EXPECT_TRUE(switcher->IsLoadingScene);
    bool inputCameBackEarly = false;
    bool curtainWasOut = false;
    while (switcher->IsLoadingScene) {
        Step();
        if (switcher->sceneChangeLoading->CurFadeState == UISceneLoading::FadeState::FadeOut) curtainWasOut = true;
        // Input may only return once loading is over, so an active event system in a frame that is
        // still loading counts as too early.
        if (switcher->IsLoadingScene && engine::EventSystem::current()) inputCameBackEarly = true;
        ASSERT_LT(engine::Time::frameCount(), 5000);
    }
    EXPECT_TRUE(curtainWasOut);
    EXPECT_FALSE(inputCameBackEarly);
    EXPECT_NE(engine::EventSystem::current(), nullptr);
    // The play scene is built a second time although it was already the current one, while its
    // pool is left as it is.
    EXPECT_EQ(g_builds["Game"], 2);
    EXPECT_EQ(g_builds["GamePool"], 1);
    EXPECT_EQ(switcher->CurrentSceneType, SceneType::Game);
    EXPECT_EQ(g_steps.front(), "Game.hideStart");
    EXPECT_EQ(g_steps.back(), "Game.show");
    EXPECT_EQ(engine::Timing::runningCount(), 0u);  // leaving the play scene stops the second scheduler
    EXPECT_FALSE(switcher->sceneChangeLoading->gameObject()->activeSelf());
}

TEST_F(SceneControlManagerTest, RemoveCurrentSceneHidesAndReturnsToThePreviousRoot) {
    Change(SceneType::Title);
    Change(SceneType::Lobby);
    g_steps.clear();
    switcher->RemoveCurrentScene();
    // Both hide steps have run by the time the call returns, without a frame in between, and the
    // previous root is not shown a second time.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Lobby.hideStart", "Lobby.hideEnd"}));
    EXPECT_EQ(switcher->CurrentSceneType, SceneType::Title);
    // The removed root is looked up after one more frame, when its destruction has taken effect.
    Step();
    EXPECT_EQ(engine::GameObject::Find("LobbyRoot"), nullptr);
}
