#pragma once
// The overlay shown while the player aims an in-game booster: it dims the screen around the
// booster bar, lets only the booster in use be pressed (pressing it again cancels), circles that
// button, shows the booster's icon with a shadow and a guide text, and hides the bar's count
// badges while it is shown.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "play/Booster.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class InGameUIBoosterUsingGuide : public engine::Component {
public:
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Transform> boardTopLocalPositionAboutGuide;
    std::vector<engine::Ref<engine::Button>> boosterButtons;
    engine::Ref<engine::Image> boosterIcon, boosterIconShadow;
    engine::Ref<engine::GameObject> circle;
    bool registComplete = false;
    // Icon per booster kind; a null entry keeps the icon shown.
    std::array<std::shared_ptr<engine::Sprite>, static_cast<std::size_t>(Booster::BoosterType::Max)>
        SpriteBoosterIcon{};
    int tempDir = 1;
    engine::Ref<engine::Text> textGuide;

    void RegistBoosterButton(engine::Button* _boosterButton);
    void SetIconImage(Booster::BoosterType boosterType);
    void SetIconOn() { SetIconsEnabled(true); }
    void SetIconOff() { SetIconsEnabled(false); }
    void SetBackGroundOn();
    void SetBackGroundOff();
    // Only the button at uiIndex pressable, the ring on it, the text nudged to lay itself out again.
    void TurnOnOnlyOneBoosterUI(int uiIndex);

    // The count badges hidden while shown; back after, the shuffle's only while some are owned.
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetIconsEnabled(bool enabled);
};
