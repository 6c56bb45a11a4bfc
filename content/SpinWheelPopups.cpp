/*
 * Builds the widget trees of the daily spin popup and two season spin popups in code, and
 * registers a builder for each under its popup type. A builder creates the root under the given
 * parent, adds the popup component, then lays out the window and stores the pieces the component
 * needs in its fields. Both builders share one routine for the wheel and pointer. The buttons hold
 * no spin or purchase logic of their own: each press handler hands over to a method of the popup
 * component.
 */
#include "content/SpinWheelPopups.h"

#include <cmath>
#include <string>

#include "content/FrameObjects.h"
#include "content/PopupBuild.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/PopupDailySpinReward.h"
#include "screens/PopupSeasonSpinEventNormal.h"
#include "ui/SpinWheel.h"

namespace content {
using namespace engine;

namespace {

// The wheel with its slot labels (and icons when given), slot i at i * 45 degrees clockwise from
// the top, and the pointer over the top.
template <typename P>
void BuildWheel(RectTransform* window, P* popup, float y, std::array<Ref<Text>, SpinWheel::MaxItem>& labels,
                std::array<Ref<Image>, SpinWheel::MaxItem>* icons) {
    // Works with any popup type that has rouletteBody and selectBar fields. The slots are children
    // of the wheel, so turning rouletteBody carries the labels and icons round with it, while the
    // pointer hangs from the window and stays in place.
    RectTransform* wheel = Box("Roulette", window, {0.5f, 0.5f}, {0, y}, {500, 500});
    wheel->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("spin_wheel"));
    popup->rouletteBody = wheel->gameObject();
    for (int i = 0; i < SpinWheel::MaxItem; ++i) {
        // Sine gives x and cosine gives y, which puts angle zero at the top and makes the angle
        // grow clockwise. Slot 2 is at 90 degrees, so its offset is (160, 0), right of the centre.
        // The 45 degree step is fixed and not derived from MaxItem; it spreads the slots evenly
        // only when there are eight.
        const float a = static_cast<float>(i) * 45.0f * 3.14159265f / 180.0f;
        RectTransform* slot = Box("Slot" + std::to_string(i), wheel, {0.5f, 0.5f},
                                  {std::sin(a) * 160.0f, std::cos(a) * 160.0f}, {130, 130});
        // A positive z rotation is counterclockwise, so the sign is flipped to match the clockwise
        // layout. Slot 2 turns by -90 degrees and its top then faces the rim, with the icon on the
        // outer side and the caption nearer the hub.
        slot->SetLocalRotationZ(-static_cast<float>(i) * 45.0f);
        // With null icons the slot gets no image and the caption moves from -34 to the slot's
        // centre. The coin is just the starting sprite.
        if (icons) (*icons)[i] = ImageAt("Icon", slot, "icon_coin", {0.5f, 0.5f}, {0, 22}, {70, 70});
        RectTransform* caption = Box("Text", slot, {0.5f, 0.5f}, {0, icons ? -34.0f : 0.0f}, {130, 44});
        Text* label = Label(caption, "", 28, Color::white());
        label->SetFontStyle(FontStyle::Bold);
        label->SetSupportRichText(false);
        labels[i] = label;
    }
    // The wheel's radius is 250, so an offset of 262 puts the pointer's pivot 12 units beyond the
    // top rim. The raised pivot makes any rotation swing the pointer about a point near its upper
    // end.
    RectTransform* pointer = Box("SelectBar", window, {0.5f, 0.5f}, {0, y + 262}, {80, 110});
    pointer->SetPivot({0.5f, 0.78f});
    pointer->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("spin_pointer"));
    popup->selectBar = pointer->gameObject();
}

