#pragma once
// The shuffle: it acts at once, rearranging the board; with none owned it buys itself for coins
// (online) or opens the connection-lost popup.
#include "play/Booster.h"

class BoosterShuffle : public Booster {
public:
    engine::Ref<engine::GameObject> freeObj;
    int itemCount = 1;
    int itemPrice = 3;
    engine::Ref<engine::GameObject> priceObj;
    bool usingBooster = false;

    void Caching() override;
    void ForceStart() override;
    void UpdateTextBoosterCount() override;
    void UseBooster(bool isTutorial) override;
    void CancelBooster() override;

    bool CheckEnableBoosterForShuffle(bool isTutorial);
    // Buys one for itemPrice coins and uses it; too few coins open the coin shop.
    void OnPressBuyItem();
    void Run();

private:
    engine::Routine ShuffleRoutine();
};
