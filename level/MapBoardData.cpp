#include "level/MapBoardData.h"

#include <algorithm>
#include <array>

#include "board/BoardManager.h"
#include "editor/MapToolGeneratorSpecialMenu.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/io/Format.h"
#include "level/MapData.h"
#include "level/RecordText.h"
#include "player/PacketGameMapData.h"

using oxbrite::gt::maptool::MapToolGeneratorSpecialMenu;

namespace {

constexpr int kCellCount = kBoardSize * kBoardSize;
// Redraws of one cell's first colour before the last colour drawn is kept, so that a board whose
// colours cannot avoid a line (one colour in play) still fills.
constexpr int kMaxFirstColorRedraws = 100;
constexpr long long kMaxWeightedListSize = 10000;
constexpr std::array<int, 4> kFallbackColorWeights{25, 25, 25, 25};
constexpr std::array<int, 3> kFallbackBringDownWeights{33, 33, 34};

bool Skipped(std::string_view field) { return field.empty() || field == "NULL"; }

std::string TwoDigits(int value) { return engine::Format("{0:00}", value); }

void DataError(std::string_view what, std::string_view text) {
    engine::Debug::LogWarning(std::string(what) + " data error : " + std::string(text));
}

// A weighted list, or the fallback weights when every weight is 0 or less.
void BuildWeightedList(std::vector<int>& list, std::span<const int> weights, std::span<const int> fallback,
                       std::string_view name) {
    MapBoardData::GenerateRandomList(list, weights);
    if (!list.empty()) return;
    engine::Debug::LogWarning(std::string(name) + " is empty");
    MapBoardData::GenerateRandomList(list, fallback);
}

// The level's bring-down kinds, each as often as its weight.
void BuildBringDownList(MapData& level) {
    BuildWeightedList(level.dropRandomBringDown, level.dropBringDownProb, kFallbackBringDownWeights,
                      "dropBringDownProb");
}

struct FootprintSize {
    int width, height;
};

FootprintSize SizeOf(RescueGingerManSize size) {
    static constexpr std::array<FootprintSize, 9> kSizes{
        {{0, 0}, {1, 2}, {2, 1}, {2, 4}, {4, 2}, {3, 6}, {6, 3}, {4, 8}, {8, 4}}};
    const int index = engine::ToUnderlying(size);
    return index >= 0 && index < static_cast<int>(kSizes.size()) ? kSizes[index] : FootprintSize{0, 0};
}

RescueGingerManSize FootprintOf(int width, int height) {
    return engine::EnumParse<RescueGingerManSize>("Size" + std::to_string(width) + "x" + std::to_string(height))
        .value_or(RescueGingerManSize::Null);
}

bool RectangleOnBoard(int left, int top, int width, int height) {
    return width >= 1 && height >= 1 && RecordText::IsCell(left) && RecordText::IsCell(left + width - 1) &&
           RecordText::IsCell(top) && RecordText::IsCell(top - height + 1);
}

}  // namespace

MapBoardData::MapBoardData() = default;

MapBoardData::MapBoardData(const PacketGameMapData& record) {
    if (!Skipped(record.road)) ReadRoad(record.road);
    if (!Skipped(record.board_data)) ReadBoard(record.board_data);
    if (!Skipped(record.moving)) ReadMoving(record.moving);
    if (!Skipped(record.rotation)) ReadRotation(record.rotation);
    if (!Skipped(record.drop_block_prob)) ReadDropBlockProb(record.drop_block_prob);
    if (!Skipped(record.drop)) ReadDrop(record.drop);
    if (!Skipped(record.map_param)) ReadMapParam(record.map_param);
}

bool MapBoardData::GetSlot(int x, int y) const {
    return RecordText::IsCell(x) && RecordText::IsCell(y) && slots[x][y];
}

int MapBoardData::GetChip(int x, int y) const {
    return RecordText::IsCell(x) && RecordText::IsCell(y) ? chips[x][y] : 0;
}

int MapBoardData::GetChipDig(int x, int y) const {
    const MapData* level = MapData::main.get();
    if (!level || x < 0 || y < 0 || x >= level->widthDig || y >= level->heightDig) return 0;
    if (x >= static_cast<int>(level->chipsDig.size()) || y >= static_cast<int>(level->chipsDig[x].size())) return 0;
    return level->chipsDig[x][y];
}

