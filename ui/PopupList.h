#pragma once
// The popup templates by kind (scene data): two parallel lists, each kind at most once.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "frame/PopupType.h"

class PopupList : public engine::Component {
public:
    std::vector<PopupType> listPopupType;
    // Template names of the engine's template registry.
    std::vector<std::string> listPopupObject;
    std::map<PopupType, std::string> dicPopupList;

    void Awake() override;
    // The template of the kind; empty when there is none.
    std::string GetPopup(PopupType type) const;
};
