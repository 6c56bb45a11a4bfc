/*
 * Builds the level-flow popups as object trees in code, with one builder per template.
 * RegisterGameFlowPopups stores the builders by name, and a builder runs when its template is
 * asked for: it makes the root, adds the popup component, fills the component's fields with the
 * parts it has made and returns the root's object. Button handlers reach their popup through a
 * tested Ref, so a press after the popup is destroyed does nothing. The tutorial cards are drawn
 * from a table of sprite names, and a card's place in that table is its place in the popup's list
 * of groups.
 */
#include "content/GameFlowPopups.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/FrameObjects.h"
#include "content/GameHud.h"
#include "content/PopupBuild.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/PopupGameMessageStart.h"
#include "screens/PopupGameQuit.h"
#include "screens/PopupGameStart.h"
#include "screens/PopupLiteTutorial.h"

namespace content {
using namespace engine;

namespace {

RectTransform* Window(Transform* parent, Vector2 size, const std::string& sprite = "panel") {
    RectTransform* window = UiObject("Window", parent);
    Place(window, {0.5f, 0.5f}, {0, 0}, size);
    SlicedImage(window->gameObject(), sprite);
    return window;
}

Text* Caption(Transform* parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 at,
              Vector2 size, int fontSize, Color color, bool bold = false) {
    RectTransform* rt = UiObject(name, parent);
    Place(rt, anchor, at, size);
    Text* label = Label(rt, text, fontSize, color);
    if (bold) label->SetFontStyle(FontStyle::Bold);
    return label;
}

GameObject* BuildGameStart(Transform* parent) {
    RectTransform* root = PopupRoot("PopupGameStart", parent);
    auto* popup = root->gameObject()->AddComponent<PopupGameStart>();
    RectTransform* window = Window(root, {600, 720});
    popup->TextLevel = Caption(window, "TextLevel", "Level", {0.5f, 1}, {0, -80}, {520, 90}, 60, kPopupBrown, true);
    // The factor i - 1 puts the stars at -120, 0 and 120. They are fixed pictures: the popup gets
    // no pointer to them.
    for (int i = 0; i < 3; ++i)
        ImageAt("Star" + std::to_string(i + 1), window, "star_empty", {0.5f, 0.5f}, {(i - 1) * 120.0f, 80}, {100, 100});
    Caption(window, "TextHint", "Match pieces to reach the goals!", {0.5f, 0.5f}, {0, -30}, {520, 60}, 30, kPopupInk);
    // The three pre-level boosters, marked for the level start.
    RectTransform* boosters = UiObject("PreBoosters", window);
    Place(boosters, {0.5f, 0.5f}, {0, -130}, {520, 120});
    const Booster::BoosterType kinds[] = {Booster::BoosterType::PrePlusMove, Booster::BoosterType::PreHBomb,
                                          Booster::BoosterType::PreSimpleBomb};
    for (int i = 0; i < 3; ++i) {
        GameObject* button = BuildPreBoosterButton(boosters, kinds[i]);
        auto* rt = button->GetComponent<RectTransform>();
        // Placed after it is built, which gives the button its spot and repeats its size of 88.
        // The scale of 1.2 makes it 105.6 wide, and the step of 140 leaves about 34 between
        // neighbours.
        Place(rt, {0.5f, 0.5f}, {(i - 1) * 140.0f, 0}, {88, 88});
        rt->SetLocalScale({1.2f, 1.2f, 1.2f});
    }
    Ref<PopupGameStart> self(popup);
    GameObject* play = ButtonAt(
        "ButtonPlay", window, "button_green", "Play", {0.5f, 0}, {0, 100}, {300, 110},
        [self] {
            if (self) self->OnEventButtonGamePlay(false);
        },
        48);
    popup->DefaultTweeningButtons.push_back(play);
    popup->CloseTweeningButtons.push_back(PopupCloseButton(popup, window));
    return root->gameObject();
}

GameObject* BuildGameMessageStart(Transform* parent) {
    RectTransform* root = PopupRoot("PopupGameMessageStart", parent);
    auto* popup = root->gameObject()->AddComponent<PopupGameMessageStart>();
    popup->ShowOpenCloseTweenEffect = false;
    RectTransform* body = UiObject("MainView", root);
    Place(body, {0.5f, 0.5f}, {0, 0}, {520, 320});
    popup->ObjectMainView = body->gameObject();
    RectTransform* back = UiObject("BG", body);
    Stretch(back);
    SlicedImage(back->gameObject(), "panel_dark");
    popup->BGRectTransform = back;
    Caption(body, "TextTitle", "Goals", {0.5f, 1}, {0, -50}, {480, 70}, 50, Color(1, 0.93f, 0.5f, 1), true);
    popup->TextMessage = Caption(body, "TextMessage", "Collect them all before the moves run out!", {0.5f, 0}, {0, 50},
                                 {600, 50}, 28, Color::white());
    RectTransform* targets = UiObject("TargetList", body);
    Place(targets, {0.5f, 0.5f}, {0, -5}, {600, 130});
    auto* row = targets->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(24);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    // The row leaves its children at their own size. A goal widget is 130 wide, so four of them
    // take 4 x 130 + 3 x 24 = 592 of the 600, and a fifth would stick out.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    popup->TargetList = targets;
    // A template name, registered by RegisterHudTemplates in the HUD code; that has to have run
    // before the targets are created.
    popup->PrefabCollect = "InGameCollectBlock";
    Ref<PopupGameMessageStart> self(popup);
    GameObject* advert = ButtonAt(
        "ButtonAddMoveByAD", body, "button_blue", "+3 Moves (advert)", {0.5f, 0}, {0, -40}, {360, 80},
        [self] {
            if (self) self->OnPressButtonAddMoveCountByAD();
        },
        30);
    advert->SetActive(false);
    popup->ObjAddMoveCountByAD = advert;
    return root->gameObject();
}

GameObject* BuildGameQuit(Transform* parent) {
    RectTransform* root = PopupRoot("PopupGameQuit", parent);
    auto* popup = root->gameObject()->AddComponent<PopupGameQuit>();
    popup->ShowOpenCloseTweenEffect = false;
    RectTransform* dark = UiObject("ImageBackBlocking", root);
    Stretch(dark, -400);
    auto* darkImage = dark->gameObject()->AddComponent<Image>();
    darkImage->SetColor(Color(0, 0, 0, 0));
    // Even when its object is switched on, the image starts fully transparent and lets presses
    // through to what lies under it.
    darkImage->SetRaycastTarget(false);
    dark->gameObject()->SetActive(false);
    popup->ImageBackBlocking = darkImage;
    RectTransform* body = UiObject("MainView", root);
    // The backdrop reaches 100 beyond the body on each side in portrait.
    Place(body, {0.5f, 0.5f}, {0, 0}, {500, 600});
    popup->ObjectMainView = body->gameObject();
    RectTransform* back = UiObject("BG", body);
    Stretch(back);
    SlicedImage(back->gameObject(), "panel");
    popup->BGRectTransform = back;
    popup->TextTitle =
        Caption(body, "TextTitle", "Quit the level?", {0.5f, 1}, {0, -80}, {520, 80}, 50, kPopupBrown, true);
    RectTransform* life = UiObject("Life", body);
    Place(life, {0.5f, 0.5f}, {0, 60}, {520, 120});
    ImageAt("Heart", life, "icon_heart", {0.5f, 0.5f}, {-190, 0}, {96, 96});
    Caption(life, "TextLife", "You will lose a life!", {0.5f, 0.5f}, {50, 0}, {400, 80}, 34,
            Color(0.75f, 0.1f, 0.1f, 1), true);
    // The heart and its text hang under one object, so the popup can show or hide the warning with
    // a single switch.
    popup->ObjLife = life->gameObject();
    Ref<PopupGameQuit> self(popup);
    popup->ObjRetryButton =
        ButtonAt("ButtonRetry", body, "button_green", "Retry", {0.5f, 0}, {-120, 110}, {220, 100}, [self] {
            if (self) self->OnPressButtonRetry();
        });
    // Retry starts hidden while Quit keeps its place on the right, 240 away, so showing Retry
    // later needs no new layout.
    popup->ObjRetryButton->SetActive(false);
    popup->ObjQuitButton =
        ButtonAt("ButtonQuit", body, "button_red", "Quit", {0.5f, 0}, {120, 110}, {220, 100}, [self] {
            if (self) self->OnEventOK();
        });
    // The button goes on the background and not on the body, so it keeps to the corner if
    // BGRectTransform is resized.
    popup->CloseTweeningButtons.push_back(PopupCloseButton(popup, back));
    return root->gameObject();
}

// One picture of a tutorial card: sprites in a row with arrows between some of them. A sprite name
// may stack several sprites with "+" (a piece under the bars of its jail).
struct Picture {
    std::vector<std::string> sprites;
    // An arrow text drawn after the sprite of that index, or none.
    std::vector<std::pair<int, std::string>> arrows;
    bool vertical = false;
};

// The tutorial cards by slot: matching, line bombs, deliveries, special drops, then the first jail,
// crow, rail and digging levels.
const std::array<Picture, 8>& Pictures() {
    // Arrow indices count from zero and name the sprite before the gap: the 2 of the first card
    // puts its sign between piece_blue and the last piece_red. The index of the last sprite would
    // put the sign past the end of the row.
    static const std::array<Picture, 8> pictures{{
        {{"piece_red", "piece_red", "piece_blue", "piece_red"}, {{2, "\u21c4"}}},
        {{"line_h_red", "piece_red", "piece_red"}, {{0, "+"}}},
        {{"bringdown_bag", "mark_exit"}, {{0, "\u2193"}}, true},
        {{"line_v_green", "piece_green", "piece_green"}, {{0, "\u2193"}}, true},
        {{"piece_red", "piece_red", "piece_red+jail_bars"}, {{1, "+"}}},
        {{"line_h_orange", "crow"}, {{0, "\u2192"}}},
        {{"rail_straight+piece_red", "rail_straight", "rail_straight"}, {{0, "\u2192"}}},
        {{"dig_candy_2", "dig_item_candy"}, {{0, "\u2193"}}, true},
    }};
    return pictures;
}

GameObject* BuildTutorialGroup(Transform* parent, int index, const Picture& picture) {
    RectTransform* group = UiObject("Tutorial_" + std::to_string(index + 1), parent);
    Place(group, {0.5f, 0.5f}, {0, 70}, {560, 300});
    SlicedImage(group->gameObject(), "panel_dark");
    const float step = picture.vertical ? 130.0f : 150.0f;
    const int n = static_cast<int>(picture.sprites.size());
    for (int i = 0; i < n; ++i) {
        // Centres the row on the card. Four sprites with a step of 150 get -225, -75, 75 and 225;
        // two in a column with a step of 130 get -65 and 65.
        const float offset = (i - (n - 1) / 2.0f) * step;
        // y grows upwards, so the sign is turned to put the first sprite of a column at the top.
        const Vector2 at = picture.vertical ? Vector2{0, -offset} : Vector2{offset, 0};
        const std::string& stack = picture.sprites[static_cast<std::size_t>(i)];
        std::size_t from = 0;
        for (int layer = 0; from <= stack.size(); ++layer) {
            // Splits the name at the plus signs; with none left, min turns npos into the length.
            // For piece_red+jail_bars the first pass takes 0 to 9, the second 10 to 19, and from
            // becomes 20, past the length of 19, which ends the loop. The layers share one
            // position, and later ones draw over earlier ones.
            const std::size_t plus = std::min(stack.find('+', from), stack.size());
            ImageAt("Piece" + std::to_string(i) + (layer ? "_" + std::to_string(layer) : ""), group,
                    stack.substr(from, plus - from), {0.5f, 0.5f}, at, {100, 100});
            from = plus + 1;
        }
    }
    for (const auto& [after, arrow] : picture.arrows) {
        // Half a step after its sprite: in a row of four, index 2 gives (2.5 - 1.5) x 150 = 150,
        // midway between 75 and 225.
        const float offset = (after + 0.5f - (n - 1) / 2.0f) * step;
        const Vector2 at = picture.vertical ? Vector2{0, -offset} : Vector2{offset, 0};
        Caption(group, "Arrow", arrow, {0.5f, 0.5f}, at, {80, 80}, 56, Color(1, 0.93f, 0.5f, 1), true);
    }
    // The cards lie on the same spot, so they start hidden and the popup can turn on the one it
    // needs.
    group->gameObject()->SetActive(false);
    return group->gameObject();
}

GameObject* BuildLiteTutorial(Transform* parent) {
    RectTransform* root = PopupRoot("PopupLiteTutorial", parent);
    auto* popup = root->gameObject()->AddComponent<PopupLiteTutorial>();
    RectTransform* window = Window(root, {620, 760});
    popup->TextTutorialTitle = Caption(window, "TextTitle", "", {0.5f, 1}, {0, -60}, {560, 70}, 44, kPopupBrown, true);
    // The position in this list is the slot number, so moving a row of Pictures changes which card
    // a slot shows.
    for (int i = 0; i < static_cast<int>(Pictures().size()); ++i)
        popup->ObjTutorailGroups.push_back(BuildTutorialGroup(window, i, Pictures()[static_cast<std::size_t>(i)]));
    popup->TextTutorialDesc = Caption(window, "TextDesc", "", {0.5f, 0}, {0, 220}, {540, 110}, 30, kPopupInk);
    Ref<PopupLiteTutorial> self(popup);
    GameObject* ok = ButtonAt("ButtonOK", window, "button_green", "OK", {0.5f, 0}, {0, 90}, {240, 100}, [self] {
        if (self) self->OnEventClose();
    });
    popup->DefaultTweeningButtons.push_back(ok);
    return root->gameObject();
}

// The combination popups' shared background: a window with a title and a close button.
GameObject* BuildCombinationBackground(Transform* parent) {
    RectTransform* root = UiObject("PopupCombinationBG", parent);
    Stretch(root);
    RectTransform* window = Window(root, {600, 600});
    Caption(window, "TextTitle", "", {0.5f, 1}, {0, -60}, {520, 70}, 44, kPopupBrown, true);
    RectTransform* close = UiObject("ButtonClose", window);
    Place(close, {1, 1}, {-30, -30}, {72, 72});
    close->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("icon_close"));
    // No handler is added: this template has no popup component, which PopupCloseButton would
    // need, so the press has to be connected by whatever uses the background.
    close->gameObject()->AddComponent<Button>();
    return root->gameObject();
}
}  // namespace

void RegisterGameFlowPopups() {
    const std::pair<PopupType, GameObject* (*)(Transform*)> popups[] = {
        {PopupType::PopupGameStart, BuildGameStart},
        {PopupType::PopupGameMessageStart, BuildGameMessageStart},
        {PopupType::PopupGameQuit, BuildGameQuit},
        {PopupType::PopupLiteTutorial, BuildLiteTutorial},
    };
    for (const auto& [type, build] : popups) {
        // The name of the enumerator serves as the template name, so renaming a kind renames its
        // template too.
        const std::string name = EnumName(type);
        TemplateRegistry::Register(name, build);
        RegisterPopupTemplate(type, name);
    }
    // The background is no popup kind, so it gets no entry in the kind table; the popup manager is
    // given its name through PrefabCombinationBG.
    TemplateRegistry::Register("PopupCombinationBG", BuildCombinationBackground);
}

}  // namespace content
