// The kit wrapper at start against the local game server: the configuration resource is loaded,
// the backlog and "registered" go, then "session_start"; and its logging operations' parameters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "services/AnalyticsGameFacts.h"
#include "services/kit/AnalyticsTestPersistentManagerComponent.h"
#include "services/kit/PelloraAnalyticsManager.h"
#include "services/kit/PelloraAnalyticsManagerWrapper.h"
#include "tests/services/kit/ServiceKitServer.h"
#include "tests/support/Files.h"
#include "tests/support/HeadlessFixture.h"

namespace {
using nlohmann::json;

// Runs the wrapper as the game would: SetUp writes a configuration resource that points at the
// local server, and adding the component to a game object does the rest.
class KitWrapper : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ASSERT_TRUE(server_.started());
        Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = false;
        // The wrapper has no user of its own to name, so this device id comes back as both user_id
        // and p_user_id in the events.
        AnalyticsGameFacts::Install(std::make_shared<testing_support::DeviceIdFacts>("device-9"));
        // _sendRegisteredEvent is left out, so the tests also rely on its default, which sends
        // "registered".
        testing_support::WriteFile(
            resources_.path() / "PelloraAnalyticsConfig.json",
            json{{"_liveURL", server_.AppEventUrl()}, {"_liveAndroidAPIKey", "wrapper-key"}, {"_retryDuration", 0.5}}
                .dump());
        // Has to come before Start, because the wrapper loads its configuration by name from this
        // root.
        engine::Resources::SetRoot(resources_.path());
    }
    void TearDown() override {
        AnalyticsGameFacts::Install(nullptr);
        Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = false;
        engine::Resources::SetRoot({});
        HeadlessFixture::TearDown();
    }
    // Returns without running a frame. Tests that look at later events first wait for the two that
    // a start sends. The pointer belongs to the game object.
    Analytics::PelloraAnalyticsManagerWrapper* Start() {
        return engine::GameObject::Create("Analytics")->AddComponent<Analytics::PelloraAnalyticsManagerWrapper>();
    }
    // The params of the last event received, once `count` events are in.
    json LastParams(std::size_t count) {
        // The result of the wait is not used. If too few events came, the size check below returns
        // a null JSON value, and the caller's comparison fails.
        RunUntil([&] { return server_.Events().size() >= count; }, 600);
        const auto events = server_.Events();
        if (events.size() < count) return nullptr;
        return json::parse(events.back().body)["params"];
    }

    testing_support::TempDir resources_;
    testing_support::ServiceKitServer server_;
};

}  // namespace

TEST_F(KitWrapper, AStartSendsRegisteredThenSessionStart) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return server_.Events().size() >= 2; }, 600));
    // Some more frames, so that a third event sent by mistake would be seen in the list of names.
    Step(30);
    EXPECT_EQ(server_.EventNames(), (std::vector<std::string>{"registered", "session_start"}));
    const json start = json::parse(server_.Events()[1].body);
    EXPECT_EQ(start["user_id"], "device-9");
    EXPECT_EQ(start["p_user_id"], "device-9");
}

TEST_F(KitWrapper, ItsOperationsSendTheirParametersInOrder) {
    auto* wrapper = Start();
    // The two start events must be in before the cases begin, since the count below goes on from
    // what the server has received.
    ASSERT_TRUE(RunUntil([&] { return server_.Events().size() >= 2; }, 600));
    using Ops = std::function<void(Analytics::PelloraAnalyticsManagerWrapper&)>;
    struct Case {
        const char* what;
        Ops op;
        std::string event;
        json params;
    };
    // Builds a parameter as it appears on the wire. nullptr becomes a JSON null for the value that
    // is not used.
    auto param = [](const char* key, json text, json number) {
        return json{{"key", key}, {"string_value", text}, {"numeric_value", number}};
    };
    // A level of -1 leaves the parameter out, while level 0 is a real level and is sent. A spin
    // with both flags set counts as an advert. The pre-level booster has an empty item_id, the
    // hammer its name. session_id is empty because no level was started.
    const Case cases[] = {
        {"an advert impression without a level", [](auto& w) { w.LogRewardAdsImpression("lives", -1); },
         "reward_ads_impression", json::array({param("purpose", "lives", nullptr)})},
        {"an advert impression on level 0", [](auto& w) { w.LogRewardAdsImpression("lives", 0); },
         "reward_ads_impression", json::array({param("purpose", "lives", nullptr), param("level", nullptr, 0)})},
        {"a spin by advert and coin", [](auto& w) { w.LogDailySpin(true, true); }, "daily_spin",
         json::array({param("source", "reward_ads", nullptr)})},
        {"a spin by coin", [](auto& w) { w.LogDailySpin(true, false); }, "daily_spin",
         json::array({param("source", "purchased", nullptr)})},
        {"a pre-level booster", [](auto& w) { w.LogInGameBoosterUsed(3, 0.25f, 9, BoosterType::PrePlusMove); },
         "ingame_booster_used",
         json::array({param("level", nullptr, 3), param("progress", nullptr, 0.25), param("session_id", "", nullptr),
                      param("left_moves", nullptr, 9), param("item_id", "", nullptr)})},
        {"a hammer", [](auto& w) { w.LogInGameBoosterUsed(3, 0.5f, 9, BoosterType::Hammer); }, "ingame_booster_used",
         json::array({param("level", nullptr, 3), param("progress", nullptr, 0.5), param("session_id", "", nullptr),
                      param("left_moves", nullptr, 9), param("item_id", "hammer", nullptr)})},
        {"coins spent", [](auto& w) { w.LogHardCurrencySpent("move", "move_5", 9); }, "hard_currency_spent",
         json::array(
             {param("purpose", "move", nullptr), param("item_id", "move_5", nullptr), param("quantity", nullptr, 9)})},
    };
    std::size_t count = server_.Events().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.op(*wrapper);
        // Each operation must send exactly one event. The count goes up by one per case, and the
        // last event received is taken as that of the operation just called.
        const json params = LastParams(++count);
        EXPECT_EQ(json::parse(server_.Events().back().body)["ev_name"], c.event);
        // The lists are compared as parsed JSON: the order of the parameters matters, the order of
        // the keys inside one does not.
        EXPECT_EQ(params, c.params);
    }
}

