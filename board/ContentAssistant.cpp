/*
 * Turns the scene's item list into a lookup by name on waking and serves copies of the named
 * templates from it. The positioned overloads build on the parented one, so the unknown-key check
 * is made in one place.
 */
#include "board/ContentAssistant.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"

void ContentAssistant::Awake() {
    main = this;
    content.clear();
    for (const ContentAssistantItem& entry : cItems) content[entry.item] = entry.item;
}

void ContentAssistant::OnDestroy() {
    // Another catalogue may have taken over main since; it must stay published.
    if (main.get() == this) main.reset();
}

engine::GameObject* ContentAssistant::GetItem(const std::string& key, engine::Transform* parent) {
    const auto found = content.find(key);
    if (found == content.end()) {
        engine::Debug::LogError("ContentAssistant has no item " + key);
        return nullptr;
    }
    return engine::TemplateRegistry::Instantiate(found->second, parent);
}

engine::GameObject* ContentAssistant::GetItem(const std::string& key, engine::Vector3 position) {
    engine::GameObject* go = GetItem(key);
    if (go) go->transform()->SetPosition(position);
    // A failed lookup stores null here too.
    zObj = go;
    return go;
}

engine::GameObject* ContentAssistant::GetItem(const std::string& key, engine::Vector3 position, float rotationZ) {
    engine::GameObject* go = GetItem(key, position);
    if (go) go->transform()->SetRotationZ(rotationZ);
    return go;
}
