/*
 * Keeps the level and board records received from the server in shared tables keyed by level id,
 * builds editable level models from them, and turns models back into records and short text codes.
 * The level table has to be filled before the board table, because each level's map_count sizes
 * its row of boards. A model built from an id takes its target first, then its goals, boards and
 * mode parameters, since the target decides which parameters are read. For digging levels the
 * boards after the first are joined into one long grid, and the scroll direction governs each
 * conversion between that grid and a single board.
 */
#include "level/MapData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/io/Format.h"
#include "frame/PopupService.h"
#include "frame/SceneControlManager.h"
#include "level/LevelEditing.h"
#include "level/RecordText.h"

namespace {

// Level ids from here on are not part of the episode map.
constexpr int kFirstSpecialGid = 10000;

// A count out of range becomes 0 instead of being clamped. Callers size their board list with the
// result, so such a level gets no board slots at all.
int ValidMapCount(int gid, int mapCount) {
    if (mapCount >= 1 && mapCount <= MapData::MaxSubMapCount) return mapCount;
    engine::Debug::LogWarning("map count error : " + std::to_string(gid) + ", " + std::to_string(mapCount));
    return 0;
}

// "Key:<number>" items of map_mode: the number after the key and its colon.
int NumberAfter(std::string_view item, std::size_t keyLength) {
    // The extra 1 skips the colon: for "ReducingMoveCount:5" and length 17 the number starts at
    // index 18. The size test keeps substr within the item, and a bare key gives 0.
    return item.size() > keyLength ? RecordText::ParseInt(item.substr(keyLength + 1)) : 0;
}

// Overwrites only as many weights as the list holds and ignores items beyond N. Reading "50/50"
// over 33, 33, 34 leaves 50, 50, 34.
template <std::size_t N>
void FillWeights(std::array<int, N>& weights, std::string_view list) {
    const auto items = RecordText::Split(list, '/');
    for (std::size_t i = 0; i < items.size() && i < N; ++i) weights[i] = RecordText::ParseInt(items[i]);
}

}  // namespace

// Optional callback that ReceiveServerMapData runs when boards arrive while the level table is
// still empty.
std::function<bool()> MapData::localLevelTableLoader_;

MapData::MapData() {
    Reset();
}

// Reset runs first through the delegated constructor, so a return before the record is read leaves
// a model with default values and one default board.
MapData::MapData(int levelGid) : MapData() {
    // An empty table means no levels were received, so the model counts as a new level and keeps
    // its default board, also marked new.
    if (dicServerGameData.empty()) {
        isNewLevel = true;
        CurrentMapBoardData().isNewMap = true;
        return;
    }
    const auto found = dicServerGameData.find(levelGid);
    if (found == dicServerGameData.end()) {
        engine::Debug::LogError(std::to_string(levelGid) + " : gid not exist from server data");
        return;
    }
    const PacketGameLevelData& record = found->second;
    receivedServerMapCount = ValidMapCount(record.gid, record.map_count);
    gid = record.gid;
    // The target must be set before ReadMapMode below, which tests it to decide which keys apply.
    target = static_cast<GoalTarget>(record.game_mode);
    moveCount = orgMoveCount = record.move_count;
    scorePoint = {record.star_point_1, record.star_point_2, record.star_point_3};
    bonusOpenConditionStarCount = record.res_star;
    bonusOpenConditionLevel = record.res_level;
    if (!record.collect_data.empty()) ReadCollectData(record.collect_data);

    // Reset's empty board gives way to the level's own.
    listBoardData.clear();

    const auto boards = dicArrayServerMapData.find(gid);
    // Only the map tool treats missing boards as an error and stops here. In other scenes loading
    // goes on, and the board list stays empty.
    if (boards == dicArrayServerMapData.end() && SceneControlManager::IsCurrentSceneType(SceneType::MapTool)) {
        if (PopupService* popups = PopupService::Installed())
            popups->OpenMessage(PopupType::PopupCommonAlarm, "Error", "Sorry, Map board data is lost");
        if (LevelEditing* editor = LevelEditing::Installed()) editor->BoardsMissing();
        engine::Debug::LogError("Map board data is lost. contact tool developer.");
        return;
    }
    if (boards != dicArrayServerMapData.end()) {
        // Empty slots are skipped and the rest close up: with boards 1 and 3 present, board 3
        // lands at index 1. An index here therefore need not equal mid - 1.
        for (const auto& slot : boards->second)
            if (slot) listBoardData.emplace_back(*slot);
    }
    if (!record.map_mode.empty()) ReadMapMode(record.map_mode);
    isNewLevel = false;
    // Runs last because it needs both the goals and the boards in place.
    WarnUnreachableGoals();
}

// Only logs; the level is left as it is. The first pocket found on a board ends the search, and a
// level without a positive N0P goal is not searched.
void MapData::WarnUnreachableGoals() const {
    if (CollectCount("N0P") <= 0) return;
    for (const MapBoardData& board : listBoardData)
        for (const auto& column : board.blocks)
            for (IBlockType kind : column)
                if (kind == IBlockType::Pocket) return;
    engine::Debug::LogWarning(engine::Format("pocket goal without a pocket : {0}", gid));
}