// The daily wheel shows a reward icon and a value in each slot, so it passes both arrays to
// BuildWheel.
GameObject* BuildDailySpin(Transform* parent) {
    RectTransform* root = UiObject("PopupDailySpinReward", parent);
    Stretch(root);
    auto* popup = root->gameObject()->AddComponent<PopupDailySpinReward>();
    RectTransform* window = Box("Window", root, {0.5f, 0.5f}, {0, 0}, {520, 960});
    RectTransform* back = UiObject("BG", window);
    Stretch(back);
    SlicedImage(back->gameObject(), "panel");
    popup->BGRectTransform = back;
    KeyLabel(Box("Title", window, {0.5f, 1}, {0, -70}, {500, 70}), "POPUP_DAILY_SPIN_TITLE", "Daily Spin", 50,
             kPopupBrown)
        ->SetFontStyle(FontStyle::Bold);
    BuildWheel(window, popup, 60, popup->TextRewardItemValues, &popup->ImageRewardItems);
    // The handlers capture a Ref instead of the raw pointer and test it on each press, so a press
    // with an empty Ref does nothing.
    Ref<PopupDailySpinReward> self(popup);
    GameObject* free = ButtonAt("ButtonSpinFree", window, "button_green", "", {0.5f, 0}, {0, 100}, {320, 110}, [self] {
        if (self) self->OnPressSpin();
    });
    KeyLabel(free->transform(), "POPUP_DAILY_SPIN_FREE", "Free spin!", 42, Color::white())
        ->SetFontStyle(FontStyle::Bold);
    // Has the same place and size as the free button, so the two are meant to be shown one at a
    // time. Both call OnPressSpin, which is not told which button was pressed.
    GameObject* paid = ButtonAt("ButtonSpinCoin", window, "button_blue", "", {0.5f, 0}, {0, 100}, {320, 110}, [self] {
        if (self) self->OnPressSpin();
    });
    KeyLabel(Box("Text", paid->transform(), {0.5f, 0.5f}, {-50, 0}, {160, 80}), "POPUP_DAILY_SPIN_AGAIN", "Spin", 40,
             Color::white())
        ->SetFontStyle(FontStyle::Bold);
    ImageAt("Coin", paid->transform(), "icon_coin", {0.5f, 0.5f}, {50, 0}, {56, 56});
    Text* price = Label(Box("Price", paid->transform(), {0.5f, 0.5f}, {110, 0}, {80, 60}), "x 5", 32, Color::white());
    popup->TextRetryCoinCount = price;
    // The order matters to code that indexes this list: the free button is 0 and the paid one is
    // 1.
    popup->ObjsSpinButton = {free, paid};
    popup->objCloseButton = PopupCloseButton(popup, window);
    return root->gameObject();
}
// One layout serves both season events; the root name, the event name and the title are all that
// differ between them.
GameObject* BuildSeasonSpin(Transform* parent, const std::string& name, const std::string& eventName,
                            const std::string& titleKey, const std::string& title) {
    RectTransform* root = UiObject(name, parent);
    Stretch(root);
    auto* popup = root->gameObject()->AddComponent<PopupSeasonSpinEventNormal>();
    popup->eventName = eventName;
    RectTransform* window = Box("Window", root, {0.5f, 0.5f}, {0, -20}, {520, 1180});
    // Scales everything inside the window too, so the sizes and offsets below are in unscaled
    // units: the 1180 height appears as about 1038.
    window->SetLocalScale({0.88f, 0.88f, 1});
    RectTransform* back = UiObject("BG", window);
    Stretch(back);
    SlicedImage(back->gameObject(), "panel");
    popup->BGRectTransform = back;
    KeyLabel(Box("Title", window, {0.5f, 1}, {0, -60}, {500, 70}), titleKey, title, 46, kPopupBrown)
        ->SetFontStyle(FontStyle::Bold);
    Text* desc = KeyLabel(Box("Description", window, {0.5f, 1}, {0, -120}, {640, 50}), "SEASON_SPIN_EVENT_DESC",
                          "Spin for a discount on the pack!", 28, kPopupBrown);
    desc->SetSupportRichText(false);
    popup->TextDescription = desc;
    RectTransform* remain = Box("RemainTime", window, {0.5f, 1}, {0, -165}, {400, 40});
    popup->ObjEventRemainTime = remain->gameObject();
    popup->TextEventRemainTime = Label(remain, "", 26, Color(0.8f, 0.1f, 0.1f, 1));
    // Slots here carry only a discount rate, so null is passed for the icons and the captions are
    // centred.
    BuildWheel(window, popup, 200, popup->TextSpinItemDiscountRate, nullptr);

    // The pack: its coins, its items, the full and the discounted price.
    RectTransform* pack = Box("Pack", window, {0.5f, 0}, {0, 330}, {680, 230});
    SlicedImage(pack->gameObject(), "panel_dark");
    RectTransform* coins = Box("Coins", pack, {0, 1}, {80, -50}, {140, 80});
    ImageAt("Icon", coins, "icon_coin", {0, 0.5f}, {30, 0}, {56, 56});
    popup->TextRewardCoin = Label(Box("Text", coins, {1, 0.5f}, {-40, 0}, {80, 50}), "", 28, Color::white());
    // The step of 92 against a width of 88 leaves a gap of 4, and the x offsets run from 60 to
    // 612. Each pass appends one icon and one amount, so the same index in both lists refers to
    // the same item.
    for (int i = 0; i < 7; ++i) {
        RectTransform* item = Box("Item" + std::to_string(i), pack, {0, 0.5f}, {60 + 92.0f * i, -10}, {88, 100});
        popup->ImageRewardItems.push_back(ImageAt("Icon", item, "icon_coin", {0.5f, 0.5f}, {0, 12}, {66, 66}));
        Text* amount = Label(item, "", 24, Color::white());
        Place(static_cast<RectTransform*>(amount->transform()), {0.5f, 0}, {0, 12}, {88, 34});
        popup->TextRewardItems.push_back(amount);
    }
    RectTransform* sale = Box("SaleCoin", pack, {1, 1}, {-110, -50}, {200, 60});
    popup->TextSaleCoin = Label(sale, "", 30, Color(0.8f, 0.8f, 0.8f, 1));
    // Occupies the same rectangle as the full price, so showing ObjDiscount puts the discounted
    // price in its place.
    RectTransform* discount = Box("Discount", pack, {1, 1}, {-110, -50}, {200, 60});
    SlicedImage(discount->gameObject(), "button_red");
    popup->TextDiscountSaleCoin = Label(discount, "", 32, Color::white());
    popup->ObjDiscount = discount->gameObject();
    Ref<PopupSeasonSpinEventNormal> self(popup);
    GameObject* buy = ButtonAt("ButtonBuy", pack, "button_green", "", {0.5f, 0}, {0, 36}, {220, 64}, [self] {
        if (self) self->OnPressBuyItem();
    });
    KeyLabel(buy->transform(), "SEASON_SPIN_EVENT_BUY", "Buy", 30, Color::white())->SetFontStyle(FontStyle::Bold);

    GameObject* free = ButtonAt("ButtonSpinFree", window, "button_green", "", {0.5f, 0}, {0, 120}, {320, 110}, [self] {
        if (self) self->OnPressSpin();
    });
    KeyLabel(free->transform(), "POPUP_DAILY_SPIN_FREE", "Free spin!", 42, Color::white())
        ->SetFontStyle(FontStyle::Bold);
    GameObject* paid = ButtonAt("ButtonSpinCoin", window, "button_blue", "", {0.5f, 0}, {0, 120}, {320, 110}, [self] {
        if (self) self->OnPressSpin();
    });
    KeyLabel(Box("Text", paid->transform(), {0.5f, 0.5f}, {-50, 0}, {160, 80}), "POPUP_DAILY_SPIN_AGAIN", "Spin", 40,
             Color::white())
        ->SetFontStyle(FontStyle::Bold);
    ImageAt("Coin", paid->transform(), "icon_coin", {0.5f, 0.5f}, {50, 0}, {56, 56});
    popup->TextRetryCoinCount =
        Label(Box("Price", paid->transform(), {0.5f, 0.5f}, {110, 0}, {80, 60}), "x1", 32, Color::white());
    // Keeps the daily popup's order, free first and paid second, and here too the buttons share
    // one spot and one handler.
    popup->ObjsSpinButton = {free, paid};
    popup->objCloseButton = PopupCloseButton(popup, window);

    // Centred on the wheel, whose y is also 200, and kept in ObjDiscountTicket so the popup can
    // show or hide it as a whole.
    RectTransform* ticket = Box("DiscountTicket", window, {0.5f, 0.5f}, {0, 200}, {300, 140});
    ticket->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("spin_ticket"));
    Text* ticketText = Label(ticket, "", 48, Color(0.6f, 0.15f, 0.05f, 1));
    ticketText->SetFontStyle(FontStyle::Bold);
    popup->TextDiscountTicket = ticketText;
    popup->ObjDiscountTicket = ticket->gameObject();
    return root->gameObject();
}
}  // namespace

