/*
 * Allows piece kinds 0 to 14 from episode 0 on; Empty (15) lies outside and is refused with a
 * warning.
 */
#include "level/EnableEpisodeChip.h"

#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"

bool EnableEpisodeChip::IsEnable(ChipType kind, int episode) {
    const int value = engine::ToUnderlying(kind);
    if (value < 0 || value > 14) {
        engine::Debug::LogWarning("dictEnableEpisode(ChipType) " + engine::EnumName(kind) + " key is null");
        return false;
    }
    return episode >= 0;
}
