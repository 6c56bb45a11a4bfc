// Reading a board record into the board model.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Format.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/PacketGameMapData.h"
#include "level/RecordText.h"
#include "level/SpecialDropCodes.h"

namespace {
// 9 x 9 gives 81 cells, which a board text lists row by row.
constexpr int kCellCount = kBoardSize * kBoardSize;

// A field holding the word NULL counts as empty; the board then keeps the defaults of its members.
bool Skipped(std::string_view field) {
    return field.empty() || field == "NULL";
}

// Only warns. The callers then skip the faulty item and go on reading.
void DataError(std::string_view what, std::string_view text) {
    engine::Debug::LogWarning(std::string(what) + " data error : " + std::string(text));
}

// Top is the highest row and the rectangle reaches down from it: top 4 and height 3 cover rows 4,
// 3 and 2. Checking the outermost columns and rows is enough, as the rest lie between them.
bool RectangleOnBoard(int left, int top, int width, int height) {
    return width >= 1 && height >= 1 && RecordText::IsCell(left) && RecordText::IsCell(left + width - 1) &&
           RecordText::IsCell(top) && RecordText::IsCell(top - height + 1);
}
}  // namespace

// ---- checks ----------------------------------------------------------------------------------

namespace {
// Both limits are allowed values. Returns nullopt for a value in range, else the message to
// report.
std::optional<std::string> Outside(std::string_view name, int value, int low, int high) {
    if (value >= low && value <= high) return std::nullopt;
    return engine::Format("{0} {1} is not within {2} to {3}", name, value, low, high);
}

// A weight of a colour or of a special drop: a whole number from 0 to 100.
constexpr int kMaxWeight = 100;

// Takes one item of the drop field: two digits for the cell, an equals sign and entries parted by
// colons, with "GS|" in front for a special list. In a special list each entry is a piece code
// with an optional dash and weight.
std::optional<std::string> DropListFault(std::string_view item) {
    const bool special = item.starts_with("GS|");
    const std::string_view list = special ? item.substr(3) : item;
    const std::size_t equals = list.find('=');
    // The equals sign must come right after the two digits, so a longer or shorter cell number is
    // refused.
    if (equals != 2 || !RecordText::IsDigit(list, 0) || !RecordText::IsDigit(list, 1) ||
        !RecordText::IsCell(RecordText::Digit(list, 0)) || !RecordText::IsCell(RecordText::Digit(list, 1)))
        return "drop \"" + std::string(item) + "\" is not a drop list of a cell";
    const auto entries = RecordText::Split(list.substr(equals + 1), ':');
    const std::size_t most = special ? MapData::MaxDropProbList : MapData::MaxDropList;
    if (entries.size() > most)
        return engine::Format("drop list {0} holds {1} entries, more than {2}", list.substr(0, 2), entries.size(),
                              most);
    for (std::string_view entry : entries) {
        const std::size_t dash = entry.find('-');
        const std::string_view code = special ? entry.substr(0, dash) : entry;
        // In an ordinary list "0" marks a place left unset. Special lists have no such entry, as
        // their rows are found by code.
        const bool known = (!special && code == "0") || MapData::FindChipType(code).has_value();
        // A special entry without a dash has weight 0. With a dash, the text after it must be a
        // whole number; otherwise the weight is empty and the entry is refused.
        const auto weight = special && dash != std::string_view::npos ? RecordText::TryParseInt(entry.substr(dash + 1))
                                                                      : std::optional<int>(0);
        if (!known || !weight) return "drop entry \"" + std::string(entry) + "\" is not a piece of a drop list";
        if (auto fault = Outside("the weight of drop entry " + std::string(code), *weight, 0, kMaxWeight)) return fault;
    }
    return std::nullopt;
}
}  // namespace

