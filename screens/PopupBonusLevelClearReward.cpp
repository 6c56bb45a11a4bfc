/*
 * Opens reward boxes, the first one free and the later ones for coins or an advert.
 * OnOpenRewardBox settles the payment, OpenBox retires the box and prices the ones left, and
 * OpenRoutine draws, grants and reveals the reward. A box's object name is part of the state: "0"
 * to "2" is its index, and "blank" marks it as opened. The draw does not depend on which box was
 * pressed. isAnimate turns presses away from the start of the draw until the icon appears.
 */
#include "screens/PopupBonusLevelClearReward.h"

#include <charconv>
#include <numeric>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_ADEndData.h"
#include "services/FBAppEvent_ConsumeData.h"
#include "services/FBAppEvent_PayData.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {
// Without a map the id is 0, which also rules out the advert box, as that needs 150 or more.
int LevelId() {
    const MapData* level = MapData::main.get();
    return level ? level->gid : 0;
}

// The label sits inside a price tag, so its parent is switched to show or hide the whole tag.
void ShowParent(engine::Text* label, bool show) {
    if (!label) return;
    if (engine::Transform* tag = label->transform()->parent()) tag->gameObject()->SetActive(show);
}
}  // namespace

// Each row holds an item, a count and a weight. The weights add up to 540, so 2 coins come up 300
// times in 540, about 56%, and 20 coins once in 540. Changing one weight shifts the odds of all
// rows; Start sums them again, so no total needs editing.
PopupBonusLevelClearReward::PopupBonusLevelClearReward()
    : listProbTable{{ServerItemIndex::Coin, 2, 300},
                    {ServerItemIndex::Coin, 3, 100},
                    {ServerItemIndex::Coin, 5, 30},
                    {ServerItemIndex::Coin, 10, 1},
                    {ServerItemIndex::Coin, 20, 1},
                    {ServerItemIndex::BoosterHammer, 1, 45},
                    {ServerItemIndex::BoosterVBomb, 1, 20},
                    {ServerItemIndex::BoosterHBomb, 1, 20},
                    {ServerItemIndex::BoosterCandyPack, 1, 3},
                    {ServerItemIndex::BoosterShuffle, 1, 20}} {}

// Returns the first entry whose running sum exceeds r. With weights 300, 100 and 30, r = 299 gives
// the first entry, r = 300 the second (400 > 300) and r = 400 the third. An r at or above the
// total, or an empty table, gives null. The pointer leads into the table passed in.
const RewardBoxProbData* PopupBonusLevelClearReward::Pick(const std::vector<RewardBoxProbData>& table, int r) {
    int sum = 0;
    for (const RewardBoxProbData& entry : table) {
        sum += entry.prob;
        if (sum > r) return &entry;
    }
    return nullptr;
}

void PopupBonusLevelClearReward::Start() {
    Popup::Start();
    totalDiceValue = std::accumulate(listProbTable.begin(), listProbTable.end(), 0,
                                     [](int sum, const RewardBoxProbData& entry) { return sum + entry.prob; });
    _freeGiftIdx.clear();
    for (const auto& label : TextPriceCoin) {
        if (label) label->SetText(std::to_string(PRICE_COIN_FOR_OPEN));
        // The tags stay hidden while the first box is free; OpenBox shows them on the boxes that
        // remain.
        ShowParent(label.get(), false);
    }
    if (ObjCloseButton) ObjCloseButton->SetActive(false);
    for (const auto& opening : ObjRewardBoxOpenAnimation)
        if (opening) opening->SetActive(false);
    // Lowered while the popup is up and raised again in OnEventClose.
    UIManager::holdOnUpdateLife = false;
}

