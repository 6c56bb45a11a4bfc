#pragma once
// The rescue-footprint palette: items "RB" + width + height. The chosen-item indicator shows the
// general footprint picture; the choice keeps the full key (RB24: two wide, four high).
#include "editor/MapToolSelectObject.h"

namespace oxbrite::gt::maptool {

class MapToolSelectObjectRescueBear : public MapToolSelectObject {
public:
    void SelectItem(engine::GameObject* item) override;
};

}  // namespace oxbrite::gt::maptool
