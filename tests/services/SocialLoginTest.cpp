// The social login from the settings popup over the test social network: each answer the network
// may give, and the access token the next game-server request carries.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "player/NetRequestLoadGameTable.h"
#include "services/AppEventManager.h"
#include "services/FacebookManager.h"
#include "services/TestSocialSdk.h"
#include "tests/support/game/LobbyFixture.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {
using Outcome = TestSocialSdk::Outcome;

// The fixture the logins run on. SetUp puts the test network in place, brings the game to the
// lobby and then points it at a loopback server, so a test can press the real buttons and read
// from seen_ what the game posted.
class SocialLogin : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        // The factory is set before the game starts, because Sdk() casts whatever FacebookManager
        // built to TestSocialSdk. With testNetwork_ false the default factory stays in force.
        if (testNetwork_) FacebookManager::SetSdkFactory([] { return std::make_unique<TestSocialSdk>(); });
        LobbyFixture::SetUp();
        // The pattern matches each path, so any POST is recorded and answered. The empty
        // m_DATA_VERSION list is reply enough for the version check to call back, which
        // TokenOfNextRequest waits for.
        server_.Post(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            seen_.Record(req);
            res.set_content(R"({"m_DATA_VERSION":[]})", "application/json");
        });
        ASSERT_TRUE(server_.Start());
        ASSERT_TRUE(StartToLobby());
        testing_support::UseGameServer(server_.BaseUrl() + "/");
    }
    void TearDown() override {
        // The handler writes to seen_ through this, so the server stops before anything else is
        // taken down. The address and the factory are static and would otherwise reach into the
        // next test.
        server_.Stop();
        GlobalSetting::GameServerURL.clear();
        FacebookManager::SetSdkFactory(nullptr);
        LobbyFixture::TearDown();
    }

    // The cast is unchecked. It holds while the factory from SetUp is in use, so
    // DesktopSocialLogin must not call this.
    static TestSocialSdk& Sdk() { return *static_cast<TestSocialSdk*>(FacebookManager::Instance()->Sdk()); }
    // Presses the settings popup's login button and waits out the network's answer.
    void PressLogin() {
        // Expects the lobby with the settings popup closed, since it opens the popup itself. A
        // failed ASSERT here leaves this helper but not the calling test.
        Press(Find("ButtonOption"));
        StepFor(0.5f);
        ASSERT_EQ(TopPopup(), PopupType::PopupSetting);
        Press(Find("ButtonFacebook"));
        StepFor(0.5f);
    }
    // The access token a version check posts now.
    std::string TokenOfNextRequest() {
        // The optional tells "no answer yet" from an answer that is null: a null response stores
        // false and still ends the wait.
        std::optional<bool> got;
        NetRequestLoadGameTable::RequestCheckTableVersion([&got](ResPacketCheckTableVersion* res) { got = res; });
        EXPECT_TRUE(RunUntil([&] { return got.has_value(); }, 500));
        return seen_.Last("/game_data").fields["access_token"];
    }

    // The settings popup's login button's text.
    static std::string LoginButtonText() {
        // A missing button or label gives an empty text, so the caller's comparison fails instead
        // of the test crashing.
        engine::GameObject* button = Find("ButtonFacebook");
        engine::Text* text = button ? button->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }

    // Read in SetUp, so a derived fixture has to change it in its constructor.
    bool testNetwork_ = true;
    testing_support::TestHttpServer server_;
    testing_support::SeenRequests seen_;
};

class DesktopSocialLogin : public SocialLogin {
protected:
    DesktopSocialLogin() { testNetwork_ = false; }
};

