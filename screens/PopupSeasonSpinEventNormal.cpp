/*
 * Builds the wheel's slot tables and discount packs and animates the ticket that shows the result.
 * Table joins the shared discounts with a set of weights, and Items lists the contents of a pack.
 * The ticket stays hidden from Start until waitSpinResultEffect shows it.
 */
#include "screens/PopupSeasonSpinEventNormal.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"

namespace {
using WheelSlot = PopupSeasonSpinEventBase::SpinItemData;
using WheelPack = PopupSeasonSpinEventBase::SpinDiscountItemData;

// Weights are matched to these by position, so both must keep the same order. 50 stands at
// positions 2 and 6, and its share is the sum of both weights.
constexpr int kDiscounts[8] = {100, 70, 50, 40, 30, 20, 50, 10};

std::vector<WheelSlot> Table(const int (&weights)[8]) {
    std::vector<WheelSlot> table;
    for (int i = 0; i < 8; ++i) table.emplace_back(kDiscounts[i], weights[i]);
    return table;
}

// The four boosters and the three pre-level boosters, in the pack's order.
std::vector<RewardItemData> Items(int booster, int preBooster) {
    return {{ServerItemIndex::BoosterHammer, booster},          {ServerItemIndex::BoosterHBomb, booster},
            {ServerItemIndex::BoosterVBomb, booster},           {ServerItemIndex::BoosterCandyPack, booster},
            {ServerItemIndex::PreBoosterPlusMove, preBooster},  {ServerItemIndex::PreBoosterHBomb, preBooster},
            {ServerItemIndex::PreBoosterSimpleBomb, preBooster}};
}
}  // namespace

std::vector<WheelSlot> PopupSeasonSpinEventNormal::FirstTable() {
    // The weights add up to 10000, as in the other two tables. Here 100 has 5000, 70 has 4000 and
    // 50 has 500 twice; a weight of 0 leaves the slot in the table.
    return Table({5000, 4000, 500, 0, 0, 0, 500, 0});
}

std::vector<WheelSlot> PopupSeasonSpinEventNormal::Under50Table() {
    return Table({1, 100, 2000, 3000, 1500, 900, 2000, 499});
}

std::vector<WheelSlot> PopupSeasonSpinEventNormal::Over50Table() {
    return Table({1, 100, 450, 1500, 3000, 2500, 450, 1999});
}

WheelPack PopupSeasonSpinEventNormal::FirstPack() {
    return {3, Items(0, 1), 5};
}

std::vector<WheelPack> PopupSeasonSpinEventNormal::PackTiers() {
    std::vector<WheelPack> tiers;
    for (int tier = 0; tier < 11; ++tier) {
        // Tiers 0 to 2 hold one of each pre-level booster, 3 to 5 two, and 6 to 10 three. Tier 4
        // thus becomes 25, two of each, and 50.
        const int pre = tier < 3 ? 1 : tier < 6 ? 2 : 3;
        tiers.emplace_back(5 * (tier + 1), Items(1, pre), 10 * (tier + 1));
    }
    return tiers;
}

void PopupSeasonSpinEventNormal::Start() {
    PopupSeasonSpinEventBase::Start();
    if (ObjDiscountTicket) ObjDiscountTicket->SetActive(false);
}

void PopupSeasonSpinEventNormal::OnEventClose() {
    PopupSeasonSpinEventBase::OnEventClose();
    if (GameMain* game = GameMain::main.get()) game->OnEventCloseBonusLevelClearReward();
}

engine::Routine PopupSeasonSpinEventNormal::waitSpinResultEffect(int discountRate) {
    if (engine::GameObject* ticket = ObjDiscountTicket.get()) {
        ticket->SetActive(true);
        engine::Transform* t = ticket->transform();
        // Starts oversized and shrinks to normal size; OutBack goes slightly past the target
        // before it settles.
        t->SetLocalScale({2.4f, 2.4f, 2.4f});
        engine::TransformTweens::DOScale(t, 1.0f, 0.5f)->SetEase(engine::Ease::OutBack)->OnComplete([] {
            SoundSFX::Play(SFXIndex::DailyBonusGet);
        });
    }
    if (TextDiscountTicket) TextDiscountTicket->SetText(std::to_string(discountRate) + "% off");
    // Waits one frame, not the half second of the tween, so the ticket is still shrinking when the
    // routine ends.
    co_await engine::NextFrame{};
}