// Restores the defaults and leaves exactly one board, so that index 0 is valid again. Fields not
// named here, such as gid and the scroll direction, keep their values.
void MapData::Reset() {
    reducingMoveCount = 0;
    moveCount = orgMoveCount = 30;
    target = GoalTarget::Score;
    scorePoint = {1000, 3000, 5000};
    dropBringDownProb = {33, 33, 34};
    collectBlocks.fill(MapDataCollectBlock{});
    listBoardData.clear();
    currentBoardDataIndex = 0;
    currentLineDataIndex = 0;
    listBoardData.emplace_back();
}

// Adds the editor's starting content on top of the present state: one goal in the first entry, and
// a generator list for each column in row MaxHeight - 1. It does not call Reset itself.
void MapData::MapToolReset() {
    collectBlocks[0] = MapDataCollectBlock("O2.1", 555);
    MapBoardData& board = CurrentMapBoardData();
    for (int x = 0; x < MaxWidth; ++x) board.AddGeneratorDropList(BoardPosition(x, MaxHeight - 1));
}

// Returns a usable board even for a bad index: the first one, or a newly added one when the list
// is empty. The index itself is not corrected, so the warning repeats on the next call. The
// reference points into listBoardData and must not be used after the list is cleared.
MapBoardData& MapData::CurrentMapBoardData() {
    if (currentBoardDataIndex < 0 || currentBoardDataIndex >= SubMapCount()) {
        engine::Debug::LogWarning(engine::Format("currentBoardDataIndex index error : count = {0}, index = {1}",
                                                 SubMapCount(), currentBoardDataIndex));
        if (listBoardData.empty()) {
            listBoardData.emplace_back();
            listBoardData.back().isNewMap = true;
        }
        return listBoardData.front();
    }
    return listBoardData[currentBoardDataIndex];
}

GoalTarget MapData::GetGoalTarget(int level) {
    const auto found = dicServerGameData.find(level);
    return found == dicServerGameData.end() ? GoalTarget::Score : static_cast<GoalTarget>(found->second.game_mode);
}

bool MapData::IsHardLevel(int level) {
    const auto found = dicServerGameData.find(level);
    // The values 1 and 3 of res_level mark a hard level. The constructor keeps this same field as
    // bonusOpenConditionLevel, so changing its values affects both uses.
    return found != dicServerGameData.end() && (found->second.res_level == 1 || found->second.res_level == 3);
}

std::string MapData::GetGameMode(int level) {
    const auto found = dicServerGameData.find(level);
    if (found == dicServerGameData.end()) return "[]";
    std::vector<std::string> labels;
    for (std::string_view item : RecordText::Split(found->second.collect_data, ',')) {
        const auto parts = RecordText::Split(item, ':');
        // An item that is not exactly code:count gets no label, while the others are still listed.
        if (parts.size() != 2) continue;
        labels.push_back(
            MapDataCollectBlock::AnalyticsLabel(MapDataCollectBlock::GetCollectBlockTypeFromString(parts[0])));
    }
    return "[" + RecordText::Join(labels, ", ") + "]";
}

// Four kinds have a mode of their own. Of the rest, values 0 to 30 count as Collect and anything
// outside gives None, so a kind added above 30 needs this range widened.
eGameMode MapData::GetGameMode_BlockType(CollectBlockType kind) {
    switch (kind) {
        case CollectBlockType::RescueGingerMan:
            return eGameMode::Hidden;
        case CollectBlockType::BringDown:
            return eGameMode::BringDown;
        case CollectBlockType::Jelly:
            return eGameMode::Spread;
        case CollectBlockType::DiggingCandy:
            return eGameMode::Break;
        default:
            break;
    }
    const int value = engine::ToUnderlying(kind);
    return value >= 0 && value <= 30 ? eGameMode::Collect : eGameMode::None;
}

// Returns the count of the first goal with this code. A missing goal and a goal with count 0 both
// give 0.
int MapData::CollectCount(std::string_view code) const {
    for (const auto& goal : collectBlocks)
        if (goal.blockType == code) return goal.count;
    return 0;
}

void MapData::SetLocalLevelTableLoader(std::function<bool()> loader) {
    localLevelTableLoader_ = std::move(loader);
}

void MapData::ReceiveServerGameData(const std::vector<PacketGameLevelData>& records) {
    dicServerGameData.clear();
    int highest = 0;
    for (const auto& record : records) {
        // try_emplace keeps the first record when an id appears twice. Special ids are stored too,
        // but they do not raise the highest level that MaxEpisode is worked out from.
        dicServerGameData.try_emplace(record.gid, record);
        if (record.gid < kFirstSpecialGid) highest = std::max(highest, record.gid);
    }
    MaxEpisode = GetEpsidoeNoByLevel(highest);
}

