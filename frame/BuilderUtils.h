/*
 * Gathers compile-time strings and a build option enumeration, plus one helper that stamps a name
 * with a time; the class holds no state and needs no instance.
 */
#pragma once
// Constants of the build tooling; the running game reads none of them.
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/io/DateTime.h"

ENGINE_ENUM(eOlmoBuildOption, int, NONE = 0, DEV_TEST = 1, DEV_REAL = 2, LIVE = 3)

class BuilderUtils {
public:
    static constexpr const char* UN_USED = "unused";
    static constexpr const char* UNEXPECTED_PLATFORM = "unexpected_platform";
    // The advertising network's published test ids.
    static constexpr const char* AOS_MOBILEADS_TEST_APPID = "ca-app-pub-3940256099942544~3347511713";
    // An app id has a tilde before its last number, while the banner, interstitial and rewarded
    // ids below have a slash there.
    static constexpr const char* IOS_MOBILEADS_TEST_APPID = "ca-app-pub-3940256099942544~1458002511";
    static constexpr const char* AOS_BANNER_TEST_ID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* IOS_BANNER_TEST_ID = "ca-app-pub-3940256099942544/2934735716";
    static constexpr const char* AOS_INTERSTITIAL_TEST_ID = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* IOS_INTERSTITIAL_TEST_ID = "ca-app-pub-3940256099942544/4411468910";
    static constexpr const char* AOS_REWARDED_TEST_ID = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* IOS_REWARDED_TEST_ID = "ca-app-pub-3940256099942544/1712485313";
    // Symbols are separated by semicolons; this list has none at its end, so another symbol put
    // behind it needs one first.
    static constexpr const char* DEFINE_RELEASE = "RELEASE;LIVE_SERVER";
    static constexpr const char* DEFINE_TEST_SERVER = "IS_TEST_SERVER;";

    // A file-name stamp: "[2024-3-5_9h_7m]".
    static std::string ToName(const engine::DateTime& time);
};
