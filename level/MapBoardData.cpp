/*
 * Turns colour weights into lists to draw pieces from, makes the first fill of a board and applies
 * the level editor's changes to it. Play start builds the lists, and the draws build the colour
 * list themselves if it is still empty. The bring-down list belongs to the current level,
 * MapData::main, and not to the board. Until the first fill is over, a cell's colour counts from 1
 * with 0 for a random piece; afterwards it counts from 0. In both, -1 means no piece.
 */
#include "level/MapBoardData.h"

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "level/MapData.h"
#include "level/RecordText.h"

namespace {
// Redraws of one cell's first colour before the last colour drawn is kept, so that a board whose
// colours cannot avoid a line (one colour in play) still fills.
constexpr int kMaxFirstColorRedraws = 100;
constexpr long long kMaxWeightedListSize = 10000;
constexpr std::array<int, 4> kFallbackColorWeights{25, 25, 25, 25};
// The weights add up to 100, hence the odd 34.
constexpr std::array<int, 3> kFallbackBringDownWeights{33, 33, 34};

// A weighted list, or the fallback weights when every weight is 0 or less.
void BuildWeightedList(std::vector<int>& list, std::span<const int> weights, std::span<const int> fallback,
                       std::string_view name) {
    // Each call clears the list first, so the fallback never mixes with the level's own weights.
    // The draws rely on the list not being empty afterwards.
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
}  // namespace

MapBoardData::MapBoardData() = default;

// The 0 returned outside the grid equals no colour drawn in the first fill, which are 1 to 6, so
// the line test there can look past the edge without checks of its own.
int MapBoardData::GetChip(int x, int y) const {
    return RecordText::IsCell(x) && RecordText::IsCell(y) ? chips[x][y] : 0;
}

// Both the declared size and the real size of the columns are checked, as the two are held
// separately and a column may be shorter than heightDig.
int MapBoardData::GetChipDig(int x, int y) const {
    const MapData* level = MapData::main.get();
    if (!level || x < 0 || y < 0 || x >= level->widthDig || y >= level->heightDig) return 0;
    if (x >= static_cast<int>(level->chipsDig.size()) || y >= static_cast<int>(level->chipsDig[x].size())) return 0;
    return level->chipsDig[x][y];
}

// ---- colours -------------------------------------------------------------------------------

int MapBoardData::GetChipCount() const {
    // Counts the colours that can drop, not their weights: 25, 25, 50, 0, 0, 0 gives 3.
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
        // The floor of 1 keeps a rare entry drawable. Weights 30000, 10000 and 1 total 40001 and
        // become 7499, 2499 and 1. The product is formed in long long, as it would overflow an
        // int.
        if (scaled && count > 0) count = std::max(1LL, count * kMaxWeightedListSize / total);
        list.insert(list.end(), static_cast<std::size_t>(count), static_cast<int>(i));
    }
}

void MapBoardData::BuildRandomChipList() {
    BuildWeightedList(dropRandomChipColor, dropBlockProb, kFallbackColorWeights, "dropBlockProb");
    // With no weight above 0 the list came from the fallback, so the count is that of the
    // fallback's colours, 4.
    chipCount = GetChipCount() > 0 ? GetChipCount() : static_cast<int>(kFallbackColorWeights.size());
}

int MapBoardData::GetRandomChip() {
    if (dropRandomChipColor.empty()) BuildRandomChipList();
    return dropRandomChipColor[engine::Random::Range(0, static_cast<int>(dropRandomChipColor.size()))];
}

// Returns the excluded colour itself when the list holds nothing else, so a caller can't rely on
// getting a different one.
int MapBoardData::GetRandomChipExceptOneColor(int colour) {
    if (dropRandomChipColor.empty()) BuildRandomChipList();
    const auto others = static_cast<int>(dropRandomChipColor.size()) -
                        static_cast<int>(std::count(dropRandomChipColor.begin(), dropRandomChipColor.end(), colour));
    if (dropRandomChipColor.size() == 1 || others == 0) return colour;
    // A uniform draw among the entries of another colour, as redrawing until one comes up would give.
    int pick = engine::Random::Range(0, others);
    // Walks to the chosen entry, passing over the excluded colour. With the list 0, 0, 1, 2,
    // colour 0 excluded and pick 1, the entry 1 uses up the pick and 2 is returned.
    for (int entry : dropRandomChipColor) {
        if (entry == colour) continue;
        if (pick-- == 0) return entry;
    }
    return colour;
}

