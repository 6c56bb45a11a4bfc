/*
 * Shows up to three rewards and can repeat one of them after a rewarded advert. An opener calls
 * one of the SetData forms or SetDataUserCSReward, which set the number of visible slots and store
 * the item and count of each. Start then reads the first slot for the coin effect, so the data
 * should be set before it runs. recvedRewardItemData carries the reward from that filling to
 * RecevieRewardWatchAD, which gives it again.
 */
#include "screens/PopupRewardItems.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "ui/UIManager.h"
#include "ui/UIOverlayEffectManager.h"

// Checks a raw integer code before callers keep it as an item. A code not listed here becomes None
// in those callers, and a new item has to be added here to be shown from such a code.
bool PopupRewardItems::IsKnownItem(int item_index) {
    switch (static_cast<ServerItemIndex>(item_index)) {
        case ServerItemIndex::Coin:
        case ServerItemIndex::BoosterHammer:
        case ServerItemIndex::BoosterCandyPack:
        case ServerItemIndex::BoosterShuffle:
        case ServerItemIndex::BoosterHBomb:
        case ServerItemIndex::BoosterVBomb:
        case ServerItemIndex::PreBoosterPlusMove:
        case ServerItemIndex::PreBoosterHBomb:
        case ServerItemIndex::PreBoosterSimpleBomb:
        case ServerItemIndex::InfinityLife:
            return true;
        default:
            return false;
    }
}

void PopupRewardItems::Start() {
    Popup::Start();
    SoundSFX::Play(SFXIndex::DailyBonusGet);
    if (UIOverlayEffectManager::HasInstance()) UIOverlayEffectManager::Instance()->ShowEffectRibbonFireworks();
    // Only the first slot is looked at: coins in the second or third slot start no coin effect.
    if (rewardItemIndex[0] == ServerItemIndex::Coin && RewardCount[0] > 0)
        UIManager::Instance()->ShowGetCoinEffect(transform(), {0, 100}, {}, RewardCount[0]);
}

// Shows the slots below count and hides the rest, so slots of an earlier filling don't linger.
// With a count of 2, slots 0 and 1 are on and slot 2 is off.
void PopupRewardItems::SetGrid(int count) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->SetActive(static_cast<int>(i) < count);
}

void PopupRewardItems::SetItem(int index, ServerItemIndex item_index, int value) {
    // Keeps the index inside the fixed arrays of three; the picture and label lists come from the
    // layout and are checked on their own below.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const auto at = static_cast<std::size_t>(index);
    // Each call overwrites this, so after several calls the advert repeats the item of the last
    // one.
    recvedRewardItemData = RewardItemData(item_index, value);
    rewardItemIndex[at] = item_index;
    if (at < ImageRewardItem.size() && ImageRewardItem[at])
        ImageRewardItem[at]->SetSprite(UIManager::Instance()->GetServerRewardItemTypeSprite(item_index));
    if (at < TextRewardValue.size() && TextRewardValue[at])
        TextRewardValue[at]->SetText(PlayerDataManager::GetRewardCountValue(item_index, value));
    RewardCount[at] = value;
}

void PopupRewardItems::SetData(ServerItemIndex item_index, int value, bool enalbeRewardVideoAD) {
    if (ObjUserCSRewardPanel) ObjUserCSRewardPanel->SetActive(false);
    SetGrid(1);
    SetItem(0, item_index, value);
    if (ObjButtonRewardVideoAD) ObjButtonRewardVideoAD->SetActive(enalbeRewardVideoAD);
}

void PopupRewardItems::SetDataUserCSReward(int item_index, int value, const std::string& csRewardMessage) {
    if (ObjUserCSRewardPanel) ObjUserCSRewardPanel->SetActive(true);
    // The support desk's text is shown as written: no markup of its own reaches the label.
    if (TextUserCSRewardMessage) {
        TextUserCSRewardMessage->SetSupportRichText(false);
        TextUserCSRewardMessage->SetText(csRewardMessage);
    }
    SetGrid(1);
    // An unknown code is still shown with its value, but as None, which the advert path does not
    // give out.
    SetItem(0, IsKnownItem(item_index) ? static_cast<ServerItemIndex>(item_index) : ServerItemIndex::None, value);
}