// Works on the text alone, without building a board, and returns the first fault found. It is
// stricter than the constructor, which warns about or passes over bad items and keeps the rest.
std::optional<std::string> MapBoardData::RecordFault(const PacketGameMapData& record) {
    if (auto fault = Outside("gid", record.gid, 1, std::numeric_limits<int>::max())) return fault;
    if (auto fault = Outside("mid", record.mid, 1, MapData::MaxSubMapCount)) return fault;
    const auto cells = RecordText::Split(record.board_data, ',');
    // The count must match exactly, because a cell's position follows from its index alone.
    if (cells.size() != kCellCount)
        return engine::Format("board_data holds {0} cells, not {1}", record.board_data.empty() ? 0 : cells.size(),
                              kCellCount);
    bool anyCell = false;
    for (std::string_view cell : cells) {
        // Only the first character of a cell is checked here; the rest of the code and the tokens
        // after it are left to the reader. An empty part is refused before its first character is
        // looked at.
        const std::string_view first = RecordText::Split(cell, ':')[0];
        if (first.empty() || std::string_view("0RENO").find(first[0]) == std::string_view::npos)
            return "board_data cell \"" + std::string(cell) + "\" is not a cell code";
        // A first part of exactly "0" is a hole in the board; a board made of holes alone is
        // refused.
        anyCell = anyCell || first != "0";
    }
    if (!anyCell) return std::string("board_data has no cell");
    // A skipped field is fine, since the board then keeps its default weights.
    if (!Skipped(record.drop_block_prob)) {
        const auto weights = RecordText::Split(record.drop_block_prob, ',');
        if (weights.size() > static_cast<std::size_t>(kColorCount))
            return engine::Format("drop_block_prob holds {0} weights, more than {1}", weights.size(), kColorCount);
        // Can't overflow: at most 6 weights of at most 100 each add up to 600.
        int total = 0;
        for (std::string_view text : weights) {
            const auto weight = RecordText::TryParseInt(text);
            if (!weight) return "drop_block_prob weight \"" + std::string(text) + "\" is not a whole number";
            if (auto fault = Outside("drop_block_prob weight", *weight, 0, kMaxWeight)) return fault;
            total += *weight;
        }
        // With no weight above 0, play would fall back on weights that the record never asked for.
        if (total == 0) return std::string("drop_block_prob gives no colour");
    }
    if (!Skipped(record.drop))
        for (std::string_view item : RecordText::Split(record.drop, ','))
            if (auto fault = DropListFault(item)) return fault;
    return std::nullopt;
}

// ---- reader --------------------------------------------------------------------------------

MapBoardData::MapBoardData(const PacketGameMapData& record) {
    if (!Skipped(record.road)) ReadRoad(record.road);
    if (!Skipped(record.board_data)) ReadBoard(record.board_data);
    if (!Skipped(record.moving)) ReadMoving(record.moving);
    if (!Skipped(record.rotation)) ReadRotation(record.rotation);
    if (!Skipped(record.drop_block_prob)) ReadDropBlockProb(record.drop_block_prob);
    if (!Skipped(record.drop)) ReadDrop(record.drop);
    if (!Skipped(record.map_param)) ReadMapParam(record.map_param);
}

// The first part is the entrance and the second the exit: "03:85" enters at (0, 3) and leaves at
// (8, 5). A gate that isn't read stays at -1.
void MapBoardData::ReadRoad(std::string_view text) {
    const auto parts = RecordText::Split(text, ':');
    for (std::size_t i = 0; i < parts.size() && i < 2; ++i) {
        // Longer parts are the writer's "-1-1" for an unset gate.
        if (parts[i].size() != 2) continue;
        const int x = RecordText::Digit(parts[i], 0);
        const int y = RecordText::Digit(parts[i], 1);
        if (!RecordText::IsCell(x) || !RecordText::IsCell(y)) {
            DataError("road", parts[i]);
            continue;
        }
        (i == 0 ? gateEnterX : gateExitX) = x;
        (i == 0 ? gateEnterY : gateExitY) = y;
    }
}

// Cells come row by row, x running fastest: index 21 is x = 21 % 9 = 3, y = 21 / 9 = 2. With too
// few cells the remaining ones keep their defaults, a present cell with a random piece; cells
// beyond 81 are ignored.
void MapBoardData::ReadBoard(std::string_view text) {
    const auto cells = RecordText::Split(text, ',');
    if (cells.size() != kCellCount)
        engine::Debug::LogWarning(std::to_string(cells.size()) + " - block size is not " + std::to_string(kCellCount));
    for (std::size_t i = 0; i < cells.size() && i < kCellCount; ++i)
        ReadCell(static_cast<int>(i % kBoardSize), static_cast<int>(i / kBoardSize), cells[i]);
}

