#pragma once
// The editor's sliding side panel of options. When the scene begins it starts the editor's
// start-up load; it copies one level's content onto the open level inside the editor's tables
// (nothing is sent until a save).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Button;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace oxbrite::gt::maptool {

class MapToolOptionMenu : public engine::Component {
public:
    static constexpr float kOpenX = -159;
    static constexpr float kClosedX = 34;
    static constexpr float kSlideSeconds = 0.5f;

    void Start() override;
    // The panel slides open (changed) or closed.
    void OnPressShowButton(bool changed);
    void OnPressLevelCopy();
    void OnPressLevelPaste();

    bool PasteUsable() const { return pasteUsable_; }
    bool Shown() const { return shown_; }
    int clipBoardCopyLevel = 0;

    // Scene data: the sliding panel (this object's own transform when unset), its switch, the
    // paste button and the build label.
    engine::Ref<engine::Transform> ViewPanel;
    engine::Ref<engine::Toggle> ToggleShowButton;
    engine::Ref<engine::Button> ButtonLevelPaste;
    engine::Ref<engine::Text> TextBuildNumber;

private:
    engine::Transform* Panel();
    bool pasteUsable_ = false;
    bool shown_ = true;
    engine::TweenerPtr slide_;
};

}  // namespace oxbrite::gt::maptool
