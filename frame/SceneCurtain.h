#pragma once
// The curtain the scene switcher draws over a change: it fades in over everything before the old
// scene goes and out once the new one shows. The UI's loading curtain is one; scene data gives
// the switcher its curtain.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "frame/SceneType.h"
#include "frame/UIFadeState.h"

class SceneCurtain : public engine::Component {
public:
    using FadeState = UIFadeState;

    // None once a fade has finished.
    FadeState CurFadeState = FadeState::None;

    // Sets the curtain up and ends at once; the fade runs in the per-frame step.
    virtual engine::Routine FadeIn(SceneType newSceneType, SceneChangeEffect effect,
                                   std::function<void()> onEventFadeInEnd, engine::Color fadeColor) = 0;
    virtual void FadeOut(std::function<void()> onEventFadeOutEnd) = 0;
};
