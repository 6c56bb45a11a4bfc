/*
 * Builds the shop, pack, store and reward popups as object trees, along with three smaller pieces
 * that are registered as templates of their own. A builder gets a typed popup and its window from
 * Root, adds title, contents and buttons, and puts the texts, images and objects that change later
 * into the popup's fields; many texts start empty for that reason. Buttons call back through a Ref
 * that is tested first. Order within a builder matters, because later siblings are drawn over
 * earlier ones. RegisterShopPopupTemplates hands the builders over; Register also links a popup
 * type to its template name.
 */
#include "content/ShopPopups.h"

#include <array>
#include <string>

#include "content/FrameObjects.h"
#include "content/PopupBuild.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/ServerItemIndex.h"
#include "screens/ItemsInGameStore.h"
#include "screens/ItemsShopCoinPackage.h"
#include "screens/PopupBoosterPack.h"
#include "screens/PopupInGameItemStore.h"
#include "screens/PopupPeriodEventPack.h"
#include "screens/PopupRewardItems.h"
#include "screens/PopupShopCoin.h"
#include "screens/PopupShopLife.h"
#include "screens/PopupStarterPack.h"
#include "ui/Popup.h"

namespace content {
using namespace engine;

namespace {

const Color kGold(1, 0.84f, 0.3f, 1);
const Color kGrey(0.55f, 0.5f, 0.46f, 1);

Text* Bold(Text* text) {
    text->SetFontStyle(FontStyle::Bold);
    return text;
}

// The popup's root filling the screen, and its window panel.
template <typename P>
P* Root(const std::string& name, Transform* parent, RectTransform*& window, Vector2 size, Vector2 at = {0, -40}) {
    // Gives back two things: the popup as the return value and the window through the reference,
    // which callers pass in as null. Contents go into the window, whereas a blocker goes onto the
    // root. The default offset sets the window 40 below the centre.
    RectTransform* root = UiObject(name, parent);
    Stretch(root);
    auto* popup = root->gameObject()->AddComponent<P>();
    window = Box("Window", root, {0.5f, 0.5f}, at, size);
    SlicedImage(window->gameObject(), "panel");
    return popup;
}

template <typename P>
void Title(P* /*popup*/, RectTransform* window, const std::string& key, const std::string& english) {
    Bold(KeyLabel(Box("Title", window, {0.5f, 1}, {0, -62}, {520, 70}), key, english, 48, kPopupBrown));
}

// Centred 36 in from the window's upper right corner and 76 wide, so it juts out 2 past both
// edges. Builders call it last, which keeps it above the other contents. RewardItems and
// PurchaseFailed do without it and have only their own buttons.
template <typename P>
GameObject* Close(P* popup, Transform* window) {
    Ref<P> self(popup);
    GameObject* close = ButtonAt("ButtonClose", window, "icon_close", "", {1, 1}, {-36, -36}, {76, 76}, [self] {
        if (self) self->OnEventClose();
    });
    popup->CloseTweeningButtons.push_back(close);
    return close;
}

// A full-screen dark image behind the window, faded in by the popup.
Image* Blocker(Transform* root) {
    RectTransform* back = UiObject("ImageBackBlocking", root);
    Stretch(back);
    // Root has already added the window, so the new image would be drawn over it; as first sibling
    // it falls behind.
    back->SetAsFirstSibling();
    auto* image = back->gameObject()->AddComponent<Image>();
    image->SetColor(Color(0, 0, 0, 0.5f));
    image->SetRaycastTarget(false);
    return image;
}

// A buy button with a label and a price text inside it (the button is the price text's parent).
Text* PriceButton(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 at,
                  Vector2 size, std::function<void()> action, GameObject** button = nullptr) {
    // The button itself comes back only through the optional pointer, for callers that need it.
    // The text is made empty and in size 28; the packs enlarge theirs to 40 afterwards.
    GameObject* go = ButtonAt(name, parent, sprite, "", anchor, at, size, std::move(action));
    if (button) *button = go;
    return Bold(Label(go->transform(), "", 28, Color::white()));
}

// ---- the coin bundle row -----------------------------------------------------------------------

GameObject* CoinPackageRow(Transform* parent, const std::string& name) {
    // Sets a size but no position, as the row is used in several places: the builders below follow
    // with Place, and the template "ShopCoinPackage" leaves placing to its user.
    RectTransform* root = UiObject(name, parent);
    root->SetSizeDelta({600, 176});
    SlicedImage(root->gameObject(), "shop_row");
    auto* row = root->gameObject()->AddComponent<ItemsShopCoinPackage>();
    ImageAt("Gift", root, "shop_gift", {0, 0.5f}, {62, 6}, {100, 100});
    row->TextName = Bold(Label(Box("Name", root, {0, 1}, {230, -28}, {320, 40}), "", 28, kPopupBrown));
    row->TextName->SetAlignment(TextAnchor::MiddleLeft);
    ImageAt("Coin", root, "icon_coin", {0, 1}, {140, -72}, {40, 40});
    row->TextRewardCoin = Bold(Label(Box("Coins", root, {0, 1}, {220, -72}, {140, 44}), "0", 34, kPopupBrown));
    row->TextRewardCoin->SetAlignment(TextAnchor::MiddleLeft);
    // Icon and time share one parent, so a bundle without unlimited life can hide both with
    // goInfinityLifeTime.
    RectTransform* life = Box("InfinityLife", root, {0, 1}, {330, -72}, {110, 44});
    row->goInfinityLifeTime = life->gameObject();
    ImageAt("Icon", life, "icon_life_infinite", {0, 0.5f}, {20, 0}, {40, 40});
    row->TextInifityLifeTime = Bold(Label(Box("Time", life, {0, 0.5f}, {74, 0}, {70, 40}), "", 26, kPopupInk));
    // Four slots of 64, 70 apart: centres at 150, 220, 290 and 360, with gaps of 6. Icon and count
    // are appended in the same turn, so index k means the same slot in both lists.
    for (int k = 0; k < 4; ++k) {
        RectTransform* slot = Box("Item" + std::to_string(k), root, {0, 0}, {150 + 70.0f * k, 40}, {64, 64});
        auto* icon = ImageAt("Icon", slot, "icon_hammer", {0.5f, 0.5f}, {0, 6}, {50, 50});
        row->ImageRewardItems.emplace_back(icon);
        row->TextRewardValue.emplace_back(
            Bold(Label(Box("Count", slot, {0.5f, 0}, {14, 2}, {50, 28}), "", 22, kPopupBrown)));
    }
    Ref<ItemsShopCoinPackage> self(row);
    GameObject* buy = nullptr;
    // PriceButton fills buy before it returns, so the Button lookup below must stay after this
    // call.
    row->TextPrice = PriceButton(
        root, "ButtonPurchase", "button_green", {1, 0.5f}, {-96, -4}, {168, 84},
        [self] {
            if (self) self->OnPressPurchaseButton();
        },
        &buy);
    row->ButtonPurchase = buy->GetComponent<engine::Button>();
    return root->gameObject();
}

// The game-over popup's offer: a card below the popup's body with the first bundle.
GameObject* GameOverBundle(Transform* parent) {
    // The root fills the parent and the card is what shows. The screen's shape is read once, while
    // building: in a landscape window the card is switched off but the root is still returned, and
    // a later turn of the device isn't noticed here.
    RectTransform* root = UiObject("GameOverBundlePack", parent);
    Stretch(root);
    RectTransform* card = Box("Card", root, {0.5f, 0.5f}, {0, -250}, {640, 250});
    SlicedImage(card->gameObject(), "panel");
    Bold(KeyLabel(Box("Caption", card, {0.5f, 1}, {0, -34}, {560, 44}), "SHOP_BUNDLE_OFFER", "Special offer", 32,
                  kPopupBrown));
    GameObject* row = CoinPackageRow(card, "Pack");
    // Overrides the size and place from CoinPackageRow. The row spans 12 to 188 above the card's
    // bottom edge; the caption, centred 34 below the top of the 250-high card, begins at 194.
    Place(row->GetComponent<RectTransform>(), {0.5f, 0}, {0, 100}, {600, 176});
    // A landscape window has no room below the popup's body: the card would cover its buttons.
    if (Screen::height() < Screen::width()) card->gameObject()->SetActive(false);
    return root->gameObject();
}

// ---- the coin shop -------------------------------------------------------------------------

constexpr float kCoinRowHeight = 116;
// A distance from row to row, not a height, like the one above: a pack row is 176 high, which
// leaves 10 between two; a coin row is 104 high with a step of 116, which leaves 12.
constexpr float kPackHeight = 186;

// The popup receives only the row object, not its texts, so these can be reached only through the
// object tree: names such as "Text_Price2" and the nesting under "x2" or "Tween" are part of the
// contract.
GameObject* CoinRow(Transform* parent, PopupShopCoin* popup, int index, bool doubled, float y) {
    RectTransform* root = UiObject("Coin" + std::to_string(index), parent);
    Place(root, {0.5f, 1}, {0, y}, {600, 104});
    SlicedImage(root->gameObject(), "shop_row");
    ImageAt("Stack", root, "shop_coin_stack", {0, 0.5f}, {66, 0}, {96, 84});
    auto* coins = Bold(Label(Box("Text_Price2", root, {0, 0.5f}, {210, 0}, {120, 56}), "0", 40, kPopupBrown));
    coins->SetAlignment(TextAnchor::MiddleLeft);
    if (doubled) {
        // The regular count struck through beside the doubled one.
        coins->SetColor(kGrey);
        coins->SetFontSize(30);
        RectTransform* x2 = Box("x2", root, {0, 0.5f}, {330, 0}, {170, 60});
        Bold(Label(Box("Text_Price22", x2, {0.5f, 0.5f}, {0, 0}, {170, 60}), "0", 40, Color(0.85f, 0.3f, 0.1f, 1)));
    } else {
        RectTransform* tween = Box("Tween", root, {0, 0.5f}, {340, 0}, {120, 60});
        RectTransform* group = Box("GroupRateMore", tween, {0.5f, 0.5f}, {0, 0}, {110, 50});
        SlicedImage(group->gameObject(), "shop_ribbon");
        Bold(Label(Box("Text_RatePercent", group, {0.5f, 0.5f}, {0, 0}, {100, 44}), "", 28, Color::white()));
    }
    Ref<PopupShopCoin> self(popup);
    // The index is copied into the handler, so a button keeps reporting its own row, 0 to 4, after
    // the loop has moved on.
    PriceButton(root, "Button_Buy", "button_green", {1, 0.5f}, {-96, 0}, {168, 80}, [self, index] {
        if (self) self->OnPressPurchaseButton(index);
    });
    return root->gameObject();
}

GameObject* FreeCoinOffer(Transform* parent, PopupShopCoin* popup) {
    RectTransform* root = UiObject("DailyFreeCoin", parent);
    Place(root, {0.5f, 1}, {0, -58}, {600, 104});
    SlicedImage(root->gameObject(), "shop_row");
    ImageAt("Coin", root, "icon_coin", {0, 0.5f}, {66, 0}, {70, 70});
    auto* caption = Bold(KeyLabel(Box("Caption", root, {0, 0.5f}, {270, 0}, {300, 56}), "SHOP_DAILY_FREE_COIN",
                                  "2 free coins a day", 26, kPopupBrown));
    caption->SetAlignment(TextAnchor::MiddleLeft);
    Ref<PopupShopCoin> self(popup);
    GameObject* watch = ButtonAt("ButtonAD", root, "button_blue", "", {1, 0.5f}, {-96, 0}, {168, 80}, [self] {
        if (self) self->OnPressDailyFreeCoin();
    });
    Bold(KeyLabel(watch->transform(), "SHOP_WATCH_AD", "Watch AD", 26, Color::white()));
    return root->gameObject();
}

GameObject* ShopContent(Transform* viewport, PopupShopCoin* popup, bool doubled) {
    RectTransform* content = UiObject(doubled ? "ContentDouble" : "Content", viewport);
    // Stretched across the viewport and hung from its top: with both anchors on the top edge, a
    // width of 0 means the viewport's full width, and the height is taken as given. The content
    // grows downwards, as a vertical scroll needs.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // 120 for the free offer, five coin rows of 116 and 60 for the caption give -760. The height
    // is then 760 + 5 * 186 + 10 = 1700.
    const float packsTop = -(120 + 5 * kCoinRowHeight + 60);
    content->SetSizeDelta({0, -packsTop + 5 * kPackHeight + 10});
    GameObject* free = FreeCoinOffer(content, popup);
    (doubled ? popup->ObjDailyFreeCoinDouble : popup->ObjDailyFreeCoin) = free;
    // The normal and the doubled page fill different lists, but with the same indices. Row i is
    // centred 52, half its height, below its top: row 0 at -172, row 4 at -636, with its lower
    // edge at -688.
    auto& rows = doubled ? popup->listDoubleItem : popup->listItem;
    for (int i = 0; i < 5; ++i)
        rows.emplace_back(CoinRow(content, popup, i, doubled, -(120 + kCoinRowHeight * i) - 52));
    Bold(KeyLabel(Box("BundlesCaption", content, {0.5f, 1}, {0, packsTop + 24}, {560, 48}), "SHOP_BUNDLES", "Bundles",
                  34, kPopupBrown));
    // Pack 0 is centred at -852 and pack 4 at -1596, whose lower edge at -1684 leaves 16 to the
    // content's end. Unlike coin rows, packs aren't entered in a popup list; they carry their
    // number in the name.
    for (int i = 0; i < 5; ++i) {
        GameObject* pack = CoinPackageRow(content, "Pack_" + std::to_string(i));
        Place(pack->GetComponent<RectTransform>(), {0.5f, 1}, {0, packsTop - kPackHeight * i - 92}, {600, 176});
    }
    return content->gameObject();
}

GameObject* ShopCoin(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = Root<PopupShopCoin>("PopupShopCoin", parent, window, {660, 1040}, {0, -70});
    // The blocker hangs on the root, since in the window it would be confined to the window's
    // size.
    popup->ImageBackBlocking = Blocker(popup->transform());
    Title(popup, window, "POPUP_SHOP_COIN_TITLE", "Coin shop");
    RectTransform* badge = Box("IconDouble", window, {0, 1}, {70, -60}, {104, 104});
    badge->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("shop_burst_x2"));
    popup->IconDouble = badge->gameObject();
    RectTransform* view = UiObject("ScrollView", window);
    // The view begins 114 below the window's top edge and ends 26 above the bottom one; the
    // title's box ends at 97, so scrolled rows pass clear of it.
    Place(view, {0.5f, 0.5f}, {0, -44}, {620, 900});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    RectTransform* viewport = UiObject("Viewport", view);
    Stretch(viewport);
    viewport->gameObject()->AddComponent<RectMask2D>();
    scroll->SetViewport(viewport);
    // Both pages are built up front on the same spot, 0 regular and 1 doubled. Just page 0 is
    // active and set as the scroll content, so a switch of pages has to change the active object
    // and the scroll rect's content together; the popup holds the scroll rect for that.
    popup->GoodsContents[0] = ShopContent(viewport, popup, false);
    popup->GoodsContents[1] = ShopContent(viewport, popup, true);
    scroll->SetContent(popup->GoodsContents[0]->GetComponent<RectTransform>());
    popup->GoodsContents[1]->SetActive(false);
    popup->CurrentScrollRect = scroll;
    Close(popup, window);
    return popup->gameObject();
}

// ---- the life shop -------------------------------------------------------------------------

GameObject* ShopLife(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = Root<PopupShopLife>("PopupShopLife", parent, window, {600, 720});
    Title(popup, window, "POPUP_SHOP_LIFE_TITLE", "Life shop");
    ImageAt("Heart", window, "icon_heart", {0.5f, 1}, {0, -200}, {170, 170});
    popup->txtNowLife = Bold(Label(Box("Lives", window, {0.5f, 1}, {0, -196}, {120, 80}), "0", 60, Color::white()));
    KeyLabel(Box("NextCaption", window, {0.5f, 1}, {-70, -326}, {260, 44}), "POPUP_SHOP_LIFE_NEXT", "Next life in", 30,
             kPopupInk);
    popup->txtLifeChargeTime =
        Bold(Label(Box("ChargeTime", window, {0.5f, 1}, {120, -326}, {140, 44}), "", 32, kPopupBrown));
    Ref<PopupShopLife> self(popup);
    // The two buttons are 110 high, centred at 230 and 100 above the bottom edge, so 20 lies
    // between them. Both objects go to the popup, which can switch them separately; their
    // captions, icon and cost are children and go along.
    GameObject* buy = ButtonAt("ButtonBuyLife", window, "button_green", "", {0.5f, 0}, {0, 230}, {420, 110}, [self] {
        if (self) self->OnEventButtonBuyLife();
    });
    popup->goBuyForLife = buy;
    Bold(KeyLabel(Box("Text", buy->transform(), {0.5f, 0.5f}, {-60, 0}, {240, 60}), "POPUP_SHOP_LIFE_REFILL",
                  "Refill lives", 36, Color::white()));
    ImageAt("Coin", buy->transform(), "icon_coin", {0.5f, 0.5f}, {104, 0}, {46, 46});
    popup->txtCoinBuyLife =
        Bold(Label(Box("Cost", buy->transform(), {0.5f, 0.5f}, {160, 0}, {70, 56}), "15", 36, Color::white()));
    GameObject* advert =
        ButtonAt("ButtonAdsForLife", window, "button_blue", "", {0.5f, 0}, {0, 100}, {420, 110}, [self] {
            if (self) self->OnEventButtonAdsForLife();
        });
    popup->goAdsForLife = advert;
    Bold(KeyLabel(Box("Text", advert->transform(), {0.5f, 0.5f}, {-40, 0}, {260, 60}), "POPUP_SHOP_LIFE_FREE",
                  "Free life", 36, Color::white()));
    Bold(Label(Box("Tag", advert->transform(), {0.5f, 0.5f}, {130, 0}, {80, 56}), "AD", 32, kGold));
    Close(popup, window);
    return popup->gameObject();
}

// ---- the booster packs ---------------------------------------------------------------------

struct PackLook {
    // The type opens the popup, the kind tells PopupBoosterPack which pack it is. They are
    // separate enums, so an entry must pair them rightly. The name serves both as template name
    // and as the root's name.
    PopupType type;
    const char* name;
    BoosterPackType kind;
    const char* titleKey;
    const char* title;
    float dollars;
    // Zero means a pack of coins only; BoosterPack then shows a gift in place of booster and
    // count.
    int boosters;
    int coins;
};

// A further pack of this kind needs an entry here and its two enum values:
// RegisterShopPopupTemplates walks the table, and BoosterPack takes what differs from the entry.
// The two Christmas entries have 0 boosters.
constexpr PackLook kPacks[] = {
    {PopupType::PopupBoosterPackCandyPack, "PopupBoosterPackCandyPack", BoosterPackType::CandyPack,
     "POPUP_BOOSTER_PACK_CANDYPACK", "Candy pack offer", 2.99f, 3, 20},
    {PopupType::PopupBoosterPackHammer, "PopupBoosterPackHammer", BoosterPackType::Hammer, "POPUP_BOOSTER_PACK_HAMMER",
     "Hammer pack offer", 2.99f, 3, 20},
    {PopupType::PopupBoosterPackHBomb, "PopupBoosterPackHBomb", BoosterPackType::HBomb, "POPUP_BOOSTER_PACK_HBOMB",
     "Row blaster offer", 1.99f, 3, 20},
    {PopupType::PopupBoosterPackVBomb, "PopupBoosterPackVBomb", BoosterPackType::VBomb, "POPUP_BOOSTER_PACK_VBOMB",
     "Column blaster offer", 1.99f, 3, 20},
    {PopupType::PopupBoosterChristmasPack1, "PopupBoosterChristmasPack1", BoosterPackType::ChristmasPack_1,
     "POPUP_BOOSTER_PACK_CHRISTMAS_1", "Christmas coins", 4.99f, 0, 120},
    {PopupType::PopupBoosterChristmasPack2, "PopupBoosterChristmasPack2", BoosterPackType::ChristmasPack_2,
     "POPUP_BOOSTER_PACK_CHRISTMAS_2", "Christmas chest", 9.99f, 0, 300}};

GameObject* BoosterPack(Transform* parent, const PackLook& look) {
    RectTransform* window = nullptr;
    auto* popup = Root<PopupBoosterPack>(look.name, parent, window, {600, 760});
    popup->boosterPackType = look.kind;
    popup->priceDollar = look.dollars;
    popup->rewardBoosterCount = look.boosters;
    popup->rewardCoinCount = look.coins;
    Title(popup, window, look.titleKey, look.title);
    RectTransform* ribbon = Box("Ribbon", window, {0.5f, 1}, {0, -132}, {360, 56});
    SlicedImage(ribbon->gameObject(), "shop_ribbon");
    Bold(KeyLabel(ribbon, "POPUP_PACK_ONE_TIME", "One-time offer", 30, Color::white()));
    const bool boosters = look.boosters > 0;
    RectTransform* card = Box("Contents", window, {0.5f, 0.5f}, {0, 20}, {520, 300});
    SlicedImage(card->gameObject(), "shop_row");
    // In a coins-only pack the booster image and count of the popup aren't assigned here, so code
    // using them must allow for that.
    if (boosters) {
        popup->ImageRewardBoosterType = ImageAt("Booster", card, "icon_hammer", {0.5f, 0.5f}, {-120, 20}, {150, 150});
        popup->TextRewardBoosterCount =
            Bold(Label(Box("BoosterCount", card, {0.5f, 0.5f}, {-120, -96}, {150, 56}), "", 44, kPopupBrown));
    } else {
        ImageAt("Gift", card, "shop_gift", {0.5f, 0.5f}, {-120, 10}, {170, 170});
    }
    ImageAt("Coins", card, "shop_coin_stack", {0.5f, 0.5f}, {120, 20}, {160, 140});
    popup->TextRewardCoinCount =
        Bold(Label(Box("CoinCount", card, {0.5f, 0.5f}, {120, -96}, {170, 56}), "", 44, kPopupBrown));
    Ref<PopupBoosterPack> self(popup);
    popup->textRatedPrice = PriceButton(window, "ButtonBuy", "button_green", {0.5f, 0}, {0, 100}, {340, 116}, [self] {
        if (self) self->OnPressButtonBuy();
    });
    popup->textRatedPrice->SetFontSize(40);
    Close(popup, window);
    return popup->gameObject();
}

// ---- the in-game item store ----------------------------------------------------------------

GameObject* ItemRow(Transform* parent) {
    RectTransform* root = UiObject("ItemsInGameStore", parent);
    root->SetSizeDelta({580, 150});
    auto* row = root->gameObject()->AddComponent<ItemsInGameStore>();
    // The row's card tinted by its mark: green for the best value, orange for the popular one.
    const std::array<Color, 2> tints = {Color(0.85f, 1, 0.85f, 1), Color(1, 0.88f, 0.8f, 1)};
    // Index 0 is the best value and 1 the popular one, here and in the marks below; ObjsMarkBG and
    // ObjsMark must keep that same order. As built, both tints and both marks are active, so the
    // row's owner has to choose.
    for (std::size_t m = 0; m < tints.size(); ++m) {
        RectTransform* back = UiObject(std::string("MarkBG") + std::to_string(m + 1), root);
        Stretch(back);
        SlicedImage(back->gameObject(), "shop_row")->SetColor(tints[m]);
        row->ObjsMarkBG.emplace_back(back->gameObject());
    }
    RectTransform* plain = UiObject("BG", root);
    Stretch(plain);
    // Made after the tinted cards, so without this it would hide them. Put first, it shows where
    // no tint is on.
    plain->SetAsFirstSibling();
    SlicedImage(plain->gameObject(), "shop_row");
    // Eight pictures lie on one spot, all active as built, so just the wanted one should be left
    // on. The position in this list is the index in ObjsBoosterIcon, which is assigned by index
    // and so needs room for eight beforehand.
    const std::array<const char*, 8> icons = {"icon_hammer", "icon_candy_pack", "icon_shuffle",   "icon_hbomb",
                                              "icon_vbomb",  "icon_plus_move",  "icon_line_pair", "icon_bomb_pair"};
    for (std::size_t i = 0; i < icons.size(); ++i)
        row->ObjsBoosterIcon[i] =
            ImageAt(std::string("Booster") + std::to_string(i), root, icons[i], {0, 0.5f}, {76, 0}, {100, 100})
                ->gameObject();
    Bold(Label(Box("X", root, {0, 0.5f}, {160, -4}, {30, 50}), "x", 34, kPopupInk));
    row->TextCount = Bold(Label(Box("Count", root, {0, 0.5f}, {200, -2}, {70, 60}), "", 44, kPopupBrown));
    const std::array<std::pair<const char*, const char*>, 2> marks = {
        std::pair{"shop_mark_best", "POPUP_ITEM_STORE_BEST"}, std::pair{"shop_mark_hot", "POPUP_ITEM_STORE_POPULAR"}};
    for (std::size_t m = 0; m < marks.size(); ++m) {
        RectTransform* mark = Box(std::string("Mark") + std::to_string(m + 1), root, {0, 1}, {30, -18}, {76, 76});
        mark->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get(marks[m].first));
        Bold(KeyLabel(mark, marks[m].second, m == 0 ? "BEST" : "HOT", 20, Color::white()));
        row->ObjsMark.emplace_back(mark->gameObject());
    }
    RectTransform* sale = Box("Discount", root, {0.5f, 0.5f}, {40, 0}, {110, 96});
    SlicedImage(sale->gameObject(), "shop_ribbon");
    row->TextDiscount = Bold(Label(sale, "", 26, Color::white()));
    Ref<ItemsInGameStore> self(row);
    GameObject* buy = ButtonAt("ButtonBuy", root, "button_green", "", {1, 0.5f}, {-100, 0}, {180, 92}, [self] {
        if (self) self->OnPressBuyItem();
    });
    row->ButtonBuy = buy->GetComponent<engine::Button>();
    ImageAt("Coin", buy->transform(), "icon_coin", {0.5f, 0.5f}, {-44, 2}, {44, 44});
    row->TextCost =
        Bold(Label(Box("Cost", buy->transform(), {0.5f, 0.5f}, {22, 2}, {100, 56}), "", 38, Color::white()));
    return root->gameObject();
}

