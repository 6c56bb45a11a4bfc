#pragma once
// Open and close lists of tween components on a panel, played one list at a time. When created
// both lists are ordered by delay, longest first, and every tween is stopped at its beginning.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TweenComponent;
}

class UITweenList : public engine::Component {
public:
    std::vector<engine::Ref<engine::TweenComponent>> m_listTweenOpen;
    std::vector<engine::Ref<engine::TweenComponent>> m_listTweenClose;

    const std::vector<engine::Ref<engine::TweenComponent>>& listTweenOpen() const { return m_listTweenOpen; }

    void Awake() override;
    // Resets every tween of the open list, in list order, to its beginning and enables it.
    void PlayTweenListOpen();
    void PlayTweenListClose();

private:
    static void Play(const std::vector<engine::Ref<engine::TweenComponent>>& list);
};
