/*
 * Polls the remaining time as ready-made text every late update.
 */
#include "screens/UpdateInfinityLife.h"

#include "player/PlayerDataManager.h"

void UpdateInfinityLife::LateUpdate() {
    Write(PlayerDataManager::Instance()->GetInfinityLifeTime());
}
