/*
 * Compile-time settings for platform and build kind, readable in constant expressions without an
 * instance.
 */
#pragma once
#include "engine/core/EnumNames.h"

class StaticSet {
public:
    ENGINE_NESTED_ENUM(PlatformType, int, Android = 0, Amazon = 1)
    static constexpr bool IsEditor = false;
    static constexpr bool IsLive = true;
    static constexpr PlatformType CurrentPlatform = PlatformType::Android;
};
