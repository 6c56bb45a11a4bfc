/*
 * Builds the popups that end a level (out of moves, cleared, bonus boxes) and their small item
 * widgets, and supplies sprites by path or by reward item. RegisterResultPopupTemplates ties it
 * together: it installs the sprite loader, registers the builders by name and maps popup types to
 * those names. A builder creates the object tree and stores the parts its popup component works
 * with in that component's fields. Presses go the other way, through handlers that call the popup
 * only while it still exists. Templates, animation paths and events are linked by plain strings,
 * which have to match on both sides.
 */
#include "content/ResultPopups.h"

#include <map>
#include <string>

#include "content/FrameObjects.h"
#include "content/PopupBuild.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "content/art/GoalIconArt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/LocalizingText.h"
#include "player/ServerItemIndex.h"
#include "screens/CollectBlockByGameOver.h"
#include "screens/PopupBonusLevelClearReward.h"
#include "screens/PopupClearNewAnimationEvent_Episode.h"
#include "screens/PopupClearNewAnimationEvent_Star.h"
#include "screens/PopupGameClearNew.h"
#include "screens/PopupGameOver.h"
#include "ui/ResourceSprites.h"

namespace content {
using namespace engine;

namespace {

// The popup's root filling the screen, and its window panel.
template <typename P>
P* PopupRoot(const std::string& name, Transform* parent, RectTransform*& window, Vector2 size) {
    // PopupBuild.h has a plain function of the same name; the calls below reach this template by
    // naming the popup type in angle brackets. The window comes back through the reference
    // parameter, because the return value is the component.
    RectTransform* root = UiObject(name, parent);
    Stretch(root);
    auto* popup = root->gameObject()->AddComponent<P>();
    window = Box("Window", root, {0.5f, 0.5f}, {0, 0}, size);
    SlicedImage(window->gameObject(), "panel");
    return popup;
}

// P needs OnEventClose and a CloseTweeningButtons list. The handler holds a Ref and tests it, so a
// press that arrives after the popup is destroyed is ignored.
template <typename P>
GameObject* CloseButton(P* popup, Transform* window) {
    Ref<P> self(popup);
    GameObject* close = ButtonAt("ButtonClose", window, "icon_close", "", {1, 1}, {-34, -34}, {76, 76}, [self] {
        if (self) self->OnEventClose();
    });
    popup->CloseTweeningButtons.push_back(close);
    return close;
}

GameObject* GameOverGoal(Transform* parent) {
    RectTransform* root = UiObject("CollectBlockByGameOver", parent);
    root->SetSizeDelta({150, 170});
    auto* widget = root->gameObject()->AddComponent<CollectBlockByGameOver>();
    RectTransform* holder = Box("Icon", root, {0.5f, 1}, {0, -56}, {80, 80});
    // The image inside is 128 units square, so at half scale it shows at 64 within the 80-unit
    // holder.
    holder->SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* icon = UiObject("Image", holder);
    Place(icon, {0.5f, 0.5f}, {0, 0}, {128, 128});
    widget->ImageTarget = icon->gameObject()->AddComponent<Image>();
    widget->TextTargetCount = Label(Box("Count", root, {0.5f, 0}, {0, 28}, {150, 60}), "", 34, kPopupInk);
    // Lets the count text carry markup, such as a colour for part of it.
    widget->TextTargetCount->SetSupportRichText(true);
    widget->TextTargetCount->SetFontStyle(FontStyle::Bold);
    widget->ObjCheck = ImageAt("Check", root, "icon_check", {0.5f, 0}, {0, 30}, {50, 50})->gameObject();
    // Shown only once a count says the goal is met.
    widget->ObjCheck->SetActive(false);
    return root->gameObject();
}

// The body slides to 188 above the middle in portrait (the middle in landscape): at 620 units tall
// its top stays well below the coin and life counters, which the popup raises over itself. The
// body is as wide as the screen; its panel reaches 40 beyond it in portrait and keeps 128 from its
// sides in landscape, and the close button sits in the panel's corner.
GameObject* GameOver(Transform* parent) {
    RectTransform* root = UiObject("PopupGameOver", parent);
    Stretch(root);
    auto* popup = root->gameObject()->AddComponent<PopupGameOver>();
    popup->ShowOpenCloseTweenEffect = false;
    RectTransform* body = Box("MainView", root, {0.5f, 0.5f}, {0, 0}, {720, 620});
    // The body is now anchored to both sides of its parent, so the width in its size delta means
    // the difference from the parent's width. It has to be set to 0 after this; the 720 given
    // above would make the body 720 units wider than the screen. The vertical anchors coincide, so
    // 620 remains a real height.
    body->SetAnchors({0, 0.5f}, {1, 0.5f});
    body->SetSizeDelta({0, 620});
    popup->ObjectMainView = body->gameObject();
    RectTransform* back = UiObject("BG", body);
    Stretch(back);
    SlicedImage(back->gameObject(), "panel");
    // Kept apart from the body so that the popup can size the panel without moving the labels and
    // buttons, which hang on the body.
    popup->BGRectTransform = back;
    KeyLabel(Box("Title", body, {0.5f, 1}, {0, -70}, {600, 80}), "POPUP_GAMEOVER_TITLE", "Out of moves!", 54,
             kPopupBrown)
        ->SetFontStyle(FontStyle::Bold);
    KeyLabel(Box("Goals", body, {0.5f, 1}, {0, -135}, {600, 50}), "POPUP_GAMEOVER_GOALS", "Goals left", 34, kPopupInk);
    RectTransform* list = Box("TargetList", body, {0.5f, 0.5f}, {0, 20}, {620, 170});
    auto* row = list->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    // With control and expansion switched off, the goals keep their own 150 by 170 size and gather
    // in the middle. Four of them take 600 of the row's 620 units before any spacing.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    popup->TargetList = list;
    // These are template names, not objects. The first one has to equal the name registered for
    // GameOverGoal at the end.
    popup->PrefabCollect = "CollectBlockByGameOver";
    popup->PrefabBundlePack = "GameOverBundlePack";
    KeyLabel(Box("Offer", body, {0.5f, 0.5f}, {0, -110}, {600, 50}), "POPUP_GAMEOVER_OFFER",
             "Keep playing with more moves?", 32, kPopupInk);

    // One checked reference is copied into the three button handlers of this popup, so none of
    // them calls a popup that is gone.
    Ref<PopupGameOver> self(popup);
    // The two offers sit at -150 and 150 and are 270 wide, so they span -285 to -15 and 15 to 285,
    // with a gap of 30 between them.
    GameObject* buy = ButtonAt("ButtonMoves", body, "button_green", "", {0.5f, 0}, {-150, 85}, {270, 120}, [self] {
        if (self) self->OnEventOK();
    });
    popup->ObjNormalButton = buy;
    KeyLabel(Box("Text", buy->transform(), {0.5f, 0.5f}, {0, 18}, {260, 50}), "POPUP_GAMEOVER_PLUS5", "+5 moves", 36,
             Color::white())
        ->SetFontStyle(FontStyle::Bold);
    ImageAt("Coin", buy->transform(), "icon_coin", {0.5f, 0.5f}, {-26, -26}, {42, 42});
    // The "9" is only the starting text; the label is handed to the popup, which can write the
    // cost into it.
    popup->TextCostValue =
        Label(Box("Cost", buy->transform(), {0.5f, 0.5f}, {18, -26}, {70, 56}), "9", 34, Color::white());
    popup->TextCostValue->SetFontStyle(FontStyle::Bold);

    GameObject* advert = ButtonAt("ButtonAD", body, "button_blue", "", {0.5f, 0}, {150, 85}, {270, 120}, [self] {
        if (self) self->OnPressAD();
    });
    popup->ObjButtonAD = advert;
    KeyLabel(Box("Text", advert->transform(), {0.5f, 0.5f}, {0, 18}, {260, 50}), "POPUP_GAMEOVER_PLUS3", "+3 moves", 36,
             Color::white())
        ->SetFontStyle(FontStyle::Bold);
    Label(Box("Tag", advert->transform(), {0.5f, 0.5f}, {0, -26}, {200, 56}), "AD", 30, Color(1, 0.84f, 0.3f, 1))
        ->SetFontStyle(FontStyle::Bold);

    // A child of the panel and not of the body, so that it follows the panel's corner when the
    // panel is resized.
    GameObject* close = ButtonAt("ButtonClose", back, "icon_close", "", {1, 1}, {-80, -14}, {76, 76}, [self] {
        if (self) self->OnEventClose();
    });
    popup->PosButtonCancel = close->GetComponent<RectTransform>();
    return root->gameObject();
}

// Builds the clip that awards the given number of stars, 0 to 3, one after another. With 0 it just
// hides the three filled stars, which serves as the resting state.
std::shared_ptr<AnimationClip> StarClip(int stars) {
    auto clip = std::make_shared<AnimationClip>("Star_" + std::to_string(stars));
    // 0.3 s of lead and 0.4 s for each star: 0.3 s for none, 0.7 s for one and 1.5 s for three.
    // The last star lands 0.25 s after it appears, so it settles 0.15 s before the end.
    clip->SetLength(0.3f + 0.4f * static_cast<float>(stars));
    clip->SetLoop(false);
    for (int k = 1; k <= 3; ++k) {
        // The path is relative to the animated object and has to match the slots "Star1" to
        // "Star3" and their child "Filled" that GameClear creates.
        const std::string path = "Star" + std::to_string(k) + "/Filled";
        // Comes before the test below, so that the stars not won are hidden too and nothing
        // remains from an earlier clip.
        clip->AddActiveKey(path, 0, false);
        if (k > stars) continue;
        // The stars appear at 0.3, 0.7 and 1.1 s. Each one shrinks from 2.2 to its normal size
        // within 0.25 s, so it has landed before the next one shows.
        const float at = 0.3f + 0.4f * static_cast<float>(k - 1);
        clip->AddActiveKey(path, at, true);
        clip->AddScaleKey(path, at, {2.2f, 2.2f, 1});
        clip->AddScaleKey(path, at + 0.25f, {1, 1, 1});
        AnimationEvent event;
        event.time = at;
        // The event is bound by this string, so renaming the receiving method means changing it
        // here as well. It fires when star k appears, with k as its argument.
        event.functionName = "OnAnimationEvent_GetStar";
        event.intParameter = k;
        clip->AddEvent(event);
    }
    return clip;
}

GameObject* GameClear(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = PopupRoot<PopupGameClearNew>("PopupGameClearNew", parent, window, {640, 920});
    KeyLabel(Box("Title", window, {0.5f, 1}, {0, -80}, {560, 80}), "POPUP_CLEAR_TITLE", "Level clear!", 56, kPopupBrown)
        ->SetFontStyle(FontStyle::Bold);
    popup->TextLevel = Label(Box("Level", window, {0.5f, 1}, {0, -150}, {560, 60}), "Level 1", 40, kPopupInk);

    RectTransform* stars = Box("StarResult", window, {0.5f, 1}, {0, -290}, {560, 180});
    // Sits on the same object as the animator added below, where the events of the star clips are
    // raised.
    auto* result = stars->gameObject()->AddComponent<PopupClearNewAnimationEvent_Star>();
    for (int k = 1; k <= 3; ++k) {
        // Gives -170, 0 and 170 for the three slots, with the middle star 26 units higher than its
        // neighbours.
        const float x = (static_cast<float>(k) - 2) * 170;
        const float y = k == 2 ? 16.0f : -10.0f;
        RectTransform* slot = Box("Star" + std::to_string(k), stars, {0.5f, 0.5f}, {x, y}, {130, 130});
        slot->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("star_empty"));
        RectTransform* filled = UiObject("Filled", slot);
        Stretch(filled);
        filled->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("star_filled"));
        filled->gameObject()->SetActive(false);
    }
    // Made anew for each popup, unlike the pieces' controller, which is shared.
    auto controller = std::make_shared<AnimatorController>("StarResult");
    controller->AddState("Idle", StarClip(0));
    // The popup opens with empty stars and stays so until a trigger is set. A clear without stars
    // needs no trigger of its own.
    controller->SetDefaultState("Idle");
    for (int n = 1; n <= 3; ++n) {
        const std::string trigger = "star_" + std::to_string(n);
        controller->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
        controller->AddState("Star_" + std::to_string(n), StarClip(n));
        // The triggers "star_1" to "star_3" choose how many stars are played. No transition leads
        // back to Idle, so the stars won stay visible after the clip.
        controller->AddAnyStateTransition("Star_" + std::to_string(n)).If(trigger);
    }
    auto* animator = stars->gameObject()->AddComponent<Animator>();
    animator->SetController(controller);
    popup->_starAnimator = animator;
    popup->ClearStarAnimation = result;

