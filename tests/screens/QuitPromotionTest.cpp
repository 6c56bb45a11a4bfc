// The lobby's promotion popups against the local game server's cross-promotion service: the quit
// question shows the promoted game's picture, "More Games" its banner, and their presses open the
// promotion's links.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "frame/GlobalSetting.h"
#include "services/QbCrossPromotion.h"
#include "tests/support/game/LobbyFixture.h"
#include "tools/gameserver/LocalGameServer.h"
#include "ui/PopupManager.h"

namespace {

// Runs the lobby against a promotion server living in the same process. SetUp starts the server,
// hands its address to the game and waits until the promotion data is complete, so each test can
// press lobby buttons at once. The host is a static setting shared by the whole test program, so
// TearDown has to clear it again. The tests find the picture by name and tell the two popups'
// images apart by texture size.
class QuitPromotion : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(server_.Start());
        // The address is read after Start and set before the game goes to the lobby, so that the
        // lobby already finds it there.
        GlobalSetting::CROSS_PROMOTION_HOST = server_.BaseUrl();
        ASSERT_TRUE(StartToLobby());
        ASSERT_TRUE(RunUntil([] { return QbCrossPromotion::Instance()->IsCompleted; }, 1500));
    }
    void TearDown() override {
        server_.Stop();
        GlobalSetting::CROSS_PROMOTION_HOST.clear();
        LobbyFixture::TearDown();
    }
    // Gives null when the object is absent, inactive or has no RawImage, so a null result also
    // stands for a hidden picture.
    static engine::RawImage* Picture() {
        engine::GameObject* picture = Find("PromotionPicture");
        return picture ? picture->GetComponent<engine::RawImage>() : nullptr;
    }

    gameserver::LocalGameServer server_{{MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR}};
};

TEST_F(QuitPromotion, TheQuitQuestionShowsThePromotedGameAndItsPressesOpenTheLinks) {
    Press(Find("ButtonOption"));
    StepFor(0.5f);
    Press(Find("ButtonHome"));
    StepFor(0.8f);
    ASSERT_EQ(TopPopup(), PopupType::PopupAppQuitCrossPromotion);
    engine::RawImage* picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->gameObject()->activeInHierarchy());
    ASSERT_NE(picture->texture(), nullptr);
    EXPECT_EQ(picture->texture()->width(), 440);
    EXPECT_EQ(picture->texture()->height(), 200);
    ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "quit_promotion.png"));

    Press(picture->gameObject());
    EXPECT_TRUE(
        log->Contains("OpenURL : https://127.0.0.1:8443/promo?app=bubble-garden&psid=MATCH&psn=MATCH"
                      "&pssid=front_popup&pssn=front_popup"));
    Press(Find("ButtonDownload"));
    // Only the campaign part of the download link is checked, not the whole address.
    EXPECT_TRUE(log->Contains("&c=front_popup&"));
    EXPECT_EQ(TopPopup(), PopupType::PopupAppQuitCrossPromotion) << "the question stays open";
}

TEST_F(QuitPromotion, MoreGamesShowsTheBanner) {
    Press(Find("ButtonPromotion"));
    StepFor(0.8f);
    ASSERT_EQ(TopPopup(), PopupType::PopupOxbriteCrossPromotion);
    engine::RawImage* picture = Picture();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->texture(), nullptr);
    EXPECT_EQ(picture->texture()->width(), 480);
    ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "more_games.png"));
}

// Without a promotion the quit question keeps its own art and hides the picture.
TEST_F(QuitPromotion, WithoutAPromotionThePictureStaysHidden) {
    // SetUp has already loaded a promotion, so the game is restarted and led to the lobby again
    // with an empty host. TearDown stops the server a second time, so Stop has to accept repeated
    // calls.
    server_.Stop();
    Restart();
    GlobalSetting::CROSS_PROMOTION_HOST.clear();
    ASSERT_TRUE(StartToLobby());
    Press(Find("ButtonOption"));
    StepFor(0.5f);
    Press(Find("ButtonHome"));
    StepFor(0.8f);
    ASSERT_EQ(TopPopup(), PopupType::PopupAppQuitCrossPromotion);
    EXPECT_EQ(Picture(), nullptr) << "Find sees only active objects";
    EXPECT_NE(Find("Icon"), nullptr);
}

}  // namespace
