// The age gate: its stored states, the bands of an age, and the lobby's popup taking an age.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "frame/PrivacyPolicyPopup.h"
#include "frame/TrackAnimationPlayer.h"
#include "services/AppEventManager.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/game/LobbyFixture.h"
#include "tests/support/game/RecordingAnalytics.h"

namespace {

using engine::PlayerPrefs;
using Olmo::PrivacyPolicyAdapter;

// Fixes the clock in the middle of the given year, so the year reads the same in every time zone.
void SetYear(int year) {
    engine::Clock::SetSource(
        std::make_shared<engine::FixedClock>(engine::DateTime(year, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc)));
}

// The adapter is one shared object. Assigning a new one clears its flags but leaves PlayerPrefs
// alone, which is how the tests tell remembered state from stored state.
class AgeGate : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        PrivacyPolicyAdapter::Instance() = PrivacyPolicyAdapter();
    }
    void TearDown() override {
        // The fixed clock is global too and would otherwise hold for the tests that follow.
        engine::Clock::ResetSource();
        PrivacyPolicyAdapter::Instance() = PrivacyPolicyAdapter();
        HeadlessFixture::TearDown();
    }
    static PrivacyPolicyAdapter& gate() { return PrivacyPolicyAdapter::Instance(); }
};

// The bands start at 18 for MA, 12 for T and 7 for PG, with G below that. The child flag has its
// own limit of 13, so an age of 12 is in band T and still counts as a child.
TEST_F(AgeGate, AnAgeGivesOneBandAndTheChildFlagBelowThirteen) {
    struct BandCase {
        int age;
        bool ma, t, pg, g, child;
    };
    const BandCase cases[] = {
        {30, true, false, false, false, false}, {18, true, false, false, false, false},
        {17, false, true, false, false, false}, {13, false, true, false, false, false},
        {12, false, true, false, false, true},  {11, false, false, true, false, true},
        {7, false, false, true, false, true},   {6, false, false, false, true, true},
        {0, false, false, false, true, true},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.age);
        // Each row uses a new adapter, so no flag from the previous age can remain set.
        PrivacyPolicyAdapter adapter;
        adapter.SetContentsLabel(c.age);
        EXPECT_EQ(adapter.IsPrivacyMA, c.ma);
        EXPECT_EQ(adapter.IsPrivacyT, c.t);
        EXPECT_EQ(adapter.IsPrivacyPG, c.pg);
        EXPECT_EQ(adapter.IsPrivacyG, c.g);
        EXPECT_EQ(adapter.IsChildPrivacy, c.child);
    }
}

TEST_F(AgeGate, TheStoredAgeGrowsWithTheYearsSinceItWasGiven) {
    SetYear(2024);
    // Sets the flags at once and stores the age together with the current year, from which later
    // runs work out the present age.
    gate().SetChildPrivacy(12);
    EXPECT_TRUE(gate().IsPrivacyT);
    EXPECT_TRUE(gate().IsChildPrivacy);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyAdapter::AGE_SET_KEY, -1), 2024);
    EXPECT_EQ(gate().GetAge(), 12);
    struct YearCase {
        int year;
        bool child, ma;
    };
    // Given as 12 in 2024, the age is 13 in 2025, no longer a child, and 18 in 2030, which is band
    // MA.
    for (const YearCase& c : {YearCase{2024, true, false}, YearCase{2025, false, false}, YearCase{2030, false, true}}) {
        SCOPED_TRACE(c.year);
        SetYear(c.year);
        // A new adapter acts as the next start of the game: its flags are gone, and Init has to
        // work them out from the stored values and the clock.
        gate() = PrivacyPolicyAdapter();
        gate().Init(false);
        EXPECT_EQ(gate().IsChildPrivacy, c.child);
        EXPECT_EQ(gate().IsPrivacyMA, c.ma);
        // Only the first Init counts.
        gate().Init(true);
        EXPECT_FALSE(gate().isShowAgegate);
    }
}

// The stored year decides whether Init sets any flags. While it is missing, GetAge still answers
// 16, but no band is chosen.
TEST_F(AgeGate, WithoutAStoredAgeTheDefaultIsSixteenAndNothingIsSetUntilAYearIsStored) {
    EXPECT_EQ(gate().GetAge(), 16);
    gate().Init(true);
    EXPECT_FALSE(gate().IsPrivacyT || gate().IsPrivacyMA || gate().IsPrivacyPG || gate().IsPrivacyG);
    EXPECT_FALSE(gate().IsChildPrivacy);
    EXPECT_TRUE(gate().IsInit);
    SetYear(2026);
    // Only the year is stored, not an age, so the default of 16 grows by 2026 - 2024 = 2 to 18 and
    // reaches band MA.
    PlayerPrefs::SetInt(PrivacyPolicyAdapter::AGE_SET_KEY, 2024);
    gate() = PrivacyPolicyAdapter();
    gate().Init(true);
    EXPECT_TRUE(gate().IsPrivacyMA) << "16 two years on";
}

// Runs the whole game up to the lobby. The adapter is replaced before and after each test because
// it is shared with every other test in the process.
class AgeGateLobby : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        PrivacyPolicyAdapter::Instance() = PrivacyPolicyAdapter();
    }
    void TearDown() override {
        PrivacyPolicyAdapter::Instance() = PrivacyPolicyAdapter();
        LobbyFixture::TearDown();
    }
    // One run of the game to the lobby with the game server's switch.
    void RunToLobby(bool gateOn) {
        // Only the first Init of an adapter counts, so each run needs a new one, and it gets the
        // switch before the lobby starts.
        PrivacyPolicyAdapter::Instance() = PrivacyPolicyAdapter();
        PrivacyPolicyAdapter::Instance().Init(gateOn);
        ASSERT_TRUE(StartToLobby());
        Step(2);
    }
    // Null means that no popup is in the scene, which the tests use as the sign that the question
    // is not shown.
    static Olmo::PrivacyPolicyPopup* Popup() {
        engine::GameObject* object = Find("PrivacyPolicyPopup");
        return object ? object->GetComponent<Olmo::PrivacyPolicyPopup>() : nullptr;
    }
};

