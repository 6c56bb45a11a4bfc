#pragma once
// The result row of "get_user_notice" with the notices waiting for this device.
#include <vector>

#include "player/PackageDataUserCSRewardData.h"
#include "player/PacketDataBase.h"

class PackageDataUserCSReward : public PacketDataBase {
public:
    std::vector<PackageDataUserCSRewardData> user_notice;
};