    KeyLabel(Box("ScoreCaption", window, {0.5f, 0.5f}, {0, 20}, {500, 56}), "INGAME_SCORE", "Score", 32, kPopupInk);
    popup->TextScore = Label(Box("Score", window, {0.5f, 0.5f}, {0, -30}, {500, 64}), "0", 52, kPopupBrown);
    popup->TextScore->SetFontStyle(FontStyle::Bold);

    // The episode's star lamp: the stars gathered before this clear, raised by each star of this
    // clear as it lands.
    RectTransform* lamp = Box("EpisodeLamp", window, {0.5f, 0}, {-150, 285}, {60, 190});
    lamp->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("gauge_back"));
    lamp->gameObject()->GetComponent<Image>()->SetType(Image::Type::Sliced);
    RectTransform* fill = UiObject("Fill", lamp);
    // Anchor and pivot are both at the bottom centre, so a growing height raises the fill upwards
    // from its foot. It starts at height 0, an empty lamp.
    fill->SetAnchors({0.5f, 0}, {0.5f, 0});
    fill->SetPivot({0.5f, 0});
    // 48 wide in a lamp of 60 leaves a rim of 6 on each side; the offset of 4 below lifts the foot
    // off the lamp's bottom edge.
    fill->SetSizeDelta({48, 0});
    fill->SetAnchoredPosition({0, 4});
    result->ImgLamp = SlicedImage(fill->gameObject(), "gauge_fill");
    result->LampEdgeObj = ImageAt("Edge", lamp, "star_filled", {0.5f, 1}, {0, 0}, {56, 56})->gameObject();
    KeyLabel(Box("StarsCaption", window, {0.5f, 0}, {30, 320}, {260, 44}), "POPUP_CLEAR_EPISODE_STARS", "Episode stars",
             28, kPopupInk);
    // Starting text until the popup's component writes the real count.
    result->TextStar = Label(Box("Stars", window, {0.5f, 0}, {30, 270}, {260, 60}), "0/60", 40, kPopupBrown);
    result->TextStar->SetFontStyle(FontStyle::Bold);
    stars->gameObject()->AddComponent<PopupClearNewAnimationEvent_Episode>();
    RectTransform* sale = Box("StepSale", window, {0.5f, 0}, {0, 360}, {600, 176});
    // The package row is optional: if no object comes back, the slot stays empty and the rest of
    // the popup is built as usual.
    if (GameObject* row = TemplateRegistry::Instantiate("ShopCoinPackage", sale))
        Place(row->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, 0}, {600, 176});
    // Points at the slot and not at the row, so it is valid with or without a package, and
    // switching the slot off hides both.
    popup->packageBehavior = sale->gameObject();

    Ref<PopupGameClearNew> self(popup);
    GameObject* next = ButtonAt("ButtonNext", window, "button_green", "", {0.5f, 0}, {0, 90}, {300, 110}, [self] {
        if (self) self->OnEventOK();
    });
    KeyLabel(next->transform(), "POPUP_CLEAR_NEXT", "Next", 44, Color::white())->SetFontStyle(FontStyle::Bold);
    popup->DefaultTweeningButtons.push_back(next);
    CloseButton(popup, window);
    return popup->gameObject();
}

