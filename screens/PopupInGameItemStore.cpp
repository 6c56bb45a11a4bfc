#include "screens/PopupInGameItemStore.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/LocalizingStringManager.h"
#include "screens/ItemsInGameStore.h"
#include "ui/UIManager.h"

namespace {
using Offer = PacketDataSpecItemData;
}

const std::vector<Offer>& PopupInGameItemStore::listHammerStore() {
    static const std::vector<Offer> offers = {{7, 1, 12, 0, 2}, {11, 3, 35, 16, 0}, {12, 6, 70, 27, 1}, {13, 10, 116, 30, 0}};
    return offers;
}

const std::vector<Offer>& PopupInGameItemStore::listCandyPackStore() {
    static const std::vector<Offer> offers = {{8, 1, 39, 0, 2}, {15, 3, 113, 16, 0}, {16, 6, 220, 27, 0}, {17, 10, 360, 30, 1}};
    return offers;
}

const std::vector<Offer>& PopupInGameItemStore::listHBombStore() {
    static const std::vector<Offer> offers = {{25, 1, 19, 0, 0}, {26, 3, 55, 16, 0}, {27, 6, 108, 27, 0}, {28, 10, 176, 30, 0}};
    return offers;
}

const std::vector<Offer>& PopupInGameItemStore::listVBombStore() {
    static const std::vector<Offer> offers = {{29, 1, 19, 0, 0}, {30, 3, 55, 16, 0}, {31, 6, 108, 27, 0}, {32, 10, 176, 30, 0}};
    return offers;
}

const std::vector<Offer>& PopupInGameItemStore::OffersOf(Booster::BoosterType type) {
    static const std::vector<Offer> none;
    switch (type) {
        case Booster::BoosterType::Hammer:
            return listHammerStore();
        case Booster::BoosterType::CandyPack:
            return listCandyPackStore();
        case Booster::BoosterType::HBomb:
            return listHBombStore();
        case Booster::BoosterType::VBomb:
            return listVBombStore();
        default:
            return none;
    }
}

int PopupInGameItemStore::Get1BoosterPrice(Booster::BoosterType type) {
    const auto& offers = OffersOf(type);
    return offers.empty() ? 0 : offers.front().normal_price;
}

void PopupInGameItemStore::SetPopup(Booster::BoosterType type, bool isTutorial) {
    boosterType = type;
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
                place->SetAnchoredPosition(from->anchoredPosition() - engine::Vector2{0, rowSpacing * static_cast<float>(i)});
            }
        }
        auto* item = row->GetComponent<ItemsInGameStore>();
        if (!item) continue;
        item->SetItem(offers[i], type, static_cast<int>(i));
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
    UIManager::Instance()->HideCoinCurrentMenuLayer();
}
