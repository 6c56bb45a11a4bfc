/*
 * The order of the tests matters: no player gives "0", then unlimited lives give the caller's
 * text, and otherwise the count is sent.
 */
#include "services/FBAppEventData.h"

#include "services/AppEventCommonParameters.h"

std::string FBAppEventData::LivesText(const char* unlimitedText) {
    const AnalyticsPlayer* player = AppEventCommonParameters::Player();
    if (!player) return "0";
    if (player->IsInfinityLife()) return unlimitedText;
    return std::to_string(player->Life);
}
