#pragma once
// The lobby's level grid: one cell per level; pressing an open level opens its start popup.
#include <memory>
#include <vector>

#include "ui/LevelGridData.h"
#include "ui/LevelGridItem.h"
#include "ui/UIModuleGridScrollView.h"

namespace Olmo::UIModule {

class LevelGridView : public UIModuleGridScrollView<LevelGridData> {
public:
    engine::Ref<LevelGridItem> Item;

    // Enters the module (the controller is made the first time) and hands it the list.
    void SetInfo(std::shared_ptr<std::vector<LevelGridData>> list);
    void OnInit() override;
    // Puts the row of the level two rows below the top of the view.
    void MovePos(int index) { OnMovePosition(index); }
    void OnSelectEvent(ScrollItem* value) override;
};

}  // namespace Olmo::UIModule
