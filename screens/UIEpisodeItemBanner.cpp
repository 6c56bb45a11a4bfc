/*
 * Places the promotion banner among the episode rows and, on a press, records the click before
 * opening the link.
 */
#include "screens/UIEpisodeItemBanner.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "frame/GlobalSetting.h"
#include "frame/StringUtil.h"
#include "level/MapData.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_CrossClickData.h"

// The position is set once, from the level at that moment. Episode 1 gives sibling index 1, and
// episode 5 gives index 4.
void UIEpisodeItemBanner::Start() {
    const int episode = MapData::GetEpsidoeNoByLevel(PlayerDataManager::Instance()->CurrentLevelNo);
    transform()->SetSiblingIndex(SiblingFor(episode));
}

// The origin is stored before the event is sent, so the click data already names the lobby banner
// by then. Without click data the event and the link still go ahead.
void UIEpisodeItemBanner::OnPressBanner() {
    if (FBAppEvent_CrossClickData* click = AppEventDataManager::Instance()->GetData<FBAppEvent_CrossClickData>())
        click->SetCapture(AppEventUtil::eCrossOrigin::LOBBY_BANNER);
    AppEventManager::Instance()->SendFirebaseAppEvent_CrossClick();
    const std::string link = StringUtil::Format(GlobalSetting::CROSS_PROMOTION_URL_FORMAT, {std::string("banner")});
    engine::Application::OpenURL(link);
}
