#pragma once
// The kit's table of app bundle identifiers and their indices "1" to "7".
#include <string>

namespace Pellora::ATT {

class AppIndexByBundleName {
public:
    // The running app's index; empty when its bundle identifier is not in the table.
    static std::string GetAppIndex();
    // The index of the given bundle identifier; empty when it is not in the table.
    static std::string GetAppIndex(const std::string& bundleIdentifier);

    static std::string GetSweetSwapBundleName();
    static std::string GetCandyGardenBundleName();
    static std::string GetJewelQuestBundleName();
    static std::string GetFruitFarmBundleName();
    static std::string GetBubbleCityBundleName();
    static std::string GetPuzzleHarborBundleName();
    static std::string GetCookieTownBundleName();
};

}  // namespace Pellora::ATT
