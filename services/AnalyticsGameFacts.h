#pragma once
// What the analytics read of the game above them: the scene shown, the popup on top (only the
// kinds an event names), the device. The hub sits below the popups, so the layer that owns them
// installs its own facts at start; until then the scene comes from the scene switcher and no
// popup is open.
#include <memory>
#include <string>

#include "frame/SceneType.h"

class AnalyticsGameFacts {
public:
    // The popup kinds the events tell apart.
    enum class TopPopup { None, LifeShop, LevelClear, GameOver, Other };

    virtual ~AnalyticsGameFacts() = default;
    virtual SceneType CurrentSceneType() const;
    virtual TopPopup CurrentPopup() const { return TopPopup::None; }
    // Whether the level editor runs (its social-network events are then held back).
    virtual bool IsMapTool() const { return false; }
    // The operating system's description and the device model.
    virtual std::string OperatingSystem() const;
    virtual std::string DeviceModel() const;

    // The facts for the whole process (null restores the plain ones).
    static void Install(std::shared_ptr<AnalyticsGameFacts> facts);
    static const AnalyticsGameFacts& Get();
};
