/*
 * Fills the payment event from the current level, the test flag and the payment capture record
 * that AppEventDataManager holds.
 */
#include "services/FBAppEvent_Pay.h"

#include "services/AppEventDataManager.h"
#include "services/FBAppEvent_PayData.h"

void FBAppEvent_Pay::SetData() {
    _params.Set("LV", CurrentLevel());
    AppEventDataManager* keeper = AppEventDataManager::Instance();
    // Without a manager or a record the payment details are left out, while LV and IS_TEST are
    // still set.
    if (const FBAppEvent_PayData* data = keeper ? keeper->GetData<FBAppEvent_PayData>() : nullptr) {
        _params.Set("B4_ZIREVU", data->B4_ZIREVU);
        _params.Set("LIFE", data->LIFE);
        _params.Set("ORIGIN", AppEventUtil::ToName(data->ORIGIN));
        _params.Set("PAYING_PRODUCT", data->PAYING_PRODUCT);
        _params.Set("SHOP_TYPE", data->SHOP_TYPE);
        _params.Set("PRICE", data->PRICE);
    }
    _params.Set("IS_TEST", IsTest());
}
