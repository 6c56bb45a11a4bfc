/*
 * Turns a plain button into a booster button by adding the component for its kind to the same
 * object, then forwards presses to it. ForceStart must run first, since a press without a booster
 * only stops the shake.
 */
#include "play/ButtonBooster.h"

#include "engine/core/GameObject.h"
#include "play/BoosterCandyPack.h"
#include "play/BoosterHBomb.h"
#include "play/BoosterMagicHammer.h"
#include "play/BoosterShuffle.h"
#include "play/BoosterVBomb.h"
#include "ui/UIManager.h"

void ButtonBooster::ForceStart(Booster::BoosterType type) {
    engine::GameObject* go = gameObject();
    switch (type) {
        case Booster::BoosterType::CandyPack:
            booster = go->AddComponent<BoosterCandyPack>();
            break;
        case Booster::BoosterType::Shuffle:
            booster = go->AddComponent<BoosterShuffle>();
            break;
        case Booster::BoosterType::HBomb:
            booster = go->AddComponent<BoosterHBomb>();
            break;
        case Booster::BoosterType::VBomb:
            booster = go->AddComponent<BoosterVBomb>();
            break;
        // A new kind needs its own case above, or its button gets the hammer.
        default:
            booster = go->AddComponent<BoosterMagicHammer>();
            break;
    }
}

void ButtonBooster::UseBoosterInterface() {
    UIManager::Instance()->shakeSelectedBooster = false;
    if (booster) booster->UseBooster(false);
}