// The first part says what the cell holds, and the parts after it add features. For a hole, "0",
// the rest is ignored.
void MapBoardData::ReadCell(int x, int y, std::string_view cell) {
    const auto parts = RecordText::Split(cell, ':');
    const std::string_view first = parts[0];
    if (first == "0") {
        slots[x][y] = false;
        return;
    }
    slots[x][y] = true;
    std::size_t firstToken = 1;
    // An empty first part maps to a character no case uses, so it ends up as a random piece
    // instead of reading past the text.
    switch (first.empty() ? '\0' : first[0]) {
        case 'E':
            chips[x][y] = -1;
            break;
        case 'N':
            // The digit counts colours from 1, as the first fill expects, and 0 asks for a random
            // one. "N3H" is colour 3 with a ColorHBomb, and the 3 becomes 2 once play starts.
            chips[x][y] = RecordText::Digit(first, 1);
            if (first.size() >= 3) {
                switch (first[2]) {
                    case 'H':
                        powerUps[x][y] = Powerup::ColorHBomb;
                        break;
                    case 'V':
                        powerUps[x][y] = Powerup::ColorVBomb;
                        break;
                    case 'B':
                        powerUps[x][y] = Powerup::SimpleBomb;
                        break;
                    case 'W':
                        powerUps[x][y] = Powerup::RainbowBomb;
                        break;
                    case 'L':
                        powerUps[x][y] = Powerup::CandyChip;
                        break;
                    case 'D':
                        powerUps[x][y] = Powerup::BringDownObject;
                        break;
                    case 'R':
                        powerUps[x][y] = Powerup::Chameleon;
                        break;
                    case 'O':
                        powerUps[x][y] = Powerup::OreoCracker;
                        break;
                    default:
                        break;
                }
            }
            break;
        case 'O':
            ReadObstacleCode(x, y, first);
            // For a number chocolate the second part is its order and not a feature, so the token
            // loop has to start after it, even when the order turns out to be invalid.
            if (MapData::IsNumberChocolate(blocks[x][y]) && parts.size() > 1) {
                firstToken = 2;
                // The order picks the chocolate's picture and its place in the waking order: 1 to 9.
                const int order = RecordText::ParseInt(parts[1]);
                // 0 quietly means no order; another value outside 1 to 9 is reported and leaves
                // the order at 0.
                if (order >= 1 && order <= 9)
                    inOrder[x][y] = order;
                else if (order != 0)
                    DataError("number chocolate", cell);
            }
            break;
        default:
            break;  // a random piece
    }
    for (std::size_t i = firstToken; i < parts.size(); ++i) ReadCellToken(x, y, parts[i]);
}

// Longer prefixes must be tested before shorter ones: RBN and RAIL would otherwise be taken by the
// branch for R. A token that fits no branch is ignored without a warning.
void MapBoardData::ReadCellToken(int x, int y, std::string_view token) {
    if (token.starts_with("RBN")) {
        if (token.size() < 5) return;
        // "RBN12" gives ribbon 12. In the form of seven characters the last is the knot and the
        // one before it is skipped.
        ribbon[x][y] = RecordText::Digit(token, 3) * 10 + RecordText::Digit(token, 4);
        if (token.size() == 7) knot[x][y] = RecordText::Digit(token, 6);
    } else if (token.starts_with("YARN")) {
        yarn[x][y] = true;
        if (token.size() == 6) clothButton[x][y] = RecordText::Digit(token, 5);
    } else if (token.starts_with("RAIL")) {
        if (token.size() < 6) return;
        const int nextX = RecordText::Digit(token, 4);
        const int nextY = RecordText::Digit(token, 5);
        // A rail leading off the board is dropped whole, so neither the flag nor the picture is
        // set.
        if (!RecordText::IsCell(nextX) || !RecordText::IsCell(nextY)) {
            DataError("rail", token);
            return;
        }
        SetRailNextPosition(x, y, nextX, nextY);
        // "RAIL3412" leads to (3, 4) and uses picture 12; without the last two digits the picture
        // stays 0.
        if (token.size() == 8) railImage[x][y] = RecordText::Digit(token, 6) * 10 + RecordText::Digit(token, 7);
    } else if (token.starts_with("TN")) {
        if (token.size() >= 3) tunnel[x][y] = RecordText::Digit(token, 2);
    } else if (token.starts_with("SAFE")) {
        safeObsSlot[x][y] = true;
    } else if (token == "MK") {
        milkTile[x][y] = true;
    } else if (token == "WH") {
        wallsH[x][y] = true;
    } else if (token == "WV") {
        wallsV[x][y] = true;
    } else if (token.starts_with("J")) {
        jellyTile[x][y] = true;
    } else if (token.starts_with("O")) {
        ReadObstacleCode(x, y, token);
    } else if (token.starts_with("R")) {
        // The width is the third character and the height the fourth; the second isn't read. A 0
        // in either leaves the cell without a figure.
        if (token.size() != 4) return;
        const int w = RecordText::Digit(token, 2);
        const int h = RecordText::Digit(token, 3);
        if (w != 0 && h != 0) rescueGinerManSize[x][y] = FootprintOf(w, h);
    } else if (token.starts_with("D")) {
        if (token.size() < 2) return;
        switch (token[1]) {
            case 'R':
                dropDirection[x][y] = DropDirection::Right;
                break;
            case 'L':
                dropDirection[x][y] = DropDirection::Left;
                break;
            case 'U':
                dropDirection[x][y] = DropDirection::Up;
                break;
            case 'D':
                dropDirection[x][y] = DropDirection::Down;
                break;
            default:
                break;
        }
        // The third character is the lock and not a direction: "DRL" falls to the right and is
        // locked, while "DL" falls to the left and isn't.
        if (token.size() == 3 && token[2] == 'L') dropLock[x][y] = true;
    } else if (token == "G") {
        // Creates an empty list for this cell, which ReadDrop fills later. Without this token a
        // drop list for the cell finds no place and is ignored.
        AddGeneratorDropList(BoardPosition(x, y));
    } else if (token == "GS") {
        AddGeneratorSpecialDropList(BoardPosition(x, y));
    } else if (token == "B1" || token == "B2") {
        rockCandyTile[x][y] = token[1] - '0';
    } else if (token == "BDS") {
        bringDownGenerator[x][y] = true;
    } else if (token == "BDE") {
        bringDownGoal[x][y] = true;
    }
}

