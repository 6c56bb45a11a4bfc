/*
 * Feeds the list of levels to the grid and turns a press on a cell into the start of that level.
 */
#include "ui/LevelGridView.h"

#include <memory>

#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "player/PlayerDataManager.h"
#include "ui/PopupRequest.h"
#include "ui/UIManager.h"

namespace Olmo::UIModule {

void LevelGridView::SetInfo(std::shared_ptr<std::vector<LevelGridData>> list) {
    // Entering comes first because OnScrollEnter works on the controller.
    OnEnterModule();
    OnScrollEnter(std::move(list));
}

void LevelGridView::OnInit() {
    UIModuleGridScrollView<LevelGridData>::OnInit();
    Item = nullptr;
}

void LevelGridView::OnSelectEvent(ScrollItem* value) {
    Item = dynamic_cast<LevelGridItem*>(value);
    if (!Item) return;
    const int level = Item->Data.Level;
    // A locked level stays selected in Item but opens nothing.
    if (level > PlayerDataManager::Instance()->CurrentLevelNo) return;
    SoundSFX::Play(SFXIndex::ButtonClick);
    // The map of the chosen level is in place before the popup opens.
    MapData::main = std::make_shared<MapData>(level);
    PopupRequest start;
    start.enableBackCloseButton = false;
    start.level = level;
    UIManager::OpenPopup(PopupType::PopupGameStart, start);
}

}  // namespace Olmo::UIModule
