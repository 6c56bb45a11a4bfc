#pragma once
// The plain text popups: a title, a message and a button label.
#include <string>

#include "engine/core/Object.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

class PopupCommon : public Popup {
public:
    engine::Ref<engine::Text> TextButton;
    engine::Ref<engine::Text> TextMessage;
    engine::Ref<engine::Text> TextTitle;

    // Empty texts leave the template's texts in place.
    void SetText(const std::string& title, const std::string& message, const std::string& button);
};

class PopupCommonYesNo : public PopupCommon {};
class PopupCommonInfo : public PopupCommon {};
class PopupCommonAlarm : public PopupCommon {};