// Without a current level there are no weights to draw by, and the result is kind 0.
int MapBoardData::GetRandomBringDown() {
    MapData* level = MapData::main.get();
    if (!level) return 0;
    if (level->dropRandomBringDown.empty()) BuildBringDownList(*level);
    const auto& list = level->dropRandomBringDown;
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

// Only the list grows: dropBlockProb and chipCount stay as they are, so the added colour is lost
// when the list is next rebuilt from the weights.
void MapBoardData::AddChipTypeInRandomList(std::map<BoardPosition, MapDataGeneratorSpecialDrop>* specialDrops) {
    if (dropRandomChipColor.empty()) BuildRandomChipList();
    std::vector<int> missing;
    for (int c = 0; c < kColorCount; ++c)
        if (std::find(dropRandomChipColor.begin(), dropRandomChipColor.end(), c) == dropRandomChipColor.end())
            missing.push_back(c);
    if (!missing.empty()) {
        const int added = missing[engine::Random::Range(0, static_cast<int>(missing.size()))];
        // Twenty entries on a list of 100 give the new colour 20 of 120 draws, one in six.
        dropRandomChipColor.insert(dropRandomChipColor.end(), 20, added);
    }

    if (!specialDrops || specialDrops->empty()) return;
    // Rows number their colours from 1, so index 0 stays unused. Rows without weight don't count,
    // since they never drop.
    std::array<bool, kColorCount + 1> used{};
    for (const auto& [position, list] : *specialDrops)
        for (const auto& row : list.dropBlocks)
            if (row.prob > 0 && row.chipColor >= 1 && row.chipColor <= kColorCount) used[row.chipColor] = true;
    std::vector<int> unused;
    for (int c = 1; c <= kColorCount; ++c)
        if (!used[c]) unused.push_back(c);
    if (unused.empty()) return;
    // One colour is drawn for all the lists together, not one for each.
    const int colour = unused[engine::Random::Range(0, static_cast<int>(unused.size()))];
    // The plain row of that colour (row colour - 1) has no weight yet, so taking it keeps totalProb
    // the sum of the rows; the row numbered by the colour itself may be one the list draws from.
    for (auto& [position, list] : *specialDrops) {
        list.totalProb += 30;
        list.dropBlocks[colour - 1] = MapDataDropProbBlock(ChipType::SimpleChip, colour, 30);
    }
}

// ---- play start ----------------------------------------------------------------------------

void MapBoardData::InitForGamePlay() {
    // Rebuilds the list even if it exists, which drops a colour added to it during an earlier
    // play.
    BuildRandomChipList();
    MapData* level = MapData::main.get();
    if (level) BuildBringDownList(*level);
    for (auto& group : listMovingSlot) group.InitForGamePlay();
    for (auto& group : listRotationSlot) group.InitForGamePlay();
    if (level && level->target == GoalTarget::Digging) level->InitForDiggingMode();
}

// Must run once per board: a second run would take the finished colour 0 for a random piece and
// shift the other colours down again.
void MapBoardData::FirstChipGeneration() {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const IBlockType block = blocks[x][y];
            if (!slots[x][y]) chips[x][y] = -1;
            if (slots[x][y] && block != IBlockType::None && !MapData::IsBlockTypeIncludingChip(block)) chips[x][y] = -1;
            // An obstacle that holds a piece can't stand on an empty cell, so the empty mark
            // becomes a request for a random piece.
            if (MapData::IsBlockTypeIncludingChip(block) && chips[x][y] == -1) chips[x][y] = 0;
            // The chocolate first in order shows its own colour: NumberChocolate_3 gives 72 - 69 =
            // 3, which the last pass turns into 2. Plain NumberChocolate gives 0 and so gets a
            // random colour.
            if (MapData::IsNumberChocolate(block) && inOrder[x][y] == 1)
                chips[x][y] = engine::ToUnderlying(block) - engine::ToUnderlying(IBlockType::NumberChocolate);
        }
    }
    // Runs after the whole board is marked, so the line test sees the fixed colours of later cells
    // too. Cells still at 0 match no drawn colour.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (chips[x][y] == 0) NewRandomChipFirstGeneration(x, y, true);
    // Moves the colours from counting from 1 to counting from 0, only after the fill has compared
    // them all. 9 and 10 are left as they are.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (chips[x][y] > 0 && chips[x][y] != 9 && chips[x][y] != 10) chips[x][y] -= 1;
}

