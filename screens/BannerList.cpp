/*
 * Pairs the two lists by index in Awake; GetBanner reads only the resulting map.
 */
#include "screens/BannerList.h"

#include <algorithm>

void BannerList::Awake() {
    // Surplus entries of the longer list are ignored, and a repeated type keeps its last template.
    const std::size_t n = std::min(listBannerObject.size(), listBannerType.size());
    for (std::size_t i = 0; i < n; ++i) dicBannerList[listBannerType[i]] = listBannerObject[i];
}

std::string BannerList::GetBanner(BannerType type) const {
    const auto it = dicBannerList.find(type);
    return it == dicBannerList.end() ? std::string() : it->second;
}