GameObject* RewardItem(Transform* parent) {
    RectTransform* root = UiObject("BonusRewardItem", parent);
    root->SetSizeDelta({150, 150});
    ImageAt("Icon", root, "icon_coin", {0.5f, 0.5f}, {0, 16}, {96, 96});
    Box("Glow", root, {0.5f, 0.5f}, {0, 0}, {10, 10});
    RectTransform* amount = Box("Amount", root, {0.5f, 0}, {0, 10}, {150, 60});
    auto* text = amount->gameObject()->AddComponent<Text>();
    text->SetFontSize(34);
    text->SetColor(kPopupBrown);
    text->SetFontStyle(FontStyle::Bold);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // The template starts inactive, so whoever makes an instance has to fill it in and switch it
    // on.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

GameObject* BonusReward(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = PopupRoot<PopupBonusLevelClearReward>("PopupBonusLevelClearReward", parent, window, {680, 720});
    KeyLabel(Box("Title", window, {0.5f, 1}, {0, -80}, {600, 80}), "POPUP_BONUS_REWARD_TITLE", "Bonus boxes", 52,
             kPopupBrown)
        ->SetFontStyle(FontStyle::Bold);
    KeyLabel(Box("Desc", window, {0.5f, 1}, {0, -150}, {600, 50}), "POPUP_BONUS_REWARD_DESC",
             "Pick a box: the first one is free.", 30, kPopupInk);
    Ref<PopupBonusLevelClearReward> self(popup);
    for (int i = 0; i < 3; ++i) {
        // Puts the slots at -200, 0 and 200; being 180 wide, they stand 20 apart.
        const float x = (static_cast<float>(i) - 1) * 200;
        RectTransform* slot = Box("Box" + std::to_string(i), window, {0.5f, 0.5f}, {x, 0}, {180, 240});
        // The button is named after its index, "0" to "2", the same index under which its opening
        // picture and price label are stored. It is made with an empty handler, because the real
        // one needs a reference to the button, which does not exist until this call returns.
        GameObject* box = ButtonAt(std::to_string(i), slot, "reward_box", "", {0.5f, 0.5f}, {0, 20}, {160, 160}, {});
        Ref<GameObject> boxRef(box);
        // Both the popup and the box are tested, as either may be destroyed first. The box itself
        // is passed on, so one popup method serves all three.
        box->GetComponent<engine::Button>()->onClick.Subscribe([self, boxRef] {
            if (self && boxRef) self->OnOpenRewardBox(boxRef.get());
        });
        GameObject* opening =
            ImageAt("Opening", slot, "reward_box_open", {0.5f, 0.5f}, {0, 20}, {160, 160})->gameObject();
        // The slot number is the array index here and for the price below, so both arrays need
        // room for three entries.
        popup->ObjRewardBoxOpenAnimation[static_cast<std::size_t>(i)] = opening;
        RectTransform* tag = Box("PriceTag", slot, {0.5f, 0}, {0, 20}, {140, 54});
        SlicedImage(tag->gameObject(), "panel_dark");
        ImageAt("Coin", tag, "icon_coin", {0, 0.5f}, {28, 0}, {40, 40});
        // The label's parent is the price tag, which the popup shows and hides.
        auto* price = Box("Price", tag, {0.5f, 0.5f}, {16, 0}, {90, 50})->gameObject()->AddComponent<Text>();
        price->SetText("3");
        price->SetFontSize(32);
        price->SetColor(Color::white());
        price->SetAlignment(TextAnchor::MiddleCenter);
        popup->TextPriceCoin[static_cast<std::size_t>(i)] = price;
    }
    // A template name again; it has to equal the one registered for RewardItem.
    popup->ObjBaseRewardItem = "BonusRewardItem";
    GameObject* close = ButtonAt("ButtonClose", window, "button_green", "", {0.5f, 0}, {0, 90}, {260, 100}, [self] {
        if (self) self->OnEventClose();
    });
    KeyLabel(close->transform(), "POPUP_CLOSE", "Close", 40, Color::white())->SetFontStyle(FontStyle::Bold);
    popup->ObjCloseButton = close;
    return popup->gameObject();
}

// The built-in sprites by path: the season marks by the season's name, and the goal icons by code
// (the pieces, specials, tiles and obstacles the goals collect, each fitted into the goal widgets'
// square once).
std::shared_ptr<Sprite> BuiltInSprite(const std::string& path) {
    // The season marks are returned as they are; only the goal icons below pass through the
    // fitting.
    if (path == "BlackFriday") return ContentArt::Get("season_black_friday");
    if (path == "Christmas") return ContentArt::Get("season_christmas");
    static const std::string prefix = "UI/CollectIcon/";
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix. Other paths give null.
    if (path.rfind(prefix, 0) != 0) return nullptr;
    // Several codes may share one picture: "B" and "B1" both show rock_candy_1. They are still
    // fitted and kept separately, because the cache goes by code.
    static const std::map<std::string, std::string> art = {
        {"N1", "piece_red"},     {"N2", "piece_orange"},   {"N3", "piece_yellow"},
        {"N4", "piece_green"},   {"N5", "piece_blue"},     {"N6", "piece_purple"},
        {"N0B", "bomb_red"},     {"N0H", "line_h_blue"},   {"N0V", "line_v_green"},
        {"N0W", "rainbow"},      {"N0D", "bringdown_bag"}, {"J", "jelly_tile"},
        {"B", "rock_candy_1"},   {"B1", "rock_candy_1"},   {"B2", "rock_candy_2"},
        {"O1", "jail_bars"},     {"O4", "crow"},           {"O7", "crow_magical"},
        {"O2", "crunky_3"},      {"O11", "drink_red_3"},   {"O13", "number_block_1"},
        {"N0O", "oreo_cracker"}, {"O8", "dig_item_candy"}, {"O8.1", "dig_item_g1"},
        {"O8.2", "dig_item_g2"}, {"O8.3", "dig_item_g3"},  {"N0P", "candy"},
        {"O5", "rescue_friend"}, {"RB", "figure_12"}};
    static std::map<std::string, std::shared_ptr<Sprite>> icons;
    // For "UI/CollectIcon/N5" the code is "N5", which leads to piece_blue; the fitted result is
    // named "goal_N5" and kept under "N5" for the next request.
    const std::string code = path.substr(prefix.size());
    if (const auto kept = icons.find(code); kept != icons.end()) return kept->second;
    const auto it = art.find(code);
    // An unknown code gives null and is not remembered, so callers have to cope with a missing
    // sprite.
    if (it == art.end()) return nullptr;
    auto icon = GoalIconArt::Fit("goal_" + code, ContentArt::Get(it->second));
    icons[code] = icon;
    return icon;
}

}  // namespace

