#pragma once
// The cross-promotion row among the episode rows: it stands beside the row of the player's current
// episode and opens another game's store page.
#include "engine/core/Component.h"

class UIEpisodeItemBanner : public engine::Component {
public:
    void Start() override;
    void OnPressBanner();
    // The sibling position beside the row of that episode.
    static int SiblingFor(int episode) { return episode < 2 ? 1 : episode - 1; }
};
