/*
 * Copies the level's capture record into the parameters of the level-finish event.
 * AppEventDataManager holds the record and this code only reads it, so whatever the level reports
 * must be written there before SetData runs.
 */
#include "services/FBAppEvent_LvFinish.h"

#include "services/AppEventDataManager.h"
#include "services/FBAppEvent_LvFinishData.h"

void FBAppEvent_LvFinish::SetData() {
    AppEventDataManager* keeper = AppEventDataManager::Instance();
    const FBAppEvent_LvFinishData* data = keeper ? keeper->GetData<FBAppEvent_LvFinishData>() : nullptr;
    // With no manager or no record, not a single parameter is set, IS_TEST included.
    if (!data) return;
    _params.Set("LV", data->LV);
    // The play time is worked out at this call, so it runs up to the moment the event is filled.
    _params.Set("PLAYING_TIME", data->GetPlayTime());
    _params.Set("LIFE", data->LIFE);
    _params.Set("LV_CLEARED", data->LV_CLEARED);
    _params.Set("JEWEL_SHOP", data->JEWEL_SHOP);
    _params.Set("PURCHASE_MOVE", data->PURCHASE_MOVE);
    _params.Set("PURCHASE_MOVE_AD", data->PURCHASE_MOVE_AD);
    _params.Set("PAY_PRODUCT", data->PAY_PRODUCT);
    _params.Set("PURCHASE_PRODUCT", data->PURCHASE_PRODUCT);
    _params.Set("INITIAL_JEWEL", data->INITIAL_JEWEL);
    _params.Set("BOOSTER", data->BOOSTER);
    _params.Set("ITEM_USED", data->GetUseItemList());
    _params.Set("MOVE_LEFT", data->MOVE_LEFT);
    _params.Set("GOAL_LEFT", data->GOAL_LEFT);
    _params.Set("STAR_GOT", data->STAR_GOT);
    _params.Set("REWARD_BOOSTER", data->REWARD_BOOSTER);
    _params.Set("REWARD_INIT_MOVE", data->REWARD_INIT_MOVE);
    _params.Set("IS_TEST", IsTest());
}