// ---- colours -------------------------------------------------------------------------------

int MapBoardData::GetChipCount() const {
    return static_cast<int>(std::count_if(dropBlockProb.begin(), dropBlockProb.end(), [](int w) { return w > 0; }));
}

void MapBoardData::GenerateRandomList(std::vector<int>& list, std::span<const int> weights) {
    list.clear();
    long long total = 0;
    for (int weight : weights) total += std::max(weight, 0);
    // Weights from a record are meant as percentages; huge ones are scaled down in proportion
    // rather than made into a list of billions of entries.
    const bool scaled = total > kMaxWeightedListSize;
    if (scaled) engine::Debug::LogWarning("drop weights too large : " + std::to_string(total));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        long long count = std::max(weights[i], 0);
        if (scaled && count > 0) count = std::max(1LL, count * kMaxWeightedListSize / total);
        list.insert(list.end(), static_cast<std::size_t>(count), static_cast<int>(i));
    }
}

void MapBoardData::BuildRandomChipList() {
    BuildWeightedList(dropRandomChipColor, dropBlockProb, kFallbackColorWeights, "dropBlockProb");
    chipCount = GetChipCount() > 0 ? GetChipCount() : static_cast<int>(kFallbackColorWeights.size());
}

int MapBoardData::GetRandomChip() {
    if (dropRandomChipColor.empty()) BuildRandomChipList();
    return dropRandomChipColor[engine::Random::Range(0, static_cast<int>(dropRandomChipColor.size()))];
}

int MapBoardData::GetRandomChipExceptOneColor(int colour) {
    if (dropRandomChipColor.empty()) BuildRandomChipList();
    const auto others = static_cast<int>(dropRandomChipColor.size()) -
                        static_cast<int>(std::count(dropRandomChipColor.begin(), dropRandomChipColor.end(), colour));
    if (dropRandomChipColor.size() == 1 || others == 0) return colour;
    // A uniform draw among the entries of another colour, as redrawing until one comes up would give.
    int pick = engine::Random::Range(0, others);
    for (int entry : dropRandomChipColor) {
        if (entry == colour) continue;
        if (pick-- == 0) return entry;
    }
    return colour;
}

int MapBoardData::GetRandomBringDown() {
    MapData* level = MapData::main.get();
    if (!level) return 0;
    if (level->dropRandomBringDown.empty()) BuildBringDownList(*level);
    const auto& list = level->dropRandomBringDown;
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

void MapBoardData::AddChipTypeInRandomList() {
    if (dropRandomChipColor.empty()) BuildRandomChipList();
    std::vector<int> missing;
    for (int c = 0; c < kColorCount; ++c)
        if (std::find(dropRandomChipColor.begin(), dropRandomChipColor.end(), c) == dropRandomChipColor.end())
            missing.push_back(c);
    if (!missing.empty()) {
        const int added = missing[engine::Random::Range(0, static_cast<int>(missing.size()))];
        dropRandomChipColor.insert(dropRandomChipColor.end(), 20, added);
    }

    BoardManager* board = BoardManager::main.get();
    if (!board || board->dicGeneratorSpecialDrop.empty()) return;
    std::array<bool, kColorCount + 1> used{};
    for (const auto& [position, list] : board->dicGeneratorSpecialDrop)
        for (const auto& row : list.dropBlocks)
            if (row.prob > 0 && row.chipColor >= 1 && row.chipColor <= kColorCount) used[row.chipColor] = true;
    std::vector<int> unused;
    for (int c = 1; c <= kColorCount; ++c)
        if (!used[c]) unused.push_back(c);
    if (unused.empty()) return;
    const int colour = unused[engine::Random::Range(0, static_cast<int>(unused.size()))];
    // The plain row of that colour (row colour - 1) has no weight yet, so taking it keeps totalProb
    // the sum of the rows; the row numbered by the colour itself may be one the list draws from.
    for (auto& [position, list] : board->dicGeneratorSpecialDrop) {
        list.totalProb += 30;
        list.dropBlocks[colour - 1] = MapDataDropProbBlock(ChipType::SimpleChip, colour, 30);
    }
}

// ---- play start ----------------------------------------------------------------------------

void MapBoardData::InitForGamePlay() {
    BuildRandomChipList();
    MapData* level = MapData::main.get();
    if (level) BuildBringDownList(*level);
    for (auto& group : listMovingSlot) group.InitForGamePlay();
    for (auto& group : listRotationSlot) group.InitForGamePlay();
    if (level && level->target == GoalTarget::Digging) level->InitForDiggingMode();
}

void MapBoardData::FirstChipGeneration() {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const IBlockType block = blocks[x][y];
            if (!slots[x][y]) chips[x][y] = -1;
            if (slots[x][y] && block != IBlockType::None && !MapData::IsBlockTypeIncludingChip(block))
                chips[x][y] = -1;
            if (MapData::IsBlockTypeIncludingChip(block) && chips[x][y] == -1) chips[x][y] = 0;
            if (MapData::IsNumberChocolate(block) && inOrder[x][y] == 1)
                chips[x][y] = engine::ToUnderlying(block) - engine::ToUnderlying(IBlockType::NumberChocolate);
        }
    }
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (chips[x][y] == 0) NewRandomChipFirstGeneration(x, y, true);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (chips[x][y] > 0 && chips[x][y] != 9 && chips[x][y] != 10) chips[x][y] -= 1;
}

