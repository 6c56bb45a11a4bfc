#include "editor/MapToolOptionMenu.h"

#include "editor/MapToolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Format.h"
#include "engine/render/Screen.h"
#include "level/MapData.h"

namespace oxbrite::gt::maptool {

void MapToolOptionMenu::Start() {
    // A 4:3 screen has no room for the open panel.
    const bool narrow = engine::Screen::width() > 0 && engine::Screen::height() * 4 == engine::Screen::width() * 3;
    OnPressShowButton(!narrow);
    MapData::MaxEpisode = 0;
    if (MapToolManager* manager = MapToolManager::Instance()) manager->WaitLoadData();
}

void MapToolOptionMenu::OnPressShowButton(bool changed) {
    shown_ = changed;
    engine::Transform* panel = transform();
    engine::Vector3 at = panel->localPosition();
    at.x = changed ? kOpenX : kClosedX;
    panel->SetLocalPosition(at);
}

void MapToolOptionMenu::OnPressLevelCopy() {
    if (!MapData::main) return;
    clipBoardCopyLevel = MapData::main->gid;
    pasteUsable_ = true;
    if (MapToolManager* manager = MapToolManager::Instance())
        manager->SetMessageLog(engine::Format("{0} 레벨을 클립보드에 복사하였습니다.", clipBoardCopyLevel));
}

void MapToolOptionMenu::OnPressLevelPaste() {
    if (!MapData::main || !pasteUsable_) return;
    MapData::CopyAndPasteGameData(MapData::main->gid, clipBoardCopyLevel);
    if (MapToolManager* manager = MapToolManager::Instance())
        manager->SetMessageLog(engine::Format("{0} 레벨의 맵을 현재 맵에 복사하였습니다.", clipBoardCopyLevel));
}

}  // namespace oxbrite::gt::maptool