TEST_F(KitWrapper, ALevelStartMakesASessionIdOfThirtyLettersAndDigits) {
    auto* wrapper = Start();
    ASSERT_TRUE(RunUntil([&] { return server_.Events().size() >= 2; }, 600));
    wrapper->LogLevelStart(12, true, false, true, false);
    // Kept as a copy, because the next LogLevelStart replaces the wrapper's session id.
    const std::string first = wrapper->SessionId();
    wrapper->LogLevelStart(12, false, false, false, true);
    EXPECT_EQ(first.size(), 30u);
    // npos means that no character outside the set was found.
    EXPECT_EQ(first.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
              std::string::npos);
    EXPECT_NE(wrapper->SessionId(), first);
    // Two start events and two level starts make four, so the first level start is at position 2.
    RunUntil([&] { return server_.Events().size() >= 4; }, 600);
    const auto events = server_.Events();
    ASSERT_EQ(events.size(), 4u);
    const json params = json::parse(events[2].body)["params"];
    std::vector<std::string> keys;
    for (const json& p : params) keys.push_back(p["key"]);
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "was_cleared", "booster_1_usage", "booster_2_usage",
                                              "booster_3_usage", "session_id"}));
    // The flags travel as numbers, 1 for true and 0 for false.
    EXPECT_EQ(params[2]["numeric_value"], 1);
    EXPECT_EQ(params[3]["numeric_value"], 0);
    // The second level start was logged before this event was waited for. The event still carries
    // the id that was current when it was logged.
    EXPECT_EQ(params[5]["string_value"], first);
}

TEST_F(KitWrapper, AChildSendsNothing) {
    // Set before Start, so the flag already holds when the wrapper loads its configuration.
    Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = true;
    auto* wrapper = Start();
    Step(10);
    wrapper->LogDailySpin(false, false);
    // Time for a wrong send to arrive. Neither the start events nor the spin may reach the server.
    Step(30);
    EXPECT_TRUE(server_.Events().empty());
}

TEST_F(KitWrapper, TheTestScaffoldDeclaresTheHostAndAnUploaderInTheRegistry) {
    // The registry must exist before the component is added, because the component declares its
    // services in it.
    Pellora::Manager::CreateInstance();
    engine::GameObject::Create("AnalyticsTest")
        ->AddComponent<Pellora::Analytics::AnalyticsTestPersistentManagerComponent>();
    Pellora::Manager* registry = Pellora::Manager::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_TRUE(registry->Has<Pellora::ICoroutineManager>());
    const auto uploader = registry->Get<Pellora::Analytics::PelloraAnalyticsManager>();
    ASSERT_TRUE(uploader);
    // Built as the wrapper builds one: with its configuration it sends.
    auto config = std::make_shared<Pellora::Analytics::PelloraAnalyticsConfig>();
    config->_liveURL = server_.AppEventUrl();
    config->_liveAndroidAPIKey = "scaffold-key";
    // Without "registered", the "session_start" from Initialize is the one event to expect, which
    // the wait for a size of 1 relies on.
    config->_sendRegisteredEvent = false;
    uploader->SetUpConfig(config);
    uploader->Initialize("TestUser", "device-9");
    ASSERT_TRUE(RunUntil([&] { return server_.Events().size() == 1; }, 600));
    // The user id is the one given to Initialize, not the device id that the wrapper would use.
    EXPECT_EQ(json::parse(server_.Events()[0].body)["user_id"], "TestUser");
}
