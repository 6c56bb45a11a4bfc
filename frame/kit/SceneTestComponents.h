#pragma once
// Components for test scenes of the kit; none of them is part of the game's flow.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Pellora {

// Sets the sound-effect table up before its first frame.
class CheckMissingAudio : public engine::Component {
public:
    void Start() override;
};

// Logs "Start Check" and "End Check".
class CheckPoolData : public engine::Component {
public:
    void Start() override;
};

// Drives the animators from the keys 1 to 5: trigger "setClick", "isHint" on, trigger
// "setBounce", "isHint" off, play "Idle".
class TestAnimator : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> animators;
    void Update() override;
};

// Switches the label between two fonts on the keys 1 and 2.
class TestPerformance : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    std::shared_ptr<engine::Font> firstFont;
    std::shared_ptr<engine::Font> secondFont;
    void Update() override;
};

class CroppedSprite : public engine::Component {};
class SaveLocalTable : public engine::Component {};
class AVITutorialMain : public engine::Component {};
class AVVideoTest : public engine::Component {};

}  // namespace Pellora
