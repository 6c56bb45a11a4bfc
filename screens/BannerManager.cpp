/*
 * Banner templates are found through a list that is itself created from a template the first time
 * it is needed. Open asks that list for the kind's template and places the new banner at the local
 * origin of the popup group, or of this object when no group is set. OpenedBannerCount rises only
 * once an object exists, and Close just lowers it.
 */
#include "screens/BannerManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "screens/Banner.h"
#include "screens/BannerList.h"

void BannerManager::Start() {
    if (m_BannerList || PrefabBannerList.empty()) return;
    engine::GameObject* list = engine::TemplateRegistry::Instantiate(PrefabBannerList, transform());
    if (list) m_BannerList = list->GetComponent<BannerList>();
}

Banner* BannerManager::Open(BannerType type) {
    // A banner can be asked for before Start has run; Start returns early once the list exists, so
    // calling it here never makes a second one.
    if (!m_BannerList) Start();
    const std::string prefab = m_BannerList ? m_BannerList->GetBanner(type) : std::string();
    if (prefab.empty()) {
        engine::Debug::LogWarning("no banner template for " + engine::EnumName(type));
        return nullptr;
    }
    engine::Transform* parent = ParentPopupGroup ? ParentPopupGroup.get() : transform();
    engine::GameObject* go = engine::TemplateRegistry::Instantiate(prefab, parent);
    if (!go) return nullptr;
    ++OpenedBannerCount;
    go->transform()->SetLocalPosition({0, 0, 0});
    return go->GetComponent<Banner>();
}

void BannerManager::Close() {
    --OpenedBannerCount;
}
