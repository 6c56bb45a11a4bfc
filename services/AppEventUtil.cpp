/*
 * Turns enumeration values into the fixed texts the analytics records carry, one switch per
 * enumeration and no state between calls. Boosters have two independent tables, a display label
 * and an item code, so a new booster kind needs a case in both to get its own text. A value that
 * has no case falls back to engine::EnumName instead of failing. The goal kinds are the exception:
 * they have no table here and are looked up in the level data.
 */
#include "services/AppEventUtil.h"

#include "level/MapDataCollectBlock.h"

// The texts cannot be derived from the enumerator names: CandyPack gives "Bomb", while
// PreSimpleBomb gives "Pre Booster : Bomb", the prefix keeping the two apart.
std::string AppEventUtil::ToNameForFBAppEvent(BoosterType type) {
    using B = BoosterType;
    switch (type) {
        case B::Hammer:
            return "Hammer";
        case B::CandyPack:
            return "Bomb";
        case B::Shuffle:
            return "Shuffle";
        case B::HBomb:
            return "H Bomb";
        case B::VBomb:
            return "V Bomb";
        case B::PrePlusMove:
            return "Pre Booster : Move+";
        case B::PreHBomb:
            return "Pre Booster : HV Bomb";
        case B::PreSimpleBomb:
            return "Pre Booster : Bomb";
        case B::Move5:
            return "Move 5";
        case B::Move1:
            return "Move 1";
        // BoosterType::NONE, for example, has no case and goes out through EnumName.
        default:
            return engine::EnumName(type);
    }
}

// Covers the same ten kinds as ToNameForFBAppEvent with different texts: CandyPack is "ITEM_B"
// here and "Bomb" there, so the two functions are not interchangeable.
std::string AppEventUtil::ToName(BoosterType type) {
    using B = BoosterType;
    switch (type) {
        case B::Hammer:
            return "ITEM_S";
        case B::CandyPack:
            return "ITEM_B";
        case B::Shuffle:
            return "ITEM_SHUFFLE";
        case B::HBomb:
            return "ITEM_H";
        case B::VBomb:
            return "ITEM_V";
        case B::PrePlusMove:
            return "ITEM_PrePlusMove";
        case B::PreHBomb:
            return "ITEM_PreHBomb";
        case B::PreSimpleBomb:
            return "ITEM_PreSimpleBomb";
        case B::Move5:
            return "ITEM_Move5";
        case B::Move1:
            return "ITEM_Move1";
        default:
            return engine::EnumName(type);
    }
}

// The switch has no default, which lets a compiler warn when a newly added product kind has no
// case. Each case returns, so just a value without one gets past the switch.
std::string AppEventUtil::ToName(AppEventManager::CoinPurchasedProductType type) {
    using P = AppEventManager::CoinPurchasedProductType;
    switch (type) {
        case P::Regular_Coin_Pack:
            return "Regular Coin Pack";
        case P::Starter_Pack_1:
            return "Starter Pack";
        case P::Cohort_Sale_Pack:
            return "Cohort Sale Pack";
        case P::Cohort_Bonus_Item_Pack:
            return "Cohort Bonus Item Pack";
        case P::Unlimited_Life_Pack:
            return "Unlimited Life Pack";
        case P::Buyback_Pack:
            return "Buyback Pack";
        case P::Ingame_Item_Pack:
            return "Ingame Item Pack";
        // These four kinds share one empty label, so a record that carries it cannot tell them
        // apart. They are listed explicitly because otherwise they would reach the EnumName
        // fallback and send their names.
        case P::Push__x__1_More_Expensive_Proposal:
        case P::Push__x__1_More_Ingame_Item_Pack:
        case P::Push__x__1_Regular_Coin_Pack:
        case P::Etc:
            return "";
        case P::Double_Coin_Pack:
            return "Double Coin Pack";
        case P::Step_Double_Coin_Pack:
            return "Step Double Coin Pack";
        case P::Super_Sale_Coin_Pack:
            return "Super Sale Coin Pack";
        case P::BoosterPackBomb:
            return "Bomb Pack";
        case P::BoosterPackHammer:
            return "Hammer Pack";
        case P::BoosterPackHBomb:
            return "Column Bomb Package";
        case P::BoosterPackVBomb:
            return "Row Bomb Package";
        case P::BoosterPackBomb2:
            return "Booster Pack Bomb2";
        case P::BoosterPackCoin9:
            return "Booster Pack Coin9";
        case P::BoosterChristmasPack1:
            return "Booster Christmas Pack 1";
        case P::BoosterChristmasPack2:
            return "Booster Christmas Pack 2";
        case P::PeriodEventChristmasPack:
            return "Period Event Christmas Pack";
        // Several bundle labels differ from their enumerators: Candy_Bundle gives "Sale Bundle"
        // and Sweet_Bundle gives "Booster Bundle".
        case P::Candy_Bundle:
            return "Sale Bundle";
        case P::Blast_Bundle:
            return "Special Bundle";
        case P::Sweet_Bundle:
            return "Booster Bundle";
        case P::VIP_Bundle:
            return "VIP Bundle";
        case P::VVIP_Bundle:
            return "VVIP Bundle";
        // The step packs do not send their number: StepSalePack_2 goes out as "Sugar Package". The
        // last one, "Special Package", differs from the "Special Bundle" of Blast_Bundle by its
        // final word alone.
        case P::StepSalePack_1:
            return "Step Package";
        case P::StepSalePack_2:
            return "Sugar Package";
        case P::StepSalePack_3:
            return "Snack Package";
        case P::StepSalePack_4:
            return "Splash Package";
        case P::StepSalePack_5:
            return "Special Package";
    }
    // Reached by a value that matched no case, such as a number cast to the enumeration.
    return engine::EnumName(type);
}

// Two modes need a text unlike their name: None becomes "N/A" and BringDown gets a space. The
// others send the enumerator's name.
std::string AppEventUtil::ToName(eGameMode type) {
    switch (type) {
        case eGameMode::None:
            return "N/A";
        case eGameMode::BringDown:
            return "Bring Down";
        default:
            return engine::EnumName(type);
    }
}

std::string AppEventUtil::ToName(CollectBlockType type) {
    // The level data keeps the goal kinds' labels, since the level's game-mode text is built from them.
    return MapDataCollectBlock::AnalyticsLabel(type);
}
