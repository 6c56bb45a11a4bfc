// The service kit: its registry and the lifecycle driver, the routine host, the resource loader,
// the event bus, the stopwatches, the language codes, the consent stand-in and the safe area.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Screen.h"
#include "frame/kit/CoroutineManager.h"
#include "frame/kit/DontDestroy.h"
#include "frame/kit/GameEventManager.h"
#include "frame/kit/ILanguageCode.h"
#include "frame/kit/ManagerSystemComponent.h"
#include "frame/kit/MockUpAppTrackingTransparencyManager.h"
#include "frame/kit/ResourcesAssetManager.h"
#include "frame/kit/SafeArea.h"
#include "frame/kit/TimelineManager.h"
#include "tests/support/Files.h"
#include "tests/support/HeadlessFixture.h"

namespace {
using namespace Pellora;

// What the services of the tests were asked, in order.
std::vector<std::string>& Calls() {
    // One list serves all tests in the process, so SetUp has to empty it.
    static std::vector<std::string> calls;
    return calls;
}

// Has no lifecycle hooks, so the registry can hold it but has nothing to drive. The recorded start
// value shows which declaration was built, and how often.
class Counter : public virtual IService {
public:
    explicit Counter(int start = 0) : value(start) { Calls().push_back("made " + std::to_string(start)); }
    int value;
};

// Takes part in every lifecycle stage used here and records one word for each. Its construction
// leaves no entry, so "pre" is its first trace.
class Lively : public IPreInitializable,
               public IInitializable,
               public ITick,
               public IApplicationPause,
               public IApplicationQuit,
               public IDisposable {
public:
    void PreInitialize() override { Calls().push_back("pre"); }
    void Initialize() override { Calls().push_back("init"); }
    void Tick() override { Calls().push_back("tick"); }
    void OnApplicationPause(bool paused) override { Calls().push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Calls().push_back("quit"); }
    void Dispose() override { Calls().push_back("dispose"); }
};

// Cannot be built: the constructor throws, which the registry has to turn into a log entry without
// losing the other services.
class Failing : public virtual IService {
public:
    Failing() { throw std::runtime_error("no"); }
};

// Declares the services in a deliberate mix: one with hooks, one declared twice and one that
// throws.
class Services : public ManagerSystemComponent {
protected:
    void DeclareManagers() override {
        Register<Lively>();
        Register<Counter>(1);
        // The first declaration stays.
        Register<Counter>(2);
        Register<Failing>();
    }
};

// Declares the same kinds of service as lazy, so adding the component builds none of them.
class LazyServices : public ManagerSystemComponent {
protected:
    void DeclareManagers() override {
        Register<Counter>(5).SetLazy(true);
        Register<Lively>().SetLazy(true);
    }
};

class ServiceKit : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Emptied before the registry is made, so whatever the list holds later comes from this
        // test.
        Calls().clear();
        Manager::CreateInstance();
    }
    void TearDown() override {
        // The loader test points the root at a temporary directory; later tests must not look for
        // resources there.
        engine::Resources::SetRoot({});
        HeadlessFixture::TearDown();
    }
};

}  // namespace

TEST_F(ServiceKit, TheRegistryBuildsDeclaredServicesAndDrivesTheirLifecycle) {
    auto* holder = engine::GameObject::Create("Services");
    // Adding the component builds and pre-initialises the services at once, before any step has
    // run.
    holder->AddComponent<Services>();
    Manager* registry = Manager::Instance();
    ASSERT_TRUE(registry->Has<Counter>());
    // The value 1 comes from the first declaration. The missing "made 2" in the list below shows
    // that the second one was not even constructed.
    EXPECT_EQ(registry->Get<Counter>()->value, 1);
    EXPECT_FALSE(registry->Has<Failing>());
    EXPECT_EQ(log->Count("Failed to create a (anonymous namespace)::Failing instance.", engine::LogType::Error), 1);
    // Lively is declared before Counter, yet "made 1" comes before "pre": the services are all
    // built before pre-initialisation starts, so a PreInitialize can count on the others being
    // there.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"made 1", "pre"}));
    // Initialize waits for the first step and comes before that step's tick, so two steps add
    // "init", "tick", "tick".
    Step(2);
    engine().SendApplicationPause(true);
    engine().SendApplicationQuit();
    // Destroying the holder disposes its services and takes them out of the registry, which itself
    // lives on.
    engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"made 1", "pre", "init", "tick", "tick", "pause", "quit", "dispose"}));
    EXPECT_FALSE(registry->Has<Counter>());
    EXPECT_FALSE(registry->Has<Lively>());
}