void MapBoardData::NewRandomChipFirstGeneration(int x, int y, bool unmatching) {
    if (chips[x][y] == -1) chips[x][y] = 0;
    chips[x][y] = GetRandomChip() + 1;
    if (!unmatching) return;
    auto is = [&](int cx, int cy, int c) { return GetChip(cx, cy) == c; };
    auto makesLineOrSquare = [&](int c) {
        return (is(x, y + 1, c) && is(x, y + 2, c)) || (is(x + 1, y, c) && is(x + 2, y, c)) ||
               (is(x, y - 1, c) && is(x, y - 2, c)) || (is(x - 1, y, c) && is(x - 2, y, c)) ||
               (is(x - 1, y, c) && is(x + 1, y, c)) || (is(x, y - 1, c) && is(x, y + 1, c)) ||
               (is(x - 1, y + 1, c) && is(x, y + 1, c) && is(x - 1, y, c)) ||
               (is(x, y + 1, c) && is(x + 1, y + 1, c) && is(x + 1, y, c)) ||
               (is(x - 1, y, c) && is(x - 1, y - 1, c) && is(x, y - 1, c)) ||
               (is(x, y - 1, c) && is(x + 1, y - 1, c) && is(x + 1, y, c));
    };
    for (int redraws = 0; redraws < kMaxFirstColorRedraws && makesLineOrSquare(chips[x][y]); ++redraws)
        chips[x][y] = GetRandomChip() + 1;
}

// ---- editing -------------------------------------------------------------------------------

void MapBoardData::SetChip(int x, int y, ChipType kind, int colour) {
    auto set = [&](int c, Powerup power) {
        chips[x][y] = c;
        powerUps[x][y] = power;
    };
    switch (kind) {
        case ChipType::SimpleChip: set(colour, Powerup::None); break;
        case ChipType::SimpleBomb: set(colour, Powerup::SimpleBomb); break;
        case ChipType::HBomb: set(colour, Powerup::ColorHBomb); break;
        case ChipType::VBomb: set(colour, Powerup::ColorVBomb); break;
        case ChipType::RainbowBomb: set(0, Powerup::RainbowBomb); break;
        case ChipType::BringDown: set(0, Powerup::BringDownObject); break;
        case ChipType::CandyChip: set(0, Powerup::CandyChip); break;
        case ChipType::ChamelonChip: set(0, Powerup::Chameleon); break;
        case ChipType::OreoCracker: set(0, Powerup::OreoCracker); break;
        case ChipType::None: set(0, Powerup::None); break;
        case ChipType::Empty: set(-1, Powerup::None); break;
        default: break;
    }
    if (MapData::GetBlockLayerNo(blocks[x][y]) != 2) blocks[x][y] = IBlockType::None;
}

void MapBoardData::SetRescueBear(int x, int y, int w, int h) { rescueGinerManSize[x][y] = FootprintOf(w, h); }

void MapBoardData::SetRailNextPosition(int x, int y, int nextX, int nextY) {
    dicRailNextPosition[BoardPosition(x, y)] = BoardPosition(nextX, nextY);
    rail[x][y] = true;
}

