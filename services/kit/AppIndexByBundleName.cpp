/*
 * Looks up an app's index by its bundle identifier and hands out the identifiers by name. The
 * lookup and the named getters read the same table, kApps, the getters by fixed position.
 * Reordering or inserting rows therefore changes what the getters return.
 */
#include "services/kit/AppIndexByBundleName.h"

#include <array>
#include <utility>

#include "frame/BuildInfoSettings.h"

namespace Pellora::ATT {
namespace {

// The maker's apps; the first is this game.
constexpr std::array<std::pair<const char*, const char*>, 7> kApps = {{
    {"org.match3.game", "1"},
    {"org.match3.candygarden", "2"},
    {"org.match3.jewelquest", "3"},
    {"org.match3.fruitfarm", "4"},
    {"org.match3.bubblecity", "5"},
    {"org.match3.puzzleharbor", "6"},
    {"org.match3.cookietown", "7"},
}};

}  // namespace

// Takes the running app's package name from the build settings and leaves the search to the
// overload below.
std::string AppIndexByBundleName::GetAppIndex() {
    return GetAppIndex(BuildInfoSettings::Instance()->PackageName());
}

// Compares the full text with case, row by row: "org.match3.jewelquest" gives "3", while
// "org.match3.JewelQuest" gives an empty string.
std::string AppIndexByBundleName::GetAppIndex(const std::string& bundleIdentifier) {
    for (const auto& [bundle, index] : kApps)
        if (bundleIdentifier == bundle) return index;
    return {};
}

std::string AppIndexByBundleName::GetSweetSwapBundleName() {
    return kApps[0].first;
}
std::string AppIndexByBundleName::GetCandyGardenBundleName() {
    return kApps[1].first;
}
std::string AppIndexByBundleName::GetJewelQuestBundleName() {
    return kApps[2].first;
}
std::string AppIndexByBundleName::GetFruitFarmBundleName() {
    return kApps[3].first;
}
std::string AppIndexByBundleName::GetBubbleCityBundleName() {
    return kApps[4].first;
}
std::string AppIndexByBundleName::GetPuzzleHarborBundleName() {
    return kApps[5].first;
}
std::string AppIndexByBundleName::GetCookieTownBundleName() {
    return kApps[6].first;
}

}  // namespace Pellora::ATT
