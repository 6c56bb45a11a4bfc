#include "editor/MapToolTopMenu.h"

#include <memory>

#include "editor/MapToolManager.h"
#include "engine/core/Debug.h"
#include "engine/io/Format.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"

namespace oxbrite::gt::maptool {

void MapToolTopMenu::ChangeLevel(int gid) {
    MapData::main = std::make_shared<MapData>(gid);
    // A board record that does not read is opened as an empty board, never as part of one.
    if (const auto held = MapData::dicArrayServerMapData.find(gid); held != MapData::dicArrayServerMapData.end()) {
        std::size_t board = 0;
        for (const auto& record : held->second) {
            if (!record) continue;
            if (board >= MapData::main->listBoardData.size()) break;
            if (const auto fault = MapBoardData::RecordFault(*record)) {
                engine::Debug::LogWarning(engine::Format(
                    "board {0} of level {1} does not read ({2}); it is shown empty", record->mid, gid, *fault));
                MapData::main->listBoardData[board] = MapBoardData();
            }
            ++board;
        }
    }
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
