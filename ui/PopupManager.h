#pragma once
// The popup manager. It comes with the popup framework; the level data only opens the common alarm.
#include <functional>
#include <string>

#include "ui/PopupType.h"

class PopupCommon;

class PopupManager {
public:
    // None until the popup framework runs.
    static PopupManager* Instance() { return nullptr; }

    PopupCommon* OpenCommonPopup(PopupType /*type*/, const std::string& /*title*/, const std::string& /*message*/,
                                 std::function<void()> /*actionCloseEvent*/, std::function<void()> /*actionEvent*/,
                                 std::function<void()> /*actionNegativeEvent*/, bool /*enableBackCloseButton*/,
                                 bool /*disableBackKey*/, bool /*enableBlocking*/) {
        return nullptr;
    }
};
