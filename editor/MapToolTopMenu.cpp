#include "editor/MapToolTopMenu.h"

#include <memory>

#include "editor/MapToolManager.h"
#include "level/MapData.h"

namespace oxbrite::gt::maptool {

void MapToolTopMenu::ChangeLevel(int gid) {
    MapData::main = std::make_shared<MapData>(gid);
    if (MapToolManager* manager = MapToolManager::Instance()) manager->ChangeLevel();
    Reset();
    RefreshSaveAndPlayButtonInteractive();
}

void MapToolTopMenu::ResetEpisodeList(int maxSize) {
    episodeCount_ = maxSize;
    episodeIndex_ = 0;
}

void MapToolTopMenu::OnSelectDropDownEpisode(int index) {
    episodeIndex_ = index;
    OnSelectDropDownLevel(0);
}

void MapToolTopMenu::OnSelectDropDownLevel(int index) {
    ChangeLevel(index + MapData::LEVEL_NORMAL_COUNT_PER_EPISODE * episodeIndex_ + 1);
}

}  // namespace oxbrite::gt::maptool
