/*
 * Allows goal kinds -1 to 30 from episode 0 on; Max (31) lies outside and is refused with a
 * warning.
 */
#include "level/EnableEpisodeCollect.h"

#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"

bool EnableEpisodeCollect::IsEnable(CollectBlockType kind, int episode) {
    const int value = engine::ToUnderlying(kind);
    if (value < -1 || value > 30) {
        engine::Debug::LogWarning("dictEnableEpisode(Collect) " + engine::EnumName(kind) + " key is null");
        return false;
    }
    return episode >= 0;
}