TEST_F(ServiceKit, ALazyServiceIsBuiltOnceOnItsFirstRequestAndSkippedUntilThen) {
    engine::GameObject::Create("Lazy")->AddComponent<LazyServices>();
    Step(2);
    // Nothing built, so nothing initialised or ticked.
    EXPECT_TRUE(Calls().empty());
    Manager* registry = Manager::Instance();
    // Has does not trigger the build: a lazy service counts as absent until Get asks for it.
    EXPECT_FALSE(registry->Has<Counter>());
    const auto first = registry->Get<Counter>();
    const auto second = registry->Get<Counter>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->value, 5);
    // Two requests leave a single "made 5". Lively was never requested, so none of its hooks
    // appear.
    EXPECT_EQ(Calls(), std::vector<std::string>{"made 5"});
}

TEST_F(ServiceKit, AddingAnInstanceKeepsTheFirstAndRefusesNull) {
    Manager* registry = Manager::Instance();
    // The type is passed as a key of its own. The second instance under the same key is dropped,
    // and the value stays 3.
    registry->AddInstance(typeid(Counter), std::make_shared<Counter>(3));
    registry->AddInstance(typeid(Counter), std::make_shared<Counter>(4));
    EXPECT_EQ(registry->Get<Counter>()->value, 3);
    // A null instance is refused with an error that names the type it was meant for.
    registry->AddInstance(typeid(Lively), nullptr);
    EXPECT_EQ(log->Count("(anonymous namespace)::Lively instance is null", engine::LogType::Error), 1);
    registry->RemoveInstance(typeid(Counter));
    // After removal Get returns an empty pointer, since this type was never declared and cannot be
    // built on request.
    EXPECT_FALSE(registry->Get<Counter>());
}

TEST_F(ServiceKit, TheRoutineHostIsOneKeptObjectAndASecondOneGoes) {
    CoroutineManager* host = CoroutineManager::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name(), "CoroutineManager");
    EXPECT_EQ(CoroutineManager::Instance(), host);
    int ran = 0;
    // The counter is a parameter and not a capture: a coroutine frame keeps its parameters, while
    // captures live in the lambda object. The int itself is held by reference and has to outlive
    // the routine.
    auto count = [](int& n) -> engine::Routine {
        co_await engine::NextFrame{};
        ++n;
    };
    host->Coroutine(count(ran));
    const auto stopped = host->Coroutine(count(ran));
    // Stopped before a frame has passed, this routine never gets to its increment, so only one of
    // the two counts.
    host->Stop(stopped);
    // A second host removes its whole object, not just the component, and the first stays the
    // instance.
    auto* second = engine::GameObject::Create("SceneHost");
    second->AddComponent<CoroutineManager>();
    Step(2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log->Count("Duplicate Coroutine Manager. SceneHost"), 1);
    EXPECT_EQ(engine::GameObject::Find("SceneHost"), nullptr);
    EXPECT_EQ(CoroutineManager::Instance(), host);
}

namespace {
struct Greeting {
    std::string text;
    // Builds the asset from the text of the resource; null stands for text that gives no asset.
    static std::shared_ptr<Greeting> FromResourceText(const std::string& text) {
        if (text.empty()) return nullptr;
        return std::make_shared<Greeting>(Greeting{text});
    }
};
}  // namespace

