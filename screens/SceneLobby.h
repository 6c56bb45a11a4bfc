#pragma once
// The root of the lobby: the level grid for every level, scrolled to the player's current level,
// the counters beneath the popups, the lobby music and, on the first lobby of a run on a new day,
// the daily spin.
#include <memory>

#include "engine/core/Object.h"
#include "engine/io/DateTime.h"
#include "frame/SceneClass.h"

namespace engine {
class RectTransform;
}
namespace Olmo::UIModule {
class LevelGridView;
}
class ResPacketUserCSReward;

class SceneLobby : public SceneClass {
public:
    engine::Ref<engine::RectTransform> BGImage;
    std::shared_ptr<Olmo::UIModule::LevelGridView> _grid;
    static inline bool _firstLobby = true;
    // The stored key of the version first installed.
    static constexpr const char* kFirstInstalledVersion = "FirstInstalledVersion";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    engine::Routine OnSceneShow() override;
    void OnSceneHideEnd() override;

    void OnPressOxbritePromotion();
    void OnPressDailySpin();
    // The support rewards' answer.
    void OnSupportRewards(const ResPacketUserCSReward* answer);
    // The daily spin opens on the first lobby of a run when the last daily bonus was before now on
    // another calendar day.
    static bool OffersDailySpin(engine::DateTime lastDailyBonus, engine::DateTime now, bool firstLobby);
    // The level shown as current: the stored one, clamped to 1..MAX_LEVEL.
    static int ShownCurrentLevel();

private:
    engine::Routine GridRoutine();
};