void MapBoardData::RemoveRail(int x, int y) {
    dicRailNextPosition.erase(BoardPosition(x, y));
    rail[x][y] = false;
    railImage[x][y] = 0;
}

void MapBoardData::AddGeneratorDropList(BoardPosition position) {
    dicGeneratorDropBlock.try_emplace(position, position.x, position.y);
}

void MapBoardData::SetGeneratorDropBlock(BoardPosition position, int index, std::string_view code) {
    AddGeneratorDropList(position);
    auto& entries = dicGeneratorDropBlock[position].dropBlocks;
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    entries[index] = MapDataDropBlock(MapData::GetChipTypeFromString(code), MapData::GetChipColorFromString(code));
}

void MapBoardData::AddGeneratorSpecialDropList(BoardPosition position) {
    dicGeneratorSpecialDropBlock.try_emplace(position, position.x, position.y);
}

void MapBoardData::SetGeneratorSpecialDropBlock(BoardPosition position, int index, std::string_view code,
                                                int probability) {
    AddGeneratorSpecialDropList(position);
    auto& rows = dicGeneratorSpecialDropBlock[position].dropBlocks;
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    rows[index] = MapDataDropProbBlock(MapData::GetChipTypeFromString(code), MapData::GetChipColorFromString(code),
                                       probability);
}

void MapBoardData::AddRotationSlot(bool isGrid, int cx, int cy, int size, bool clockwise) {
    for (const auto& group : listRotationSlot) {
        if (group.centerX == cx && group.centerY == cy) {
            engine::Debug::LogWarning("already exist");
            return;
        }
    }
    listRotationSlot.emplace_back(isGrid, cx, cy, size, clockwise);
}

void MapBoardData::RemoveRotationSlot(int cx, int cy) {
    const auto found = std::find_if(listRotationSlot.begin(), listRotationSlot.end(),
                                    [&](const auto& g) { return g.centerX == cx && g.centerY == cy; });
    if (found != listRotationSlot.end()) listRotationSlot.erase(found);
}

void MapBoardData::AddMovingSlot(int sx, int sy, MovingDirection direction, int w, int h, int moveCount) {
    for (const auto& group : listMovingSlot) {
        if (group.startX == sx && group.startY == sy) {
            engine::Debug::LogWarning("already exist");
            return;
        }
    }
    int tx = sx, ty = sy;
    switch (direction) {
        case MovingDirection::Right: tx += moveCount; break;
        case MovingDirection::Up: ty += moveCount; break;
        case MovingDirection::Left: tx -= moveCount; break;
        case MovingDirection::Down: ty -= moveCount; break;
        default: break;
    }
    listMovingSlot.emplace_back(sx, sy, tx, ty, w, h);
}

void MapBoardData::RemoveMovingSlot(int sx, int sy) {
    const auto found = std::find_if(listMovingSlot.begin(), listMovingSlot.end(),
                                    [&](const auto& g) { return g.startX == sx && g.startY == sy; });
    if (found != listMovingSlot.end()) listMovingSlot.erase(found);
}

// ---- reader --------------------------------------------------------------------------------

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

void MapBoardData::ReadBoard(std::string_view text) {
    const auto cells = RecordText::Split(text, ',');
    if (cells.size() != kCellCount)
        engine::Debug::LogWarning(std::to_string(cells.size()) + " - block size is not " + std::to_string(kCellCount));
    for (std::size_t i = 0; i < cells.size() && i < kCellCount; ++i)
        ReadCell(static_cast<int>(i % kBoardSize), static_cast<int>(i / kBoardSize), cells[i]);
}