GameObject* ItemStore(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = Root<PopupInGameItemStore>("PopupInGameItemStore", parent, window, {640, 960});
    popup->TextTitle = Bold(Label(Box("Title", window, {0.5f, 1}, {0, -62}, {520, 70}), "", 46, kPopupBrown));
    popup->TextDesc = Label(Box("Desc", window, {0.5f, 1}, {0, -136}, {560, 70}), "", 28, kPopupInk);
    // The first row is a real child of the window; further ones come from the template named in
    // PrefabItem, which must match the name given in RegisterShopPopupTemplates. With a step of
    // 164 and rows 150 high, 14 lies between them: counting down from -262, the fourth would be
    // centred at -754 and end at -829, within the 960 of the window.
    GameObject* base = ItemRow(window);
    Place(base->GetComponent<RectTransform>(), {0.5f, 1}, {0, -262}, {580, 150});
    popup->ObjBaseItem = base;
    popup->PrefabItem = "ItemsInGameStore";
    popup->rowSpacing = 164;
    Close(popup, window);
    return popup->gameObject();
}

// ---- the starter and Christmas packs -------------------------------------------------------

Text* RewardSlot(Transform* parent, const std::string& name, const std::string& icon, Vector2 at) {
    RectTransform* slot = Box(name, parent, {0.5f, 0.5f}, at, {150, 190});
    ImageAt("Icon", slot, icon, {0.5f, 1}, {0, -64}, {120, 120});
    return Bold(Label(Box("Count", slot, {0.5f, 0}, {0, 26}, {150, 50}), "", 38, kPopupBrown));
}

