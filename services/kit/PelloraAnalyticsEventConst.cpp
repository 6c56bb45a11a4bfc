/*
 * Holds the texts for the five boosters that have one.
 */
#include "services/kit/PelloraAnalyticsEventConst.h"

namespace Analytics {

// The map is built on the first call and shared by reference afterwards. Look a type up with find,
// since at throws for a type that has no entry.
const std::map<BoosterType, std::string>& PelloraAnalyticsEventConst::BoosterNames() {
    static const std::map<BoosterType, std::string> names = {{BoosterType::Hammer, "hammer"},
                                                             {BoosterType::CandyPack, "candy_pack"},
                                                             {BoosterType::Shuffle, "shuffle"},
                                                             {BoosterType::HBomb, "h_bomb"},
                                                             {BoosterType::VBomb, "v_bomb"}};
    return names;
}

}  // namespace Analytics
