/*
 * Finds the first thing wrong with a game table's JSON, or answers with an empty optional when
 * there is nothing. TableFault goes through the rows and gives each to RowFault, which checks the
 * listed members for presence and type and then applies the further rules of that table. The
 * member lists are the place to change what a row may hold; members not listed there are ignored.
 */
#include "player/TableRowCheck.h"

#include <array>
#include <span>
#include <string_view>

#include "engine/io/Format.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "player/GameTableJson.h"

namespace {
using nlohmann::json;

// Text, or a number for text that an option's value may be (read as the number's text).
enum class Kind { Whole, Number, Text, TextOrNumber };

struct Member {
    const char* name;
    Kind kind;
    // The row is known by it: it must be there.
    bool required = false;
};

constexpr std::array kCoinMembers{Member{"coin", Kind::Whole},
                                  Member{"lid", Kind::Whole, true},
                                  Member{"mark", Kind::Whole},
                                  Member{"price", Kind::Number},
                                  Member{"rate", Kind::Number},
                                  Member{"view", Kind::Whole},
                                  Member{"secret_sale_add", Kind::Whole},
                                  Member{"coin_shop_add", Kind::Whole}};
constexpr std::array kOptionMembers{Member{"option_id", Kind::Text, true}, Member{"option_value", Kind::TextOrNumber}};
constexpr std::array kLevelMembers{
    Member{"ab_test", Kind::Text},      Member{"arrival_time", Kind::Whole},     Member{"collect_data", Kind::Text},
    Member{"game_mode", Kind::Whole},   Member{"gid", Kind::Whole, true},        Member{"map_count", Kind::Whole, true},
    Member{"map_mode", Kind::Text},     Member{"move_count", Kind::Whole, true}, Member{"res_level", Kind::Whole},
    Member{"res_star", Kind::Whole},    Member{"star_point_1", Kind::Whole},     Member{"star_point_2", Kind::Whole},
    Member{"star_point_3", Kind::Whole}};
constexpr std::array kBoardMembers{
    Member{"board_data", Kind::Text, true}, Member{"drop", Kind::Text},      Member{"drop_block_prob", Kind::Text},
    Member{"gid", Kind::Whole, true},       Member{"map_param", Kind::Text}, Member{"mid", Kind::Whole, true},
    Member{"moving", Kind::Text},           Member{"road", Kind::Text},      Member{"rotation", Kind::Text}};

// The lists differ in length and so in type; a span gives RowFault one type to loop over. It
// points into arrays that last for the whole program.
std::span<const Member> MembersOf(TableRowCheck::Table table) {
    switch (table) {
        case TableRowCheck::Table::Coin:
            return kCoinMembers;
        case TableRowCheck::Table::Option:
            return kOptionMembers;
        case TableRowCheck::Table::Level:
            return kLevelMembers;
        case TableRowCheck::Table::Board:
            return kBoardMembers;
    }
    return {};
}

// The value as the fault shows it, cut short.
std::string Shown(const json& value) {
    std::string text = engine::json::Dump(value);
    constexpr std::size_t kShown = 40;
    // A dump of 100 bytes is shown as its first 40 and three dots, which keeps a long board text
    // from filling the log.
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    return text;
}

std::optional<std::string> TypeFault(const Member& member, const json& value) {
    bool reads = false;
    const char* wanted = "";
    switch (member.kind) {
        case Kind::Whole: {
            int number = 0;
            // The number itself is thrown away; what counts is whether the reader can put the
            // value into an int.
            reads = engine::json::detail::Read(value, number);
            wanted = "a whole number";
            break;
        }
        case Kind::Number: {
            float number = 0;
            reads = engine::json::detail::Read(value, number);
            wanted = "a number";
            break;
        }
        case Kind::Text:
            reads = value.is_string();
            wanted = "text";
            break;
        case Kind::TextOrNumber:
            reads = value.is_string() || value.is_number();
            wanted = "text or a number";
            break;
    }
    if (reads) return std::nullopt;
    return engine::Format("{0} {1} is not {2}", member.name, Shown(value), wanted);
}
}  // namespace

std::optional<std::string> TableRowCheck::RowFault(Table table, const json& row) {
    // This has to come first, because the member lookups below need an object.
    if (!row.is_object()) return "it is " + Shown(row) + ", not a row";
    for (const Member& member : MembersOf(table)) {
        const auto found = row.find(member.name);
        // A member that is null is treated as absent: a fault if it is required, otherwise passed
        // over without a type check.
        if (found == row.end() || found->is_null()) {
            if (member.required) return std::string(member.name) + " is missing";
            continue;
        }
        if (auto fault = TypeFault(member, *found)) return fault;
    }
    // The loop above has settled presence and type, so at and get_ref cannot throw for option_id
    // here.
    switch (table) {
        case Table::Option:
            if (row.at("option_id").get_ref<const std::string&>().empty()) return std::string("option_id is empty");
            return std::nullopt;
        case Table::Level:
            // The record's own rules work on the converted row; one that does not convert is
            // judged as a default record.
            return MapData::RecordFault(
                engine::json::FromJson<PacketGameLevelData>(row).value_or(PacketGameLevelData{}));
        case Table::Board:
            return MapBoardData::RecordFault(
                engine::json::FromJson<PacketGameMapData>(row).value_or(PacketGameMapData{}));
        case Table::Coin:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> TableRowCheck::TableFault(Table table, const json& rows) {
    if (!rows.is_array()) return std::string("it is not an array of rows");
    // No rows is a fault too, so a caller that tolerates an empty table has to test for it
    // beforehand, as AnswerFault does.
    if (rows.empty()) return std::string("it holds no rows");
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto fault = RowFault(table, rows[i])) return engine::Format("row {0}: {1}", i + 1, *fault);
    return std::nullopt;
}
