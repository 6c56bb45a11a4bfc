#pragma once
// A panel that plays a "show" or "hide" clip of the animation component on its object by sampling
// it by hand each frame in unscaled time.
#include <string>

#include "engine/core/Component.h"

class CPanel : public engine::Component {
public:
    // Panel clips playing now.
    static inline int uiAnimation = 0;
    std::string currentClip;
    std::string hide;
    std::string show;

    // Samples the current clip; a finished hide clip deactivates the object.
    void Update() override;
    void SetActive(bool a);

private:
    float clipTime_ = 0;
};
