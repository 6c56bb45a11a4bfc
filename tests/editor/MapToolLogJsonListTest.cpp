// The form of the editor's editing log: a "log" array of entries with four text members.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "editor/MapToolLogJsonList.h"

namespace {
using oxbrite::gt::maptool::MapToolLogJSON;
using oxbrite::gt::maptool::MapToolLogJsonList;

TEST(MapToolLogJsonListTest, ALogIsWrittenAndReadInItsFixedForm) {
    MapToolLogJsonList list;
    list.log.push_back({"2026-12-28 15:00:00", "designer", "21", "Linux"});
    list.log.push_back({"2026-12-28 15:05:00", "designer", "22", "Linux"});
    const auto written = nlohmann::json::parse(list.ToJsonText());
    EXPECT_EQ(written, nlohmann::json::parse(R"({"log": [
        {"datetime": "2026-12-28 15:00:00", "editor": "designer", "level": "21", "platform": "Linux"},
        {"datetime": "2026-12-28 15:05:00", "editor": "designer", "level": "22", "platform": "Linux"}]})"));

    // A level given as a number reads as its text; a missing member as an empty one.
    const auto read = MapToolLogJsonList::FromJsonText(R"({"log": [{"level": 7, "editor": "a"}]})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->log.size(), 1u);
    EXPECT_EQ(read->log[0].level, "7");
    EXPECT_EQ(read->log[0].editor, "a");
    EXPECT_TRUE(read->log[0].datetime.empty());
    EXPECT_FALSE(MapToolLogJsonList::FromJsonText("not a log"));
}

}  // namespace