void MapBoardData::ReadCell(int x, int y, std::string_view cell) {
    const auto parts = RecordText::Split(cell, ':');
    const std::string_view first = parts[0];
    if (first == "0") {
        slots[x][y] = false;
        return;
    }
    slots[x][y] = true;
    std::size_t firstToken = 1;
    switch (first.empty() ? '\0' : first[0]) {
        case 'E': chips[x][y] = -1; break;
        case 'N':
            chips[x][y] = RecordText::Digit(first, 1);
            if (first.size() >= 3) {
                switch (first[2]) {
                    case 'H': powerUps[x][y] = Powerup::ColorHBomb; break;
                    case 'V': powerUps[x][y] = Powerup::ColorVBomb; break;
                    case 'B': powerUps[x][y] = Powerup::SimpleBomb; break;
                    case 'W': powerUps[x][y] = Powerup::RainbowBomb; break;
                    case 'L': powerUps[x][y] = Powerup::CandyChip; break;
                    case 'D': powerUps[x][y] = Powerup::BringDownObject; break;
                    case 'R': powerUps[x][y] = Powerup::Chameleon; break;
                    case 'O': powerUps[x][y] = Powerup::OreoCracker; break;
                    default: break;
                }
            }
            break;
        case 'O':
            ReadObstacleCode(x, y, first);
            if (MapData::IsNumberChocolate(blocks[x][y]) && parts.size() > 1) {
                firstToken = 2;
                // The order picks the chocolate's picture and its place in the waking order: 1 to 9.
                const int order = RecordText::ParseInt(parts[1]);
                if (order >= 1 && order <= 9)
                    inOrder[x][y] = order;
                else if (order != 0)
                    DataError("number chocolate", cell);
            }
            break;
        default: break;  // a random piece
    }
    for (std::size_t i = firstToken; i < parts.size(); ++i) ReadCellToken(x, y, parts[i]);
}

void MapBoardData::ReadCellToken(int x, int y, std::string_view token) {
    if (token.starts_with("RBN")) {
        if (token.size() < 5) return;
        ribbon[x][y] = RecordText::Digit(token, 3) * 10 + RecordText::Digit(token, 4);
        if (token.size() == 7) knot[x][y] = RecordText::Digit(token, 6);
    } else if (token.starts_with("YARN")) {
        yarn[x][y] = true;
        if (token.size() == 6) clothButton[x][y] = RecordText::Digit(token, 5);
    } else if (token.starts_with("RAIL")) {
        if (token.size() < 6) return;
        const int nextX = RecordText::Digit(token, 4);
        const int nextY = RecordText::Digit(token, 5);
        if (!RecordText::IsCell(nextX) || !RecordText::IsCell(nextY)) {
            DataError("rail", token);
            return;
        }
        SetRailNextPosition(x, y, nextX, nextY);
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
        if (token.size() != 4) return;
        const int w = RecordText::Digit(token, 2);
        const int h = RecordText::Digit(token, 3);
        if (w != 0 && h != 0) rescueGinerManSize[x][y] = FootprintOf(w, h);
    } else if (token.starts_with("D")) {
        if (token.size() < 2) return;
        switch (token[1]) {
            case 'R': dropDirection[x][y] = DropDirection::Right; break;
            case 'L': dropDirection[x][y] = DropDirection::Left; break;
            case 'U': dropDirection[x][y] = DropDirection::Up; break;
            case 'D': dropDirection[x][y] = DropDirection::Down; break;
            default: break;
        }
        if (token.size() == 3 && token[2] == 'L') dropLock[x][y] = true;
    } else if (token == "G") {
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
        if (group.empty()) continue;
        const auto parts = RecordText::Split(group, ':');
        if (parts.size() != 2 || parts[0].size() != 4 || parts[1].size() != 2) {
            DataError("moving", group);
            continue;
        }
        const auto d = [&](std::size_t part, std::size_t i) { return RecordText::Digit(parts[part], i); };
        MapDataMovingSlot slot(d(0, 0), d(0, 1), d(0, 2), d(0, 3), d(1, 0), d(1, 1));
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
        MapDataRotationSlot slot(size % 2 == 0, RecordText::Digit(parts[0], 0), RecordText::Digit(parts[0], 1), size,
                                 parts[1][1] == 'C');
        if (!RectangleOnBoard(slot.Left(), slot.Top(), size, size)) {
            DataError("rotation", group);
            continue;
        }
        listRotationSlot.push_back(std::move(slot));
    }
}

void MapBoardData::ReadDropBlockProb(std::string_view text) {
    const auto items = RecordText::Split(text, ',');
    for (std::size_t k = 0; k < items.size() && k < dropBlockProb.size(); ++k)
        dropBlockProb[k] = RecordText::ParseInt(items[k]);
}

void MapBoardData::ReadDrop(std::string_view text) {
    for (std::string_view item : RecordText::Split(text, ',')) {
        if (item.size() <= 3) continue;
        if (item.starts_with("GS|"))
            ReadSpecialDropList(item);
        else
            ReadDropList(item);
    }
}

