/*
 * Builds the address of an item's page and asks the system to open it. OpenForHeldKey turns the
 * held key into a search type, Open adds the server's base address and Address joins the parts.
 */
#include "editor/BlockSearchPage.h"

#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/WebRequest.h"
#include "player/NetworkManager.h"

namespace oxbrite::gt::maptool {

std::string BlockSearchPage::Address(const std::string& baseUrl, const std::string& searchType,
                                     const std::string& itemName) {
    std::string base = baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // With no dot, find returns npos and substr keeps the whole name: "stone.2" and "stone" both
    // give "stone".
    const std::string type = itemName.substr(0, itemName.find('.'));
    return base + "/Publish/Gumtrail/MapToolSearcher/blockTypeSearch.php?searchType=" +
           engine::WebRequest::Escape(searchType) + "&blockType=" + engine::WebRequest::Escape(type) + "&isMobile=1";
}

bool BlockSearchPage::Open(const std::string& searchType, const std::string& itemName) {
    const NetworkManager* network = NetworkManager::Instance();
    return engine::Application::OpenURL(Address(network ? network->MapToolURL : std::string(), searchType, itemName));
}

bool BlockSearchPage::OpenForHeldKey(const std::string& itemName) {
    // Shift is tested first, so it wins when both keys are held. Open's result is dropped: the
    // click counts as handled even if no page opened.
    if (engine::Input::GetKey(engine::KeyCode::LeftShift))
        Open("obs", itemName);
    else if (engine::Input::GetKey(engine::KeyCode::LeftControl))
        Open("drop", itemName);
    else
        return false;
    return true;
}

}  // namespace oxbrite::gt::maptool
