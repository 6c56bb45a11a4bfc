#pragma once
// The web page that documents a palette item, on the editor's server: opened in the system's
// browser through the engine's opener (never a shell), the item's type escaped in its address.
#include <string>

namespace oxbrite::gt::maptool {

class BlockSearchPage {
public:
    // "obs", "drop" or "collect"; itemName's type is its text up to the first ".".
    static std::string Address(const std::string& baseUrl, const std::string& searchType, const std::string& itemName);
    // Opens the page for the item on the editor's server; false when the opener refused it.
    static bool Open(const std::string& searchType, const std::string& itemName);
    // A palette item's click with a modifier held: the left Shift key opens its page of obstacles,
    // the left Control key its page of drops. False when neither key is held (the click chooses).
    static bool OpenForHeldKey(const std::string& itemName);
};

}  // namespace oxbrite::gt::maptool
