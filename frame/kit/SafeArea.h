#pragma once
// Moves a panel once, when created, by half the strip the screen's safe area leaves at the top:
// down for a panel at the top, up otherwise.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Pellora {

class SafeArea : public engine::Component {
public:
    // Scene data: the panel (this object's transform when empty) and whether it sits at the top.
    engine::Ref<engine::Transform> panel;
    bool top = false;

    void Awake() override;
    void ApplySafeArea();

private:
    float rememberedX_ = 0;
    float rememberedY_ = 0;
};

}  // namespace Pellora
