#pragma once
// The star result of the level clear popup: the episode's star lamp and the sounds of the star
// animation's events.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class PopupClearNewAnimationEvent_Star : public engine::Component {
public:
    static constexpr float LAMP_MAX_Y = 183.0f;
    engine::Ref<engine::Text> TextStar;
    engine::Ref<engine::Image> ImgLamp;
    engine::Ref<engine::GameObject> LampEdgeObj;
    int _totalStarCount = 0;
    int _prevTotalStarCount = 0;

    // Takes the star animation's events.
    void Awake() override;
    void Init(int curEpisode, int totalStarCount, int starCount);
    // The label and the lamp show the episode's stars before this clear.
    void UpdateUI();

    // Plays the sound of the star (1 to 3) and raises the label and the lamp by it.
    void OnAnimationEvent_GetStar(int star);
    void OnAnimationEvent_FlyStar() {}
    void OnAnimationEvent_DropStar() {}

private:
    // The label, the lamp's height and its edge for that many stars of the episode.
    void Show(int count);
};
