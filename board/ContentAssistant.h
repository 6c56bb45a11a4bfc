#pragma once
// The catalogue of scene templates that are copied rather than pooled (tile layers, marks, gate
// effects, the bolt): new copies by name.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class ContentAssistant : public engine::Component {
public:
    struct ContentAssistantItem {
        // The template's name.
        std::string item;
        std::string category;
    };

    static inline engine::Ref<ContentAssistant> main;

    // Scene data.
    std::vector<ContentAssistantItem> cItems;
    std::map<std::string, std::string> content;
    // The object made by the last positioned GetItem.
    engine::Ref<engine::GameObject> zObj;

    // Publishes the catalogue and registers its items by name.
    void Awake() override;
    void OnDestroy() override;

    bool Contains(const std::string& key) const { return content.count(key) > 0; }
    // A new copy of the template registered under key; none (and an error) for an unknown key.
    engine::GameObject* GetItem(const std::string& key, engine::Transform* parent = nullptr);
    engine::GameObject* GetItem(const std::string& key, engine::Vector3 position);
    engine::GameObject* GetItem(const std::string& key, engine::Vector3 position, float rotationZ);
};
