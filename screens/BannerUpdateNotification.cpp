/*
 * Puts this build's package name into the store link format and opens the result, so each build
 * leads to its own page.
 */
#include "screens/BannerUpdateNotification.h"

#include <string>

#include "engine/io/Application.h"
#include "frame/BuildInfoSettings.h"
#include "frame/StringUtil.h"
#include "ui/UIManager.h"

void BannerUpdateNotification::PressGoToMarketButton() {
    engine::Application::OpenURL(
        StringUtil::Format(UIManager::STOREURL_FORMAT(), {BuildInfoSettings::Instance()->PackageName()}));
}