GameObject* StarterPack(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = Root<PopupStarterPack>("PopupStarterPack", parent, window, {620, 780});
    popup->ImageBackBlocking = Blocker(popup->transform());
    Title(popup, window, "POPUP_STARTER_PACK_TITLE", "Starter pack");
    RectTransform* ribbon = Box("Ribbon", window, {0.5f, 1}, {0, -132}, {360, 56});
    SlicedImage(ribbon->gameObject(), "shop_ribbon");
    Bold(KeyLabel(ribbon, "POPUP_PACK_ONE_TIME", "One-time offer", 30, Color::white()));
    RectTransform* card = Box("Contents", window, {0.5f, 0.5f}, {0, 30}, {560, 260});
    SlicedImage(card->gameObject(), "shop_row");
    // Entry i fills textRewardCount[i], so coins come first, then hammers, then candy packs. Slot
    // i is centred at (i - 1) * 170: -170, 0 and 170. With slots 150 wide, 20 lies between two and
    // the group spans 490 of the card's 560.
    const std::array<const char*, 3> icons = {"shop_coin_stack", "icon_hammer", "icon_candy_pack"};
    for (std::size_t i = 0; i < icons.size(); ++i)
        popup->textRewardCount[i] =
            RewardSlot(card, "Reward" + std::to_string(i), icons[i], {(static_cast<float>(i) - 1) * 170, 0});
    popup->textOldPrice = Label(Box("OldPrice", window, {0.5f, 0}, {0, 236}, {300, 44}), "", 30, kGrey);
    Ref<PopupStarterPack> self(popup);
    popup->textRatedPrice = PriceButton(window, "ButtonBuy", "button_green", {0.5f, 0}, {0, 130}, {340, 116}, [self] {
        if (self) self->OnPressButtonBuy();
    });
    popup->textRatedPrice->SetFontSize(40);
    Close(popup, window);
    return popup->gameObject();
}

