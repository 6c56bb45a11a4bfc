#pragma once
// Opens the banners that slide down from the top of the screen, one template per kind, and counts
// the banners open.
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "frame/MonoSingleton.h"

ENGINE_ENUM(BannerType, int, BannerNone = -1, BannerUpdate = 0, GettingToken = 1, CompleteQuest = 2, Max = 3)

class Banner;
class BannerList;

class BannerManager : public MonoSingleton<BannerManager> {
public:
    engine::Ref<BannerList> m_BannerList;
    engine::Ref<engine::Transform> ParentPopupGroup;
    int OpenedBannerCount = 0;
    // Template of the banner list.
    std::string PrefabBannerList;

    void Start() override;
    // A new banner of that kind under the banner group; null (and nothing counted) when the
    // kind has no template.
    Banner* Open(BannerType type);
    void Close();
};
