#pragma once
// One support notice with its reward.
#include <string>

class PackageDataUserCSRewardData {
public:
    int nid = 0;
    int uid = 0;
    // Shown with the reward.
    std::string message;
    // A ServerItemIndex.
    int item_idx = 0;
    int item_count = 0;
    int is_read = 0;
};
