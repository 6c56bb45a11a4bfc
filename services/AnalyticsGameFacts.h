#pragma once
// What the analytics read of the game above them besides the game's facts (GameFacts): the
// player's state, the session's end, the device. The hub sits below the player's data, so a layer
// above it installs these facts at start; until then there is no player. The scene and the popup
// on top (only the kinds an event tells apart) come from the game's facts.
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
    virtual TopPopup CurrentPopup() const;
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