TEST_F(ServiceKit, TheLoaderReportsProgressAndGivesTheAssetOrNull) {
    testing_support::TempDir resources;
    // The file has an extension, while the load below asks for plain "Hello".
    testing_support::WriteFile(resources.path() / "Hello.txt", "hello");
    engine::Resources::SetRoot(resources.path());
    // The loader runs its loads as routines on the shared host, so nothing completes until the
    // frames advance.
    ResourcesAssetManager loader(CoroutineManager::Shared());
    struct Load {
        std::vector<float> progress;
        bool done = false;
        std::shared_ptr<Greeting> asset;
    };
    // The callbacks keep plain pointers to these two records, so both must live until the steps
    // below have finished the loads.
    Load found, missing;
    for (const auto& named : {std::pair{"Hello", &found}, std::pair{"Nowhere", &missing}}) {
        // Copied out so that each pair of callbacks captures the pointer to its own record, not
        // the loop variable.
        Load* load = named.second;
        loader.LoadAsset<Greeting>(
            named.first, [load](float p) { load->progress.push_back(p); },
            [load](std::shared_ptr<Greeting> asset) {
                load->done = true;
                load->asset = std::move(asset);
            });
    }
    EXPECT_FALSE(found.done);
    Step(2);
    ASSERT_TRUE(found.done && missing.done);
    ASSERT_TRUE(found.asset);
    EXPECT_EQ(found.asset->text, "hello");
    EXPECT_FALSE(missing.asset);
    // A failed load also ends at full progress and calls its completion callback, with null. A
    // caller has to test the asset, because progress 1 does not mean success.
    EXPECT_EQ(missing.progress.back(), 1.0f);
    EXPECT_EQ(log->Count("[ResourcesAssetManager] Failed to load", engine::LogType::Error), 1);
}

