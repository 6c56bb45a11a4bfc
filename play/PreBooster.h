#pragma once
// One pre-level booster of the level start popup: the player marks it to be applied (and paid for
// from the owned counts) at the level start; one not owned is bought on the spot for coins.
#include "play/Booster.h"

class PreBooster : public Booster {
public:
    engine::Ref<engine::GameObject> priceObj;
    int PriceCoin = 3;
    int preBoosterIndex = 0;

    void Caching() override;
    // Before the first frame: the index, the parts, the price badge hidden with its price; Refresh.
    void Start() override;
    void SetLockImage() override;
    // The press: buys one when none is owned (or opens the coin shop), then marks or unmarks.
    void UseBooster(bool isTutorial) override;
    void CancelBooster() override {}
    void UpdateTextBoosterCount() override;
    void UpdatTextBoosterCountZero() override;

    // Marked again when the player data marks it and some are owned; otherwise shown unmarked.
    void Refresh();
    void MarkBooster();
    // isOnDisable keeps the player data's flags.
    void UnMarkBooster(bool isOnDisable);
};
