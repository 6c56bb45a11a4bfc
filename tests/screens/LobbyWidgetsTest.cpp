/*
 * Tests the lobby's smaller widgets one at a time: episode rows with their level balls, the season
 * mark, the star lamp, the banner's place, the scroll ticks, the tutorial card and the combination
 * popup. The fixture enters the lobby and keeps its canvas as the parent under which tests create
 * widgets from their templates. Progress comes from PlayerDataManager and the date from the engine
 * clock, so a test sets these before it fills a row. Row animations need StepFor to finish before
 * their end state can be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/io/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "player/PlayerDataManager.h"
#include "screens/PlayScrollSound.h"
#include "screens/PopupCombination.h"
#include "screens/PopupLiteTutorial.h"
#include "screens/UIEpisodeItemBanner.h"
#include "screens/UIEpisodeItemList.h"
#include "screens/UILevelBallButtonEvent.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/PopupManager.h"

namespace {

class LobbyWidgetsTest : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
        parent = Find("LobbyCanvas")->transform();
    }
    // Makes a new row on each call and lets one frame pass before filling it. Player progress must
    // be set beforehand, since SetData fills the row from it.
    UIEpisodeItemList* Row(int episode) {
        auto* row = engine::TemplateRegistry::Instantiate("EpisodeRow", parent)->GetComponent<UIEpisodeItemList>();
        Step();
        row->SetData(episode);
        return row;
    }
    // A running total of click sounds, so a test compares the count before and after a press.
    static int Clicks() { return PlaysOf(SoundSFX::dicString().Get(SFXIndex::ButtonClick)); }
    engine::Transform* parent = nullptr;
};

// An episode has 20 levels, so episode 2 covers 21 to 40, which a player still in episode 1 has
// not reached. A press must give neither a sound nor an opening.
TEST_F(LobbyWidgetsTest, ALockedRowNeitherOpensNorClicks) {
    UIEpisodeItemList* row = Row(2);
    EXPECT_TRUE(row->ObjButtonLocked->activeSelf());
    EXPECT_FALSE(row->ObjButtonNormal->activeSelf());
    EXPECT_EQ(row->TextLevelRange->text(), "21~40 Levels");
    const int clicks = Clicks();
    row->OnPressButton();
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(row->tweenState, UIEpisodeItemList::EpisodeItemTweenState::Close);
}

TEST_F(LobbyWidgetsTest, AnOpenRowHoldsOneSetOfBallsAndClosesAgain) {
    PlayerDataManager::Instance()->CurrentLevelNo = 3;
    PlayerDataManager::Instance()->SaveLocalScoreAndStarPoint(1, 5000, 3);
    UIEpisodeItemList* row = Row(1);
    EXPECT_EQ(row->TextEpisodeNo->text(), "Episode 1");
    row->OnPressButton();
    row->OnPressButton();  // ignored while opening
    // A second press taken during the opening would add another set, giving 40 balls, or start
    // closing the row.
    EXPECT_EQ(row->listObjLevelBalls.size(), 20u);
    StepFor(0.6f);
    EXPECT_TRUE(row->IsOpenList());
    // Balls are stored from index 0 while levels count from 1, so level n is at n - 1. The
    // object's name is the level number, which the ball's button reads when pressed.
    engine::Transform* first = row->listObjLevelBalls[0]->transform();
    EXPECT_EQ(first->gameObject()->name(), "1");
    EXPECT_TRUE(first->Find("Lamp/Cleared_allClear")->gameObject()->activeSelf());
    EXPECT_TRUE(first->Find("star/Star_3")->gameObject()->activeSelf());
    EXPECT_TRUE(row->listObjLevelBalls[2]->transform()->Find("Lamp/Current")->gameObject()->activeSelf());
    // Index 9 is level 10, which carries a reward box. Index 1 is level 2: it lies before the
    // current level but has no saved score, so its stars stay hidden.
    EXPECT_TRUE(row->listObjLevelBalls[9]->transform()->Find("RewardBox")->gameObject()->activeSelf());
    EXPECT_FALSE(row->listObjLevelBalls[1]->transform()->Find("star")->gameObject()->activeSelf());
    // The opening has ended by now, so this press is accepted; closing also empties the list of
    // balls.
    row->OnPressButton();
    StepFor(0.6f);
    EXPECT_EQ(row->tweenState, UIEpisodeItemList::EpisodeItemTweenState::Close);
    EXPECT_TRUE(row->listObjLevelBalls.empty());
}

TEST_F(LobbyWidgetsTest, BallsShowTheirNumberAndTheSeasonMarkOnlyInASeasonWindow) {
    // With level 6 current, only ball 15 can carry the mark: 5 is already behind, and 10 and 20
    // are tenth levels.
    PlayerDataManager::Instance()->CurrentLevelNo = 6;
    struct Case {
        int month, day;
        const char* sprite;  // the mark's sprite, none outside a season
    };
    // Two dates inside a season and two outside, with 12/30 checking that the Christmas mark is
    // gone again by the end of December.
    const Case cases[] = {
        {11, 30, "season_black_friday"}, {12, 24, "season_christmas"}, {12, 30, nullptr}, {6, 1, nullptr}};
    for (const Case& c : cases) {
        // Set before the row is made, because the balls take their season mark as the row opens.
        engine::Clock::SetSource(std::make_shared<engine::FixedClock>(
            engine::DateTime(2025, c.month, c.day, 12, 0, 0, engine::DateTimeKind::Utc)));
        UIEpisodeItemList* row = Row(1);
        row->OnPressButton();
        StepFor(0.6f);
        const std::string when = std::to_string(c.month) + "/" + std::to_string(c.day);
        for (int level = 1; level <= 20; ++level) {
            engine::Transform* ball = row->listObjLevelBalls[static_cast<std::size_t>(level - 1)]->transform();
            const auto* label = ball->Find("TextLevel")->gameObject()->GetComponent<engine::Text>();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), std::to_string(level));
            // From the current level on, on every fifth level that is not a tenth.
            const bool marked = c.sprite && level >= 6 && level % 5 == 0 && level % 10 != 0;
            const engine::GameObject* mark = ball->Find("SeasonEvent")->gameObject();
            EXPECT_EQ(mark->activeSelf(), marked) << when << ", level " << level;
            if (marked) {
                const auto* image = mark->GetComponent<engine::Image>();
                ASSERT_TRUE(image->sprite());
                EXPECT_EQ(image->sprite()->name(), c.sprite);
            }
        }
        // Each case needs its own row, so the old one is destroyed and a frame passes before the
        // next is made.
        engine::Object::Destroy(row->gameObject());
        Step();
    }
    engine::Clock::ResetSource();
}

// Ten levels with 3 stars each give 30 of the episode's 60 stars, so the lamp is 110 * 30 / 60 =
// 55 high. A second fill must start from the full height again; scaling the current height would
// shrink it to 27.5.
TEST_F(LobbyWidgetsTest, TheLampKeepsItsShareOnASecondFill) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->CurrentLevelNo = 11;
    for (int level = 1; level <= 10; ++level) player->SaveLocalScoreAndStarPoint(level, 5000, 3);
    UIEpisodeItemList* row = Row(1);
    const float full = 110;
    EXPECT_FLOAT_EQ(row->ImgLamp->rectTransform()->sizeDelta().y, full * 30 / 60);
    row->SetData(1);
    EXPECT_FLOAT_EQ(row->ImgLamp->rectTransform()->sizeDelta().y, full * 30 / 60);
}

TEST_F(LobbyWidgetsTest, ABallOpensOnlyAnOpenLevelByItsNumberName) {
    auto* ball = engine::TemplateRegistry::Instantiate("LevelBall", parent)->GetComponent<UILevelBallButtonEvent>();
    // The name must be a level number as a whole, so "1x" is refused in spite of its leading
    // digit. "2" is a proper number, but that level is not open yet.
    for (const char* name : {"abc", "1x", "", "2"}) {
        ball->gameObject()->SetName(name);
        ball->OnPressLevelBallButton();
        EXPECT_EQ(TopPopup(), PopupType::PopupNone) << name;
    }
    // The same ball now opens the popup, which shows that the name is read at each press and not
    // kept from its creation.
    ball->gameObject()->SetName("1");
    ball->OnPressLevelBallButton();
    EXPECT_EQ(TopPopup(), PopupType::PopupGameStart);
}

// The banner's place is one less than the given number but at least 1: 1 and 2 both give 1, and 5
// gives 4. A tick needs a movement of at least 1 in either direction, so 0.9 is silent and -250
// sounds.
TEST_F(LobbyWidgetsTest, BannerPlaceAndScrollTicks) {
    EXPECT_EQ(UIEpisodeItemBanner::SiblingFor(1), 1);
    EXPECT_EQ(UIEpisodeItemBanner::SiblingFor(2), 1);
    EXPECT_EQ(UIEpisodeItemBanner::SiblingFor(5), 4);
    EXPECT_FALSE(PlayScrollSound::Ticks(0.9f));
    EXPECT_FALSE(PlayScrollSound::Ticks(-0.9f));
    EXPECT_TRUE(PlayScrollSound::Ticks(1.0f));
    EXPECT_TRUE(PlayScrollSound::Ticks(-250.0f));
}

TEST_F(LobbyWidgetsTest, TutorialCardByIndex) {
    auto* card = dynamic_cast<PopupLiteTutorial*>(PopupManager::Instance()->Open(PopupType::PopupLiteTutorial, false));
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->ObjTutorailGroups.size(), 8u);
    // The eight groups have indices 0 to 7, so 8 is the first index past the end and must hide
    // them all without reading beyond the list.
    card->SetData(8);  // no picture group: the texts only
    for (const auto& group : card->ObjTutorailGroups) EXPECT_FALSE(group->activeSelf());
    EXPECT_EQ(card->TextTutorialTitle->text(), "");
    card->SetData(0);
    EXPECT_TRUE(card->ObjTutorailGroups[0]->activeSelf());
    EXPECT_EQ(card->TextTutorialTitle->text(), "Match three!");
    card->SetData(7);
    EXPECT_TRUE(card->ObjTutorailGroups[7]->activeSelf());
    EXPECT_EQ(card->TextTutorialTitle->text(), "Digging");
}

TEST_F(LobbyWidgetsTest, ACombinationWithoutCloseButtonIgnoresTheBackdrop) {
    // The fields are set inside the template's builder, so they are in place before the popup's
    // first frame, when it takes them up.
    engine::TemplateRegistry::Register("TestCombination", [](engine::Transform* p) {
        auto* go = engine::GameObject::Create<engine::RectTransform>("TestCombination", p);
        auto* popup = go->AddComponent<PopupCombination>();
        popup->showCloseButton = false;
        popup->strTitle = "Two in one";
        return go;
    });
    auto* go = engine::TemplateRegistry::Instantiate("TestCombination", parent);
    Step(2);
    auto* title = go->GetComponentInChildren<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Two in one");
    // Without a close button, a press on the backdrop must not close the popup either, so the
    // manager's back close event has to be off.
    EXPECT_FALSE(PopupManager::Instance()->IsBackCloseEventEnabled());
}

}  // namespace