TEST_F(ServiceKit, TheEventBusCallsEachCallbackOnceForItsOwnType) {
    GameEventManager bus;
    int shown = 0, hidden = 0;
    // The bus takes callbacks as shared pointers, so the same pointer can be recognised when it is
    // registered again or removed.
    auto onShow =
        std::make_shared<std::function<void(const ShowBannerEvent&)>>([&](const ShowBannerEvent&) { ++shown; });
    auto onHide =
        std::make_shared<std::function<void(const HideBannerEvent&)>>([&](const HideBannerEvent&) { ++hidden; });
    bus.RegisterEvent(onShow);
    // Registering the same callback again changes nothing: the Fire below raises the count to 1,
    // not 2.
    bus.RegisterEvent(onShow);
    bus.RegisterEvent(onHide);
    // An empty callback may be passed in; it has no effect, and the following Fire does not fail
    // on it.
    bus.RegisterEvent(GameEventCallback<ShowBannerEvent>());
    bus.Fire(ShowBannerEvent{});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    // One call is enough although the callback was registered twice, and the callback of the other
    // event type stays.
    bus.UnregisterEvent(onShow);
    bus.Fire(ShowBannerEvent{});
    bus.Fire(HideBannerEvent{});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(ServiceKit, StopwatchesTimeByIdAndPrintByTags) {
    // The clock is injected and read by reference, so assigning to now moves time. Timelines count
    // in milliseconds from construction at 1000: "load" starts at 1100 - 1000 = 100, ends at 1600
    // - 1000 = 600, and so lasts 500.
    std::int64_t now = 1000;
    TimelineManager timelines([&] { return now; });
    now = 1100;
    timelines.StartTimeline("load", {"start", "io"});
    now = 1350;
    timelines.StartTimeline("draw", {"start"});
    EXPECT_TRUE(timelines.IsRunning("load"));
    now = 1600;
    timelines.EndTimeline("load");
    EXPECT_FALSE(timelines.IsRunning("load"));
    EXPECT_EQ(timelines.GetStartTime("load"), 100);
    EXPECT_EQ(timelines.GetElapsedTime("load"), 500);
    // An unknown id gives -1, which cannot be mistaken for a measured time of 0.
    EXPECT_EQ(timelines.GetElapsedTime("unknown"), -1);
    // A timeline needs all the given tags, in any order. "load" has both; "draw" has just "start",
    // so it is not printed and goes on running.
    timelines.PrintTimelineByTags({"io", "start"});
    EXPECT_EQ(log->Count("[load]\nElapsedTime: 0.5 secs\nStartTime: 100\nEndTime: 600"), 1) << log->Dump();
    timelines.PrintTimelineByTags({"nothing"});
    EXPECT_EQ(log->Count("Couldn't get proper timelines with the tags."), 1);
    // Printing a running timeline ends it.
    now = 2350;
    // "draw" still runs here and is ended at 2350 - 1000 = 1350.
    timelines.PrintAllTimeline();
    EXPECT_EQ(timelines.GetEndTime("draw"), 1350);
    // While disabled, starting a timeline leaves no entry at all, not even an idle one.
    timelines.DisableTimeline(true);
    timelines.StartTimeline("late");
    EXPECT_FALSE(timelines.DoesExist("late"));
}

TEST(KitLanguageCode, CodesComeFromTheLocaleName) {
    struct Case {
        const char* locale;
        const char* language;
        const char* country;
        const char* name;
    };
    // The language is the part before the underscore, and the country ends at a dot or an at sign,
    // so "sr_RS@latin" gives "sr" and "RS". Without a country the joined name has no hyphen. "C",
    // "POSIX" and the empty name count as no language: they give "iv" and "IV", but an empty
    // joined name.
    const Case cases[] = {{"pt_BR.UTF-8", "pt", "BR", "pt-BR"},
                          {"ko_KR", "ko", "KR", "ko-KR"},
                          {"de", "de", "", "de"},
                          {"sr_RS@latin", "sr", "RS", "sr-RS"},
                          {"C.UTF-8", "iv", "IV", ""},
                          {"POSIX", "iv", "IV", ""},
                          {"", "iv", "IV", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const DefaultLanguageCode codes{std::string(c.locale)};
        EXPECT_EQ(codes.GetLanguageCode(), c.language);
        EXPECT_EQ(codes.GetCountryCode(), c.country);
        EXPECT_EQ(codes.GetLanguageAndCountryCode(), c.name);
    }
}

TEST_F(ServiceKit, TheConsentStandInNeverAsksAndAnswersAtOnce) {
    MockUpAppTrackingTransparencyManager consent;
    int answered = 0;
    // The callback runs before the call returns, since no step is made between here and the count.
    consent.Initialize([&] { ++answered; });
    consent.Request([&] { ++answered; });
    EXPECT_EQ(answered, 2);
    // No consent state is reported at all, so "not denied" must not be read as "enabled".
    EXPECT_FALSE(consent.IsDetermined() || consent.IsEnabled() || consent.IsDenied());
    EXPECT_TRUE(consent.CountUpToRequest());
    EXPECT_EQ(log->Count("Request App Tracking Transparency (ATT)", engine::LogType::Log), 1);
}

TEST_F(ServiceKit, TheSafeAreaMovesAPanelByHalfTheStripAtTheTop) {
    // The expected shift of 30 is half of a strip of 60, the part of the height above 900. With
    // top set the panel goes down from 100 to 70, otherwise up to 130.
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 540, 900));
    struct Case {
        bool top;
        float y;
    };
    for (const Case c : {Case{true, 70.0f}, Case{false, 130.0f}}) {
        auto* panel = engine::GameObject::Create("Panel");
        // The panel stays inactive while the component is added, so the area acts only on
        // activation, when top already has its value.
        panel->SetActive(false);
        panel->transform()->SetLocalPosition({10, 100, 5});
        auto* area = panel->AddComponent<SafeArea>();
        area->top = c.top;
        panel->SetActive(true);
        EXPECT_EQ(panel->transform()->localPosition().x, 10);
        EXPECT_EQ(panel->transform()->localPosition().y, c.y);
        // The move also sets the depth to 0, although the panel began at 5.
        EXPECT_EQ(panel->transform()->localPosition().z, 0);
    }
    // The safe area is global state and would shift the panels of later tests.
    engine::Screen::SetSafeArea({});
}

TEST_F(ServiceKit, ADontDestroyObjectOutlivesASceneLoad) {
    LoadEmptyScene("First");
    auto* kept = engine::GameObject::Create("Kept");
    kept->AddComponent<DontDestroy>();
    // The counterpart without the component: it shows that the scene load does remove ordinary
    // objects.
    engine::GameObject::Create("Left");
    LoadEmptyScene("Second");
    Step(2);
    EXPECT_NE(engine::GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Left"), nullptr);
}
