/*
 * Works through the server's notices one after another in a coroutine. Request hands the answer to
 * OnSupportRewards, which drops failed or empty ones and starts ProcessRewards. The ids credited
 * so far are kept as a JSON list in PlayerPrefs, and that local record decides whether a notice is
 * paid or only acknowledged. It is written before the server is told, so a lost acknowledgement
 * does not lead to a second credit.
 */
#include "screens/LobbySupportRewards.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"
#include "player/NetRequestUserCSReward.h"
#include "player/PlayerDataManager.h"
#include "player/ServerItemIndex.h"
#include "screens/PopupRewardItems.h"
#include "ui/PopupList.h"
#include "ui/PopupManager.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kCreditedNoticeIds = "CreditedNoticeIds";

// A missing key reads as "[]" and text that cannot be parsed gives an empty list, so callers need
// no error case; every notice then counts as not yet credited.
std::vector<int> CreditedIds() {
    return engine::json::ReadRecord<std::vector<int>>(PlayerPrefs::GetString(kCreditedNoticeIds, "[]"))
        .value_or(std::vector<int>{});
}

// Rewrites the whole list and saves at once, so the id is not left waiting for some later save.
// Duplicates are not checked here; ProcessRewards asks IsCredited first.
void MarkCredited(int nid) {
    std::vector<int> ids = CreditedIds();
    ids.push_back(nid);
    PlayerPrefs::SetString(kCreditedNoticeIds, engine::json::WriteRecord(ids));
    PlayerPrefs::Save();
}

bool HasRewardPopup() {
    PopupManager* popups = PopupManager::Instance();
    return popups && popups->m_PopupList && !popups->m_PopupList->GetPopup(PopupType::PopupRewardItems).empty();
}

void Credit(const PackageDataUserCSRewardData& reward) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    const auto item = static_cast<ServerItemIndex>(reward.item_idx);
    // Unlimited life is a length of time, not an item to count, so it has its own call and
    // item_count is the time added.
    if (item == ServerItemIndex::InfinityLife)
        player->IncInifityLifeTime(reward.item_count);
    else
        player->RewardServerItem(item, reward.item_count, AppEventManager::ItemEarnedBy::CS_Reward, -1, false);
    MarkCredited(reward.nid);
}
}  // namespace

void LobbySupportRewards::Request(engine::Component* lobby) {
    // The answer can arrive after the lobby is gone, so the callback tests this Ref first.
    engine::Ref<engine::Component> owner(lobby);
    NetRequestUserCSReward::Request({lobby,
                                     [owner](const ResPacketUserCSReward* res) {
                                         if (owner) OnSupportRewards(owner.get(), res);
                                     },
                                     "OnSupportRewards"});
}

void LobbySupportRewards::OnSupportRewards(engine::Component* lobby, const ResPacketUserCSReward* res) {
    if (!lobby || !res || !res->m_USER_NOTICE || res->m_USER_NOTICE->IsError()) return;
    if (res->m_USER_NOTICE->user_notice.empty()) return;
    lobby->StartRoutine(ProcessRewards(res->m_USER_NOTICE->user_notice));
}

bool LobbySupportRewards::IsValidReward(const PackageDataUserCSRewardData& reward) {
    if (reward.item_count < 1 || reward.item_count > MaxRewardCount) return false;
    return PopupRewardItems::IsKnownItem(reward.item_idx);
}

bool LobbySupportRewards::IsCredited(int nid) {
    const std::vector<int> ids = CreditedIds();
    return std::find(ids.begin(), ids.end(), nid) != ids.end();
}

// The list is taken by value because the routine lives on across frames, while the response it
// came from may be gone by then.
engine::Routine LobbySupportRewards::ProcessRewards(std::vector<PackageDataUserCSRewardData> rewards) {
    for (const PackageDataUserCSRewardData& reward : rewards) {
        if (!IsValidReward(reward)) {
            engine::Debug::LogWarning(fmt::format("support reward {0} is left on the server: item {1} x {2}",
                                                  reward.nid, reward.item_idx, reward.item_count));
            continue;
        }
        // Reached when the server still lists a paid notice, for instance after a lost
        // acknowledgement. The record is read afresh for each notice, so an id that appears twice
        // in one answer is also paid once.
        if (IsCredited(reward.nid)) {
            NetRequestUserCSReward::RequestRewarded(reward.nid);
            continue;
        }
        // Without the reward popup nothing is shown, credited or told.
        if (!HasRewardPopup()) co_return;
        while (PopupManager::Instance()->CurrentPopupType != PopupType::PopupNone) co_await engine::NextFrame{};
        Popup* popup = PopupManager::Instance()->Open(PopupType::PopupRewardItems, true);
        // Ending here comes before Credit, so this notice and those after it stay unpaid and can
        // be handled by a later request.
        if (!popup) co_return;
        if (auto* items = dynamic_cast<PopupRewardItems*>(popup))
            items->SetDataUserCSReward(reward.item_idx, reward.item_count, reward.message);
        // There is no wait between opening the popup and telling the server, so closing the popup
        // cannot cut the credit off.
        Credit(reward);
        NetRequestUserCSReward::RequestRewarded(reward.nid);
    }
}