// Serves both a cell's first part and its later tokens, so with two obstacle codes in a cell the
// later one wins. Only PastryBag carries two numbers, parted by dots; with another number of
// fields both parameters keep their values.
void MapBoardData::ReadObstacleCode(int x, int y, std::string_view code) {
    blocks[x][y] = MapData::GetBlockTypeFromString(code);
    if (blocks[x][y] != IBlockType::PastryBag) return;
    const auto fields = RecordText::Split(code, '.');
    if (fields.size() != 3) return;
    param1[x][y] = RecordText::ParseInt(fields[1]);
    param2[x][y] = RecordText::ParseInt(fields[2]);
}

void MapBoardData::ReadMoving(std::string_view text) {
    for (std::string_view group : RecordText::Split(text, ',')) {
        // Lets an empty item, as after a trailing comma, pass without a warning.
        if (group.empty()) continue;
        const auto parts = RecordText::Split(group, ':');
        if (parts.size() != 2 || parts[0].size() != 4 || parts[1].size() != 2) {
            DataError("moving", group);
            continue;
        }
        const auto d = [&](std::size_t part, std::size_t i) { return RecordText::Digit(parts[part], i); };
        // "2325:21" starts at (2, 3), moves to (2, 5) and is 2 wide and 1 high.
        MapDataMovingSlot slot(d(0, 0), d(0, 1), d(0, 2), d(0, 3), d(1, 0), d(1, 1));
        // The group has to fit on the board at both ends of its move; one that doesn't is left out
        // as a whole.
        if (!RectangleOnBoard(slot.startX, slot.startY, slot.width, slot.height) ||
            !RectangleOnBoard(slot.targetX, slot.targetY, slot.width, slot.height)) {
            DataError("moving", group);
            continue;
        }
        listMovingSlot.push_back(std::move(slot));
    }
}

void MapBoardData::ReadRotation(std::string_view text) {
    for (std::string_view group : RecordText::Split(text, ',')) {
        if (group.empty()) continue;
        const auto parts = RecordText::Split(group, ':');
        if (parts.size() != 2 || parts[0].size() != 2 || parts[1].size() != 2) {
            DataError("rotation", group);
            continue;
        }
        const int size = RecordText::Digit(parts[1], 0);
        // "44:3C" is a clockwise group of size 3 centred on (4, 4). An even size sets the grid
        // flag, and a letter other than C turns the other way.
        MapDataRotationSlot slot(size % 2 == 0, RecordText::Digit(parts[0], 0), RecordText::Digit(parts[0], 1), size,
                                 parts[1][1] == 'C');
        // Left and Top turn the centre into the corner that the check needs. A size of 0 fails
        // here too.
        if (!RectangleOnBoard(slot.Left(), slot.Top(), size, size)) {
            DataError("rotation", group);
            continue;
        }
        listRotationSlot.push_back(std::move(slot));
    }
}

