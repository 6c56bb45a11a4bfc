#pragma once
// The store version check: reads the game's public store page, takes the store's version from
// it and, when the build is older, opens the update banner. The UI manager creates it one
// second after its start. The page's address is a setting (GlobalSetting::MARKET_PAGE_URL,
// the bundle id appended); empty, nothing is checked.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Routine.h"

class MarketVersionChecker : public engine::Component {
public:
    ENGINE_NESTED_ENUM(VersionState, int, None = 0, OldVersion = 1, EqualMarketVersion = 2)

    static inline const std::string AndroidRegex =
        "Current Version</div><span[^>]*?><div><span[^>]*?>(.*?)</span></div>";
    // The lookup service's answer on Apple's stores; no build here reads it.
    static inline const std::string iOSRegex = "\"version\":\"(.*?)\",";

    static inline std::string appBundleId;
    static inline std::string currentVersion;

    // How the update banner is opened; the screens install it at start.
    static void SetUpdateBannerOpener(std::function<void()> open);
    static const std::function<void()>& UpdateBannerOpener();

    std::string storeVersion;
    bool storeVersionReady = false;
    VersionState CurrentVersionState = VersionState::None;

    // Notes the bundle id and the build version and starts the check (not in the level editor).
    void Initialize();
    // A store version from elsewhere: kept and compared.
    void VersionReady(const std::string& version);
    // Compares the first three numbers of the two versions, major first.
    void UpdateVersionState();

    // The store's version as the page shows it, blanks removed; empty without a match.
    static std::string ExtractVersion(const std::string& page);

private:
    engine::Routine CheckRoutine(std::string url);
};
