#pragma once
// The capture record of one level from its start to its end (VX_LV_FINISH): opened at the level
// start, filled by the boosters, the shops and the continues during the level, closed at its end.
#include <string>
#include <vector>

#include "engine/io/DateTime.h"
#include "level/BoosterType.h"
#include "services/FBAppEventData.h"

class FBAppEvent_LvFinishData : public FBAppEventData {
public:
    engine::DateTime startTime;
    int LV = 0;
    std::string LIFE;
    int INITIAL_JEWEL = 0;
    int InitMove = 0;
    int MOVE_LEFT = 0;
    std::string JEWEL_SHOP;
    int PURCHASE_MOVE = 0;
    int PURCHASE_MOVE_AD = 0;
    std::string PURCHASE_PRODUCT;
    std::string PAY_PRODUCT;
    std::vector<int> lstUseItem;
    std::string BOOSTER;
    int RemainMoveCount = 0;
    bool LV_CLEARED = false;
    bool isBooster = false;
    bool IsPurchase = false;
    bool IsPayProduct = false;
    std::string GOAL_LEFT;
    int STAR_GOT = 0;
    int REWARD_BOOSTER = 0;
    int REWARD_INIT_MOVE = 0;

    // Opens the record for a level.
    void SetCapture(int level);
    void AddUseItem(BoosterType id) { lstUseItem.push_back(static_cast<int>(id)); }
    // A pre-level booster applied, by its item code.
    void AddPreBoosterUsed(const std::string& value);
    // Goods bought with coins during the level: the name followed by the count.
    void AddPurchaseProduct(const std::string& strProduct, int cnt);
    // A store product paid for during the level.
    void AddPayProduct(const std::string& strPayProduct);
    void SetZirevUhopOpend() { JEWEL_SHOP = "Yes"; }
    void BuyMove() { ++PURCHASE_MOVE; }
    void BuyMoveForAd() { ++PURCHASE_MOVE_AD; }
    void SetRewardBooster(int set) { REWARD_BOOSTER = set; }
    void SetRewardInitMove(int set) { REWARD_INIT_MOVE = set; }
    void SetMoveLeft(int n) { MOVE_LEFT = n; }
    void SetStarGot(int n) { STAR_GOT = n; }
    void SetGoalLeftData(const std::string& text) { GOAL_LEFT = text; }
    void RecordLv(bool cleared) { LV_CLEARED = cleared; }
    // "NULL" without boosters, else "[ ITEM_S, ITEM_SHUFFLE ]".
    std::string GetUseItemList() const;
    // Whole seconds since the start.
    std::string GetPlayTime() const;
    void ClearUseItem() { lstUseItem.clear(); }
    void SetInitMove(int moveCount) { InitMove = moveCount; }
    void SetRemainMoveCount(int remainCount) { RemainMoveCount = remainCount; }
};