void MapData::ReceiveServerMapData(const std::vector<PacketGameMapData>& records) {
    dicArrayServerMapData.clear();
    // The loop below drops boards whose level is unknown, so an empty level table would lose them
    // all. The loader gets a chance to fill it first.
    if (dicServerGameData.empty() && localLevelTableLoader_) localLevelTableLoader_();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PacketGameMapData& record = records[i];
        const auto level = dicServerGameData.find(record.gid);
        if (level == dicServerGameData.end()) continue;
        auto [entry, created] = dicArrayServerMapData.try_emplace(record.gid);
        // The slots are made once, at the level's first board record, and start out empty. A slot
        // without a record stays empty and can be told from a received board.
        if (created) entry->second.resize(ValidMapCount(record.gid, level->second.map_count));
        // mid counts from 1. With a map_count of 3, mid 2 fills slot 1, mid 4 is dropped without a
        // message, and mid 0 is logged and skipped. If a mid comes twice, the later record wins.
        const int slot = record.mid - 1;
        if (slot < 0) {
            engine::Debug::LogWarning("map data error : " + std::to_string(record.gid) + ", " + std::to_string(i));
            continue;
        }
        if (slot < static_cast<int>(entry->second.size())) entry->second[slot] = record;
    }
}

// Returns a description of the first fault found, or nullopt when the record passes. Later checks
// do not run after a fault, so a record with several shows only one at a time.
std::optional<std::string> MapData::RecordFault(const PacketGameLevelData& record) {
    // Both limits are inclusive, and a value within them gives nullopt.
    auto outside = [](std::string_view name, int value, int low, int high) -> std::optional<std::string> {
        if (value >= low && value <= high) return std::nullopt;
        return engine::Format("{0} {1} is not within {2} to {3}", name, value, low, high);
    };
    if (auto fault = outside("gid", record.gid, 1, std::numeric_limits<int>::max())) return fault;
    if (auto fault = outside("map_count", record.map_count, 1, MaxSubMapCount)) return fault;
    if (auto fault = outside("move_count", record.move_count, 1, MaxMoveCount)) return fault;
    // Max is one past the last valid goal, hence the minus 1.
    if (auto fault = outside("game_mode", record.game_mode, engine::ToUnderlying(GoalTarget::Score),
                             engine::ToUnderlying(GoalTarget::Max) - 1))
        return fault;
    if (!record.collect_data.empty()) {
        const auto goals = RecordText::Split(record.collect_data, ',');
        if (goals.size() > static_cast<std::size_t>(MaxCollect))
            return engine::Format("collect_data holds {0} goals, more than {1}", goals.size(), MaxCollect);
        for (std::string_view goal : goals) {
            const auto parts = RecordText::Split(goal, ':');
            // The count is parsed only when there are exactly two parts, so parts[1] is never read
            // beyond the end. Text that is not a number is reported as a malformed goal, not as a
            // count out of range.
            const auto count = parts.size() == 2 ? RecordText::TryParseInt(parts[1]) : std::nullopt;
            if (parts.size() != 2 || parts[0].empty() || !count)
                return "collect_data \"" + std::string(goal) + "\" is not a goal of code:count";
            if (auto fault = outside("the count of goal " + std::string(parts[0]), *count, 1, MaxGoalCount))
                return fault;
        }
    }
    const std::array<int, MAX_STAR_COUNT> stars{record.star_point_1, record.star_point_2, record.star_point_3};
    // Once the scores are sorted, testing the first for a negative value covers all three. Equal
    // scores pass: 0, 0, 0 is accepted, while 1000, 3000, 2000 is not.
    if (stars[0] < 0 || !std::is_sorted(stars.begin(), stars.end()))
        return engine::Format("star scores {0}, {1}, {2} do not rise from 0 on", stars[0], stars[1], stars[2]);
    return std::nullopt;
}

// Counts the unbroken run of complete levels from id 1. It depends on the level table being
// iterated in rising id order: complete levels 1, 2 and 4 give 2, because 4 does not equal held +
// 1.
int MapData::HeldLevelCount() {
    int held = 0;
    for (auto level = dicServerGameData.begin(); level != dicServerGameData.end() && level->first == held + 1;
         ++level) {
        const auto boards = dicArrayServerMapData.find(level->first);
        const int count = level->second.map_count;
        // A level is complete only when its slot list matches map_count and no slot is empty. A
        // bad map_count gives an empty slot list and so ends the run too.
        if (boards == dicArrayServerMapData.end() || count < 1 || static_cast<int>(boards->second.size()) != count ||
            std::find(boards->second.begin(), boards->second.end(), std::nullopt) != boards->second.end())
            break;
        ++held;
    }
    return held;
}

void MapData::UpdateServerGameData(int levelGid, const std::vector<PacketGameLevelData>& records) {
    const auto found = dicServerGameData.find(levelGid);
    // An unknown level is not added, and an empty answer keeps the old record. Only the first
    // record of the answer is used.
    if (found == dicServerGameData.end() || records.empty()) return;
    found->second = records.front();
}

