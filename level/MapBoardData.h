#pragma once
// One board of a level: a 9 x 9 grid with a layer of data per board feature, the generators' drop
// lists, road gates, rails, moving and rotating groups, colour weights and tutorial cells. Read from
// a board record, edited by the level editor and written back in the same notation; the first fill
// of random cells with colours that make no ready line is decided here.
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level/BoardGrid.h"
#include "level/BoardPosition.h"
#include "level/ChipType.h"
#include "level/DropDirection.h"
#include "level/GoalTarget.h"
#include "level/IBlockType.h"
#include "level/MapDataGeneratorDrop.h"
#include "level/MapDataGeneratorSpecialDrop.h"
#include "level/MapDataMovingSlot.h"
#include "level/MapDataRotationSlot.h"
#include "level/MovingDirection.h"
#include "level/Powerup.h"
#include "level/RescueGingerManSize.h"

class PacketGameMapData;

class MapBoardData {
public:
    using MovingDirection = ::MovingDirection;

    MapBoardData();
    // Reads a board record (MapBoardDataReader.cpp).
    explicit MapBoardData(const PacketGameMapData& record);
    // What makes a board record unplayable (a gid or mid below 1, cells that are not the 9 x 9 of
    // cell codes with a cell in them, colour weights or drop lists out of range); nullopt for a
    // record fit to play (MapBoardDataReader.cpp).
    static std::optional<std::string> RecordFault(const PacketGameMapData& record);

    // ---- queries, colours, play start, editing (MapBoardData.cpp) ------------------------------------

    // Queries; cells outside the grid are absent and hold colour 0.
    bool GetSlot(int x, int y) const { return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize && slots[x][y]; }
    int GetChip(int x, int y) const;
    // The current level's digging layout; 0 outside it.
    int GetChipDig(int x, int y) const;
    bool IsExitPosition(int x, int y) const { return x == gateExitX && y == gateExitY; }

    // Colours.
    int GetChipCount() const;
    // index i repeated weights[i] times, in index order; weights below 0 count as 0.
    static void GenerateRandomList(std::vector<int>& list, std::span<const int> weights);
    int GetRandomChip();
    int GetRandomChipExceptOneColor(int colour);
    static int GetRandomBringDown();
    // Adds a colour missing from the random list; with the special drops of the board being played,
    // also a colour none of them drops to every one of them.
    void AddChipTypeInRandomList(std::map<BoardPosition, MapDataGeneratorSpecialDrop>* specialDrops = nullptr);

    // Play start.
    void InitForGamePlay();
    void FirstChipGeneration();
    void NewRandomChipFirstGeneration(int x, int y, bool unmatching);

    // Editing.
    void SetChip(int x, int y, ChipType kind, int colour);
    void SetBlock(int x, int y, IBlockType kind) { blocks[x][y] = kind; }
    void SetRescueBear(int x, int y, int w, int h);
    void RemoveRescueBear(int x, int y) { rescueGinerManSize[x][y] = RescueGingerManSize::Null; }
    void SetRailNextPosition(int x, int y, int nextX, int nextY);
    void RemoveRail(int x, int y);
    void AddGeneratorDropList(BoardPosition position);
    void RemoveGeneratorDropList(BoardPosition position) { dicGeneratorDropBlock.erase(position); }
    void SetGeneratorDropBlock(BoardPosition position, int index, std::string_view code);
    void AddGeneratorSpecialDropList(BoardPosition position);
    void RemoveGeneratorSpecialDropList(BoardPosition position) { dicGeneratorSpecialDropBlock.erase(position); }
    void SetGeneratorSpecialDropBlock(BoardPosition position, int index, std::string_view code, int probability);
    void AddRotationSlot(bool isGrid, int cx, int cy, int size, bool clockwise);
    void RemoveRotationSlot(int cx, int cy);
    void AddMovingSlot(int sx, int sy, MovingDirection direction, int w, int h, int moveCount);
    void RemoveMovingSlot(int sx, int sy);

    // ---- writers of the board record's fields (MapBoardDataWriter.cpp) -------------------------------

    std::string GetBoardJsonFormat(GoalTarget goalTarget) const;
    std::string GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const;
    std::string GetRoadJsonFormat() const;
    std::string GetGeneratorDropJsonFormat() const;
    std::string GetGeneratorSpecialDropJsonFormat() const;
    std::string GetDropBlockProbJsonFormat() const;
    std::string GetMovingJsonFormat() const;
    std::string GetRotaitonJsonFormat() const;
    std::string GetMapParamJsonFormat() const;

    // ---- the board's layers and lists ----------------------------------------------------------------