void MapBoardData::ReadDropList(std::string_view item) {
    const std::size_t equals = item.find('=');
    const auto list = dicGeneratorDropBlock.find(BoardPosition(RecordText::Digit(item, 0), RecordText::Digit(item, 1)));
    if (equals == std::string_view::npos || list == dicGeneratorDropBlock.end()) return;
    const auto entries = RecordText::Split(item.substr(equals + 1), ':');
    auto& slotsOfList = list->second.dropBlocks;
    for (std::size_t j = 0; j < entries.size() && j < slotsOfList.size(); ++j) {
        if (entries[j] == "0") continue;
        slotsOfList[j] =
            MapDataDropBlock(MapData::GetChipTypeFromString(entries[j]), MapData::GetChipColorFromString(entries[j]));
    }
}

void MapBoardData::ReadSpecialDropList(std::string_view item) {
    const std::size_t equals = item.find('=');
    const auto list =
        dicGeneratorSpecialDropBlock.find(BoardPosition(RecordText::Digit(item, 3), RecordText::Digit(item, 4)));
    if (equals == std::string_view::npos || list == dicGeneratorSpecialDropBlock.end()) return;
    for (std::string_view entry : RecordText::Split(item.substr(equals + 1), ':')) {
        const std::size_t dash = entry.find('-');
        const std::string_view code = entry.substr(0, dash);
        const int row = MapToolGeneratorSpecialMenu::GetGeneratorSpecialBlockIndex(code);
        if (row < 0) continue;
        // A weight below 0 counts as none, as the writer, which leaves such rows out, would have it.
        const int prob = dash == std::string_view::npos ? 0 : std::max(RecordText::ParseInt(entry.substr(dash + 1)), 0);
        list->second.dropBlocks[row] =
            MapDataDropProbBlock(MapData::GetChipTypeFromString(code), MapData::GetChipColorFromString(code), prob);
    }
}

void MapBoardData::ReadMapParam(std::string_view text) {
    for (std::string_view item : RecordText::Split(text, '/')) {
        if (!item.starts_with("Tutorial")) continue;
        const auto parts = RecordText::Split(item, ':');
        if (parts.size() != 2) continue;
        const auto numbers = RecordText::Split(parts[1], ',');
        if (numbers.size() != 4) continue;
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

// ---- writers -------------------------------------------------------------------------------

std::string MapBoardData::GetBoardJsonFormat(GoalTarget goalTarget) const {
    std::string out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x > 0 || y > 0) out += ',';
            out += GetSlotInfoJsonFormat(x, y, goalTarget);
        }
    }
    return out;
}

std::string MapBoardData::GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const {
    std::string out;
    auto group = [&out](const std::string& text) {
        if (!text.empty()) out += ":" + text;
    };
    const bool present = slots[x][y];
    const IBlockType block = blocks[x][y];

    if (!present) {
        out = "0";
    } else {
        if (powerUps[x][y] == Powerup::None)
            out = chips[x][y] == 0 ? "R" : chips[x][y] == -1 ? "E" : "N" + std::to_string(chips[x][y]);
        else
            out = MapData::GetChipJsonFormat(MapData::GetChipTypeFromPower(engine::ToUnderlying(powerUps[x][y])),
                                             chips[x][y]);
        // An obstacle without a code of its own cannot be stored; the cell keeps its piece.
        if (block != IBlockType::None && block != IBlockType::Ribbon && MapData::GetBlockLayerNo(block) == 1) {
            if (std::string code = MapData::GetBlockJsonFormat(block); !code.empty()) {
                out = code;
                if (MapData::IsNumberChocolate(block)) out += ":" + std::to_string(inOrder[x][y]);
            }
        }
        const BoardPosition position(x, y);
        group(dicGeneratorSpecialDropBlock.contains(position) ? "GS"
              : dicGeneratorDropBlock.contains(position)      ? "G"
                                                              : "");
        std::string direction;
        switch (dropDirection[x][y]) {
            case DropDirection::Right: direction = "DR"; break;
            case DropDirection::Left: direction = "DL"; break;
            case DropDirection::Up: direction = "DU"; break;
            default: break;
        }
        if (dropLock[x][y]) direction = (dropDirection[x][y] == DropDirection::Down ? "DD" : direction) + "L";
        group(direction);
        if (MapData::GetBlockLayerNo(block) == 2) group(MapData::GetBlockJsonFormat(block));
        if (const FootprintSize size = SizeOf(rescueGinerManSize[x][y]); size.width > 0)
            group(engine::Format("RB{0}{1}", size.width, size.height));
    }
    if (rockCandyTile[x][y] > 0) group("B" + std::to_string(rockCandyTile[x][y]));
    if (jellyTile[x][y]) group("J");
    if (milkTile[x][y]) group("MK");
    if (present) {
        if (goalTarget == GoalTarget::BringDown || goalTarget == GoalTarget::CollectCracker)
            group(bringDownGenerator[x][y] ? "BDS" : bringDownGoal[x][y] ? "BDE" : "");
        if (const auto next = dicRailNextPosition.find(BoardPosition(x, y)); next != dicRailNextPosition.end())
            group(engine::Format("RAIL{0}{1}", next->second.x, next->second.y) +
                  (railImage[x][y] > 0 ? TwoDigits(railImage[x][y]) : ""));
        if (safeObsSlot[x][y]) group("SAFE");
        if (tunnel[x][y] > 0) group("TN" + std::to_string(tunnel[x][y]));
        if (ribbon[x][y] > 0)
            group("RBN" + TwoDigits(ribbon[x][y]) + (knot[x][y] > 0 ? "." + std::to_string(knot[x][y]) : ""));
        if (yarn[x][y]) group("YARN" + (clothButton[x][y] > 0 ? "." + std::to_string(clothButton[x][y]) : ""));
    }
    if (wallsH[x][y]) group("WH");
    if (wallsV[x][y]) group("WV");
    return out;
}