GameObject* ChristmasPack(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = Root<PopupPeriodEventPack>("PopupPeriodEventChristmasPack", parent, window, {620, 860});
    popup->periodEventType = PeriodEvent::Christmas;
    popup->priceDollarForLog = 9.99f;
    popup->discountRate = 50;
    // Type and count belong together by index: three of each booster here. The loop below runs
    // over the types, so a longer list needs counts to match. A fourth slot would be centred at x
    // = 340, outside the card, which reaches 280 to either side.
    popup->rewardBoosterType = {ServerItemIndex::BoosterHammer, ServerItemIndex::BoosterHBomb,
                                ServerItemIndex::BoosterVBomb};
    popup->rewardBoosterCount = {3, 3, 3};
    popup->rewardCoinCount = 200;
    Title(popup, window, "POPUP_CHRISTMAS_PACK_TITLE", "Christmas pack");
    RectTransform* ribbon = Box("Ribbon", window, {0.5f, 1}, {0, -132}, {260, 56});
    SlicedImage(ribbon->gameObject(), "shop_ribbon");
    popup->TextDiscountRate = Bold(Label(ribbon, "", 32, Color::white()));
    KeyLabel(Box("EndsIn", window, {0.5f, 1}, {-80, -196}, {220, 44}), "POPUP_PACK_ENDS_IN", "Ends in", 30, kPopupInk);
    popup->TextRemainTime =
        Bold(Label(Box("RemainTime", window, {0.5f, 1}, {110, -196}, {280, 44}), "", 32, kPopupBrown));
    RectTransform* card = Box("Contents", window, {0.5f, 0.5f}, {0, 10}, {560, 330});
    SlicedImage(card->gameObject(), "shop_row");
    for (std::size_t k = 0; k < popup->rewardBoosterType.size(); ++k) {
        RectTransform* slot =
            Box("Reward" + std::to_string(k), card, {0.5f, 1}, {(static_cast<float>(k) - 1) * 170, -90}, {150, 150});
        popup->ImageRewardBoosterType.emplace_back(ImageAt("Icon", slot, "icon_hammer", {0.5f, 1}, {0, -50}, {96, 96}));
        popup->TextRewardBoosterCount.emplace_back(
            Bold(Label(Box("Count", slot, {0.5f, 0}, {0, 16}, {150, 44}), "", 34, kPopupBrown)));
    }
    ImageAt("Coins", card, "shop_coin_stack", {0.5f, 0}, {-60, 76}, {110, 96});
    popup->TextRewardCoinCount =
        Bold(Label(Box("CoinCount", card, {0.5f, 0}, {70, 76}, {150, 56}), "", 40, kPopupBrown));
    popup->TextOldPrice = Label(Box("OldPrice", window, {0.5f, 0}, {0, 236}, {300, 44}), "", 30, kGrey);
    Ref<PopupPeriodEventPack> self(popup);
    popup->TextRatedPrice = PriceButton(window, "ButtonBuy", "button_green", {0.5f, 0}, {0, 120}, {340, 116}, [self] {
        if (self) self->OnPressButtonBuy();
    });
    popup->TextRatedPrice->SetFontSize(40);
    Close(popup, window);
    return popup->gameObject();
}