void MapData::UpdateServerMapData(int levelGid, const std::vector<PacketGameMapData>& records) {
    // Sized by the level's own board count: a reload that answers fewer boards than the level has
    // must not drop the boards numbered past the answer's count.
    const auto level = dicServerGameData.find(levelGid);
    if (level == dicServerGameData.end()) return;
    std::vector<std::optional<PacketGameMapData>> boards(ValidMapCount(levelGid, level->second.map_count));
    // The new list replaces the old one as a whole. For a level of 4 boards, an answer with mids 1
    // and 4 fills slots 0 and 3 and leaves slots 1 and 2 empty.
    for (const auto& record : records) {
        const int slot = record.mid - 1;
        if (slot >= 0 && slot < static_cast<int>(boards.size())) boards[slot] = record;
    }
    dicArrayServerMapData[levelGid] = std::move(boards);
}

void MapData::SetCurrentOneMap() {
    // This must be a copy: CurrentMapBoardData returns a reference into the list that the next
    // line clears.
    MapBoardData current = CurrentMapBoardData();
    listBoardData.clear();
    listBoardData.push_back(std::move(current));
    currentBoardDataIndex = 0;
}

void MapData::RemoveSubMap(int index) {
    // The last remaining board cannot be removed. After a removal both indices go back to 0, since
    // the old ones could point past the end or at another board.
    if (SubMapCount() <= 1 || index < 0 || index >= SubMapCount()) return;
    listBoardData.erase(listBoardData.begin() + index);
    currentBoardDataIndex = 0;
    currentLineDataIndex = 0;
}

void MapData::AddNewSubMap() {
    // The new board goes to the end and does not become the current one.
    listBoardData.emplace_back();
    listBoardData.back().isNewMap = true;
}

// Puts the source level's data under toGid in the shared tables for a short time, has the editor
// reopen the level of main, and then puts toGid's own records back. The tables therefore end as
// they began, and the copy does not replace the received records.
void MapData::CopyAndPasteGameData(int toGid, int fromGid) {
    const auto ownLevel = dicServerGameData.find(toGid);
    const auto fromLevel = dicServerGameData.find(fromGid);
    if (ownLevel == dicServerGameData.end() || fromLevel == dicServerGameData.end()) return;
    // Taken by value, because the table entry is overwritten below and has to be restored at the
    // end.
    const PacketGameLevelData ownRecord = ownLevel->second;
    const int fromMapCount = fromLevel->second.map_count;

    // The record goes through a full model and back, so its map_count is the number of boards
    // actually loaded from the source.
    PacketGameLevelData copied{MapData(fromGid)};
    copied.gid = toGid;
    dicServerGameData[toGid] = copied;

    // The optional tells a level without a board entry from one with an empty entry, so that the
    // restore can erase the entry or put it back accordingly.
    std::optional<std::vector<std::optional<PacketGameMapData>>> ownBoards;
    if (auto found = dicArrayServerMapData.find(toGid); found != dicArrayServerMapData.end()) ownBoards = found->second;
    std::vector<std::optional<PacketGameMapData>> clones(ValidMapCount(fromGid, fromMapCount));
    if (auto found = dicArrayServerMapData.find(fromGid); found != dicArrayServerMapData.end()) {
        // Clones are used so that the new gid does not touch the source's records. The loop stops
        // at the shorter of the two lists, and empty slots stay empty.
        for (std::size_t i = 0; i < clones.size() && i < found->second.size(); ++i) {
            if (!found->second[i]) continue;
            clones[i] = found->second[i]->Clone();
            clones[i]->gid = toGid;
        }
    }
    dicArrayServerMapData[toGid] = std::move(clones);

    if (main) {
        // This has to come while the copied records are still in the tables, before the restore
        // below.
        if (LevelEditing* editor = LevelEditing::Installed()) editor->ReopenLevel(main->gid);
        // The received count goes back to what toGid itself had, and the boards beyond it are
        // marked new. With 2 boards of its own and 5 copied, indices 2, 3 and 4 are marked.
        main->receivedServerMapCount = ownRecord.map_count;
        for (int i = std::max(ownRecord.map_count, 0); i < fromMapCount && i < main->SubMapCount(); ++i)
            main->listBoardData[i].isNewMap = true;
    }

    // From here on the tables are restored. A return added above this point would leave the copied
    // records under toGid.
    dicServerGameData[toGid] = ownRecord;
    if (ownBoards)
        dicArrayServerMapData[toGid] = std::move(*ownBoards);
    else
        dicArrayServerMapData.erase(toGid);
}