std::string MapBoardData::GetRoadJsonFormat() const {
    return engine::Format("{0}{1}:{2}{3}", gateEnterX, gateEnterY, gateExitX, gateExitY);
}

std::string MapBoardData::GetGeneratorDropJsonFormat() const {
    std::vector<std::string> lists;
    for (const auto& [position, list] : dicGeneratorDropBlock)
        if (!list.IsAllRandomValue()) lists.push_back(list.GetJsonFormat());
    return RecordText::Join(lists, ",");
}

std::string MapBoardData::GetGeneratorSpecialDropJsonFormat() const {
    std::vector<std::string> lists;
    for (const auto& [position, list] : dicGeneratorSpecialDropBlock) lists.push_back(list.GetJsonFormat());
    return RecordText::Join(lists, ",");
}

std::string MapBoardData::GetDropBlockProbJsonFormat() const {
    return RecordText::JoinNumbers(dropBlockProb, ",");
}

std::string MapBoardData::GetMovingJsonFormat() const {
    std::vector<std::string> groups;
    for (const auto& group : listMovingSlot) groups.push_back(group.GetJsonFormat());
    return RecordText::Join(groups, ",");
}

std::string MapBoardData::GetRotaitonJsonFormat() const {
    std::vector<std::string> groups;
    for (const auto& group : listRotationSlot) groups.push_back(group.GetJsonFormat());
    return RecordText::Join(groups, ",");
}

std::string MapBoardData::GetMapParamJsonFormat() const {
    if (tutorial1X == -1 || tutorial1Y == -1 || tutorial2X == -1 || tutorial2Y == -1) return {};
    return "Tutorial:" + engine::Format("{0},{1},{2},{3}", tutorial1X, tutorial1Y, tutorial2X, tutorial2Y);
}

// The board record of a board model: what the editor saves. The special-drop lists are written
// even when the board has no plain drop list, so that they survive a save.
PacketGameMapData::PacketGameMapData(int levelGid, int boardMid, GoalTarget goalTarget, const MapBoardData& board)
    : board_data(board.GetBoardJsonFormat(goalTarget)),
      drop_block_prob(board.GetDropBlockProbJsonFormat()),
      gid(levelGid),
      map_param(board.GetMapParamJsonFormat()),
      mid(boardMid),
      moving(board.GetMovingJsonFormat()),
      road(board.GetRoadJsonFormat()),
      rotation(board.GetRotaitonJsonFormat()) {
    const std::string plain = board.GetGeneratorDropJsonFormat();
    const std::string special = board.GetGeneratorSpecialDropJsonFormat();
    drop = plain + (!plain.empty() && !special.empty() ? "," : "") + special;
}
