/*
 * PLAYER_EVER_PAY is "YES" just for a present player who counts as paying; no player gives "NO".
 */
#include "services/FBAppEvent_AppOpen.h"

#include "services/AppEventCommonParameters.h"

void FBAppEvent_AppOpen::SetData() {
    const AnalyticsPlayer* player = AppEventCommonParameters::Player();
    _params.Set("PLAYER_EVER_PAY", player && player->IsPayUser() ? "YES" : "NO");
    _params.Set("IS_TEST", IsTest());
}