void MapData::SetWidthDigAndHeightDig() {
    // Board 0 is not part of the digging grid, so 4 boards give 3 * MaxHeight lines.
    const int lines = MaxHeight * (SubMapCount() - 1);
    switch (diggingScrollDirection) {
        case 1:
        case 2:
            widthDig = MaxWidth;
            // With an empty board list the line count is negative, and max turns it into a grid
            // without lines.
            heightDig = std::max(lines, 0);
            break;
        case 3:
        case 4:
            widthDig = std::max(lines, 0);
            heightDig = MaxHeight;
            break;
        default:
            break;
    }
}

void MapData::InitForDiggingMode() {
    // The sizes must be known before the grids are made. An unknown direction leaves the sizes as
    // they were.
    SetWidthDigAndHeightDig();
    auto make = [this](auto value) {
        // Builds widthDig columns of heightDig cells, so the grids are indexed [x][y] like the
        // boards.
        return DigGrid<decltype(value)>(widthDig, std::vector<decltype(value)>(heightDig, value));
    };
    blocksDig = make(IBlockType::None);
    chipsDig = make(0);
    tunnelDig = make(0);
    rockCandyTileDig = make(0);
    powerUpsDig = make(Powerup::None);
    param1Dig = make(0);
    param2Dig = make(0);
    dropDirectionDig = make(DropDirection::Down);
    dropLockDig = make(false);

    const int boards = SubMapCount();
    for (int k = 1; k < boards; ++k) {
        const MapBoardData& board = listBoardData[k];
        int offsetX = 0, offsetY = 0;
        switch (diggingScrollDirection) {
            case 1:
                // Directions 1 and 3 stack the boards in reverse. With 4 boards, board 1 starts at
                // 2 * MaxHeight and board 3 at 0. Directions 2 and 4 start with board 1 at 0.
                offsetY = MaxHeight * (boards - 1 - k);
                break;
            case 2:
                offsetY = MaxHeight * (k - 1);
                break;
            case 3:
                offsetX = MaxWidth * (boards - 1 - k);
                break;
            case 4:
                offsetX = MaxWidth * (k - 1);
                break;
            default:
                continue;
        }
        for (int x = 0; x < MaxWidth; ++x) {
            for (int y = 0; y < MaxHeight; ++y) {
                const int lx = x + offsetX, ly = y + offsetY;
                // Skips cells beyond the grid's size, which would otherwise be written out of
                // bounds.
                if (lx >= widthDig || ly >= heightDig) continue;
                // An absent cell becomes DiggingBlank, so the joined grid needs no separate slot
                // table. The other values are copied whether or not the cell is present.
                blocksDig[lx][ly] = board.slots[x][y] ? board.blocks[x][y] : IBlockType::DiggingBlank;
                chipsDig[lx][ly] = board.chips[x][y];
                tunnelDig[lx][ly] = board.tunnel[x][y];
                dropDirectionDig[lx][ly] = board.dropDirection[x][y];
                dropLockDig[lx][ly] = board.dropLock[x][y];
                rockCandyTileDig[lx][ly] = board.rockCandyTile[x][y];
                powerUpsDig[lx][ly] = board.powerUps[x][y];
                param1Dig[lx][ly] = board.param1[x][y];
                param2Dig[lx][ly] = board.param2[x][y];
            }
        }
    }
}

// Takes board coordinates, not grid ones. The edge tested lies opposite the step of
// GetDiggingDirectionXYDelta: direction 1 steps by +1 in y, and its edge is y == 0.
bool MapData::DigCheckLastLine(int x, int y) const {
    switch (diggingScrollDirection) {
        case 1:
            return y == 0;
        case 2:
            return y == MaxHeight - 1;
        case 3:
            return x == 0;
        case 4:
            return x == MaxWidth - 1;
        default:
            return false;
    }
}

// The step is one cell along the scroll axis. An unknown direction gives no movement.
int2 MapData::GetDiggingDirectionXYDelta() const {
    switch (diggingScrollDirection) {
        case 1:
            return {0, 1};
        case 2:
            return {0, -1};
        case 3:
            return {1, 0};
        case 4:
            return {-1, 0};
        default:
            return {0, 0};
    }
}

// Replaces the coordinate on the scroll axis with the grid line for currentLineDataIndex, which
// counts from 1. With a heightDig of 27, direction 1 maps index 1 to row 26 and index 27 to row 0,
// while direction 2 maps index 1 to row 0. Given the stacking in InitForDiggingMode, both begin in
// board 1. Index 0 falls outside the grid.
int2 MapData::TransformXYConsiderCurrentLineDataIndex(int x, int y) const {
    switch (diggingScrollDirection) {
        case 1:
            return {x, heightDig - currentLineDataIndex};
        case 2:
            return {x, currentLineDataIndex - 1};
        case 3:
            return {widthDig - currentLineDataIndex, y};
        case 4:
            return {currentLineDataIndex - 1, y};
        default:
            return {x, y};
    }
}

// Folds a grid position back into one board along the scroll axis. If MaxHeight is 9, digY 20
// becomes row 2. The result does not say which board it was, and negative input is not handled.
int2 MapData::TransformXYToBoardDataXY(int digX, int digY) const {
    switch (diggingScrollDirection) {
        case 1:
        case 2:
            return {digX, digY % MaxHeight};
        case 3:
        case 4:
            return {digX % MaxWidth, digY};
        default:
            return {digX, digY};
    }
}

