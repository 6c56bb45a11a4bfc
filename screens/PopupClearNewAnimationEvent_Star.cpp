#include "screens/PopupClearNewAnimationEvent_Star.h"

#include <algorithm>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "frame/StringUtil.h"
#include "level/MapData.h"

// Shows the episode's stars on a label and a lamp and raises both as the stars of the animation
// land. The totals must be set, by Init or directly followed by UpdateUI, before the first star
// event arrives. From then on each event works out its count from those totals, not from what is
// on display.
void PopupClearNewAnimationEvent_Star::Awake() {
    RegisterMessage("OnAnimationEvent_GetStar", [this] {
        // The star number travels in the event's integer parameter, which can be read only while
        // an event is being handled.
        if (const engine::AnimationEvent* event = engine::AnimationEvent::current())
            OnAnimationEvent_GetStar(event->intParameter);
    });
    RegisterMessage("OnAnimationEvent_FlyStar", [this] { OnAnimationEvent_FlyStar(); });
    RegisterMessage("OnAnimationEvent_DropStar", [this] { OnAnimationEvent_DropStar(); });
}

void PopupClearNewAnimationEvent_Star::Init(int, int totalStarCount, int starCount) {
    _totalStarCount = totalStarCount;
    _prevTotalStarCount = totalStarCount - starCount;
    UpdateUI();
}

void PopupClearNewAnimationEvent_Star::UpdateUI() {
    Show(_prevTotalStarCount);
}

void PopupClearNewAnimationEvent_Star::Show(int count) {
    const int max = MapData::MaxEpisodeStarCount();
    // A count below 0 (stars saved elsewhere than the episode total) shows 0.
    const int shown = std::clamp(count, 0, max);
    if (TextStar) TextStar->SetText(StringUtil::Format("{0}/{1}", {shown, max}));
    if (engine::Image* lamp = ImgLamp.get()) {
        engine::RectTransform* rt = lamp->rectTransform();
        // With 20 of 60 stars the lamp is a third full, 61 of its 183 units high. A maximum of 0
        // gives an empty lamp instead of a division by zero.
        const float fill = max > 0 ? static_cast<float>(shown) / static_cast<float>(max) : 0;
        rt->SetSizeDelta({rt->sizeDelta().x, LAMP_MAX_Y * fill});
    }
    if (LampEdgeObj) LampEdgeObj->SetActive(count < max);
}

void PopupClearNewAnimationEvent_Star::OnAnimationEvent_GetStar(int star) {
    switch (star) {
        case 1:
            SoundSFX::Play(SFXIndex::GameClearPopupStar1);
            break;
        case 2:
            SoundSFX::Play(SFXIndex::GameClearPopupStar2);
            break;
        case 3:
            SoundSFX::Play(SFXIndex::GameClearPopupStar3);
            break;
        default:
            return;
    }
    // Each star of this clear that lands adds itself to the episode's lamp, which thus ends on the
    // episode's stars after this clear.
    Show(std::min(_prevTotalStarCount + star, _totalStarCount));
}
