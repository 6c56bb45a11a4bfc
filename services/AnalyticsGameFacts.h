#pragma once
// What the analytics read of the game above them: the scene shown, the popup on top (only the
// kinds an event names), the player's state, the device. The hub sits below the player's data and
// the popups, so a layer above them installs its own facts at start; until then the scene comes
// from the scene switcher, no popup is open and there is no player.
#include <memory>
#include <optional>
#include <string>

#include "frame/SceneType.h"
#include "services/AnalyticsPlayer.h"

class AnalyticsGameFacts {
public:
    // The popup kinds the events tell apart.
    enum class TopPopup { None, LifeShop, LevelClear, GameOver, Other };

    virtual ~AnalyticsGameFacts() = default;
    virtual SceneType CurrentSceneType() const;
    virtual TopPopup CurrentPopup() const { return TopPopup::None; }
    // Whether the level editor runs (its social-network events are then held back).
    virtual bool IsMapTool() const { return false; }
    // The player's state now; null without a player.
    virtual const AnalyticsPlayer* Player() const { return nullptr; }
    // The stored end of the last session, when it reads as a date.
    virtual std::optional<engine::DateTime> SessionEnd() const { return std::nullopt; }
    // The device's id as the game keeps it.
    virtual std::string DeviceId() const { return {}; }
    // The operating system's description and the device model.
    virtual std::string OperatingSystem() const;
    virtual std::string DeviceModel() const;

    // The facts for the whole process (null restores the plain ones).
    static void Install(std::shared_ptr<AnalyticsGameFacts> facts);
    static const AnalyticsGameFacts& Get();
};
