#pragma once
// The editor's sliding side panel of options. When the scene begins it starts the editor's
// start-up load; it copies one level's content onto the open level inside the editor's tables
// (nothing is sent until a save).
#include "engine/core/Component.h"

namespace oxbrite::gt::maptool {

class MapToolOptionMenu : public engine::Component {
public:
    static constexpr float kOpenX = -159;
    static constexpr float kClosedX = 34;

    void Start() override;
    // The panel's place: open or closed.
    void OnPressShowButton(bool changed);
    void OnPressLevelCopy();
    void OnPressLevelPaste();

    bool PasteUsable() const { return pasteUsable_; }
    bool Shown() const { return shown_; }
    int clipBoardCopyLevel = 0;

private:
    bool pasteUsable_ = false;
    bool shown_ = true;
};

}  // namespace oxbrite::gt::maptool