// ---- the reward items popup and the purchase-failed notice ---------------------------------

GameObject* RewardItems(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = Root<PopupRewardItems>("PopupRewardItems", parent, window, {600, 700});
    Title(popup, window, "POPUP_REWARD_ITEMS_TITLE", "You got");
    // The shown slots sit side by side, centred.
    RectTransform* grid = Box("Grid", window, {0.5f, 0.5f}, {0, 110}, {540, 200});
    auto* row = grid->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    // The layout group only places the slots: it neither resizes them from 160 by 200 nor spreads
    // spare room among them, which would break the centred look. Three slots take 3 * 160 + 2 * 10
    // = 500 of the grid's 540; a fourth would not fit.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetSpacing(10);
    // The popup's own items array sets how many slots are built. Images and texts are appended in
    // step with it, so index i is one slot in all three.
    for (std::size_t i = 0; i < popup->items.size(); ++i) {
        RectTransform* slot = UiObject("Item" + std::to_string(i), grid);
        slot->SetSizeDelta({160, 200});
        popup->items[i] = slot->gameObject();
        popup->ImageRewardItem.emplace_back(ImageAt("Icon", slot, "icon_coin", {0.5f, 1}, {0, -70}, {130, 130}));
        RectTransform* amount = Box("Amount", slot, {0.5f, 0}, {0, 22}, {160, 50});
        popup->TextRewardValue.emplace_back(Bold(Label(amount, "", 38, kPopupBrown)));
    }
    // Starts switched off, while its text is already handed to the popup, so a message shows only
    // once the panel is turned on.
    RectTransform* panel = Box("UserCSRewardPanel", window, {0.5f, 0.5f}, {0, -80}, {540, 130});
    SlicedImage(panel->gameObject(), "shop_row");
    popup->ObjUserCSRewardPanel = panel->gameObject();
    popup->TextUserCSRewardMessage = Label(Box("Message", panel, {0.5f, 0.5f}, {0, 0}, {500, 110}), "", 28, kPopupInk);
    panel->gameObject()->SetActive(false);
    Ref<PopupRewardItems> self(popup);
    GameObject* claim = ButtonAt("ButtonClaim", window, "button_green", "", {0.5f, 0}, {-130, 90}, {230, 100}, [self] {
        if (self) self->OnPressClaim();
    });
    Bold(KeyLabel(claim->transform(), "POPUP_REWARD_CLAIM", "Claim", 38, Color::white()));
    GameObject* twice =
        ButtonAt("ButtonRewardVideoAD", window, "button_blue", "", {0.5f, 0}, {130, 90}, {230, 100}, [self] {
            if (self) self->OnPressDoubleRewardForWatchAD();
        });
    Bold(KeyLabel(Box("Text", twice->transform(), {0.5f, 0.5f}, {-30, 0}, {140, 60}), "POPUP_REWARD_DOUBLE", "x2", 38,
                  Color::white()));
    Bold(Label(Box("Tag", twice->transform(), {0.5f, 0.5f}, {60, 0}, {70, 56}), "AD", 30, kGold));
    popup->ObjButtonRewardVideoAD = twice;
    // The doubling button is offered only when something turns it on later. Claim stays at its
    // place left of centre either way, and only Claim enters the list of tweened buttons.
    twice->SetActive(false);
    popup->DefaultTweeningButtons.push_back(claim);
    return popup->gameObject();
}

