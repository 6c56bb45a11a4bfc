#include "screens/PopupAppQuitCrossPromotion.h"

#include <string>

#include "engine/io/Application.h"
#include "frame/GlobalSetting.h"
#include "frame/StringUtil.h"
#include "screens/PopupAppQuit.h"

void PopupAppQuitCrossPromotion::OnEventOK() {
    PopupAppQuit::QuitApplication();
}

void PopupAppQuitCrossPromotion::OnPressDownload() {
    engine::Application::OpenURL(
        StringUtil::Format(GlobalSetting::CROSS_PROMOTION_URL_FORMAT, {std::string(kLinkSource)}));
}