    static constexpr int kColorCount = 6;

    int width = kBoardSize;
    int height = kBoardSize;
    BoardGrid<bool> slots = MakeBoardGrid(true);
    BoardGrid<int> chips = MakeBoardGrid(0);
    BoardGrid<Powerup> powerUps = MakeBoardGrid(Powerup::None);
    BoardGrid<IBlockType> blocks = MakeBoardGrid(IBlockType::None);
    BoardGrid<int> inOrder = MakeBoardGrid(0);
    BoardGrid<int> param1 = MakeBoardGrid(0);
    BoardGrid<int> param2 = MakeBoardGrid(0);
    BoardGrid<int> tunnel = MakeBoardGrid(0);
    BoardGrid<int> teleport = MakeBoardGrid(0);
    BoardGrid<bool> rail = MakeBoardGrid(false);
    BoardGrid<int> railImage = MakeBoardGrid(0);
    std::map<BoardPosition, BoardPosition> dicRailNextPosition;
    BoardGrid<int> ribbon = MakeBoardGrid(0);
    BoardGrid<int> knot = MakeBoardGrid(0);
    BoardGrid<bool> yarn = MakeBoardGrid(false);
    BoardGrid<int> clothButton = MakeBoardGrid(0);
    BoardGrid<int> rockCandyTile = MakeBoardGrid(0);
    BoardGrid<bool> jellyTile = MakeBoardGrid(false);
    BoardGrid<bool> milkTile = MakeBoardGrid(false);
    BoardGrid<bool> safeObsSlot = MakeBoardGrid(false);
    BoardGrid<bool> wallsH = MakeBoardGrid(false);
    BoardGrid<bool> wallsV = MakeBoardGrid(false);
    BoardGrid<bool> dropWallsH = MakeBoardGrid(false);
    BoardGrid<bool> dropWallsV = MakeBoardGrid(false);
    BoardGrid<DropDirection> dropDirection = MakeBoardGrid(DropDirection::Down);
    BoardGrid<bool> dropLock = MakeBoardGrid(false);
    BoardGrid<bool> bringDownGenerator = MakeBoardGrid(false);
    BoardGrid<bool> bringDownGoal = MakeBoardGrid(false);
    BoardGrid<RescueGingerManSize> rescueGinerManSize = MakeBoardGrid(RescueGingerManSize::Null);
    BoardGrid<int> rescueGingerManSubPosX = MakeBoardGrid(0);
    BoardGrid<int> rescueGingerManSubPosY = MakeBoardGrid(0);
    BoardGrid<int> rescueMouseRoadType = MakeBoardGrid(0);

    // Kept by the level editor around a test play.
    std::optional<BoardGrid<bool>> orgSlots;
    std::optional<BoardGrid<int>> orgChips;
    std::optional<BoardGrid<IBlockType>> orgBlocks;
    std::optional<BoardGrid<int>> orgTunnel;
    std::optional<BoardGrid<RescueGingerManSize>> orgRescueGingerManSize;

    int gateEnterX = -1, gateEnterY = -1, gateExitX = -1, gateExitY = -1;
    int tutorial1X = -1, tutorial1Y = -1, tutorial2X = -1, tutorial2Y = -1;

    std::map<BoardPosition, MapDataGeneratorDrop> dicGeneratorDropBlock;
    std::map<BoardPosition, MapDataGeneratorSpecialDrop> dicGeneratorSpecialDropBlock;
    std::vector<MapDataMovingSlot> listMovingSlot;
    std::vector<MapDataRotationSlot> listRotationSlot;

    std::array<int, kColorCount> dropBlockProb{25, 25, 25, 25, 0, 0};
    std::vector<int> dropRandomChipColor;
    int chipCount = 0;
    bool isNewMap = false;

private:
    // The model's own steps (MapBoardData.cpp).
    void BuildRandomChipList();
    // The rescue figure's footprint of that size; Null for a size that has none.
    static RescueGingerManSize FootprintOf(int w, int h);

    // The reader's steps (MapBoardDataReader.cpp).
    void ReadRoad(std::string_view text);
    void ReadBoard(std::string_view text);
    void ReadCell(int x, int y, std::string_view cell);
    void ReadCellToken(int x, int y, std::string_view token);
    void ReadObstacleCode(int x, int y, std::string_view code);
    void ReadMoving(std::string_view text);
    void ReadRotation(std::string_view text);
    void ReadDropBlockProb(std::string_view text);
    void ReadDrop(std::string_view text);
    void ReadDropList(std::string_view item);
    void ReadSpecialDropList(std::string_view item);
    void ReadMapParam(std::string_view text);
};
