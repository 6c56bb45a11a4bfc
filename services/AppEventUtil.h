#pragma once
// The analytics label tables: the origins and kinds of the app-analytics records, the item codes
// and labels of boosters, the product kinds of purchases, the goal kinds and the game modes. A value
// without a label of its own gives its name (its number when it has none).
#include <string>

#include "engine/core/EnumNames.h"
#include "level/BoosterType.h"
#include "level/CollectBlockType.h"
#include "level/eGameMode.h"
#include "services/AppEventManager.h"

class AppEventUtil {
public:
    ENGINE_NESTED_ENUM(eConsumeOrigin, int, DAILY_SPIN = 0, INGAME_ITEM = 1, INGAME_MORE_MOVE = 2, SWINDLE = 3,
                       LOBBY_LEVEL_POPUP = 4, LIFE = 5, ETC = 6)
    ENGINE_NESTED_ENUM(eGetOrigin, int, DAILY_SPIN = 0, DAILY_SPIN_AD = 1, SWINDLE = 2, PAY = 3, SHOP_REWARD = 4,
                       LOBBY_FBLIKE = 5, LOBBY_CROSSPROM = 6, SPECIAL_PAY = 7, LIFE = 8, ETC = 9)
    ENGINE_NESTED_ENUM(ePayOrigin, int, DAILY_SPIN = 0, LOBBY = 1, INGAME_ITEM = 2, INGAME_MORE_MOVE = 3,
                       INGAME_MORE_COIN = 4, SWINDLE = 5, LOBBY_LEVEL_POPUP = 6, LOBBY_PACKAGE = 7, INGAME_PACKAGE = 8,
                       LIFE = 9, INGAME_BOOSTER_PACK = 10, ETC = 11)
    ENGINE_NESTED_ENUM(eADType, int, INTERSTITIAL = 0, REWARD_BOOSTER = 1, REWARD_DAILY_SHOP = 2, REWARD_DAILY_SPIN = 3,
                       REWARD_LIFE = 4, REWARD_MOVE = 5, REWARD_INIT_MOVE = 6, REWARD_SWINDLE = 7)
    ENGINE_NESTED_ENUM(eCrossOrigin, int, LOBBY_BANNER = 0, LOBBY_MOREGAME = 1, LOBBY_POPUP = 2)

    static std::string ToName(eConsumeOrigin type) { return engine::EnumName(type); }
    static std::string ToName(eGetOrigin type) { return engine::EnumName(type); }
    static std::string ToName(ePayOrigin type) { return engine::EnumName(type); }
    static std::string ToName(eADType type) { return engine::EnumName(type); }
    static std::string ToName(eCrossOrigin type) { return engine::EnumName(type); }
    // The display label of a booster kind.
    static std::string ToNameForFBAppEvent(BoosterType type);
    // The item code of a booster kind.
    static std::string ToName(BoosterType type);
    static std::string ToName(AppEventManager::CoinPurchasedProductType type);
    static std::string ToName(eGameMode type);
    // The analytics label of a goal kind.
    static std::string ToName(CollectBlockType type);
};
