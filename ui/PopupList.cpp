/*
 * Pairs the two lists by index into a map for lookups. Surplus entries of the longer list are
 * ignored.
 */
#include "ui/PopupList.h"

void PopupList::Awake() {
    dicPopupList.clear();
    for (std::size_t i = 0; i < listPopupType.size() && i < listPopupObject.size(); ++i)
        dicPopupList.emplace(listPopupType[i], listPopupObject[i]);
}

std::string PopupList::GetPopup(PopupType type) const {
    auto it = dicPopupList.find(type);
    return it == dicPopupList.end() ? std::string() : it->second;
}
