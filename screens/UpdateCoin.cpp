/*
 * Formats the coin balance every late update and lets the base write it.
 */
#include "screens/UpdateCoin.h"

#include "level/QbUtils.h"
#include "player/PlayerDataManager.h"
#include "ui/UIManager.h"

void UpdateCoin::LateUpdate() {
    if (UIManager::holdOnUpdateCoin) return;
    Write(QbUtils::GetCurrencyNumberString(PlayerDataManager::Instance()->Coin));
}
