#pragma once
// The analytics label tables. The rest of the tables come with the analytics; the goal-kind labels
// are here already because the level's game-mode text is built from them.
#include <string>

#include "engine/EnumNames.h"
#include "level/CollectBlockType.h"

class AppEventUtil {
public:
    // The analytics label of a goal kind; kinds without a label of their own give their value's name.
    static std::string ToName(CollectBlockType type) {
        switch (type) {
            case CollectBlockType::NormalOrange: return "NormalWhite";
            case CollectBlockType::RescueGingerMan: return "UnderTileGoal";
            case CollectBlockType::RockCandy: return "BreakTile";
            case CollectBlockType::Crunky: return "Box";
            case CollectBlockType::ChocolateJail: return "Chains";
            case CollectBlockType::Jelly: return "SpreadTile";
            case CollectBlockType::DiggingCandy: return "CoveredGoal";
            default: return engine::EnumName(type);
        }
    }
};
