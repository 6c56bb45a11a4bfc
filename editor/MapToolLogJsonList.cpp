/*
 * Turns the log into JSON text and back through the two record declarations, whose listed member
 * names serve as the JSON keys.
 */
#include "editor/MapToolLogJsonList.h"

#include "engine/io/Json.h"

namespace oxbrite::gt::maptool {

ENGINE_JSON_RECORD(MapToolLogJSON, datetime, editor, level, platform)
ENGINE_JSON_RECORD(MapToolLogJsonList, log)

std::string MapToolLogJsonList::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}

std::optional<MapToolLogJsonList> MapToolLogJsonList::FromJsonText(std::string_view text) {
    return engine::json::ReadRecord<MapToolLogJsonList>(text);
}

}  // namespace oxbrite::gt::maptool
