#pragma once
// The analytics label tables. The rest of the tables come with the analytics; the goal-kind labels
// are the goal kinds' own (the level's game-mode text is built from them), the booster item codes
// are here already because the level start records the pre-level boosters by them.
#include <string>

#include "engine/core/EnumNames.h"
#include "level/BoosterType.h"
#include "level/CollectBlockType.h"
#include "level/MapDataCollectBlock.h"

class AppEventUtil {
public:
    // The analytics label of a goal kind; kinds without a label of their own give their value's name.
    static std::string ToName(CollectBlockType type) { return MapDataCollectBlock::AnalyticsLabel(type); }
    // The item code of a booster kind.
    static std::string ToName(BoosterType type) {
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
};