void MapData::ReadCollectData(std::string_view text) {
    const auto items = RecordText::Split(text, ',');
    // Goals keep their place: a malformed item leaves its own entry unchanged and does not shift
    // the later ones. Items beyond the size of collectBlocks are ignored.
    for (std::size_t k = 0; k < items.size() && k < collectBlocks.size(); ++k) {
        const auto parts = RecordText::Split(items[k], ':');
        if (parts.size() != 2) continue;
        collectBlocks[k] = MapDataCollectBlock(std::string(parts[0]), RecordText::ParseInt(parts[1]));
    }
}

void MapData::ReadMapMode(std::string_view text) {
    // Most keys count only for their own goal type, so a key left over from another goal is
    // ignored and the default stays.
    const bool bringDown = target == GoalTarget::BringDown || target == GoalTarget::CollectCracker;
    for (std::string_view item : RecordText::Split(text, ',')) {
        if (item.starts_with("ReducingMoveCount")) {
            reducingMoveCount = NumberAfter(item, 17);
        } else if (bringDown && item.starts_with("KeepShow")) {
            keepShowBringDownObjectCount = NumberAfter(item, 8);
        } else if (bringDown && item.starts_with("Prob")) {
            // "Prob:" is 5 characters long, so the weights start at index 5. Without text after
            // the colon the present weights are kept. "ThrowProb:" below works the same way with
            // 10.
            if (item.size() > 5) FillWeights(dropBringDownProb, item.substr(5));
        } else if (target == GoalTarget::RescueVS && item.starts_with("ThrowProb")) {
            if (item.size() > 10) FillWeights(bossThrowObsProbs, item.substr(10));
        } else if (target == GoalTarget::Digging && item.starts_with("Direction")) {
            diggingScrollDirection = NumberAfter(item, 9);
        }
    }
}

std::string MapData::GetCollectJsonFormat() const {
    std::vector<std::string> goals;
    // Goals without text are left out, so an empty entry between two goals disappears and the
    // later goal moves up when the record is read again.
    for (const auto& goal : collectBlocks)
        if (std::string text = goal.GetJsonFormat(); !text.empty()) goals.push_back(std::move(text));
    return RecordText::Join(goals, ",");
}

std::string MapData::GetParamJsonFormat() const {
    std::string out;
    // The comma is written even when no further parameter follows. The empty item this leaves
    // matches no key in ReadMapMode.
    if (reducingMoveCount > 0) out += engine::Format("ReducingMoveCount:{0},", reducingMoveCount);
    // These cases must match the goal tests in ReadMapMode, or a saved parameter would not be read
    // back.
    switch (target) {
        case GoalTarget::BringDown:
        case GoalTarget::CollectCracker:
            out += engine::Format("KeepShow:{0},Prob:", keepShowBringDownObjectCount) +
                   RecordText::JoinNumbers(dropBringDownProb, "/");
            break;
        case GoalTarget::RescueVS:
            out += "ThrowProb:" + RecordText::JoinNumbers(bossThrowObsProbs, "/");
            break;
        case GoalTarget::Digging:
            out += engine::Format("Direction:{0}", diggingScrollDirection);
            break;
        default:
            break;
    }
    return out;
}

// Kinds without a colour ignore the colour argument and use the digit 0. The coloured ones put it
// in the middle, so HBomb with colour 3 gives N3H. Other kinds fall to the default and give a
// plain piece such as N3.
std::string MapData::GetChipJsonFormat(ChipType kind, int colour) {
    const std::string c = std::to_string(colour);
    switch (kind) {
        case ChipType::Empty:
            return "E";
        case ChipType::None:
            return "0";
        case ChipType::BringDown:
            return "N0D";
        case ChipType::RainbowBomb:
            return "N0W";
        case ChipType::CandyChip:
            return "N0L";
        case ChipType::ChamelonChip:
            return "N0R";
        case ChipType::OreoCracker:
            return "N0O";
        case ChipType::SimpleBomb:
            return "N" + c + "B";
        case ChipType::HBomb:
            return "N" + c + "H";
        case ChipType::VBomb:
            return "N" + c + "V";
        default:
            return "N" + c;
    }
}

