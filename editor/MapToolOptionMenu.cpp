/*
 * Places the side panel to suit the screen's shape, starts the editor's data load, then serves the
 * show switch and the level copy and paste buttons. Copy stores the open level's number and
 * unlocks paste, which hands MapData that number together with whichever level is open by then.
 * The panel slides by a tween of its local x between two fixed positions.
 */
#include "editor/MapToolOptionMenu.h"

#include "editor/MapToolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Format.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frame/BuildInfoSettings.h"
#include "level/MapData.h"

namespace oxbrite::gt::maptool {

engine::Transform* MapToolOptionMenu::Panel() {
    engine::Transform* panel = ViewPanel.get();
    return panel ? panel : transform();
}

void MapToolOptionMenu::Start() {
    // A 4:3 screen has no room for the open panel: it starts closed there.
    const bool narrow = engine::Screen::width() > 0 && engine::Screen::height() * 4 == engine::Screen::width() * 3;
    // The test is exact, in whole numbers: 1024 by 768 gives 3072 on both sides, while 1920 by
    // 1080 gives 4320 against 5760 and leaves the panel open.
    if (narrow) {
        engine::Vector3 at = Panel()->localPosition();
        at.x = kClosedX;
        Panel()->SetLocalPosition(at);
        shown_ = false;
    }
    if (engine::Toggle* toggle = ToggleShowButton.get()) toggle->SetIsOnWithoutNotify(!narrow);
    if (engine::Button* paste = ButtonLevelPaste.get()) paste->SetInteractable(pasteUsable_);
    if (engine::Text* build = TextBuildNumber.get()) build->SetText(BuildInfoSettings::Instance()->BuildVersion());
    MapData::MaxEpisode = 0;
    if (MapToolManager* manager = MapToolManager::Instance()) manager->WaitLoadData();
}

void MapToolOptionMenu::OnPressShowButton(bool changed) {
    shown_ = changed;
    // A slide still running is stopped first, or two tweens would pull the same x towards
    // different ends.
    if (slide_) slide_->Kill();
    slide_ = engine::TransformTweens::DOLocalMoveX(Panel(), changed ? kOpenX : kClosedX, kSlideSeconds);
}

void MapToolOptionMenu::OnPressLevelCopy() {
    if (!MapData::main) return;
    clipBoardCopyLevel = MapData::main->gid;
    pasteUsable_ = true;
    if (engine::Button* paste = ButtonLevelPaste.get()) paste->SetInteractable(true);
    if (MapToolManager* manager = MapToolManager::Instance())
        manager->SetMessageLog(engine::Format("{0} 레벨을 클립보드에 복사하였습니다.", clipBoardCopyLevel));
}

void MapToolOptionMenu::OnPressLevelPaste() {
    // The flag tells whether a copy was made; clipBoardCopyLevel alone cannot, as it starts at 0.
    if (!MapData::main || !pasteUsable_) return;
    MapData::CopyAndPasteGameData(MapData::main->gid, clipBoardCopyLevel);
    if (MapToolManager* manager = MapToolManager::Instance())
        manager->SetMessageLog(engine::Format("{0} 레벨의 맵을 현재 맵에 복사하였습니다.", clipBoardCopyLevel));
}

}  // namespace oxbrite::gt::maptool