TEST_F(SocialLogin, TheTokenOfALoginTravelsWithTheNextRequestAndGoesWithTheLogout) {
    EXPECT_TRUE(FacebookManager::IsInitialized()) << "the test network starts on its own";
    AppEventManager::Instance()->SendAppEventGetPermissionPublish(AppEventManager::GetPermissionActionType::Impression);
    EXPECT_TRUE(log->Contains("FB_API_POPUP_POSTING_M 1 {")) << "the social events go out once it started";
    EXPECT_EQ(TokenOfNextRequest(), "") << "a run starts logged out";
    Sdk().SetNextUser("token-of-the-login", "4242");
    PressLogin();
    EXPECT_TRUE(FacebookManager::Instance()->IsLogin);
    EXPECT_EQ(LoginButtonText(), "Log out") << "the open popup's button now logs out";
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading) << "the overlay shown for the login is hidden";
    EXPECT_EQ(TokenOfNextRequest(), "token-of-the-login");
    EXPECT_TRUE(log->Contains("fbID = 4242"));
    // The user id may appear in the log, as the line above expects, but the token may not appear
    // in any line.
    for (const auto& line : log->lines()) EXPECT_EQ(line.message.find("token-of-the-login"), std::string::npos);

    // Logged in, the same button of the popup, still open, logs out and closes it.
    ASSERT_EQ(TopPopup(), PopupType::PopupSetting);
    StepFor(1);
    // Pressed directly, because PressLogin would first press ButtonOption while the popup is
    // already open.
    Press(Find("ButtonFacebook"));
    StepFor(0.5f);
    EXPECT_FALSE(FacebookManager::Instance()->IsLogin);
    EXPECT_NE(TopPopup(), PopupType::PopupSetting);
    EXPECT_EQ(TokenOfNextRequest(), "");
    Press(Find("ButtonOption"));
    StepFor(0.5f);
    EXPECT_EQ(LoginButtonText(), "Log in");
}

TEST_F(SocialLogin, AFailedLoginLeavesThePlayerLoggedOutAndOnlyARefusalSaysSo) {
    // alarm says whether the alarm popup ends up on top, warning whether exactly one warning is
    // logged. ErrorAnswer is the one outcome that tells the player, and NotJson the one that warns
    // in the log.
    struct Case {
        Outcome outcome;
        bool alarm;
        bool warning;
    };
    for (const Case c : {Case{Outcome::Cancelled, false, false}, Case{Outcome::ErrorAnswer, true, false},
                         Case{Outcome::SdkError, false, false}, Case{Outcome::NotJson, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        log->Clear();
        Sdk().SetNextOutcome(c.outcome);
        PressLogin();
        EXPECT_FALSE(FacebookManager::Instance()->IsLogin);
        EXPECT_EQ(FacebookManager::fbAccessToken, "");
        EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
        EXPECT_EQ(TopPopup() == PopupType::PopupCommonAlarm, c.alarm);
        if (c.alarm) {
            // The cast gives null for a popup of another class, and the ASSERT then stops before
            // its texts are read.
            auto* alarm = dynamic_cast<PopupCommon*>(PopupManager::Instance()->CurrentPopup.get());
            ASSERT_NE(alarm, nullptr);
            EXPECT_EQ(alarm->TextTitle->text(), "Error");
            EXPECT_EQ(alarm->TextMessage->text(), "Facebook login failed");
        }
        EXPECT_EQ(log->CountOf(engine::LogType::Warning), c.warning ? 1 : 0);
        // Closes the settings popup and a possible alarm, so the next round's PressLogin starts
        // from the lobby again.
        PopupManager::Instance()->CloseAll();
        StepFor(0.5f);
    }
    EXPECT_EQ(TokenOfNextRequest(), "");
}

// The app's activation is reported once the network has started and at every return to the front,
// never on pausing.
TEST_F(SocialLogin, EachReturnToTheFrontReportsTheActivation) {
    EXPECT_EQ(Sdk().activations(), 1) << "at the start";
    engine().SendApplicationPause(true);
    EXPECT_EQ(Sdk().activations(), 1);
    engine().SendApplicationPause(false);
    // A second return with no pause in between counts as well: 1 at the start plus 2 returns makes
    // 3.
    engine().SendApplicationPause(false);
    EXPECT_EQ(Sdk().activations(), 3);
    EXPECT_EQ(Sdk().logins(), 0) << "nothing logs in by itself";
}

// The desktop has no social network: it never starts, so the social app events stay off, and a
// login answers with the refusal.
TEST_F(DesktopSocialLogin, TheDesktopNetworkNeverStartsAndRefusesEveryLogin) {
    EXPECT_FALSE(FacebookManager::IsInitialized());
    AppEventManager::Instance()->SendAppEventGetPermissionPublish(AppEventManager::GetPermissionActionType::Impression);
    EXPECT_FALSE(log->Contains("FB_API_POPUP_POSTING_M")) << "the social events stay off";
    PressLogin();
    EXPECT_FALSE(FacebookManager::Instance()->IsLogin);
    EXPECT_EQ(TopPopup(), PopupType::PopupCommonAlarm);
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
}

}  // namespace
