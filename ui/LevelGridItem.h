#pragma once
// One cell of the lobby's level grid: the number, up to three stars and the marks of the current,
// a locked, a cleared and a reward level.
#include <array>

#include "engine/core/Object.h"
#include "ui/LevelGridData.h"
#include "ui/ScrollItem.h"

namespace engine {
class GameObject;
}

namespace Olmo::UIModule {

class LevelGridItem : public ScrollItem {
public:
    LevelGridData Data;
    engine::Ref<engine::GameObject> Current, Disable, Clear, PanelStar, RewardBox;
    std::array<engine::Ref<engine::GameObject>, 3> Stars;

    void OnAwake() override {}
    void OnStart() override {}
    void SetInfo(const std::any& data, IScrollReceiver* receiver) override;
};

}  // namespace Olmo::UIModule
