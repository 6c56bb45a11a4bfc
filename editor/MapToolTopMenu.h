#pragma once
// The editor's top bar. It opens the chosen level of the chosen episode; its lists, the level's
// settings and the save chain come with its panel.
#include "engine/core/Component.h"

namespace oxbrite::gt::maptool {

class MapToolTopMenu : public engine::Component {
public:
    // Opens that level in the editor: a new level model for it, then the editor's full rebuild.
    void ChangeLevel(int gid);

    // The episode list holds maxSize episodes of 20 levels.
    void ResetEpisodeList(int maxSize);
    void OnSelectDropDownEpisode(int index);
    // Opens the level at that position of the chosen episode.
    void OnSelectDropDownLevel(int index);
    void Reset() {}
    void RefreshSaveAndPlayButtonInteractive() {}

    int EpisodeCount() const { return episodeCount_; }
    int EpisodeIndex() const { return episodeIndex_; }

private:
    int episodeCount_ = 0;
    int episodeIndex_ = 0;
};

}  // namespace oxbrite::gt::maptool
