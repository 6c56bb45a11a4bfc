#pragma once
// One wall segment: it cuts the link between the two cells it stands between and the two
// diagonal links that cross it. A horizontal segment lies on the top edge of cell (x, y), a
// vertical one on its right edge.
#include "engine/core/Component.h"

class Wall : public engine::Component {
public:
    bool h = false;
    int x = 0;
    int y = 0;

    // Applies the segment to the slots beside it; a segment by an absent cell (or the board's
    // edge) is destroyed instead.
    void Initialize();
};
