/*
 * OK shares the plain quit popup's exit, so settings are saved here too. The download button
 * records where the click came from, sends the click event and then opens the link.
 */
#include "screens/PopupAppQuitCrossPromotion.h"

#include <string>

#include "engine/io/Application.h"
#include "frame/GlobalSetting.h"
#include "frame/StringUtil.h"
#include "screens/PopupAppQuit.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_CrossClickData.h"

void PopupAppQuitCrossPromotion::OnEventOK() {
    PopupAppQuit::QuitApplication();
}

void PopupAppQuitCrossPromotion::OnPressDownload() {
    // The origin is stored before the event is sent. Either step is skipped when its manager is
    // missing, and the link opens all the same.
    if (AppEventDataManager* captures = AppEventDataManager::Instance())
        if (FBAppEvent_CrossClickData* click = captures->GetData<FBAppEvent_CrossClickData>())
            click->SetCapture(AppEventUtil::eCrossOrigin::LOBBY_POPUP);
    if (AppEventManager* events = AppEventManager::Instance()) events->SendFirebaseAppEvent_CrossClick();
    engine::Application::OpenURL(
        StringUtil::Format(GlobalSetting::CROSS_PROMOTION_URL_FORMAT, {std::string(kLinkSource)}));
}
