/*
 * Switches the icons and writes the life count each late update; UpdateLifeChargeTime uses the
 * same static helpers, so both labels agree.
 */
#include "screens/UpdateLife.h"

#include "engine/core/GameObject.h"
#include "frame/SceneControlManager.h"
#include "level/QbUtils.h"
#include "player/PlayerDataManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

bool UpdateLife::ShowsPendingLife() {
    return SceneControlManager::IsCurrentSceneType(SceneType::Game) &&
           PlayerDataManager::Instance()->NeedGameClearAfterLifeIncrease &&
           PopupManager::Instance()->CurrentPopupType != PopupType::PopupShopLife;
}

int UpdateLife::PendingLifeCount() {
    const int life = PlayerDataManager::Instance()->Life;
    // Life 4 gives 5, which passes and is shown; Life 5 gives 6, which fails, so 5 stays.
    if (ShowsPendingLife() && life + 1 < 6) return life + 1;
    return life;
}

void UpdateLife::LateUpdate() {
    const bool infinity = PlayerDataManager::Instance()->IsInfinityLife();
    if (objNormal && objNormal->activeSelf() == infinity) objNormal->SetActive(!infinity);
    if (objInfinity && objInfinity->activeSelf() != infinity) objInfinity->SetActive(infinity);
    // Tested after the icons, which therefore still switch during a hold.
    if (UIManager::holdOnUpdateLife) return;
    Write(QbUtils::GetCurrencyNumberString(PendingLifeCount()));
}
