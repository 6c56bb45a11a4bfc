#pragma once
// A y position kept on a layout object for screen shapes; it moves nothing by itself.
#include "engine/core/Component.h"

class SupportCanvasScreenAnchoredPositionY : public engine::Component {
public:
    float yPosition = 0;
};
