#pragma once
// One entry of the editor's editing log: when, by whom, which level, on which platform (all texts).
#include <string>

namespace oxbrite::gt::maptool {

class MapToolLogJSON {
public:
    std::string datetime;
    std::string editor;
    std::string level;
    std::string platform;
};

}  // namespace oxbrite::gt::maptool
