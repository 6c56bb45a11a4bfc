#pragma once
// The in-game panel of the play scene. It comes with the in-game HUD; what the board and the play
// controller call of it is declared here and does nothing yet.
#include <memory>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "level/CollectBlockType.h"

namespace engine {
class Sprite;
}

class CPanelGameUI : public engine::Component {
public:
    ENGINE_NESTED_ENUM(GameCameraMaskingType, int, Gumtrail = 0, Digging = 1)

    // The panel among the loaded scene objects, kept once found; none (and the error
    // "CPanelGameUI instance is null") when the play scene has none.
    static CPanelGameUI* Instance();

    void SetMoveCount(int moveCount);
    void SetTargetScore(int targetScore);
    void SetActiveButtonAdBooster(bool active);
    // Where the board's centre belongs, in the main camera's world; zero when unknown.
    engine::Vector3 GetBoardPosition() const;
    // The goal icon's position in the effect camera's world.
    engine::Vector3 GetCollectObjectGameCameraPosition(CollectBlockType type) const;
    std::shared_ptr<engine::Sprite> InitGameCameraMasking(GameCameraMaskingType type);

private:
    static inline engine::Ref<CPanelGameUI> instance_;
};
