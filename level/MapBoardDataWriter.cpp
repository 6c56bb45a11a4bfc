// Writing the board model back as a board record, in the notation the reader takes.
#include <array>

#include "engine/io/Format.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/PacketGameMapData.h"
#include "level/RecordText.h"

namespace {
// Pads with a leading zero, so 7 becomes 07. The rail image number follows the coordinates without
// a separator, so it needs a steady width.
std::string TwoDigits(int value) {
    return engine::Format("{0:00}", value);
}

// A footprint in cells. A width of 0 means there is none.
struct FootprintSize {
    int width, height;
};

// The enum value is the index into the table, so the table's order must follow the enum. Value 3
// gives 2 by 4. A value outside the table gives 0 by 0, which the cell writer takes as nothing to
// write.
FootprintSize SizeOf(RescueGingerManSize size) {
    static constexpr std::array<FootprintSize, 9> kSizes{
        {{0, 0}, {1, 2}, {2, 1}, {2, 4}, {4, 2}, {3, 6}, {6, 3}, {4, 8}, {8, 4}}};
    const int index = engine::ToUnderlying(size);
    return index >= 0 && index < static_cast<int>(kSizes.size()) ? kSizes[index] : FootprintSize{0, 0};
}
}  // namespace

// ---- writers -------------------------------------------------------------------------------

std::string MapBoardData::GetBoardJsonFormat(GoalTarget goalTarget) const {
    std::string out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cells run row by row, so cell (x, y) is item y * width + x of the list. Each cell
            // writes at least one character, even an absent one, which keeps this count true.
            if (x > 0 || y > 0) out += ',';
            out += GetSlotInfoJsonFormat(x, y, goalTarget);
        }
    }
    return out;
}

std::string MapBoardData::GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const {
    std::string out;
    // Adds one colon-led group to the cell. Empty text adds nothing, so the callers below can pass
    // "" for a feature the cell lacks.
    auto group = [&out](const std::string& text) {
        if (!text.empty()) out += ":" + text;
    };
    const bool present = slots[x][y];
    const IBlockType block = blocks[x][y];

    // An absent cell starts with "0" and skips the piece, drop and goal groups, but the tile and
    // wall groups further down are still written for it.
    if (!present) {
        out = "0";
    } else {
        // Without a power-up the chip number decides: 0 gives R, -1 gives E and 4 gives N4.
        if (powerUps[x][y] == Powerup::None)
            out = chips[x][y] == 0 ? "R" : chips[x][y] == -1 ? "E" : "N" + std::to_string(chips[x][y]);
        else
            out = MapData::GetChipJsonFormat(MapData::GetChipTypeFromPower(engine::ToUnderlying(powerUps[x][y])),
                                             chips[x][y]);
        // An obstacle without a code of its own cannot be stored; the cell keeps its piece.
        if (block != IBlockType::None && block != IBlockType::Ribbon && MapData::GetBlockLayerNo(block) == 1) {
            if (std::string code = MapData::GetBlockJsonFormat(block); !code.empty()) {
                // The obstacle's code replaces the piece instead of joining it, so this has to
                // happen before the first group is appended. A number chocolate adds its order, as
                // in O13.3:5.
                out = code;
                if (MapData::IsNumberChocolate(block)) out += ":" + std::to_string(inOrder[x][y]);
            }
        }
        const BoardPosition position(x, y);
        // A position found in both tables is written as GS only.
        group(dicGeneratorSpecialDropBlock.contains(position) ? "GS"
              : dicGeneratorDropBlock.contains(position)      ? "G"
                                                              : "");
        std::string direction;
        switch (dropDirection[x][y]) {
            case DropDirection::Right:
                direction = "DR";
                break;
            case DropDirection::Left:
                direction = "DL";
                break;
            case DropDirection::Up:
                direction = "DU";
                break;
            default:
                break;
        }
        // Down is the default and is written only together with a lock, as DDL. A locked Right
        // gives DRL, and an unlocked Down leaves no group at all.
        if (dropLock[x][y]) direction = (dropDirection[x][y] == DropDirection::Down ? "DD" : direction) + "L";
        group(direction);
        // A block of layer 2 is added after the piece, where a layer 1 block takes the piece's
        // place.
        if (MapData::GetBlockLayerNo(block) == 2) group(MapData::GetBlockJsonFormat(block));
        if (const FootprintSize size = SizeOf(rescueGinerManSize[x][y]); size.width > 0)
            group(engine::Format("RB{0}{1}", size.width, size.height));
    }
    if (rockCandyTile[x][y] > 0) group("B" + std::to_string(rockCandyTile[x][y]));
    if (jellyTile[x][y]) group("J");
    if (milkTile[x][y]) group("MK");
    if (present) {
        // The bring-down marks are written only for these two goals; with another goal they are
        // left out of the record. A cell marked as both generator and goal is written as BDS.
        if (goalTarget == GoalTarget::BringDown || goalTarget == GoalTarget::CollectCracker)
            group(bringDownGenerator[x][y] ? "BDS" : bringDownGoal[x][y] ? "BDE" : "");
        // The next cell's x and y are followed directly by the image number: next cell (3, 4) with
        // image 7 gives RAIL3407. Image 0 is left out, giving RAIL34.
        if (const auto next = dicRailNextPosition.find(BoardPosition(x, y)); next != dicRailNextPosition.end())
            group(engine::Format("RAIL{0}{1}", next->second.x, next->second.y) +
                  (railImage[x][y] > 0 ? TwoDigits(railImage[x][y]) : ""));
        if (safeObsSlot[x][y]) group("SAFE");
        if (tunnel[x][y] > 0) group("TN" + std::to_string(tunnel[x][y]));
        // Ribbon 5 with knot 2 gives RBN05.2, and without a knot RBN05.
        if (ribbon[x][y] > 0)
            group("RBN" + TwoDigits(ribbon[x][y]) + (knot[x][y] > 0 ? "." + std::to_string(knot[x][y]) : ""));
        if (yarn[x][y]) group("YARN" + (clothButton[x][y] > 0 ? "." + std::to_string(clothButton[x][y]) : ""));
    }
    if (wallsH[x][y]) group("WH");
    if (wallsV[x][y]) group("WV");
    return out;
}

std::string MapBoardData::GetRoadJsonFormat() const {
    // Entry and exit are digit pairs around a colon: a gate from (0, 8) to (8, 0) gives 08:80.
    return engine::Format("{0}{1}:{2}{3}", gateEnterX, gateEnterY, gateExitX, gateExitY);
}

std::string MapBoardData::GetGeneratorDropJsonFormat() const {
    std::vector<std::string> lists;
    // A list that is random throughout is not written here. Its cell still carries the G mark from
    // GetSlotInfoJsonFormat, so the generator itself stays in the record.
    for (const auto& [position, list] : dicGeneratorDropBlock)
        if (!list.IsAllRandomValue()) lists.push_back(list.GetJsonFormat());
    return RecordText::Join(lists, ",");
}

std::string MapBoardData::GetGeneratorSpecialDropJsonFormat() const {
    std::vector<std::string> lists;
    // Unlike the plain lists, these are written without a test for random values.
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
    // The tutorial area needs all four coordinates. A single -1 leaves the whole parameter out.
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
    // The comma goes in only when both parts have text, so the joined list never gains an empty
    // item at its start or end.
    drop = plain + (!plain.empty() && !special.empty() ? "," : "") + special;
}
