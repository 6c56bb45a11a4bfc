#pragma once
// Clips the children to the shape of this object's graphic (its opaque pixels), for drawing
// and for pointer hits (by its rectangle). showMaskGraphic draws the graphic itself too.
#include "engine/core/Component.h"
#include "engine/core/SceneChanges.h"

namespace engine {

class Graphic;

class Mask : public Component {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) {
        showMaskGraphic_ = show;
        SceneChanges::MarkDrawing();
    }
    Graphic* graphic() const;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
