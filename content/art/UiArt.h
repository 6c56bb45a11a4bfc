#pragma once
// The UI art: nine-sliced panels and buttons, the star (filled and empty) and the icons.
// 100 texels per unit, so a UI image's native size is its texel size.
#include <memory>
#include <string>

#include "content/art/Paint.h"
#include "engine/render/Sprite.h"

namespace content {

class UiArt {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    // Cream panel with a brown rim ("panel") or a dark translucent one ("panel_dark").
    static std::shared_ptr<engine::Sprite> Panel(bool dark);
    // A rounded, glossy button of the colour; name "button_<colour>".
    static std::shared_ptr<engine::Sprite> Button(const std::string& colour, Rgb base);
    static std::shared_ptr<engine::Sprite> Star(bool filled);
    // "icon_coin", "icon_heart", "icon_moves", "icon_gear", "icon_close", "icon_lock", "icon_check".
    static std::shared_ptr<engine::Sprite> Icon(const std::string& name);
};

}  // namespace content
