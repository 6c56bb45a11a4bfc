#pragma once
// The support rewards the lobby asks for when it shows: for each notice the game server sends,
// once no popup is open, the reward popup shows the item, the count and the message, the reward
// is credited and the server is told. A notice already credited (its id is stored under
// "CreditedNoticeIds") is only acknowledged; a notice with an unknown item or a count outside
// 1..1,000,000 is left on the server with a warning.
//
// The lobby's show step asks for the notices and hands the answer to OnSupportRewards; the routine
// runs on the lobby.
#include <vector>

#include "engine/core/Routine.h"
#include "player/PackageDataUserCSRewardData.h"
#include "player/ResPacketUserCSReward.h"

namespace engine {
class Component;
}

class LobbySupportRewards {
public:
    static constexpr int MaxRewardCount = 1'000'000;

    // Sends "get_user_notice"; the answer is handled while the lobby lives.
    static void Request(engine::Component* lobby);
    // A good, non-empty answer starts the reward routine on the lobby.
    static void OnSupportRewards(engine::Component* lobby, const ResPacketUserCSReward* res);
    static engine::Routine ProcessRewards(std::vector<PackageDataUserCSRewardData> rewards);

    // Known item codes with a count in range.
    static bool IsValidReward(const PackageDataUserCSRewardData& reward);
    static bool IsCredited(int nid);
};