// The plain Popup class is enough, as the only action is closing: OK calls OnEventClose. It is the
// sole button, and it goes into the default list, not the close list that Close would use.
GameObject* PurchaseFailed(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = Root<Popup>("PopupInAppPurchaseFailed", parent, window, {580, 440}, {0, 0});
    Title(popup, window, "POPUP_PURCHASE_FAILED_TITLE", "Purchase failed");
    KeyLabel(Box("Message", window, {0.5f, 0.5f}, {0, 10}, {500, 130}), "POPUP_PURCHASE_FAILED_DESC",
             "The purchase could not be completed. Please try again later.", 30, kPopupInk);
    Ref<Popup> self(popup);
    GameObject* ok = ButtonAt("ButtonOK", window, "button_green", "", {0.5f, 0}, {0, 80}, {240, 96}, [self] {
        if (self) self->OnEventClose();
    });
    Bold(KeyLabel(ok->transform(), "POPUP_OK", "OK", 38, Color::white()));
    popup->DefaultTweeningButtons.push_back(ok);
    return popup->gameObject();
}

// Registers the builder first and then links the type to the same name, so the type doesn't refer
// to a template that isn't there yet.
void Register(PopupType type, const std::string& name, std::function<GameObject*(Transform*)> build) {
    TemplateRegistry::Register(name, std::move(build));
    RegisterDefaultPopupTemplate(type, name);
}

}  // namespace

void RegisterShopPopupTemplates() {
    TemplateRegistry::Register("ShopCoinPackage", [](Transform* p) { return CoinPackageRow(p, "ShopCoinPackage"); });
    TemplateRegistry::Register("GameOverBundlePack", GameOverBundle);
    TemplateRegistry::Register("ItemsInGameStore", ItemRow);
    Register(PopupType::PopupShopCoin, "PopupShopCoin", ShopCoin);
    Register(PopupType::PopupShopLife, "PopupShopLife", ShopLife);
    Register(PopupType::PopupInGameItemStore, "PopupInGameItemStore", ItemStore);
    for (const PackLook& look : kPacks)
        Register(look.type, look.name, [look](Transform* p) { return BoosterPack(p, look); });
    Register(PopupType::PopupStarterPack, "PopupStarterPack", StarterPack);
    Register(PopupType::PopupPeriodEventChristmasPack, "PopupPeriodEventChristmasPack", ChristmasPack);
    Register(PopupType::PopupRewardItems, "PopupRewardItems", RewardItems);
    Register(PopupType::PopupInAppPurchaseFailed, "PopupInAppPurchaseFailed", PurchaseFailed);
}

}  // namespace content