std::optional<ChipType> MapData::FindChipType(std::string_view code) {
    // Only the digits 1 to 6 are colours, so N0 and N7 alone are not pieces. The length is tested
    // first, which makes reading code[1] valid for short codes.
    const bool colouredDigit = code.size() >= 2 && code[0] == 'N' && code[1] >= '1' && code[1] <= '6';
    if (code == "E") return ChipType::Empty;
    if (code.size() == 2 && colouredDigit) return ChipType::SimpleChip;
    if (code.size() == 3 && colouredDigit) {
        switch (code[2]) {
            case 'H':
                return ChipType::HBomb;
            case 'V':
                return ChipType::VBomb;
            case 'B':
                return ChipType::SimpleBomb;
            default:
                break;
        }
    }
    if (code.size() == 3 && code[0] == 'N' && code[1] == '0') {
        switch (code[2]) {
            case 'W':
                return ChipType::RainbowBomb;
            case 'L':
                return ChipType::CandyChip;
            case 'D':
                return ChipType::BringDown;
            case 'R':
                return ChipType::ChamelonChip;
            case 'O':
                return ChipType::OreoCracker;
            default:
                break;
        }
    }
    // Lets a caller test a code without a log message; GetChipTypeFromString adds the warning and
    // the None result.
    return std::nullopt;
}

ChipType MapData::GetChipTypeFromString(std::string_view code) {
    if (const auto kind = FindChipType(code)) return *kind;
    engine::Debug::LogWarning("not yet supported block name : " + std::string(code));
    return ChipType::None;
}

int MapData::GetChipColorFromString(std::string_view code) {
    // The colour is the digit after N, so N3H gives 3 and N0W gives 0. Codes that do not start
    // with N have no colour and also give 0.
    return code.size() >= 2 && code[0] == 'N' ? RecordText::Digit(code, 1) : 0;
}

// The codes are computed from the enum's numeric values, and GetBlockTypeFromString uses the same
// offsets in reverse. Renumbering the enum therefore breaks both, along with the meaning of stored
// records. For example, value 10 gives O2.2.
std::string MapData::GetBlockJsonFormat(IBlockType kind) {
    const int v = engine::ToUnderlying(kind);
    auto n = [](int value) { return std::to_string(value); };
    if (kind >= IBlockType::CandyFactory_1 && kind <= IBlockType::CandyFactory_6) return "O3." + n(v - 2);
    if (kind >= IBlockType::Crunky_HP1 && kind <= IBlockType::Crunky_HP3) return "O2." + n(v - 8);
    if (kind >= IBlockType::Digging_HP1 && kind <= IBlockType::Digging_HP3) return "O8.H" + n(v - 20);
    if (kind >= IBlockType::Digging_HP1_Collect && kind <= IBlockType::Digging_HP3_Collect)
        return "O8.H" + n(v - 23) + ".C1";
    if (kind >= IBlockType::Digging_HP1_Bomb1 && kind <= IBlockType::Digging_HP3_Bomb3) {
        // The hit points change fastest, then the bomb number. Value 31 has offset 4, which gives
        // hit points 2 and bomb 2: O8.H2.B2.
        const int offset = v - 27;
        return "O8.H" + n(offset % 3 + 1) + ".B" + n(offset / 3 + 1);
    }
    if (kind >= IBlockType::Digging_HP1_Treasure_G1 && kind <= IBlockType::Digging_HP3_Treasure_G3) {
        // Here the grade letter stands where the other digging codes have H. Value 46 has offset
        // 4, which gives O8.S2.T1.
        const int offset = v - 42;
        static constexpr char kGrade[] = {'G', 'S', 'B'};
        return std::string("O8.") + kGrade[offset / 3] + n(offset % 3 + 1) + ".T1";
    }
    if (kind >= IBlockType::SpriteDrink_1_HP1 && kind <= IBlockType::SpriteDrink_6_HP3) {
        // Three hit point steps per colour: value 55 has offset 4, which gives O11.2.H2.
        const int offset = v - 51;
        return "O11." + n(offset / 3 + 1) + ".H" + n(offset % 3 + 1);
    }
    if (IsNumberChocolate(kind)) return "O13." + n(v - 69);
    switch (kind) {
        case IBlockType::ChocolateJail:
            return "O1";
        case IBlockType::Crow:
            return "O4";
        case IBlockType::RescueFriend:
            return "O5";
        case IBlockType::PastryBag:
            return "O6";
        case IBlockType::MagicalCrow:
            return "O7";
        case IBlockType::GreenSlime:
            return "O9";
        case IBlockType::MilkCarton:
            return "O10";
        case IBlockType::Pocket:
            return "O12";
        default:
            // Empty text means that the kind has no code. GetSlotInfoJsonFormat relies on this to
            // keep the cell's piece.
            return {};
    }
}

