#pragma once
// The banner templates by kind, from two parallel lists set in the layout.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "screens/BannerManager.h"

class BannerList : public engine::Component {
public:
    std::vector<std::string> listBannerObject;
    std::vector<BannerType> listBannerType;
    std::map<BannerType, std::string> dicBannerList;

    void Awake() override;
    // The template of the kind; empty when it has none.
    std::string GetBanner(BannerType type) const;
};