void RegisterSpinWheelPopups() {
    SoundManager::AddClips({SpinWheel::kLoopClip, SpinWheel::kEndClip});
    // The builders are plain function pointers, so the lambdas must not capture anything; the
    // strings for each event are therefore written inside the lambda bodies.
    const std::pair<PopupType, GameObject* (*)(Transform*)> popups[] = {
        {PopupType::PopupEventDailySpinReward, BuildDailySpin},
        {PopupType::PopupSeansonSpinEventBlackFriday,
         [](Transform* p) {
             return BuildSeasonSpin(p, "PopupSeansonSpinEventBlackFriday", "SeasonSpinBlackFriday",
                                    "SEASON_SPIN_EVENT_TITLE_BLACKFRIDAY", "Black Friday Spin");
         }},
        {PopupType::PopupSeansonSpinEventChristmas,
         [](Transform* p) {
             return BuildSeasonSpin(p, "PopupSeansonSpinEventChristmas", "SeasonSpinChristmas",
                                    "SEASON_SPIN_EVENT_TITLE_CHRISTMAS", "Christmas Spin");
         }},
    };
    // The enum's own name serves as the template key in both calls, so the name tied to a popup
    // type always matches the one its builder is registered under. Adding a popup takes just a new
    // row in the table.
    for (const auto& [type, build] : popups) {
        const std::string name = EnumName(type);
        TemplateRegistry::Register(name, build);
        RegisterPopupTemplate(type, name);
    }
}

}  // namespace content
