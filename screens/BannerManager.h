#pragma once
// The banners that slide down from the top of the screen. They come with the banners; what
// the store version check calls of them is declared here and opens nothing yet.
#include "engine/core/EnumNames.h"
#include "frame/MonoSingleton.h"

ENGINE_ENUM(BannerType, int, BannerNone = -1, BannerUpdate = 0, GettingToken = 1, CompleteQuest = 2, Max = 3)

class BannerManager : public MonoSingleton<BannerManager> {
public:
    void Open(BannerType) {}
};
