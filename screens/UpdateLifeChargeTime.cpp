/*
 * Writes the recharge time, or the full-lives text once the pending life counted by UpdateLife
 * brings the shown count to 5.
 */
#include "screens/UpdateLifeChargeTime.h"

#include "frame/LocalizingStringManager.h"
#include "player/PlayerDataManager.h"
#include "screens/UpdateLife.h"
#include "ui/UIManager.h"

void UpdateLifeChargeTime::LateUpdate() {
    if (UIManager::holdOnUpdateLife) return;
    if (UpdateLife::ShowsPendingLife() && UpdateLife::PendingLifeCount() == 5) {
        Write(LocalizingStringManager::Instance()->GetLangValue("LIFE_FULL"));
        return;
    }
    Write(PlayerDataManager::Instance()->GetLifeChargeTime());
}