// Weights not listed keep their defaults: "50,50" sets colours 0 and 1 and leaves colours 2 and 3
// at 25. Surplus weights are ignored.
void MapBoardData::ReadDropBlockProb(std::string_view text) {
    const auto items = RecordText::Split(text, ',');
    for (std::size_t k = 0; k < items.size() && k < dropBlockProb.size(); ++k)
        dropBlockProb[k] = RecordText::ParseInt(items[k]);
}

void MapBoardData::ReadDrop(std::string_view text) {
    for (std::string_view item : RecordText::Split(text, ',')) {
        // Two digits and an equals sign already take three characters, so a shorter or equal item
        // has no entries.
        if (item.size() <= 3) continue;
        if (item.starts_with("GS|"))
            ReadSpecialDropList(item);
        else
            ReadDropList(item);
    }
}

// Entries are placed by position, and those beyond the list's length are dropped.
void MapBoardData::ReadDropList(std::string_view item) {
    const std::size_t equals = item.find('=');
    const auto list = dicGeneratorDropBlock.find(BoardPosition(RecordText::Digit(item, 0), RecordText::Digit(item, 1)));
    if (equals == std::string_view::npos || list == dicGeneratorDropBlock.end()) return;
    const auto entries = RecordText::Split(item.substr(equals + 1), ':');
    auto& slotsOfList = list->second.dropBlocks;
    for (std::size_t j = 0; j < entries.size() && j < slotsOfList.size(); ++j) {
        // A "0" leaves its place at the default but still counts, so the entries after it keep
        // their positions.
        if (entries[j] == "0") continue;
        slotsOfList[j] =
            MapDataDropBlock(MapData::GetChipTypeFromString(entries[j]), MapData::GetChipColorFromString(entries[j]));
    }
}

void MapBoardData::ReadSpecialDropList(std::string_view item) {
    const std::size_t equals = item.find('=');
    // The cell's digits stand at 3 and 4, after "GS|".
    const auto list =
        dicGeneratorSpecialDropBlock.find(BoardPosition(RecordText::Digit(item, 3), RecordText::Digit(item, 4)));
    if (equals == std::string_view::npos || list == dicGeneratorSpecialDropBlock.end()) return;
    for (std::string_view entry : RecordText::Split(item.substr(equals + 1), ':')) {
        const std::size_t dash = entry.find('-');
        const std::string_view code = entry.substr(0, dash);
        // The row follows from the piece code and not from the entry's position, so entries may
        // come in any order; if a code occurs twice, the later one wins. Unknown codes are passed
        // over.
        const int row = SpecialDropCodes::IndexOf(code);
        if (row < 0) continue;
        // A weight below 0 counts as none, as the writer, which leaves such rows out, would have it.
        const int prob = dash == std::string_view::npos ? 0 : std::max(RecordText::ParseInt(entry.substr(dash + 1)), 0);
        list->second.dropBlocks[row] =
            MapDataDropProbBlock(MapData::GetChipTypeFromString(code), MapData::GetChipColorFromString(code), prob);
    }
}

// Picks the Tutorial items out of those parted by slashes and ignores the others.
// "Tutorial:1,2,3,4" sets the two tutorial cells to (1, 2) and (3, 4); a later valid item replaces
// an earlier one.
void MapBoardData::ReadMapParam(std::string_view text) {
    for (std::string_view item : RecordText::Split(text, '/')) {
        if (!item.starts_with("Tutorial")) continue;
        const auto parts = RecordText::Split(item, ':');
        if (parts.size() != 2) continue;
        const auto numbers = RecordText::Split(parts[1], ',');
        if (numbers.size() != 4) continue;
        // The numbers are collected first and stored only when all four are valid, so a bad item
        // never leaves half a pair of cells behind.
        std::array<int, 4> cells{};
        bool valid = true;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto value = RecordText::TryParseInt(numbers[i]);
            valid = valid && value && RecordText::IsCell(*value);
            if (value) cells[i] = *value;
        }
        if (!valid) {
            DataError("tutorial", item);
            continue;
        }
        tutorial1X = cells[0];
        tutorial1Y = cells[1];
        tutorial2X = cells[2];
        tutorial2Y = cells[3];
    }
}
