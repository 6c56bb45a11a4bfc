// The phone's utility calls on the desktop: the clipboard keeps its text, a toast shows over the
// screen for a moment and a newer one replaces it, and the advertising id answers that there is
// none.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Clipboard.h"
#include "engine/ui/Text.h"
#include "frame/AdvertisingId.h"
#include "frame/AndroidNativeUtils.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class PhoneCalls : public testing_support::HeadlessFixture {
protected:
    static std::string ToastText() {
        engine::GameObject* toast = engine::GameObject::Find("Toast");
        const engine::Text* text = toast ? toast->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
};

TEST_F(PhoneCalls, TheClipboardKeepsTheTextCopied) {
    AndroidNativeUtils::SetTextToClipboard("player 12345");
    EXPECT_EQ(engine::Clipboard::GetText(), "player 12345");
}

TEST_F(PhoneCalls, AToastShowsForAMomentAndANewerOneReplacesIt) {
    AndroidNativeUtils::ShowToast("Copied");
    Step();
    EXPECT_EQ(ToastText(), "Copied");
    StepSeconds(1);
    AndroidNativeUtils::ShowToast("Copied again");
    Step();
    EXPECT_EQ(ToastText(), "Copied again");
    StepSeconds(AndroidNativeUtils::TOAST_SECONDS - 0.5f);
    EXPECT_EQ(ToastText(), "Copied again");
    StepSeconds(1);
    EXPECT_EQ(engine::GameObject::Find("Toast"), nullptr);
}

TEST_F(PhoneCalls, TheAdvertisingIdIsAnsweredAtOnceAsNotSupported) {
    int answers = 0;
    AdvertisingId::RequestAdvertisingId([&](const std::string& id, bool tracking, const std::string& error) {
        ++answers;
        EXPECT_EQ(id, "");
        EXPECT_FALSE(tracking);
        EXPECT_EQ(error, "not supported");
    });
    EXPECT_EQ(answers, 1);
}

}  // namespace
