#pragma once
// The editor's editing log as one record: {"log": [{"datetime", "editor", "level", "platform"}, ...]}.
// It fixes the form of a log only; nothing in the editor writes or reads one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/MapToolLogJSON.h"

namespace oxbrite::gt::maptool {

class MapToolLogJsonList {
public:
    std::vector<MapToolLogJSON> log;

    std::string ToJsonText() const;
    // Nothing (and a warning) for a text that is not a log; missing members read as empty texts.
    static std::optional<MapToolLogJsonList> FromJsonText(std::string_view text);
};

}  // namespace oxbrite::gt::maptool
