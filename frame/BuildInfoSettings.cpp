/*
 * Loads the build settings once and serves the same object until it is unloaded. Instance puts a
 * default object in the cache first and then overwrites it with the resource's record, so callers
 * get usable settings even when loading fails.
 */
#include "frame/BuildInfoSettings.h"

#include "engine/core/Debug.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

// keystorePass, keyaliasName, keyaliasPass and tableCipherKey are not in this list.
ENGINE_JSON_RECORD(BuildInfoSettings, packageName, iOSAppID, buildName, buildVersion, bundleVersion, keystoreName,
                   isMonoBackend, isAmazonBuild, isAmazonSandBox, isDevBuild, isTestServer,
                   isBuildApkPerCpuArchitecture, _isTestAdsMode, _aosAdSDKKey, _aosBannerAdID, _aosInterstitialAdID,
                   _aosRewardAdID, _iOSAdSDKKey, _iOSBannerAdID, _iOSInterstitialAdID, _iOSRewardAdID, _amazonAdSDKKey,
                   _amazonBannerAdID, _amazonInterstitialAdID, _amazonRewardAdID, _aosDevDefines, _aosReleaseDefines,
                   _iosDevDefines, _iosReleaseDefines, _amazonDevDefines, _amazonReleaseDefines, _testServerDefines)

std::unique_ptr<BuildInfoSettings>& BuildInfoSettings::Cached() {
    static std::unique_ptr<BuildInfoSettings> cached;
    return cached;
}

BuildInfoSettings* BuildInfoSettings::Instance() {
    auto& cached = Cached();
    if (cached) return cached.get();
    // Cached before loading, so a failure is logged once and not tried again on each call until
    // Unload.
    cached = std::make_unique<BuildInfoSettings>();
    const auto text = engine::Resources::LoadText("BuildInfoSettings");
    if (!text) {
        engine::Debug::LogError("BuildInfoSettings resource is missing; using the default build settings");
        return cached.get();
    }
    if (auto read = engine::json::ReadRecord<BuildInfoSettings>(*text)) {
        *cached = std::move(*read);
    } else {
        engine::Debug::LogError("BuildInfoSettings resource is unreadable; using the default build settings");
    }
    // The signing credentials are the build tooling's and never travel with the game.
    cached->keystorePass.clear();
    cached->keyaliasName.clear();
    cached->keyaliasPass.clear();
    return cached.get();
}

// Pointers and string references obtained through Instance() dangle after this, so callers should
// fetch them again.
void BuildInfoSettings::Unload() {
    Cached().reset();
}

void BuildInfoSettings::Reset() {
    // Copied first, because the assignment below overwrites every member of this object.
    const std::string keepIOSAppID = iOSAppID;
    *this = BuildInfoSettings{};
    // The member's default is 1000, so 0 has to be set after the assignment.
    bundleVersion = 0;
    iOSAppID = keepIOSAppID;
}
