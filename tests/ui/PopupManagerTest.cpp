/*
 * Exercises the popup stack: opening over another popup, closing from the top or by a popup's own
 * outcome, and the backdrop that follows the stack. Small test templates stand behind several
 * popup kinds, so most tests deal with the manager's rules and not with real popup content.
 * Destruction comes later than closing, so tests take a step before they check that an object is
 * gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/FrameObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneFixture.h"
#include "ui/Popup.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"

namespace {

// A popup whose close fails part way, as a broken hide sound would.
class FailingPopup : public Popup {
public:
    // Called while the popup closes, so the exception leaves the close half done.
    void SoundPlayHide() override { throw std::runtime_error("hide sound failed"); }
};

class PopupManagerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A small popup template of the tests' own, under two kinds.
        engine::TemplateRegistry::Register("TestPopup", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create<engine::RectTransform>("TestPopup", parent);
            go->AddComponent<Popup>();
            return go;
        });
        // Several kinds share one template because opening the kind already on top returns the
        // open popup; stacking needs different kinds.
        content::RegisterPopupTemplate(PopupType::PopupGameStart, "TestPopup");
        content::RegisterPopupTemplate(PopupType::PopupGameQuit, "TestPopup");
        content::RegisterPopupTemplate(PopupType::PopupRewardItems, "TestPopup");
        content::RegisterPopupTemplate(PopupType::PopupBonusLevelClearReward, "TestPopup");
        engine::TemplateRegistry::Register("FailingPopup", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create<engine::RectTransform>("FailingPopup", parent);
            go->AddComponent<FailingPopup>();
            return go;
        });
        content::RegisterPopupTemplate(PopupType::PopupComingSoon, "FailingPopup");
        engine::SceneRegistry::Register("Frame", [](engine::Scene&) { content::BuildFrameObjects(); });
        engine::SceneRegistry::LoadScene("Frame");
        // Fetched after the frame scene is loaded, which builds the frame objects the tests work
        // on.
        popups = PopupManager::Instance();
        Step();
    }
    bool BackdropShown() const { return popups->ObjBackBlocking->activeSelf(); }
    PopupManager* popups = nullptr;
};

}  // namespace

TEST_F(PopupManagerTest, StackOpensOverAndClosesTopDown) {
    EXPECT_FALSE(BackdropShown());
    Popup* start = popups->Open(PopupType::PopupGameStart);
    // The false switches off closing by the backdrop for this popup only.
    Popup* quit = popups->Open(PopupType::PopupGameQuit, false);
    ASSERT_TRUE(start && quit);
    EXPECT_EQ(popups->CurrentPopup.get(), quit);
    EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupGameQuit);
    EXPECT_TRUE(popups->IsOpendPopupObject(PopupType::PopupGameStart));
    EXPECT_FALSE(popups->IsBackCloseEventEnabled());
    // The same kind on top comes back as it is; lower in the stack it opens a second one.
    EXPECT_EQ(popups->Open(PopupType::PopupGameQuit), quit);
    // One close is enough to reach the first popup, which shows that the repeated Open above added
    // nothing to the stack.
    popups->Close();
    EXPECT_EQ(popups->CurrentPopup.get(), start);
    EXPECT_TRUE(popups->IsBackCloseEventEnabled());  // the popup below keeps its own option
    EXPECT_TRUE(BackdropShown());
    EXPECT_TRUE(log->Contains("ClosePopup : PopupGameQuit"));
    popups->Close();
    EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupNone);
    EXPECT_FALSE(popups->IsOpenPopupNow());
    EXPECT_FALSE(BackdropShown());
}

TEST_F(PopupManagerTest, MissingTemplateIsAnError) {
    EXPECT_EQ(popups->Open(PopupType::PopupTutorial), nullptr);
    EXPECT_EQ(log->Count("Popup prefab is null : PopupTutorial", engine::LogType::Error), 1);
}

// The goal message and the short tutorial open on every level start and are not built yet.
TEST_F(PopupManagerTest, MessageAndTutorialOpenFromTheirTemplatesAndAMissingOneIsAnError) {
    for (const PopupType type : {PopupType::PopupGameMessageStart, PopupType::PopupLiteTutorial})
        EXPECT_NE(popups->Open(type), nullptr) << engine::EnumName(type);
    // Counts errors of any text, so a template that opens but complains also fails here.
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 0) << log->Dump();
    EXPECT_EQ(popups->Open(PopupType::PopupRating), nullptr);
    EXPECT_EQ(log->Count("Popup prefab is null : PopupRating", engine::LogType::Error), 1);
}

TEST_F(PopupManagerTest, CloseAllRunsNoCloseCallbacks) {
    int closes = 0;
    popups->Open(PopupType::PopupGameStart, true, [&] { ++closes; });
    popups->Open(PopupType::PopupGameQuit, true, [&] { ++closes; });
    popups->CloseAllPopup();
    // Closed popups leave the stack at once, but their objects are destroyed only as the frame
    // runs; the search for a remaining Popup needs this step.
    Step();
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(popups->IsOpenPopupNow());
    EXPECT_FALSE(BackdropShown());
    EXPECT_EQ(engine::FindObjectOfType<Popup>(), nullptr);
}

TEST_F(PopupManagerTest, CloseAllClosesEveryPopupWhenOneCloseFails) {
    // These references turn false when their object is destroyed, so they can be tested after the
    // close, where plain pointers would dangle.
    engine::Ref<Popup> bottom(popups->Open(PopupType::PopupGameStart));
    // The failing popup sits in the middle, so whichever end the closing starts from, there is
    // still a popup to close after the failure.
    engine::Ref<Popup> middle(popups->Open(PopupType::PopupComingSoon));
    engine::Ref<Popup> top(popups->Open(PopupType::PopupRewardItems));
    ASSERT_TRUE(bottom && middle && top);
    // Makes sure the kind really opened the failing template; otherwise the test would pass
    // without any failure.
    ASSERT_NE(dynamic_cast<FailingPopup*>(middle.get()), nullptr);
    popups->CloseAllPopup();
    // The exception is caught for each popup and logged as a warning. The stack is emptied and the
    // backdrop hidden all the same, and the failed popup's object is destroyed as well.
    EXPECT_EQ(log->Count("CloseAllPopup: hide sound failed", engine::LogType::Warning), 1);
    EXPECT_EQ(log->Count("ClosePopup : PopupGameStart"), 1);
    EXPECT_FALSE(popups->IsOpenPopupNow());
    EXPECT_EQ(popups->CurrentPopup.get(), nullptr);
    EXPECT_FALSE(BackdropShown());
    Step();
    EXPECT_FALSE(bottom);
    EXPECT_FALSE(middle);
    EXPECT_FALSE(top);
}

TEST_F(PopupManagerTest, AnOutcomeClosesItsOwnPopupAndTheObjectGoesAfterTheCallback) {
    Popup* below = popups->Open(PopupType::PopupGameStart);
    Popup* top = popups->Open(PopupType::PopupGameQuit);
    engine::Ref<Popup> belowRef(below);
    bool aliveInCallback = false;
    below->eventOK = [&] { aliveInCallback = static_cast<bool>(belowRef); };
    // Sent to the lower popup on purpose: the outcome must close the popup it belongs to, not
    // whatever is on top.
    below->OnEventOK();
    EXPECT_TRUE(aliveInCallback);
    EXPECT_EQ(popups->CurrentPopup.get(), top);  // the unrelated top popup stays
    EXPECT_FALSE(popups->IsOpendPopupObject(PopupType::PopupGameStart));
    // Until this step the object lives on, so a callback may still use its own popup.
    Step();
    EXPECT_FALSE(belowRef);
    // Hold keeps the popup open and still runs the callback.
    int oks = 0;
    top->holdEventOK = true;
    top->eventOK = [&] { ++oks; };
    top->OnEventOK();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(popups->CurrentPopup.get(), top);
    // The hold applies to OK alone; a close outcome still takes the popup down.
    top->OnEventClose();
    EXPECT_FALSE(popups->IsOpenPopupNow());
}

TEST_F(PopupManagerTest, BackdropPressClosesOnlyWhenBothOptionAndTemplateAllow) {
    int closes = 0;
    Popup* p = popups->Open(PopupType::PopupGameStart, true, [&] { ++closes; });
    // Two switches guard the backdrop: this one on the popup, and the close event on the manager.
    // Each is turned off alone while the other is on, and only with both on does the press close
    // the popup and run its callback.
    p->UseClosingByBlocker = false;
    popups->OnPressBlocker();
    EXPECT_EQ(closes, 0);
    p->UseClosingByBlocker = true;
    popups->DisableBackCloseEvent();
    popups->OnPressBlocker();
    EXPECT_EQ(closes, 0);
    popups->EnableBackCloseEvent();
    popups->OnPressBlocker();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popups->IsOpenPopupNow());
}

TEST_F(PopupManagerTest, BackKeyClosesUnlessThePopupWasOpenedWithoutIt) {
    int closes = 0;
    popups->Open(
        PopupType::PopupBonusLevelClearReward, false, [&] { ++closes; }, {}, {}, false, false, true, true);
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    // A few frames for the key press to be read and for a close, if any, to happen.
    Step(4);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(popups->IsOpenPopupNow());
    // Opened with backdrop closing off, yet the key still closes it: the two ways of closing are
    // controlled separately. The popup below is untouched by that key press.
    popups->Open(PopupType::PopupGameQuit, false, [&] { ++closes; });
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(4);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupBonusLevelClearReward);
}

TEST_F(PopupManagerTest, OverlapPutsTheBackdropJustBelowAndBackAfterwards) {
    popups->Open(PopupType::PopupGameStart);
    Popup* over = popups->Open(PopupType::PopupGameQuit, true, {}, {}, {}, false, false, true);
    engine::Transform* backdrop = popups->GetBackBlockingTransform();
    // The overlapping popup stands at index 2 and the backdrop at 1, so the first popup, at 0, is
    // covered as well. Once the upper one closes, the backdrop returns to 0, behind the first.
    EXPECT_EQ(backdrop->GetSiblingIndex(), over->transform()->GetSiblingIndex() - 1);
    EXPECT_EQ(backdrop->GetSiblingIndex(), 1);
    popups->Close();
    EXPECT_EQ(backdrop->GetSiblingIndex(), 0);
}

TEST_F(PopupManagerTest, ShowSoundAndOpeningAnimation) {
    Popup* reward = popups->Open(PopupType::PopupRewardItems);
    // This kind opens without the zoom sound, so the count of 1 below comes from the second popup
    // alone.
    EXPECT_EQ(PlaysOf("GT_ingame_sfx_zoom_in"), 0);
    popups->Open(PopupType::PopupGameStart);
    EXPECT_EQ(PlaysOf("GT_ingame_sfx_zoom_in"), 1);
    Step();
    // The window grows from nothing to its natural scale over 0.4 s.
    EXPECT_LT(reward->transform()->localScale().x, 0.5f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(reward->transform()->localScale().x, 1.0f);
}

TEST_F(PopupManagerTest, CommonPopupFillsItsTexts) {
    PopupCommon* alarm = popups->OpenCommonPopup(PopupType::PopupCommonAlarm, "Error", "Board data is lost");
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->TextTitle->text(), "Error");
    EXPECT_EQ(alarm->TextMessage->text(), "Board data is lost");
    // The game-start kind opens a plain Popup, which has no title and message texts to fill, so
    // the result is null.
    EXPECT_EQ(popups->OpenCommonPopup(PopupType::PopupGameStart, "x", "y"), nullptr);  // not a common popup
}
