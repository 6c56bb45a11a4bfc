#pragma once
// The season wheels (Black Friday, Christmas): the eight slots are discounts on a pack of coins
// and boosters that the player may then buy with coins. The first spin of a popup is free, later
// ones cost 1, 2, 3, 4, then 5 coins. Which slot table and which pack tier apply depends on the
// player's coins and on whether this event's wheel was spun before this year; the tables come
// from the concrete wheel.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/io/DateTime.h"
#include "player/RewardItemData.h"
#include "ui/Popup.h"
#include "ui/SpinWheel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class PopupSeasonSpinEventBase : public Popup {
public:
    static constexpr int MaxItem = SpinWheel::MaxItem;

    struct SpinItemData {
        int discount = 0;
        int prob = 0;
        SpinItemData() = default;
        SpinItemData(int discount_, int prob_) : discount(discount_), prob(prob_) {}
    };
    struct SpinDiscountItemData {
        int rewardCoin = 0;
        std::vector<RewardItemData> rewardItemDatas;
        int saleCoin = 0;
        SpinDiscountItemData() = default;
        SpinDiscountItemData(int rewardCoin_, std::vector<RewardItemData> items, int saleCoin_)
            : rewardCoin(rewardCoin_), rewardItemDatas(std::move(items)), saleCoin(saleCoin_) {}
    };

    engine::Ref<engine::RectTransform> BGRectTransform;
    float duration = 5.0f;
    bool enableButton = true;
    std::array<engine::Ref<engine::Text>, MaxItem> TextSpinItemDiscountRate;
    std::array<engine::Ref<engine::GameObject>, 2> ObjsSpinButton;
    int numOfRotation = 10;
    engine::Vector2 resizePosMax{}, resizePosMin{};
    engine::Ref<engine::GameObject> rouletteBody, selectBar;
    engine::Ref<engine::Text> TextRetryCoinCount;
    engine::Ref<engine::GameObject> objCloseButton;
    SpinWheel::Motion motion;
    int selectedRewardItemDataIndex = -1;
    engine::Ref<engine::Text> TextDescription, TextRewardCoin;
    std::vector<engine::Ref<engine::Image>> ImageRewardItems;
    std::vector<engine::Ref<engine::Text>> TextRewardItems;
    engine::Ref<engine::Text> TextSaleCoin, TextDiscountSaleCoin;
    engine::Ref<engine::GameObject> ObjDiscount, ObjEventRemainTime;
    engine::Ref<engine::Text> TextEventRemainTime;
    int saleItemPackCoinPrice = 0;
    int rewardItemIndex = 0;
    int retryCount = 0;
    int retryCoinValue = 1;
    std::vector<SpinItemData> spinItemData;
    SpinDiscountItemData spinRewardItemData;
    std::string eventName;
    engine::DateTime eventEndDateTime;
    bool spinByCoin = false;

    virtual const std::vector<SpinItemData>& spinItemDataFirst() const = 0;
    virtual const std::vector<SpinItemData>& spinItemDataUnder50Coin() const = 0;
    virtual const std::vector<SpinItemData>& spinItemDataOver50Coin() const = 0;
    virtual const SpinDiscountItemData& spinDiscountItemDataFirst() const = 0;
    virtual const std::vector<SpinDiscountItemData>& spinDiscountItemData() const = 0;
    // Shows the won discount; the result waits for it.
    virtual engine::Routine waitSpinResultEffect(int discountRate) = 0;

    // The stored key of this event's wheel in the current year.
    std::string SpunKey() const;
    // The pack tier for a player with that many coins: the first whose coins exceed them, else
    // the last.
    static int TierFor(const std::vector<SpinDiscountItemData>& tiers, int coins);
    // The pack's price after a discount, worked in single precision and truncated.
    static int DiscountedPrice(int saleCoin, int discount);
    // Paid spins cost as many coins as spins made so far, at most 5.
    static int RetryPrice(int retryCount) { return std::min(retryCount, 5); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPressSpin();
    void OnPressBuyItem();
    void OnEventClose() override;
    void DoRotateBoardTween();
    void EndSpin();
    void doSpinResult();
    void StopRouletteTween();

    static void OpenCoinShop();
    // Opens the next unbought Christmas booster pack (then the coin shop on its close); false
    // when both were bought.
    static bool CheckOpenChristmasPackage();

private:
    engine::Routine SpinResult();
    int fittedLandscape_ = -1;
};
