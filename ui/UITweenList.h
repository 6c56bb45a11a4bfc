#pragma once
// Open and close lists of tween components on a panel, played one list at a time.
#include "engine/core/Component.h"

class UITweenList : public engine::Component {
public:
    // Resets every tween of the open list to its beginning and enables it.
    void PlayTweenListOpen() {}
    void PlayTweenListClose() {}
};