std::vector<std::shared_ptr<Sprite>> RewardItemSprites() {
    const std::pair<ServerItemIndex, const char*> icons[] = {{ServerItemIndex::Coin, "icon_coin"},
                                                             {ServerItemIndex::BoosterHammer, "icon_hammer"},
                                                             {ServerItemIndex::BoosterCandyPack, "icon_candy_pack"},
                                                             {ServerItemIndex::BoosterShuffle, "icon_shuffle"},
                                                             {ServerItemIndex::BoosterHBomb, "icon_hbomb"},
                                                             {ServerItemIndex::BoosterVBomb, "icon_vbomb"},
                                                             {ServerItemIndex::PreBoosterPlusMove, "icon_plus_move"},
                                                             {ServerItemIndex::PreBoosterHBomb, "icon_line_pair"},
                                                             {ServerItemIndex::PreBoosterSimpleBomb, "icon_bomb_pair"},
                                                             {ServerItemIndex::InfinityLife, "icon_life_infinite"}};
    // The enum value of InfinityLife sets the size, so it has to be the largest value in the table
    // above. An item with a larger one would be written past the end, so adding such an item means
    // changing the size too.
    std::vector<std::shared_ptr<Sprite>> sprites(static_cast<std::size_t>(ServerItemIndex::InfinityLife));
    // Values count from 1 and slots from 0: an item of value v goes to slot v - 1, and
    // InfinityLife fills the last one. Values that the table skips keep a null sprite, so readers
    // have to test for it.
    for (const auto& [item, name] : icons) sprites[static_cast<std::size_t>(item) - 1] = ContentArt::Get(name);
    return sprites;
}

void RegisterResultPopupTemplates() {
    // From here on, sprite requests by path that go through ResourceSprites are answered by
    // BuiltInSprite, including the goal icons.
    ResourceSprites::SetLoader(BuiltInSprite);
    TemplateRegistry::Register("CollectBlockByGameOver", GameOverGoal);
    TemplateRegistry::Register("BonusRewardItem", RewardItem);
    TemplateRegistry::Register("PopupGameOver", GameOver);
    RegisterDefaultPopupTemplate(PopupType::PopupGameOver, "PopupGameOver");
    // Two popup types open the same template, so a change to GameOver shows in both.
    RegisterDefaultPopupTemplate(PopupType::PopupGameOverCollectInfo, "PopupGameOver");
    TemplateRegistry::Register("PopupGameClearNew", GameClear);
    RegisterDefaultPopupTemplate(PopupType::PopupGameClearNew, "PopupGameClearNew");
    TemplateRegistry::Register("PopupBonusLevelClearReward", BonusReward);
    RegisterDefaultPopupTemplate(PopupType::PopupBonusLevelClearReward, "PopupBonusLevelClearReward");
}

}  // namespace content
