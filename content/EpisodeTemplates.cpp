/*
 * Registers four builders, each of which makes a widget under the given parent and returns its
 * root object. The episode row refers to its balls by template name, so "LevelBall" must be
 * registered by the time a row creates them, though the order of registration itself is free. Rows
 * and balls carry a screen component whose method the button calls through a Ref that is tested
 * first, so a late click on a vanished widget does nothing.
 */
#include "content/EpisodeTemplates.h"

#include <string>

#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/UIEpisodeControlArrow.h"
#include "screens/UIEpisodeItemBanner.h"
#include "screens/UIEpisodeItemList.h"
#include "screens/UILevelBallButtonEvent.h"

namespace content {
using namespace engine;

namespace {
// A text object of its own name (the ball's "TextLevel" is the text the row writes).
Text* RowText(Transform* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size, int fontSize) {
    RectTransform* rt = UiObject(name, parent);
    Place(rt, anchor, at, size);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(Color::white());
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Text lying over a button must let the click through to it.
    text->SetRaycastTarget(false);
    text->SetFontStyle(FontStyle::Bold);
    return text;
}

GameObject* BuildLevelBall(Transform* parent) {
    RectTransform* ball = UiObject("LevelBall", parent);
    Place(ball, {0.5f, 0.5f}, {0, 0}, {120, 120});
    ball->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("level_cell"));
    // Added before the button so that the click handler can capture it.
    auto* events = ball->gameObject()->AddComponent<UILevelBallButtonEvent>();
    Ref<UILevelBallButtonEvent> self(events);
    ball->gameObject()->AddComponent<Button>()->onClick.Subscribe([self] {
        if (self) self->OnPressLevelBallButton();
    });
    // No pointer to the ball's children is kept here, so code that uses a ball has to find them by
    // name; renaming one breaks that lookup.
    RowText(ball, "TextLevel", {0.5f, 0.5f}, {0, 6}, {110, 60}, 44);
    RectTransform* stars = UiObject("star", ball);
    Place(stars, {0.5f, 0}, {0, 16}, {110, 36});
    // One ready-made group for each score of 1 to 3 stars. All start hidden, so showing a score
    // means switching on a single group.
    for (int n = 1; n <= 3; ++n) {
        RectTransform* row = UiObject("Star_" + std::to_string(n), stars);
        Stretch(row);
        // Centres n stars at steps of 32: one sits at 0, two at -16 and 16, three at -32, 0 and
        // 32. The division must stay in floats, or the pair would lose its half step.
        for (int i = 0; i < n; ++i)
            ImageAt("Star", row, "star_filled", {0.5f, 0.5f}, {(i - (n - 1) / 2.0f) * 32, 0}, {32, 32});
        row->gameObject()->SetActive(false);
    }
    RectTransform* lamp = UiObject("Lamp", ball);
    Stretch(lamp);
    // Unlike the star groups, the lamp's images are left active; which of them show is for the
    // ball's user to set.
    ImageAt("Current", lamp, "level_cell_current", {0.5f, 0.5f}, {0, 0}, {120, 120});
    ImageAt("Disabled", lamp, "icon_lock", {0.5f, 0}, {0, 20}, {40, 40});
    ImageAt("Cleared", lamp, "icon_check", {1, 1}, {-20, -20}, {36, 36});
    ImageAt("Cleared_allClear", lamp, "star_filled", {1, 1}, {-20, -20}, {40, 40});
    ImageAt("RewardBox", ball, "level_reward_box", {1, 1}, {-14, -12}, {50, 50});
    // The season mark's sprite is the season's own, set when the mark shows.
    ImageAt("SeasonEvent", ball, "season_christmas", {0, 1}, {18, -16}, {64, 64})->gameObject()->SetActive(false);
    return ball->gameObject();
}

GameObject* BuildEpisodeRow(Transform* parent) {
    RectTransform* row = UiObject("EpisodeRow", parent);
    Place(row, {0.5f, 1}, {0, 0}, {660, 150});
    auto* list = row->gameObject()->AddComponent<UIEpisodeItemList>();
    SlicedImage(row->gameObject(), "panel_dark");
    list->RectPanel = row;
    // Must equal the name registered for the ball template.
    list->PrefabLevelBall = "LevelBall";
    // Starts at x 50 (200 less half of 300), clear of the lamp strip, which ends at 42.
    list->TextEpisodeNo = RowText(row, "TextEpisodeNo", {0, 1}, {200, -45}, {300, 56}, 40);
    list->TextLevelRange = RowText(row, "TextLevelRange", {0, 1}, {200, -100}, {300, 44}, 28);
    list->TextEpisodeStar = RowText(row, "TextEpisodeStar", {1, 1}, {-200, -75}, {140, 50}, 32);
    list->ImgLamp = ImageAt("ImgLamp", row, "counter_bar", {0, 1}, {30, -75}, {24, 110});
    list->ImageEpisodeState = ImageAt("ImageEpisodeState", row, "icon_plus", {1, 1}, {-60, -75}, {58, 58});
    list->ObjAllClear = ImageAt("ObjAllClear", row, "star_filled", {1, 1}, {-120, -40}, {44, 44})->gameObject();
    RectTransform* normal = UiObject("ButtonNormal", row);
    // Anchored to the top with the folded row's own height, so it covers the header and stays
    // there if the row grows downwards.
    Place(normal, {0.5f, 1}, {0, -75}, {660, 150});
    Ref<UIEpisodeItemList> self(list);
    // Fully transparent, but still a graphic: the button needs one to be hit by clicks.
    normal->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    normal->gameObject()->AddComponent<Button>()->onClick.Subscribe([self] {
        if (self) self->OnPressButton();
    });
    list->ObjButtonNormal = normal->gameObject();
    // Made after the button and at the place of the state icon, so it is drawn over both.
    list->ObjButtonLocked = ImageAt("ButtonLocked", row, "icon_lock", {1, 1}, {-60, -75}, {56, 56})->gameObject();
    RectTransform* balls = UiObject("LevelBalls", row);
    // Spans 160 to 760 below the row's top, 10 under the header. Five cells take 5 × 120 + 4 × 8 =
    // 632 of the 640 width, and four lines take 504 of the 600 height, so 20 balls fit.
    Place(balls, {0.5f, 1}, {0, -460}, {640, 600});
    // The mask takes its shape from an image on the same object, so the two belong together; the
    // row gets both.
    list->ImgLevelballMask = balls->gameObject()->AddComponent<Image>();
    list->LevelballMask = balls->gameObject()->AddComponent<Mask>();
    auto* grid = balls->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({120, 120});
    grid->SetSpacing({8, 8});
    list->PosLevelBallParent = balls;
    return row->gameObject();
}

GameObject* BuildBanner(Transform* parent) {
    RectTransform* row = UiObject("EpisodeBanner", parent);
    Place(row, {0.5f, 1}, {0, 0}, {660, 150});
    SlicedImage(row->gameObject(), "button_blue");
    auto* banner = row->gameObject()->AddComponent<UIEpisodeItemBanner>();
    ImageAt("Icon", row, "icon_promo", {0, 0.5f}, {80, 0}, {110, 110});
    // Its wording is fixed, so it is set here. The text spans -160 to 280 from the centre and the
    // icon ends at -195, so they don't touch.
    RowText(row, "Text", {0.5f, 0.5f}, {60, 0}, {440, 60}, 36)->SetText("More games from us!");
    Ref<UIEpisodeItemBanner> self(banner);
    row->gameObject()->AddComponent<Button>()->onClick.Subscribe([self] {
        if (self) self->OnPressBanner();
    });
    return row->gameObject();
}

GameObject* BuildArrow(Transform* parent) {
    // The arrow borrows the plus sprite and has no click handler here.
    Image* arrow = ImageAt("EpisodeArrow", parent, "icon_plus", {0.5f, 0.5f}, {0, 0}, {60, 60});
    arrow->gameObject()->AddComponent<UIEpisodeControlArrow>();
    return arrow->gameObject();
}
}  // namespace

void RegisterEpisodeTemplates() {
    // These strings are the keys for creating the widgets; a renamed key must be changed wherever
    // it is used, as in the row's PrefabLevelBall.
    TemplateRegistry::Register("LevelBall", BuildLevelBall);
    TemplateRegistry::Register("EpisodeRow", BuildEpisodeRow);
    TemplateRegistry::Register("EpisodeBanner", BuildBanner);
    TemplateRegistry::Register("EpisodeArrow", BuildArrow);
}

}  // namespace content
