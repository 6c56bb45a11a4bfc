#pragma once
// The in-game item store: one booster kind for coins in four quantities, each a row.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "play/Booster.h"
#include "player/PacketDataSpecItemData.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ItemsInGameStore;

class PopupInGameItemStore : public Popup {
public:
    static const std::vector<PacketDataSpecItemData>& listHammerStore();
    static const std::vector<PacketDataSpecItemData>& listCandyPackStore();
    static const std::vector<PacketDataSpecItemData>& listHBombStore();
    static const std::vector<PacketDataSpecItemData>& listVBombStore();
    // The offers of a kind; empty for a kind the store does not sell.
    static const std::vector<PacketDataSpecItemData>& OffersOf(Booster::BoosterType boosterType);

    std::vector<engine::Ref<ItemsInGameStore>> listItems;
    // The first row, in the layout; the others are made from the row template under its parent.
    engine::Ref<engine::GameObject> ObjBaseItem;
    std::string PrefabItem;
    // The height of a row, for the rows made below the first.
    float rowSpacing = 170;
    engine::Ref<engine::Text> TextTitle, TextDesc;
    Booster::BoosterType boosterType = Booster::BoosterType::Hammer;

    void SetPopup(Booster::BoosterType boosterType, bool isTutorial);
    void Receive(const PopupRequest& request) override { SetPopup(request.booster, false); }
    void OnEnable() override;
    void OnEventClose() override;
    void Caching() {}
    // The coin price of one booster of a kind: the first offer's, 0 for a kind not sold.
    static int Get1BoosterPrice(Booster::BoosterType boosterType);
};
