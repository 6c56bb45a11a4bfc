// The connection-lost notice: a template with a title, a message and a close, no class of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "content/FrameObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneFixture.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {
// Loads a scene holding just the frame objects, which is enough to open a popup without going
// through the game's start-up.
class ConnectionLostPopup : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The name must be registered before LoadScene can find it; the step then lets a frame run
        // before the test uses the manager.
        engine::SceneRegistry::Register("Frame", [](engine::Scene&) { content::BuildFrameObjects(); });
        engine::SceneRegistry::LoadScene("Frame");
        Step();
    }
};
}  // namespace

TEST_F(ConnectionLostPopup, ShowsItsTextsAndCloses) {
    PopupManager* popups = PopupManager::Instance();
    Popup* popup = popups->Open(PopupType::PopupConnectionLost, true);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> texts;
    // Texts are gathered from the whole popup tree, so the checks do not depend on object names or
    // order.
    for (auto* text : popup->gameObject()->GetComponentsInChildren<engine::Text>()) texts.push_back(text->text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Connection lost"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Check your network connection and try again."), texts.end());
    Step(30);
    // The file name is fixed, so each run writes to the same picture in the temporary directory.
    EXPECT_TRUE(engine::Screenshot::Capture(std::filesystem::temp_directory_path() / "match3-connection-lost.png"));
    popup->OnEventClose();
    Step();
    // The current type is read one frame after the close, and none may be left open.
    EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupNone);
}
