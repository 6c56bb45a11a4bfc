/*
 * Gathers a request's common fields from the store, device, build and Facebook state.
 */
#include "player/ReqPacketBase.h"

#include "frame/BuildInfoSettings.h"
#include "player/NetCommonData.h"
#include "player/PlayerDataManager.h"
#include "services/FacebookManager.h"

// The strings are copies, so a token or advertising id that changes later does not update a record
// already made.
ReqPacketBase::ReqPacketBase()
    : device(NetCommonData::GetStoreMarket()),
      device_id(PlayerDataManager::GetDeviceID()),
      userversion(BuildInfoSettings::Instance()->BuildVersion()),
      access_token(FacebookManager::fbAccessToken),
      ad_id(PlayerDataManager::GetAdvertisingIdentifier()) {}