void PopupBonusLevelClearReward::OnOpenRewardBox(engine::GameObject* pressedObj) {
    if (isAnimate || !pressedObj) return;
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Taken before any payment, so the box result event reports what the player held at the press,
    // even when an advert runs in between.
    const int previousCoin = player->Coin;
    // Below 3 a box has already been opened, so this one has to be earned; at 3 the press goes
    // straight to OpenBox.
    if (remainRewardBoxCount < 3) {
        if (pressedObj->name() == _freeGiftIdx) {
            // The "Free" box opens only once its advert was watched to the end.
            engine::Ref<PopupBonusLevelClearReward> self = this;
            engine::Ref<engine::GameObject> box = pressedObj;
            AdNetworkManager::Instance()->ShowRewardAVIAd([self, box, previousCoin](bool success) {
                UIManager::Instance()->HideLoading();
                // The advert ends much later: the popup or the box may be gone, or another box may
                // be mid-draw, so all of it is tested again.
                if (success && self && box && !self->isAnimate) self->OpenBox(box.get(), false, true, previousCoin);
            });
            return;
        }
        AppEventDataManager* captures = AppEventDataManager::Instance();
        // The box stays closed and priced, so the player can press it again after a visit to the
        // shop.
        if (player->Coin < PRICE_COIN_FOR_OPEN) {
            if (FBAppEvent_PayData* pay = captures->GetData<FBAppEvent_PayData>())
                pay->SetOrigin(AppEventUtil::ePayOrigin::SWINDLE);
            PopupManager::Instance()->OpenPopupShopCoin();
            return;
        }
        AppEventManager* events = AppEventManager::Instance();
        // The consume record has to be filled before the send call that follows it.
        if (FBAppEvent_ConsumeData* consume = captures->GetData<FBAppEvent_ConsumeData>()) {
            consume->SetData();
            consume->SetAmt(PRICE_COIN_FOR_OPEN);
            consume->SetOrigin(AppEventUtil::eConsumeOrigin::SWINDLE);
        }
        events->SendFirebaseAppEvent_Consume();
        // Read on both sides of DecreaseCoin, so the event carries the actual balances.
        const int before = player->Coin;
        player->DecreaseCoin(PRICE_COIN_FOR_OPEN);
        events->SendAppEventCoinConsumed(PRICE_COIN_FOR_OPEN, LevelId(), before, player->Coin,
                                         AppEventManager::CoinCategory::TreasureBox, "ETC", 0);
        OpenBox(pressedObj, true, false, previousCoin);
        return;
    }
    OpenBox(pressedObj, false, false, previousCoin);
}

void PopupBonusLevelClearReward::OpenBox(engine::GameObject* pressedObj, bool openedByCoin, bool openedByAD,
                                         int previousCoin) {
    const std::string& name = pressedObj->name();
    int index = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number from 0 to 2: "1" passes, while "1a", "3" and "blank" are
    // turned away. The index has to be parsed before the rename below.
    if (error != std::errc() || end != name.data() + name.size() || index < 0 || index >= 3) return;
    const auto at = static_cast<std::size_t>(index);
    ShowParent(TextPriceCoin[at].get(), false);
    pressedObj->SetName("blank");
    pressedObj->SetActive(false);
    if (ObjRewardBoxOpenAnimation[at]) ObjRewardBoxOpenAnimation[at]->SetActive(true);
    // Tested before the count drops, so the coin display is switched on with the first box only.
    if (remainRewardBoxCount == 3) UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
    --remainRewardBoxCount;
    // Emptying the slot takes this box out of the loop below, so it is not priced or offered
    // again.
    TextPriceCoin[at] = nullptr;
    // The count is already lowered, so going from 3 to 2 passes and going from 2 to 1 does not:
    // the advert is offered only right after the first box, to players with a PayCount of 0.
    const bool advertBox =
        remainRewardBoxCount >= 2 && PlayerDataManager::Instance()->PayCount == 0 && LevelId() >= 150;
    bool first = true;
    for (std::size_t i = 0; i < TextPriceCoin.size(); ++i) {
        engine::Text* label = TextPriceCoin[i].get();
        if (!label) continue;
        // The first box still closed gets the offer. After box 0 is opened, label 1 reads "Free"
        // and the stored "1" is what OnOpenRewardBox compares with the pressed box's name.
        if (first && advertBox) {
            label->SetText("Free");
            _freeGiftIdx = std::to_string(i);
        }
        first = false;
        ShowParent(label, true);
    }
    StartRoutine(OpenRoutine(index, openedByCoin, openedByAD, previousCoin));
}

