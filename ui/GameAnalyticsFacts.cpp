/*
 * Gathers what the analytics need from PlayerDataManager and ServerDataTable. Player copies the
 * live fields into one record held by this object, while SessionEnd and DeviceId read through
 * static calls and need no player instance here.
 */
#include "ui/GameAnalyticsFacts.h"

#include <algorithm>

#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"

const AnalyticsPlayer* GameAnalyticsFacts::Player() const {
    // The analytics never make the player's state; they read it while it exists.
    if (!PlayerDataManager::HasInstance()) return nullptr;
    PlayerDataManager* player = PlayerDataManager::Instance();
    // The record is mutable so that this const method can refill it. Callers share it: each
    // successful call overwrites what an earlier returned pointer shows.
    AnalyticsPlayer& state = player_;
    state.Coin = player->Coin;
    state.Life = player->Life;
    state.infinityLife = player->IsInfinityLife();
    state.NeedGameClearAfterLifeIncrease = player->NeedGameClearAfterLifeIncrease;
    // Copies only as many counts as both sides hold, so differing lengths overrun neither.
    std::copy_n(player->BoosterCount.begin(), std::min(player->BoosterCount.size(), state.BoosterCount.size()),
                state.BoosterCount.begin());
    state.PayCount = player->PayCount;
    state.PayTotalDollar = player->PayTotalDollar;
    state.LastPayUnixTimeStamp = player->LastPayUnixTimeStamp;
    state.CurrentLevelNo = player->CurrentLevelNo;
    state.MAX_LEVEL = ServerDataTable::MAX_LEVEL;
    state.installTime = player->installTime;
    state.InstallDateTime = player->InstallDateTime;
    state.lastLoginDateTime = player->lastLoginDateTime;
    state.IsFirstAppInstall = player->IsFirstAppInstall;
    state.IsFirstSession = player->IsFirstSession;
    state.adsCount = player->adsCount;
    state.lastRecvDailyBonusDateTime = player->lastRecvDailyBonusDateTime;
    return &state;
}

std::optional<engine::DateTime> GameAnalyticsFacts::SessionEnd() const {
    const std::string text = PlayerDataManager::GetSessionEndDateTimeString();
    engine::DateTime end;
    // Missing or unreadable text yields no date rather than a default one.
    if (text.empty() || !PlayerDataManager::ParseStoredDate(text, end)) return std::nullopt;
    return end;
}

std::string GameAnalyticsFacts::DeviceId() const {
    return PlayerDataManager::GetDeviceID();
}
