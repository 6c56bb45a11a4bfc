/*
 * Connects managers that do not call each other directly. It installs the objects that answer
 * questions about the running game, then hooks callbacks so that a scene change reaches analytics,
 * an update request opens its banner and a changed booster count refreshes the panel.
 */
#include "content/GameWiring.h"

#include <memory>

#include "frame/MarketVersionChecker.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "play/CPanelGameUI.h"
#include "player/PlayerDataManager.h"
#include "screens/BannerManager.h"
#include "services/AnalyticsGameFacts.h"
#include "services/AppEventManager.h"
#include "services/GameFacts.h"
#include "ui/GameAnalyticsFacts.h"
#include "ui/PopupManager.h"

namespace content {
namespace {

// The facts of the running game, read from its managers without making any.
class LiveGameFacts : public GameFacts {
public:
    // Without a loaded map the level reads as 0; the other facts fall back in the same way, to
    // None, PopupNone and 0 lives.
    int CurrentLevel() const override { return MapData::main ? MapData::main->gid : 0; }
    SceneType CurrentScene() const override {
        return SceneControlManager::HasInstance() ? SceneControlManager::Instance()->CurrentSceneType : SceneType::None;
    }
    PopupType TopPopup() const override {
        return PopupManager::HasInstance() ? PopupManager::Instance()->CurrentPopupType : PopupType::PopupNone;
    }
    int Lives() const override { return PlayerDataManager::HasInstance() ? PlayerDataManager::Instance()->Life : 0; }
};

}  // namespace

void WireGameLayers() {
    // Handlers are added with +=, so a second pass would report each scene change twice.
    static bool wired = false;
    if (wired) return;
    wired = true;

    // Static because Install gets a bare pointer: the object has to outlive this call.
    static const LiveGameFacts facts;
    GameFacts::Install(&facts);
    AnalyticsGameFacts::Install(std::make_shared<GameAnalyticsFacts>());
    SceneControlManager::EventSceneChange += [](SceneType from, SceneType to) {
        if (AppEventManager* events = AppEventManager::Instance()) events->FirebaseSceneChangeEvent(from, to);
    };
    MarketVersionChecker::SetUpdateBannerOpener([] { BannerManager::Instance()->Open(BannerType::BannerUpdate); });
    PlayerDataManager::EventBoosterCountsChanged += [] {
        if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->UpdateTextBoosterCount();
    };
}

}  // namespace content