IBlockType MapData::GetBlockTypeFromString(std::string_view code) {
    const auto fields = RecordText::Split(code, '.');
    const std::string_view head = fields[0];
    // The number of a sub-field, or of the rest of it after its first character.
    auto number = [&](std::size_t index, std::size_t skip = 0) -> std::optional<int> {
        // A missing field, or one with nothing after the skipped characters, gives nullopt.
        // inRange then rejects it, so incomplete codes end as None.
        if (index >= fields.size() || fields[index].size() <= skip) return std::nullopt;
        return RecordText::TryParseInt(fields[index].substr(skip));
    };
    auto inRange = [](std::optional<int> value, int lo, int hi) { return value && *value >= lo && *value <= hi; };
    auto kindAt = [](int value) { return static_cast<IBlockType>(value); };

    if (head == "O1") return IBlockType::ChocolateJail;
    if (head == "O4") return IBlockType::Crow;
    if (head == "O5") return IBlockType::RescueFriend;
    if (head == "O6") return IBlockType::PastryBag;
    if (head == "O7") return IBlockType::MagicalCrow;
    if (head == "O9") return IBlockType::GreenSlime;
    if (head == "O10") return IBlockType::MilkCarton;
    if (head == "O12") return IBlockType::Pocket;
    if (head == "O2") {
        const auto hp = number(1);
        return inRange(hp, 1, 3) ? kindAt(8 + *hp) : IBlockType::None;
    }
    if (head == "O3") {
        const auto colour = number(1);
        return inRange(colour, 1, 6) ? kindAt(2 + *colour) : IBlockType::None;
    }
    if (head == "O13") {
        const auto colour = number(1);
        return inRange(colour, 0, 6) ? kindAt(69 + *colour) : IBlockType::None;
    }
    if (head == "O11") {
        const auto colour = number(1);
        const auto hp = number(2, 1);
        // Reverse of the writer's division: colour 2 with hit points 2 gives 47 + 6 + 2 = 55, and
        // the lowest pair, 1 and 1, gives 51.
        return inRange(colour, 1, 6) && inRange(hp, 1, 3) ? kindAt(47 + 3 * *colour + *hp) : IBlockType::None;
    }
    if (head == "O8") {
        // Skips the first character of the field, so H2, G2 and S2 all give level 2. The letter
        // matters only for the treasure kinds below.
        const auto hp = number(1, 1);
        if (!inRange(hp, 1, 3) || fields.size() > 3) return IBlockType::None;
        const int level = *hp;
        if (fields.size() == 3) {
            const std::string_view third = fields[2];
            if (third == "C1") return kindAt(23 + level);
            if (third == "B1") return kindAt(26 + level);
            if (third == "B2") return kindAt(29 + level);
            if (third == "B3") return kindAt(32 + level);
            if (third.starts_with("T1")) {
                const char grade = fields[1][0];
                // These bases match the writer's G, S, B order, three values to a grade. A letter
                // other than G or S is taken as the third grade.
                const int base = grade == 'G' ? 42 : grade == 'S' ? 45 : 48;
                return kindAt(base + level - 1);
            }
        }
        // Reached without a third field, and also with one that is not recognised: O8.H2 and
        // O8.H2.X both give value 22.
        return kindAt(20 + level);
    }
    return IBlockType::None;
}

ChipType MapData::GetChipTypeFromPower(int powerUp) {
    // Indexed by the numeric value of Powerup, so the order must follow that enum. Index 4 gives
    // HBomb. Numbers without a chip of their own, or outside the table, give None.
    static constexpr std::array<ChipType, 14> kByPower{
        ChipType::SimpleChip, ChipType::SimpleBomb, ChipType::None,         ChipType::RainbowBomb, ChipType::HBomb,
        ChipType::VBomb,      ChipType::None,       ChipType::None,         ChipType::None,        ChipType::None,
        ChipType::CandyChip,  ChipType::BringDown,  ChipType::ChamelonChip, ChipType::OreoCracker};
    return powerUp >= 0 && powerUp < static_cast<int>(kByPower.size()) ? kByPower[powerUp] : ChipType::None;
}

// Goes the other way from GetChipTypeFromPower. A plain chip becomes Powerup::None, as do the
// kinds without a power-up, so those cannot be told apart afterwards.
Powerup MapData::ChipTypeToPowerup(ChipType kind) {
    switch (kind) {
        case ChipType::BringDown:
            return Powerup::BringDownObject;
        case ChipType::SimpleBomb:
            return Powerup::SimpleBomb;
        case ChipType::RainbowBomb:
            return Powerup::RainbowBomb;
        case ChipType::HBomb:
            return Powerup::ColorHBomb;
        case ChipType::VBomb:
            return Powerup::ColorVBomb;
        case ChipType::CandyChip:
            return Powerup::CandyChip;
        case ChipType::ChamelonChip:
            return Powerup::Chameleon;
        case ChipType::OreoCracker:
            return Powerup::OreoCracker;
        default:
            return Powerup::None;
    }
}

// The level record of a level model: what the editor saves and what a copied level is built from.
PacketGameLevelData::PacketGameLevelData(const MapData& level)
    : collect_data(level.GetCollectJsonFormat()),
      game_mode(engine::ToUnderlying(level.target)),
      gid(level.gid),
      map_count(level.SubMapCount()),
      map_mode(level.GetParamJsonFormat()),
      move_count(level.moveCount),
      res_level(level.bonusOpenConditionLevel),
      res_star(level.bonusOpenConditionStarCount),
      star_point_1(level.scorePoint[0]),
      star_point_2(level.scorePoint[1]),
      star_point_3(level.scorePoint[2]) {}
