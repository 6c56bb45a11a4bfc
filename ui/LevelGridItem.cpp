/*
 * Fills a level cell from its boxed data and the player's progress. Cells are reused for other
 * levels, so each mark is switched on or off on every fill, leaving nothing of the level shown
 * before.
 */
#include "ui/LevelGridItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/StringUtil.h"
#include "player/PlayerDataManager.h"

namespace Olmo::UIModule {
namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}
}  // namespace

void LevelGridItem::SetInfo(const std::any& data, IScrollReceiver* receiver) {
    ScrollItem::SetInfo(data, receiver);
    const auto* entry = std::any_cast<LevelGridData>(&data);
    // Data of another type leaves the cell's own content as it was.
    if (!entry) return;
    Data = *entry;
    const int level = Data.Level;
    if (engine::Text* label = text()) label->SetText(StringUtil::Format("{0}", {level}));
    PlayerDataManager* player = PlayerDataManager::Instance();
    const int current = player->CurrentLevelNo;
    const int stars = player->GetLevelStarCount(level);
    Show(PanelStar, stars > 0);
    for (int i = 0; i < 3; ++i) Show(Stars[static_cast<std::size_t>(i)], i < stars);
    // With current level 25, level 30 shows the box, while 20 is already passed and 31 is no
    // multiple of ten.
    Show(RewardBox, level >= current && !player->AllLevelCleared && level % 10 == 0);
    Show(Current, level == current);
    Show(Disable, level > current);
    Show(Clear, level < current && stars > 0);
}

}  // namespace Olmo::UIModule