void MapBoardData::NewRandomChipFirstGeneration(int x, int y, bool unmatching) {
    if (chips[x][y] == -1) chips[x][y] = 0;
    chips[x][y] = GetRandomChip() + 1;
    if (!unmatching) return;
    auto is = [&](int cx, int cy, int c) { return GetChip(cx, cy) == c; };
    // Covers the cell at either end or in the middle of a line of three, and at each corner of a 2
    // x 2 square.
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
        case ChipType::SimpleChip:
            set(colour, Powerup::None);
            break;
        case ChipType::SimpleBomb:
            set(colour, Powerup::SimpleBomb);
            break;
        case ChipType::HBomb:
            set(colour, Powerup::ColorHBomb);
            break;
        case ChipType::VBomb:
            set(colour, Powerup::ColorVBomb);
            break;
        case ChipType::RainbowBomb:
            set(0, Powerup::RainbowBomb);
            break;
        case ChipType::BringDown:
            set(0, Powerup::BringDownObject);
            break;
        case ChipType::CandyChip:
            set(0, Powerup::CandyChip);
            break;
        case ChipType::ChamelonChip:
            set(0, Powerup::Chameleon);
            break;
        case ChipType::OreoCracker:
            set(0, Powerup::OreoCracker);
            break;
        case ChipType::None:
            set(0, Powerup::None);
            break;
        case ChipType::Empty:
            set(-1, Powerup::None);
            break;
        // A kind not listed, such as CrossBomb, leaves the piece alone, but the obstacle is still
        // cleared below.
        default:
            break;
    }
    // Only an obstacle of layer 2 can stay together with the newly set piece.
    if (MapData::GetBlockLayerNo(blocks[x][y]) != 2) blocks[x][y] = IBlockType::None;
}

// Looks the size up by name, 2 by 3 as "Size2x3", so the enumerators must keep that pattern.
RescueGingerManSize MapBoardData::FootprintOf(int w, int h) {
    return engine::EnumParse<RescueGingerManSize>("Size" + std::to_string(w) + "x" + std::to_string(h))
        .value_or(RescueGingerManSize::Null);
}

void MapBoardData::SetRescueBear(int x, int y, int w, int h) {
    rescueGinerManSize[x][y] = FootprintOf(w, h);
}

// The map entry and the rail flag are set together here and cleared together in RemoveRail; keep
// them in step.
void MapBoardData::SetRailNextPosition(int x, int y, int nextX, int nextY) {
    dicRailNextPosition[BoardPosition(x, y)] = BoardPosition(nextX, nextY);
    rail[x][y] = true;
}

void MapBoardData::RemoveRail(int x, int y) {
    dicRailNextPosition.erase(BoardPosition(x, y));
    rail[x][y] = false;
    railImage[x][y] = 0;
}

// An existing list is left untouched, so calling this again loses no entries.
// SetGeneratorDropBlock relies on that.
void MapBoardData::AddGeneratorDropList(BoardPosition position) {
    dicGeneratorDropBlock.try_emplace(position, position.x, position.y);
}

void MapBoardData::SetGeneratorDropBlock(BoardPosition position, int index, std::string_view code) {
    AddGeneratorDropList(position);
    auto& entries = dicGeneratorDropBlock[position].dropBlocks;
    // An index out of range changes no entry, but the list itself has been created by now.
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
    rows[index] =
        MapDataDropProbBlock(MapData::GetChipTypeFromString(code), MapData::GetChipColorFromString(code), probability);
}

// A group is known by its centre, by which RemoveRotationSlot finds it, so a second one there is
// refused.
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

// Groups are known by their start cell. The target is the start moved by moveCount cells, with y
// growing upwards: from (2, 3), Up by 4 gives (2, 7).
void MapBoardData::AddMovingSlot(int sx, int sy, MovingDirection direction, int w, int h, int moveCount) {
    for (const auto& group : listMovingSlot) {
        if (group.startX == sx && group.startY == sy) {
            engine::Debug::LogWarning("already exist");
            return;
        }
    }
    int tx = sx, ty = sy;
    switch (direction) {
        case MovingDirection::Right:
            tx += moveCount;
            break;
        case MovingDirection::Up:
            ty += moveCount;
            break;
        case MovingDirection::Left:
            tx -= moveCount;
            break;
        case MovingDirection::Down:
            ty -= moveCount;
            break;
        default:
            break;
    }
    listMovingSlot.emplace_back(sx, sy, tx, ty, w, h);
}

void MapBoardData::RemoveMovingSlot(int sx, int sy) {
    const auto found = std::find_if(listMovingSlot.begin(), listMovingSlot.end(),
                                    [&](const auto& g) { return g.startX == sx && g.startY == sy; });
    if (found != listMovingSlot.end()) listMovingSlot.erase(found);
}
