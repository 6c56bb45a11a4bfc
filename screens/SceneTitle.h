#pragma once
// The root of the title scene: the logo grows to its full size in 2.5 s, then the lobby follows.
#include "engine/core/Object.h"
#include "frame/SceneClass.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class SceneTitle : public SceneClass {
public:
    static constexpr float kLogoTime = 2.5f;

    engine::Ref<engine::RectTransform> _bgImage;
    engine::Ref<engine::Image> _imgLogo;

    void Start() override;
    // The backdrop becomes a square of the larger screen side.
    static void SquareOfLargerSide(engine::RectTransform* rt);
    engine::Routine OnSceneShow() override;
    void OnSceneHideEnd() override;
};
