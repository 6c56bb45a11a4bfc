/*
 * Turns the goal codes of a level record into collect kinds, writes goals back as text and names
 * the kinds for analytics. Codes are looked up in one constant table where several codes can share
 * a kind, so a kind can't be turned back into its code. Writing therefore uses the stored code
 * string and never consults the table.
 */
#include "level/MapDataCollectBlock.h"

#include <array>
#include <utility>

#include "engine/core/EnumNames.h"

namespace {

// The view points at a string literal, which lives as long as the program, so the table owns no
// text.
struct GoalCode {
    std::string_view code;
    CollectBlockType type;
};

// The array takes its length from the rows, so a new code needs just a new row. Suffixed codes
// need rows of their own: "O2", "O2.1", "O2.2" and "O2.3" all give Crunky, while "O2.4" has no row
// and gives Null.
constexpr std::array kGoalCodes{
    GoalCode{"N1", CollectBlockType::NormalRed},
    GoalCode{"N2", CollectBlockType::NormalOrange},
    GoalCode{"N3", CollectBlockType::NormalYellow},
    GoalCode{"N4", CollectBlockType::NormalGreen},
    GoalCode{"N5", CollectBlockType::NormalBlue},
    GoalCode{"N6", CollectBlockType::NormalPurple},
    GoalCode{"RB", CollectBlockType::RescueGingerMan},
    GoalCode{"N0D", CollectBlockType::BringDown},
    GoalCode{"B", CollectBlockType::RockCandy},
    GoalCode{"B1", CollectBlockType::RockCandy},
    GoalCode{"B2", CollectBlockType::RockCandy},
    GoalCode{"O4", CollectBlockType::Crow},
    GoalCode{"O5", CollectBlockType::RescueFriend},
    GoalCode{"O2", CollectBlockType::Crunky},
    GoalCode{"O2.1", CollectBlockType::Crunky},
    GoalCode{"O2.2", CollectBlockType::Crunky},
    GoalCode{"O2.3", CollectBlockType::Crunky},
    GoalCode{"O1", CollectBlockType::ChocolateJail},
    GoalCode{"J", CollectBlockType::Jelly},
    GoalCode{"N0R", CollectBlockType::Chameleon},
    GoalCode{"O6", CollectBlockType::PastryBag},
    GoalCode{"O7", CollectBlockType::MagicalCrow},
    GoalCode{"N0B", CollectBlockType::MakeSimpleBomb},
    GoalCode{"N0H", CollectBlockType::MakeHBomb},
    GoalCode{"N0V", CollectBlockType::MakeVBomb},
    GoalCode{"N0L", CollectBlockType::MakeCandyChip},
    GoalCode{"N0W", CollectBlockType::MakeRainbowChip},
    GoalCode{"O8", CollectBlockType::DiggingCandy},
    GoalCode{"O8.3", CollectBlockType::DiggingTreasure_G3},
    GoalCode{"O8.2", CollectBlockType::DiggingTreasure_G2},
    GoalCode{"O8.1", CollectBlockType::DiggingTreasure_G1},
    GoalCode{"N0O", CollectBlockType::OreoCracker},
    GoalCode{"O11", CollectBlockType::CarbonatedDrink},
    GoalCode{"O11.1", CollectBlockType::CarbonatedDrink},
    GoalCode{"O11.2", CollectBlockType::CarbonatedDrink},
    GoalCode{"O11.3", CollectBlockType::CarbonatedDrink},
    GoalCode{"O11.4", CollectBlockType::CarbonatedDrink},
    GoalCode{"O11.5", CollectBlockType::CarbonatedDrink},
    GoalCode{"O11.6", CollectBlockType::CarbonatedDrink},
    GoalCode{"N0P", CollectBlockType::PocketCandy},
    GoalCode{"O13", CollectBlockType::NumberChocolate},
    GoalCode{"O13.0", CollectBlockType::NumberChocolate},
    GoalCode{"O13.1", CollectBlockType::NumberChocolate},
    GoalCode{"O13.2", CollectBlockType::NumberChocolate},
    GoalCode{"O13.3", CollectBlockType::NumberChocolate},
    GoalCode{"O13.4", CollectBlockType::NumberChocolate},
    GoalCode{"O13.5", CollectBlockType::NumberChocolate},
    GoalCode{"O13.6", CollectBlockType::NumberChocolate},
};

}  // namespace

// Scans the rows in order and returns at the first equal code; a code repeated further down would
// never be reached.
CollectBlockType MapDataCollectBlock::GetCollectBlockTypeFromString(std::string_view code) {
    for (const auto& entry : kGoalCodes)
        if (entry.code == code) return entry.type;
    return CollectBlockType::Null;
}

std::string MapDataCollectBlock::GetJsonFormat() const {
    // A free slot gives an empty string, not ":0", so a caller joining several goals can tell that
    // there is nothing to add. Code "N3" with count 20 gives "N3:20".
    if (blockType.empty() || count == 0) return {};
    return blockType + ":" + std::to_string(count);
}

std::string MapDataCollectBlock::AnalyticsLabel(CollectBlockType type) {
    // The labels here differ from the enumerator names, so renaming an enumerator leaves them as
    // they are, but changes the label of a kind that falls to the default.
    switch (type) {
        case CollectBlockType::NormalOrange:
            return "NormalWhite";
        case CollectBlockType::RescueGingerMan:
            return "UnderTileGoal";
        case CollectBlockType::RockCandy:
            return "BreakTile";
        case CollectBlockType::Crunky:
            return "Box";
        case CollectBlockType::ChocolateJail:
            return "Chains";
        case CollectBlockType::Jelly:
            return "SpreadTile";
        case CollectBlockType::DiggingCandy:
            return "CoveredGoal";
        default:
            return engine::EnumName(type);
    }
}
