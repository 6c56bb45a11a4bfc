/*
 * Sells one booster kind at a time in a list of offer rows. SetPopup drives it: it stores the
 * kind, picks the title and description, clears the rows of the last call and builds one row for
 * each offer that InGameStoreOffers returns. The first offer reuses the row in the layout, and the
 * later ones are cloned from a template and placed below it. The static lookups only forward to
 * InGameStoreOffers, so they work without an open popup.
 */
#include "screens/PopupInGameItemStore.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/LocalizingStringManager.h"
#include "player/InGameStoreOffers.h"
#include "screens/ItemsInGameStore.h"
#include "ui/UIManager.h"

namespace {
using Offer = PacketDataSpecItemData;
}

const std::vector<Offer>& PopupInGameItemStore::listHammerStore() {
    return InGameStoreOffers::Hammer();
}
const std::vector<Offer>& PopupInGameItemStore::listCandyPackStore() {
    return InGameStoreOffers::CandyPack();
}
const std::vector<Offer>& PopupInGameItemStore::listHBombStore() {
    return InGameStoreOffers::HBomb();
}
const std::vector<Offer>& PopupInGameItemStore::listVBombStore() {
    return InGameStoreOffers::VBomb();
}

const std::vector<Offer>& PopupInGameItemStore::OffersOf(Booster::BoosterType type) {
    return InGameStoreOffers::Of(type);
}

int PopupInGameItemStore::Get1BoosterPrice(Booster::BoosterType type) {
    return InGameStoreOffers::PriceOfOne(type);
}

void PopupInGameItemStore::SetPopup(Booster::BoosterType type, bool isTutorial) {
    boosterType = type;
    // In a tutorial the coin layer is left as it is.
    if (!isTutorial) UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
    const char* name = nullptr;
    switch (type) {
        case Booster::BoosterType::Hammer:
            name = "HAMMER";
            break;
        case Booster::BoosterType::CandyPack:
            name = "CANDYPACK";
            break;
        case Booster::BoosterType::HBomb:
            name = "HBOMB";
            break;
        case Booster::BoosterType::VBomb:
            name = "VBOMB";
            break;
        default:
            break;
    }
    // A kind outside the four cases leaves name null and both labels untouched. Hammer reads
    // POPUP_BOOSTER_STORE_HAMMER_TITLE and POPUP_BOOSTER_STORE_HAMMER_DESC.
    if (name && LocalizingStringManager::HasInstance()) {
        const LocalizingStringManager* texts = LocalizingStringManager::Instance();
        const std::string key = std::string("POPUP_BOOSTER_STORE_") + name;
        if (TextTitle) TextTitle->SetText(texts->GetLangValue(key + "_TITLE"));
        if (TextDesc) TextDesc->SetText(texts->GetLangValue(key + "_DESC"));
    }
    // Rows of an earlier filling are dropped, all but the layout's own.
    for (auto& row : listItems)
        if (row && row->gameObject() != ObjBaseItem.get()) engine::Object::Destroy(row->gameObject());
    listItems.clear();
    const auto& offers = OffersOf(type);
    engine::GameObject* base = ObjBaseItem.get();
    // The layout's row outlives each refill, so with no offers it has to be hidden, not destroyed.
    if (base) base->SetActive(!offers.empty());
    for (std::size_t i = 0; i < offers.size() && base; ++i) {
        engine::GameObject* row = base;
        if (i > 0) {
            row = engine::TemplateRegistry::Instantiate(PrefabItem, base->transform()->parent());
            if (!row) break;
            auto* place = row->GetComponent<engine::RectTransform>();
            const auto* from = base->GetComponent<engine::RectTransform>();
            if (place && from) {
                place->SetAnchors(from->anchorMin(), from->anchorMax());
                place->SetPivot(from->pivot());
                place->SetSizeDelta(from->sizeDelta());
                // Each offset is counted from the first row, not the previous one: with a spacing
                // of 170, rows 1, 2 and 3 sit 170, 340 and 510 below it.
                place->SetAnchoredPosition(from->anchoredPosition() -
                                           engine::Vector2{0, rowSpacing * static_cast<float>(i)});
            }
        }
        auto* item = row->GetComponent<ItemsInGameStore>();
        if (!item) continue;
        item->SetItem(offers[i], type, static_cast<int>(i));
        // The next call walks this list to find the clones it has to destroy.
        listItems.emplace_back(item);
        row->SetActive(true);
    }
}

void PopupInGameItemStore::OnEnable() {
    Popup::OnEnable();
    if (DontDestroy) StartPopupTween();
}

void PopupInGameItemStore::OnEventClose() {
    Popup::OnEventClose();
    // Counterpart of the coin layer that SetPopup shows outside a tutorial.
    UIManager::Instance()->HideCoinCurrentMenuLayer();
}