void PopupRewardItems::SetData(const std::vector<RewardItemData>& data) {
    if (ObjUserCSRewardPanel) ObjUserCSRewardPanel->SetActive(false);
    if (!data.empty()) recvedRewardItemData = data.front();
    // There are three slots, so a list of five shows its first three entries.
    const int shown = std::min<int>(static_cast<int>(data.size()), 3);
    SetGrid(shown);
    for (int i = 0; i < shown; ++i)
        SetItem(i, data[static_cast<std::size_t>(i)].item_index, data[static_cast<std::size_t>(i)].value);
}

// Fills slot 0 itself instead of calling SetItem, because the count label follows other rules
// here: it is written as "x 5" and shown only for counted items.
void PopupRewardItems::SetData(int item_index, int value, int /*buffTimeSec*/) {
    if (ObjUserCSRewardPanel) ObjUserCSRewardPanel->SetActive(false);
    SetGrid(1);
    const auto item = IsKnownItem(item_index) ? static_cast<ServerItemIndex>(item_index) : ServerItemIndex::None;
    rewardItemIndex[0] = item;
    RewardCount[0] = value;
    recvedRewardItemData = RewardItemData(item, value);
    if (!ImageRewardItem.empty() && ImageRewardItem[0])
        ImageRewardItem[0]->SetSprite(UIManager::Instance()->GetServerRewardItemTypeSprite(item));
    // The item and count are stored above this return, so a missing label costs only the text.
    if (TextRewardValue.empty() || !TextRewardValue[0]) return;
    bool counted = false;
    switch (item) {
        case ServerItemIndex::Coin:
        case ServerItemIndex::BoosterHammer:
        case ServerItemIndex::BoosterCandyPack:
        case ServerItemIndex::BoosterHBomb:
        case ServerItemIndex::BoosterVBomb:
        case ServerItemIndex::PreBoosterPlusMove:
        case ServerItemIndex::PreBoosterHBomb:
        case ServerItemIndex::PreBoosterSimpleBomb:
            counted = true;
            break;
        // BoosterShuffle, InfinityLife and None end up here and show no count.
        default:
            break;
    }
    if (counted) TextRewardValue[0]->SetText("x " + std::to_string(value));
    // The label's parent is switched, so whatever else sits under it goes along with the number.
    // It is set both ways, which brings it back when a counted item follows an uncounted one.
    if (engine::Transform* parent = TextRewardValue[0]->transform()->parent()) parent->gameObject()->SetActive(counted);
}

void PopupRewardItems::OnEventClose() {
    Popup::OnEventClose();
    UIManager::holdOnUpdateCoin = false;
}

void PopupRewardItems::OnPressDoubleRewardForWatchAD() {
    // The advert's result comes through a callback, so the reference is tested before the popup is
    // used.
    engine::Ref<PopupRewardItems> self(this);
    AdNetworkManager::Instance()->ShowRewardAVIAd([self](bool success) {
        if (self) self->RecevieRewardWatchAD(success);
    });
}

void PopupRewardItems::RecevieRewardWatchAD(bool success) {
    // Comes before the success check, so the loading screen also goes away after a failed advert.
    // The popup then stays open and the button can be pressed again.
    UIManager::Instance()->HideLoading();
    if (!success) return;
    // The value is the one stored when the popup was filled, so the second reward equals the shown
    // one.
    const RewardItemData reward = recvedRewardItemData;
    if (reward.item_index != ServerItemIndex::None)
        PlayerDataManager::Instance()->RewardServerItem(
            reward.item_index, reward.value, AppEventManager::ItemEarnedBy::Daily_Bonus_Double_Watch_AD, -1, false);
    Popup::OnEventClose();
}
