/*
 * A press is parsed, checked against the player's progress and only then answered with sound and
 * popup, so a rejected press stays silent.
 */
#include "screens/UILevelBallButtonEvent.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "frame/SoundSFX.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupGameStart.h"
#include "ui/PopupManager.h"

void UILevelBallButtonEvent::OnPressLevelBallButton() {
    const std::string& name = gameObject()->name();
    int parsed = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    // The whole name must be a number: "12" passes, while "12a" or an empty name leaves level
    // unchanged.
    if (error != std::errc{} || end != name.data() + name.size()) return;
    level = parsed;
    if (level > PlayerDataManager::Instance()->CurrentLevelNo) return;
    SoundSFX::Play(SFXIndex::ButtonClick);
    Popup* popup =
        PopupManager::Instance()->Open(PopupType::PopupGameStart, false, {}, {}, {}, false, false, false, false, true);
    // A null popup or one of another type fails the cast and gets no level.
    if (auto* start = dynamic_cast<PopupGameStart*>(popup)) start->SetPopupLevelStart(level);
}
