#pragma once
// Plays the open or the close lists of several tween lists at once, in array order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class UITweenList;

class UITweenListPlayer : public engine::Component {
public:
    std::vector<engine::Ref<UITweenList>> arrUITweenList;

    void PlayTweenListOpen();
    void PlayTweenListClose();
};