engine::Routine PopupBonusLevelClearReward::OpenRoutine(int index, bool openedByCoin, bool openedByAD,
                                                        int previousCoin) {
    isAnimate = true;
    if (ObjCloseButton) ObjCloseButton->SetActive(false);
    const RewardBoxProbData* selected =
        totalDiceValue > 0 ? Pick(listProbTable, engine::Random::Range(0, totalDiceValue)) : nullptr;
    // With nothing drawn, the lock and the close button must be restored here, or the popup could
    // be neither played nor closed.
    if (!selected) {
        engine::Debug::LogWarning("selectedData is null");
        isAnimate = false;
        if (ObjCloseButton) ObjCloseButton->SetActive(true);
        co_return;
    }
    // A copy in the routine's own frame, so the steps after the waits need no pointer into the
    // table.
    const RewardBoxProbData reward = *selected;
    // The count was lowered in OpenBox, so 3 minus it is the box's place in the order: the first
    // box gives 3 - 2 = 1.
    AppEventManager::Instance()->SendAppEventRandomBoxResult(3 - remainRewardBoxCount, LevelId(), openedByCoin,
                                                             previousCoin, reward.item_index, reward.value);
    // Granted when drawn, so that a popup closed during the reveal loses nothing.
    PlayerDataManager::Instance()->RewardServerItem(reward.item_index, reward.value,
                                                    AppEventManager::ItemEarnedBy::RandomBox, -1, false);
    SoundSFX::Play(SFXIndex::SpecificLevelBonus);
    co_await engine::Seconds{1.7f};
    // Fetched after the wait, and once more after the next one, because the object may have gone
    // in the meantime.
    engine::GameObject* opening = ObjRewardBoxOpenAnimation[static_cast<std::size_t>(index)].get();
    if (opening) CreateRewardIcon(opening->transform(), reward);
    // Other boxes can be pressed from here on, while the opening picture stays for another 0.4
    // seconds.
    isAnimate = false;
    co_await engine::Seconds{0.4f};
    if ((opening = ObjRewardBoxOpenAnimation[static_cast<std::size_t>(index)].get())) opening->SetActive(false);
    if (ObjCloseButton) ObjCloseButton->SetActive(true);
    if (openedByAD) {
        if (FBAppEvent_ADEndData* advert = AppEventDataManager::Instance()->GetData<FBAppEvent_ADEndData>()) {
            advert->SetCapture();
            // Only coins count as an amount here: 5 coins report 5, a hammer reports 0.
            advert->SetZirevu(reward.item_index == ServerItemIndex::Coin ? reward.value : 0,
                              PlayerDataManager::Instance()->Coin);
            advert->SetADType(AppEventUtil::eADType::REWARD_SWINDLE);
        }
        AppEventManager* events = AppEventManager::Instance();
        events->SendFirebaseAppEvent_ADEnd();
        events->SendAppEventAdCompleteSimple(AppEventManager::AdAccessedBy::Free_Gift, AdRewardType::BonusBox,
                                             reward.value, reward.item_index);
    }
}

void PopupBonusLevelClearReward::CreateRewardIcon(engine::Transform* openBoxTransform,
                                                  const RewardBoxProbData& selectedData) {
    if (!openBoxTransform || ObjBaseRewardItem.empty()) return;
    engine::GameObject* item = engine::TemplateRegistry::Instantiate(ObjBaseRewardItem, openBoxTransform->parent());
    if (!item) return;
    engine::Transform* t = item->transform();
    // With the box's sibling index and position, the icon takes the place where the box stood.
    t->SetSiblingIndex(openBoxTransform->GetSiblingIndex());
    t->SetLocalPosition(openBoxTransform->localPosition());
    item->SetActive(true);
    // In the template, child 0 carries the picture and child 2 the amount. The child count is
    // checked before each access, so a template with fewer children just shows less.
    if (t->childCount() > 0)
        if (auto* icon = t->GetChild(0)->gameObject()->GetComponent<engine::Image>())
            icon->SetSprite(UIManager::Instance()->GetServerRewardItemTypeSprite(selectedData.item_index));
    if (t->childCount() > 2)
        if (auto* amount = t->GetChild(2)->gameObject()->GetComponent<engine::Text>())
            amount->SetText(PlayerDataManager::GetRewardCountValue(selectedData.item_index, selectedData.value));
    // The template's own scale is the end point of the tween, so it must be read before the large
    // start scale overwrites it. The icon then drops from 2.4 to that size with a bounce.
    const engine::Vector3 natural = t->localScale();
    t->SetLocalScale({2.4f, 2.4f, 0});
    engine::TransformTweens::DOScale(t, natural, 0.6f)->SetEase(engine::Ease::OutBounce);
}

void PopupBonusLevelClearReward::OnEventClose() {
    // The base class closes the popup first; the steps after it touch no member of this object.
    // The game is told only if one is running.
    Popup::OnEventClose();
    UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
    if (GameMain* game = GameMain::main.get()) game->OnEventCloseBonusLevelClearReward();
    UIManager::holdOnUpdateLife = true;
}
