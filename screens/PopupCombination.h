#pragma once
// A popup assembled from the popup manager's shared background (title, optional close button)
// and its own description; texts come from server text keys or fixed strings of the template.
#include <string>

#include "engine/core/Object.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

class PopupCombination : public Popup {
public:
    std::string keyTextDesc, keyTextTitle;
    bool showBGImage = true;
    bool showCloseButton = true;
    std::string strDesc, strTitle;
    engine::Ref<engine::Text> TextDesc;

    void Awake() override;
    void Start() override;
};
