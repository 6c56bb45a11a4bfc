#pragma once
// The lite tutorial card shown at the start of a tutorial level: one of several picture groups
// with a localised title and description.
#include <vector>

#include "engine/core/Object.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PopupLiteTutorial : public Popup {
public:
    std::vector<engine::Ref<engine::GameObject>> ObjTutorailGroups;
    engine::Ref<engine::Text> TextTutorialTitle, TextTutorialDesc;

    // Shows that tutorial's picture group (when it has one) and its texts.
    void SetData(int tutorialIndex);
    void Receive(const PopupRequest& request) override { SetData(request.tutorial); }
};
