#pragma once
// Keeps its object across scene loads.
#include "engine/core/Component.h"

namespace Pellora {

class DontDestroy : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Pellora
