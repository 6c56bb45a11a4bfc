/*
 * Drives the in-game boosters, the pre-level boosters and the game camera's size rule. Most tests
 * start a small board, set the stock and coins directly in the player's data, press a booster and
 * perhaps tap a slot, then step time and read back counts, flags and the popup on top. Stock,
 * selection and moves are checked apart, since a booster may be selected without being spent and
 * spent without costing a move. The camera rule is a plain function and needs no board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pieces/Chip.h"
#include "play/BoosterCandyPack.h"
#include "play/BoosterLineBomb.h"
#include "play/BoosterMagicHammer.h"
#include "play/BoosterShuffle.h"
#include "play/ButtonBooster.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "play/InGameUIBoosterUsingGuide.h"
#include "play/InGameUIOrientationPortrait.h"
#include "play/PreBooster.h"
#include "play/RotationCheckGameCamera.h"
#include "player/IRVManager.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupBoosterPack.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {
using testing_support::BoardRecord;
using Type = Booster::BoosterType;

// One swap makes a match (the board never reshuffles itself).
const std::vector<std::string> kPlain = {"N2 N2 N4 N2 N3", "N3 N4 N2 N3 N4", "N4 N2 N3 N4 N2", "N2 N3 N4 N2 N3",
                                         "N3 N4 N2 N3 N4"};

class Boosters : public testing_support::SessionFixture {
protected:
    PlayerDataManager& player() { return *PlayerDataManager::Instance(); }
    // Gives the stored number itself, so tests can write to it. Writing does not redraw the bar; a
    // test that reads the texts calls UpdateTextBoosterCount first.
    int& Count(Type type) { return player().BoosterCount[static_cast<std::size_t>(type)]; }
    Booster& Button(Type type) {
        auto& bar = CPanelGameUI::Instance()->varPortrait->boosterUI;
        for (auto& booster : bar)
            if (booster && booster->boosterType == type) return *booster;
        // Records a failure without stopping the test. The first button is returned only so that
        // the reference is valid, which needs a bar that is not empty.
        ADD_FAILURE() << "no button";
        return *bar.front();
    }
    PopupType TopPopup() { return PopupManager::Instance()->CurrentPopupType; }
    static void SetOnline(bool online) {
        IRVManager::Instance()->verifier->SetStatus(online ? engine::ReachabilityStatus::NetVerified
                                                           : engine::ReachabilityStatus::Offline);
    }
    void Start(const std::vector<std::string>& rows = kPlain) {
        StartBoardLevel(BoardRecord(rows), {}, 20);
        // An ASSERT in a helper leaves only the helper: the calling test goes on even if the board
        // never became ready.
        ASSERT_TRUE(WaitReadyForSwap());
    }
};

TEST_F(Boosters, TheBarHasOneButtonPerEnabledKindWithItsCount) {
    Start();
    Count(Type::Hammer) = 2;
    Count(Type::Shuffle) = 0;
    CPanelGameUI::Instance()->UpdateTextBoosterCount();
    auto& bar = CPanelGameUI::Instance()->varPortrait->boosterUI;
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(bar.size(), player().enableBoosterIndexes.size());
    for (std::size_t i = 0; i < bar.size(); ++i) {
        EXPECT_EQ(bar[i]->boosterType, player().enableBoosterIndexes[i]);
        EXPECT_EQ(bar[i]->uiIndex, static_cast<int>(i));
        EXPECT_FLOAT_EQ(bar[i]->transform()->localScale().x, 1.2f);
    }
    EXPECT_EQ(Button(Type::Hammer).TextBoosterCount->text(), "2");
    // With 2 owned there is nothing to buy yet, so the badge is hidden; the candy pack below, with
    // nothing left, shows it.
    EXPECT_FALSE(Button(Type::Hammer).buttonBuy->activeSelf());
    // The shuffle shows its price instead of a count and never the buy badge.
    auto& shuffle = static_cast<BoosterShuffle&>(Button(Type::Shuffle));
    EXPECT_TRUE(shuffle.priceObj->activeSelf());
    EXPECT_FALSE(shuffle.buttonNumberObj->activeSelf());
    EXPECT_FALSE(shuffle.buttonBuy->activeSelf());
    // A stored count below 0 shows and acts as 0.
    Count(Type::CandyPack) = -4;
    CPanelGameUI::Instance()->UpdateTextBoosterCount();
    EXPECT_EQ(Button(Type::CandyPack).TextBoosterCount->text(), "0");
    EXPECT_TRUE(Button(Type::CandyPack).buttonBuy->activeSelf());
}

TEST_F(Boosters, CheckEnableBoosterRefusesOrSendsThePlayerToAShop) {
    Start();
    // One situation and its outcome. owned, online and packBought are written before the call, and
    // state then changes the running game; popup is the one expected on top afterwards, PopupNone
    // when the refusal is silent or the booster may be used.
    struct Case {
        const char* name;
        Type type;
        int owned;
        std::function<void(GameMain&)> state;
        bool online;
        bool packBought;
        bool enabled;
        PopupType popup;
    };
    const auto none = [](GameMain&) {};
    // The first four rows own a booster and are online, so only the game's state can refuse them.
    // After that stock decides first: with 1 owned, neither being offline nor an unbought pack
    // matters. With none owned, being offline wins over the pack; online, a pack never bought
    // opens its own popup, and one bought before leads to the item store.
    const Case cases[] = {
        {"not playing", Type::Hammer, 1, [](GameMain& g) { g.isPlaying = false; }, true, true, false,
         PopupType::PopupNone},
        {"a result is set", Type::Hammer, 1, [](GameMain& g) { g.isGameResult = true; }, true, true, false,
         PopupType::PopupNone},
        {"the computer plays", Type::Hammer, 1, [](GameMain& g) { g.SetCurrentTurn(GameMain::VSTurn::CPU); }, true,
         true, false, PopupType::PopupNone},
        {"the road is joined", Type::Hammer, 1, [](GameMain& g) { g.isConnectedGumtrail = true; }, true, true, false,
         PopupType::PopupNone},
        {"owned", Type::HBomb, 1, none, true, false, true, PopupType::PopupNone},
        {"owned offline", Type::HBomb, 1, none, false, false, true, PopupType::PopupNone},
        {"none offline", Type::CandyPack, 0, none, false, false, false, PopupType::PopupConnectionLost},
        {"none offline, pack bought", Type::Hammer, 0, none, false, true, false, PopupType::PopupConnectionLost},
        {"candy pack never bought", Type::CandyPack, 0, none, true, false, false, PopupType::PopupBoosterPackCandyPack},
        {"hammer never bought", Type::Hammer, 0, none, true, false, false, PopupType::PopupBoosterPackHammer},
        {"h bomb never bought", Type::HBomb, 0, none, true, false, false, PopupType::PopupBoosterPackHBomb},
        {"v bomb never bought", Type::VBomb, 0, none, true, false, false, PopupType::PopupBoosterPackVBomb},
        {"candy pack bought", Type::CandyPack, 0, none, true, true, false, PopupType::PopupInGameItemStore},
        {"v bomb bought", Type::VBomb, 0, none, true, true, false, PopupType::PopupInGameItemStore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A popup left by the previous row would otherwise be read as this row's result.
        PopupManager::Instance()->CloseAllPopup();
        // All four packs get the same value, so a row does not depend on which pack its booster
        // looks up.
        for (auto pack : {PopupBoosterPack::BoosterPackType::CandyPack, PopupBoosterPack::BoosterPackType::Hammer,
                          PopupBoosterPack::BoosterPackType::HBomb, PopupBoosterPack::BoosterPackType::VBomb})
            engine::PlayerPrefs::SetInt("BuyBoosterV2" + engine::EnumName(pack), c.packBought ? 1 : 0);
        Count(c.type) = c.owned;
        SetOnline(c.online);
        GameMain& g = game();
        // All rows share one running game, so whatever an earlier row changed is put back before
        // this row's own change is applied.
        g.isPlaying = true;
        g.isGameResult = false;
        g.isConnectedGumtrail = false;
        g.SetCurrentTurn(GameMain::VSTurn::Player);
        c.state(g);
        EXPECT_EQ(Button(c.type).CheckEnableBooster(false), c.enabled);
        EXPECT_EQ(TopPopup(), c.popup);
        // A tutorial use skips the state checks.
        if (!c.enabled && c.owned > 0) {
            EXPECT_TRUE(Button(c.type).CheckEnableBooster(true));
        }
    }
}

TEST_F(Boosters, TheShuffleBuysItselfForThreeCoinsOrOpensTheCoinShop) {
    Start();
    // Nothing in stock, so each press below has to go through the purchase.
    Count(Type::Shuffle) = 0;
    // Offline the shuffle only opens the connection-lost popup.
    player().Coin = 3;
    auto& offline = static_cast<BoosterShuffle&>(Button(Type::Shuffle));
    offline.UseBooster(false);
    EXPECT_EQ(TopPopup(), PopupType::PopupConnectionLost);
    EXPECT_EQ(player().Coin, 3);
    PopupManager::Instance()->CloseAllPopup();
    SetOnline(true);
    // One coin short of the price of 3: the press must neither take the 2 coins nor add to the
    // stock.
    player().Coin = 2;
    auto& shuffle = static_cast<BoosterShuffle&>(Button(Type::Shuffle));
    shuffle.UseBooster(false);
    EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
    EXPECT_EQ(player().Coin, 2);
    EXPECT_EQ(Count(Type::Shuffle), 0);
    PopupManager::Instance()->CloseAllPopup();

    player().Coin = 3;
    // Kept to show that a shuffle costs no move.
    const int moves = game().MoveCount();
    shuffle.UseBooster(false);
    // The payment and the credit happen within the press: coins go from 3 to 0 and the count from
    // 0 to 1. Only after the shuffle has run does the count drop back to 0.
    EXPECT_EQ(player().Coin, 0);
    EXPECT_EQ(Count(Type::Shuffle), 1) << "bought, then spent when the shuffle has run";
    EXPECT_TRUE(shuffle.usingBooster);
    StepFor(3);
    EXPECT_FALSE(shuffle.usingBooster);
    EXPECT_EQ(Count(Type::Shuffle), 0);
    EXPECT_EQ(game().MoveCount(), moves);
    // After the last shuffle its count badge stays hidden with the guide gone.
    EXPECT_FALSE(shuffle.guide->gameObject()->activeSelf());
    EXPECT_FALSE(shuffle.buttonNumberObj->activeSelf());
}

TEST_F(Boosters, TheHammerRefusesWhatItCannotCrushAndKeepsItsSelection) {
    // Rows are written from the top down while y counts up from the bottom, so with five rows the
    // N0D in the first row is at (0, 4) and the O12 in the second at (1, 3).
    Start({"N0D N3 N4 N2 N3", "N3 O12 N2 N3 N4", "N4 N2 N3 N4 N2", "N2 N3 N4 N2 N3", "N3 N3 N2 N3 N4"});
    Count(Type::Hammer) = 2;
    auto& hammer = Button(Type::Hammer);
    hammer.UseBooster(false);
    StepFor(0.3f);
    ASSERT_TRUE(hammer.onSelect);
    EXPECT_TRUE(BoosterMagicHammer::isMagicHammerUsing);
    EXPECT_TRUE(hammer.guide->gameObject()->activeSelf());
    // The bring-down object (top left) and the pocket (next row) refuse the hammer.
    for (auto [x, y] : {std::pair{0, 4}, std::pair{1, 3}}) {
        SCOPED_TRACE(x);
        TapOn(x, y);
        StepFor(0.3f);
        // A refused tap leaves the hammer aimed, so the next slot can be tapped without pressing
        // the button again.
        EXPECT_TRUE(hammer.onSelect);
        EXPECT_EQ(Count(Type::Hammer), 2);
        EXPECT_FALSE(game().IsGettingItem);
    }
    // A second press deselects without any use.
    hammer.UseBooster(false);
    EXPECT_FALSE(hammer.onSelect);
    EXPECT_FALSE(BoosterMagicHammer::isMagicHammerUsing);
    EXPECT_EQ(Count(Type::Hammer), 2);
}

TEST_F(Boosters, AHammerCrushIsBookedWithoutUsingAMove) {
    Start();
    Count(Type::Hammer) = 2;
    auto& hammer = Button(Type::Hammer);
    const int moves = game().MoveCount();
    const int events = game().eventCount;
    // The piece is remembered by address, because after the crush another piece can fall into the
    // same slot.
    Chip* target = ChipAt(2, 2);
    hammer.UseBooster(false);
    StepFor(0.3f);
    TapOn(2, 2);
    StepFor(0.2f);
    EXPECT_FALSE(game().isPlaying) << "the board waits while the hammer works";
    StepFor(1.0f);
    // Either sign will do: the piece is still on its way out, or the slot already holds another
    // piece or none.
    EXPECT_TRUE(target->destroing || ChipAt(2, 2) != target);
    EXPECT_EQ(Count(Type::Hammer), 1);
    EXPECT_GT(game().eventCount, events);
    EXPECT_TRUE(game().IsGettingItem);
    EXPECT_FALSE(hammer.onSelect);
    EXPECT_FALSE(BoosterMagicHammer::isMagicHammerUsing);
    // The move count is read only once the board has settled, so that a move charged late would be
    // noticed too.
    ASSERT_TRUE(WaitReadyForSwap());
    EXPECT_EQ(game().MoveCount(), moves);
}

TEST_F(Boosters, LineBombsTakeThePieceColourAndRedOtherwise) {
    Start({"N0D N3 N4 N2 N3", "N3 O1 N2 N3 N4", "N4 N2 N3 N4 N2", "N2 N3 N4 N2 N3", "N3 N3 N2 N3 N4"});
    struct Case {
        int x, y;
        int colour;
    };
    // An orange piece; a jail; a bring-down object.
    const Case cases[] = {{0, 3, ChipAt(0, 3)->id}, {1, 3, 0}, {0, 4, 0}};
    // Guards the first case: if the plain piece had colour 0, it could not be told from the two
    // that fall back to 0.
    EXPECT_GT(cases[0].colour, 0);
    // Asks for the colour only; no bomb is placed and no booster is spent.
    for (const Case& c : cases) EXPECT_EQ(BoosterLineBomb::BombColour(SlotAt(c.x, c.y)), c.colour);
}

TEST_F(Boosters, ALineBombLeavesABringDownObjectInItsSlot) {
    Start({"N0D N3 N4 N2 N3", "N3 N4 N2 N3 N4", "N4 N2 N3 N4 N2", "N2 N3 N4 N2 N3", "N3 N3 N2 N3 N4"});
    Count(Type::HBomb) = 1;
    Chip* bag = ChipAt(0, 4);
    // Makes sure the tap really lands on a bring-down object, or the checks after it would prove
    // nothing.
    ASSERT_EQ(bag->chipType, ChipType::BringDown);
    auto& bomb = Button(Type::HBomb);
    bomb.UseBooster(false);
    StepFor(0.3f);
    TapOn(0, 4);
    // A short step on purpose: the bomb is already spent, while the object has had little time to
    // move, so it must still be in the very same slot.
    StepFor(0.1f);
    EXPECT_EQ(ChipAt(0, 4), bag);
    EXPECT_EQ(Count(Type::HBomb), 0);
    EXPECT_FALSE(bag->destroing);
}

TEST_F(Boosters, TheCandyPackPutsABringDownObjectBack) {
    Start({"N0D N3 N4 N2 N3", "N3 N4 N2 N3 N4", "N4 N2 N3 N4 N2", "N2 N3 N4 N2 N3", "N3 N3 N2 N3 N4"});
    Count(Type::CandyPack) = 1;
    Chip* bag = ChipAt(0, 4);
    auto& pack = Button(Type::CandyPack);
    pack.UseBooster(false);
    StepFor(0.3f);
    TapOn(0, 4);
    // Long enough for the whole candy pack animation, at whose end the pieces are back on the
    // board.
    StepFor(8);
    EXPECT_EQ(Count(Type::CandyPack), 0);
    EXPECT_FALSE(bag->destroing);
    // The object only has to sit in some cell again; it need not be the one it came from.
    EXPECT_NE(bag->HolderCell(), nullptr);
}

TEST_F(Boosters, AQuitWithTheHammerSelectedLeavesNoFlagForTheNextLevel) {
    Start();
    Count(Type::Hammer) = 1;
    Button(Type::Hammer).UseBooster(false);
    StepFor(0.3f);
    ASSERT_TRUE(BoosterMagicHammer::isMagicHammerUsing);
    // Quits with the hammer still selected. The flag is static and outlives the level's objects,
    // so it does not go away with them.
    game().ProcessGameQuit(false);
    StepFor(0.5f);
    // A second level in the same session, where a flag left set would show up.
    Start();
    EXPECT_FALSE(BoosterMagicHammer::isMagicHammerUsing);
}

TEST_F(Boosters, TheGuideNudgesItsTextAndKeepsAnIconForAKindWithoutOne) {
    Start();
    auto& hammer = Button(Type::Hammer);
    InGameUIBoosterUsingGuide& guide = *hammer.guide;
    const float x = guide.textGuide->transform()->localPosition().x;
    // Each call moves the text by 0.001 and the next one moves it back: x, then x + 0.001, then x
    // again. Repeated calls therefore do not let it drift.
    guide.TurnOnOnlyOneBoosterUI(hammer.uiIndex);
    EXPECT_NEAR(guide.textGuide->transform()->localPosition().x, x + 0.001f, 1e-5f);
    guide.TurnOnOnlyOneBoosterUI(hammer.uiIndex);
    EXPECT_NEAR(guide.textGuide->transform()->localPosition().x, x, 1e-5f);
    // While the hammer is in use its own button is the only one that can be pressed, which is how
    // a second press can still deselect it.
    for (auto& button : guide.boosterButtons)
        EXPECT_EQ(button->interactable(), button.get() == hammer.GetComponent<engine::Button>());
    guide.SetIconImage(Type::CandyPack);
    const auto shown = guide.boosterIcon->sprite();
    // Takes the shuffle's icon away, so that the next call finds none and must leave the candy
    // pack's on show.
    guide.SpriteBoosterIcon[static_cast<std::size_t>(Type::Shuffle)] = nullptr;
    guide.SetIconImage(Type::Shuffle);
    EXPECT_EQ(guide.boosterIcon->sprite(), shown);
}

TEST_F(Boosters, FewMovesShakeTheFirstStockedKindOnceAndAPressStopsIt) {
    Start();
    // These kinds are looked at before the hammer; any one in stock would be shaken instead.
    for (Type type : {Type::CandyPack, Type::HBomb, Type::VBomb}) Count(type) = 0;
    Count(Type::Hammer) = 0;
    UIManager* ui = UIManager::Instance();
    InGameUIOrientationPortrait& layout = *CPanelGameUI::Instance()->varPortrait;
    StepFor(0.2f);
    EXPECT_FALSE(layout.playedShakeBooster) << "20 moves left";
    // The test pins down only that 20 moves are too many for the shake and 5 are few enough.
    game().SetMoveCount(5);
    StepFor(0.2f);
    EXPECT_TRUE(layout.playedShakeBooster);
    EXPECT_TRUE(ui->shakeSelectedBooster);
    // None of the three in stock: the hammer shakes, whatever its count.
    EXPECT_EQ(layout.shakeBoosterImage.get(), Button(Type::Hammer).itemImage.get());
    Button(Type::Hammer).GetComponent<ButtonBooster>()->UseBoosterInterface();
    EXPECT_FALSE(ui->shakeSelectedBooster);
    // Still 5 moves left, which was few enough to start the shake before, yet it must not start
    // again.
    StepFor(3);
    EXPECT_FALSE(ui->shakeSelectedBooster) << "once per layout";
}

TEST_F(Boosters, ABoughtBoosterLandingOnlyRedrawsItsCount) {
    Start();
    // The buyer credits the stock with the payment, then throws the effect.
    Count(Type::Hammer) = 4;
    // The stock already holds the 3 bought. If the landing effect credited them too, the count
    // would end at 7 instead of 4.
    CPanelGameUI::Instance()->ThrowPurchasedBoosterItemEffect(
        SpawnStringEffectType::SuccessBuyMagicHammer, static_cast<int>(Type::Hammer), 3,
        AppEventManager::ItemEarnedBy::Purchased_with_Coins, false);
    StepFor(2.5f);
    EXPECT_EQ(Count(Type::Hammer), 4);
    EXPECT_EQ(Button(Type::Hammer).TextBoosterCount->text(), "4");
}

class PreBoosters : public testing_support::SessionFixture {
protected:
    // Builds by hand the children that a pre-level booster has in the game, by the same names,
    // with a text under the count and one under the price. The type is set before any frame runs;
    // tests step time before they read what the booster made of it.
    PreBooster* Make(Type type) {
        auto* go = engine::GameObject::Create("PreBooster");
        for (const char* child : {"Button_number", "Button_buy", "PriceSetForPreBooster", "Eff_Item_use"})
            engine::GameObject::Create(child, go->transform());
        engine::GameObject::Create("Text", go->transform()->Find("Button_number"))->AddComponent<engine::Text>();
        engine::GameObject::Create("Text", go->transform()->Find("PriceSetForPreBooster"))
            ->AddComponent<engine::Text>();
        auto* booster = go->AddComponent<PreBooster>();
        booster->boosterType = type;
        return booster;
    }
    PlayerDataManager& player() { return *PlayerDataManager::Instance(); }
};

TEST_F(PreBoosters, MarksPricesAndPurchases) {
    // Over a play scene, so that the coin shop can open.
    StartBoardLevel(BoardRecord(kPlain), {}, 20);
    PlayerDataManager& p = player();
    // Stock and flags are indexed differently: PrePlusMove, PreHBomb and PreSimpleBomb hold their
    // stock at 5, 6 and 7 and their flags at 0, 1 and 2. Here that means 2 pairs, no bomb, and
    // marks on both.
    p.BoosterCount[6] = 2;
    p.BoosterCount[7] = 0;
    p.markPreBooster = {false, true, true};
    PreBooster* pair = Make(Type::PreHBomb);
    PreBooster* bomb = Make(Type::PreSimpleBomb);
    PreBooster* moves = Make(Type::PrePlusMove);
    // Lets the new components start; their index and selection are set by then.
    StepSeconds(0.1f);
    EXPECT_EQ(pair->preBoosterIndex, 1);
    EXPECT_EQ(bomb->preBoosterIndex, 2);
    EXPECT_EQ(moves->preBoosterIndex, 0);
    // Marked earlier with 2 owned: marked again. Marked with none left: unmarked, with its price.
    EXPECT_TRUE(pair->onSelect);
    EXPECT_TRUE(p.runPreBooster[1]);
    EXPECT_FALSE(bomb->onSelect);
    EXPECT_TRUE(bomb->priceObj->activeSelf());
    EXPECT_EQ(bomb->priceObj->transform()->Find("Text")->GetComponent<engine::Text>()->text(), "3");
    // A press with 3 coins buys one and marks it.
    p.Coin = 3;
    // Coins go from 3 to 0 and the stock from 0 to 1. The one bought is marked at once but not yet
    // spent.
    bomb->UseBooster(false);
    EXPECT_EQ(p.Coin, 0);
    EXPECT_EQ(p.BoosterCount[7], 1);
    EXPECT_TRUE(bomb->onSelect);
    EXPECT_TRUE(p.runPreBooster[2] && p.markPreBooster[2]);
    EXPECT_FALSE(bomb->priceObj->activeSelf());
    // Unmarking clears both flags and takes no coins.
    pair->UseBooster(false);
    EXPECT_FALSE(pair->onSelect);
    EXPECT_FALSE(p.runPreBooster[1] || p.markPreBooster[1]);
    EXPECT_EQ(p.BoosterCount[6], 2);
    // With too few coins the coin shop opens and nothing changes.
    p.BoosterCount[5] = 0;
    moves->UseBooster(false);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupShopCoin);
    EXPECT_FALSE(moves->onSelect);
}

TEST_F(PreBoosters, ALevelStartAppliesAndClearsTheRunFlagsAndKeepsTheMarks) {
    // The stock and flags are handed over as a callback, so that they are in place when the level
    // applies them.
    StartBoardLevel(BoardRecord(kPlain), {{"N1", 30}}, 20, 1000, GoalTarget::Score, [] {
        PlayerDataManager& p = *PlayerDataManager::Instance();
        p.BoosterCount[5] = 2;
        p.runPreBooster = {true, false, false};
        p.markPreBooster = {true, false, false};
    });
    PlayerDataManager& p = player();
    ASSERT_TRUE(RunUntil([] { return GameMain::CanIWait(); }, 600));
    // The booster adds 3 moves to the level's 20 and takes one of the 2 owned. The run flag is
    // used up, while the mark stays, so the next start popup can select the booster again.
    EXPECT_EQ(game().MoveCount(), 23);
    EXPECT_EQ(p.BoosterCount[5], 1);
    EXPECT_FALSE(p.runPreBooster[0]);
    EXPECT_TRUE(p.markPreBooster[0]);
}

TEST(GameCamera, TheSizeFollowsTheOrientation) {
    using O = DeviceOrientation;
    const float portrait = RotationCheckGameCamera::PortraitSize;
    const float landscape = RotationCheckGameCamera::LandscapeSize;
    // Works out to about 381.75.
    EXPECT_NEAR(landscape, 640.0f * 3.4f / 5.7f, 1e-3f);
    struct Case {
        float size;
        O orientation;
        float expected;
    };
    // The new size depends on the current one as well. Face up turns a landscape view to portrait,
    // while face down and unknown leave it alone. A size that is neither of the two, such as 300,
    // is kept even when the device turns to landscape.
    const Case cases[] = {
        {portrait, O::LandscapeLeft, landscape}, {portrait, O::LandscapeRight, landscape},
        {landscape, O::Portrait, portrait},      {landscape, O::PortraitUpsideDown, portrait},
        {landscape, O::FaceUp, portrait},        {landscape, O::FaceDown, landscape},
        {landscape, O::Unknown, landscape},      {300, O::LandscapeLeft, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.orientation));
        EXPECT_FLOAT_EQ(RotationCheckGameCamera::NextSize(c.size, c.orientation), c.expected);
    }
}

}  // namespace
