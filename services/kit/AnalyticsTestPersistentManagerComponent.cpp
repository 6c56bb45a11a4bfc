/*
 * Sets up an uploader in a registry and exercises it. DeclareManagers registers the coroutine host
 * and the uploader; StartTest fetches that uploader, initialises it and logs three events, with
 * waits of four seconds in all.
 */
#include "services/kit/AnalyticsTestPersistentManagerComponent.h"

#include "engine/core/GameObject.h"
#include "frame/kit/CoroutineManager.h"
#include "frame/kit/MockUpAppTrackingTransparencyManager.h"
#include "frame/kit/ResourcesAssetManager.h"
#include "services/AnalyticsGameFacts.h"
#include "services/kit/PelloraAnalyticsLocalBackUp.h"
#include "services/kit/PelloraAnalyticsManager.h"

namespace Pellora::Analytics {

void AnalyticsTestPersistentManagerComponent::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    ManagerSystemComponent::Awake();
}

void AnalyticsTestPersistentManagerComponent::DeclareManagers() {
    // One host serves the registry, the asset manager and the uploader.
    const std::shared_ptr<ICoroutineManager> host = CoroutineManager::Shared();
    RegisterInstance<ICoroutineManager>(host);
    Register<PelloraAnalyticsManager>(
        std::shared_ptr<IAssetManager>(std::make_shared<ResourcesAssetManager>(host)),
        std::shared_ptr<IPelloraAnalyticsLocalBackUp>(std::make_shared<PelloraAnalyticsLocalBackUp>()),
        std::shared_ptr<IAppTrackingTransparencyManager>(std::make_shared<MockUpAppTrackingTransparencyManager>()),
        host);
}

engine::Routine PelloraAnalyticsTest::StartTest() {
    Manager* registry = Manager::Instance();
    std::shared_ptr<PelloraAnalyticsManager> manager = registry ? registry->Get<PelloraAnalyticsManager>() : nullptr;
    // Without a registry, or with no uploader in it, the test ends quietly and logs nothing.
    if (!manager) co_return;
    manager->Initialize("TestUser", AnalyticsGameFacts::Get().DeviceId());
    co_await engine::Seconds{1.0f};
    manager->LogEvent("level_start", std::vector<EventParam>{EventParam("Param1", "LvStart")});
    co_await engine::Seconds{1.5f};
    manager->LogEvent("level_clear",
                      std::vector<EventParam>{EventParam("ClearType", "Best"), EventParam("Score", 10000)});
    // Follows "level_clear" with no wait between them, so the uploader gets two events back to
    // back.
    manager->LogEvent("purchase", std::vector<EventParam>{EventParam("Item1", 3.99)});
    // The coroutine's frame holds the shared pointer, so this wait keeps the uploader alive for
    // 1.5 seconds after the last event.
    co_await engine::Seconds{1.5f};
}

}  // namespace Pellora::Analytics