// The stored year passes through three states: missing, read here as -1; 0 while the question is
// pending; and a real year once it is answered. The first run with the gate on only moves it from
// missing to 0, and the next such run shows the popup.
TEST_F(AgeGateLobby, TheQuestionWaitsForTheNextRunAfterTheGateIsFirstMetAndGoesWhenTheGateIsOff) {
    RunToLobby(false);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyAdapter::AGE_SET_KEY, -1), -1);

    // Stored values survive the restart, and the third run relies on the 0 written by the second.
    Restart();
    RunToLobby(true);
    EXPECT_EQ(Popup(), nullptr) << "a fresh install marks the question pending and shows nothing";
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyAdapter::AGE_SET_KEY, -1), 0);
    EXPECT_FALSE(PrivacyPolicyAdapter::Instance().isShowAgegate);

    Restart();
    RunToLobby(true);
    Olmo::PrivacyPolicyPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(PrivacyPolicyAdapter::Instance().IsShowPopup);
    EXPECT_TRUE(popup->viewGO->activeSelf());
    // No age has been entered yet, so the accept button is hidden and its inactive counterpart is
    // shown instead.
    EXPECT_FALSE(popup->acceptButtonGO->activeSelf());
    EXPECT_TRUE(popup->disAcceptButtonGO->activeSelf());
    // The entrance runs once on the first track, then the loop takes the second.
    StepFor(0.5f);
    EXPECT_EQ(popup->spineGraphic->Current(0), "");
    EXPECT_EQ(popup->spineGraphic->Current(1), "Popup_2");

    Restart();
    RunToLobby(false);
    EXPECT_EQ(Popup(), nullptr) << "pending, but the gate is off in this run";
}

TEST_F(AgeGateLobby, AnAgeOutsideOneToAHundredAndTwentyIsRefusedWithItsTextKept) {
    // Storing 0 marks the question as pending, so the popup appears in the first run already.
    PlayerPrefs::SetInt(PrivacyPolicyAdapter::AGE_SET_KEY, 0);
    RunToLobby(true);
    Olmo::PrivacyPolicyPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Both limits, 1 and 120, are accepted, and everything refused gives age 0. Valid and refused
    // texts are mixed, so an age left over from an earlier row would show.
    const std::pair<const char*, int> cases[] = {{"9", 9}, {"130", 0}, {"0", 0},     {"-5", 0},
                                                 {"", 0},  {"121", 0}, {"120", 120}, {"1", 1}};
    for (const auto& [text, age] : cases) {
        SCOPED_TRACE(text);
        // The text is set silently and the handler is called by hand, so each result comes from
        // exactly one call.
        popup->inputField->SetTextWithoutNotify(text);
        popup->OnCompleteTextField(text);
        EXPECT_EQ(popup->InputAge(), age);
        EXPECT_EQ(popup->acceptButtonGO->activeSelf(), age > 0);
        EXPECT_EQ(popup->disAcceptButtonGO->activeSelf(), age == 0);
        EXPECT_EQ(popup->inputField->text(), text);
    }
    // The last row left a valid age of 1. A refused text has to clear it, or the acceptance below
    // would go through.
    popup->OnCompleteTextField("200");
    popup->OnClickAcept();
    EXPECT_NE(Popup(), nullptr) << "no age, no acceptance";
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyAdapter::AGE_SET_KEY, -1), 0);
}

TEST_F(AgeGateLobby, AChildsAgeTypedAndAcceptedSilencesTheAnalytics) {
    testing_support::RecordingAnalytics sinks;
    PlayerPrefs::SetInt(PrivacyPolicyAdapter::AGE_SET_KEY, 0);
    RunToLobby(true);
    Olmo::PrivacyPolicyPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Takes the player's own route: the press focuses the field, the text is typed, and Return
    // ends the edit so that the popup takes the age.
    Press(popup->inputField->gameObject());
    engine::ScriptedInput::Text("9");
    Step(2);
    engine::ScriptedInput::KeyPress(engine::KeyCode::Return);
    Step(2);
    EXPECT_EQ(popup->InputAge(), 9);
    ASSERT_TRUE(popup->acceptButtonGO->activeSelf());
    // Accepting removes the popup, stores the 9 and sets the flags: band PG, because 9 lies
    // between 7 and 11, and the child flag.
    Press(popup->acceptButtonGO.get());
    Step(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(PrivacyPolicyAdapter::Instance().IsChildPrivacy);
    EXPECT_TRUE(PrivacyPolicyAdapter::Instance().IsPrivacyPG);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyAdapter::FIRST_SET_AGE_KEY, 0), 9);

    // Drops what was recorded on the way to the lobby, so only the three calls below could leave
    // an event.
    sinks.Clear();
    AppEventManager* hub = AppEventManager::Instance();
    hub->SendAppEventLevelStart(1, 0, 0, 0, 0, 0, false);
    hub->SendFirebaseAppEvent_LvStart(1);
    hub->FirebaseSceneShowEvent(SceneType::Lobby);
    EXPECT_TRUE(sinks.events().empty());
}

}  // namespace
