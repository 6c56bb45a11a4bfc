#pragma once
// One level: its goal, move limit, star scores, collect goals, mode parameters and its boards,
// played one after another (and, for digging levels, the long layout built from them). The static
// side keeps the server's level and board tables, the board limits and the episode arithmetic,
// and the code tables of the compact record notation.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/ChipType.h"
#include "level/CollectBlockType.h"
#include "level/DropDirection.h"
#include "level/GoalTarget.h"
#include "level/IBlockType.h"
#include "level/MapBoardData.h"
#include "level/MapDataCollectBlock.h"
#include "level/PacketGameLevelData.h"
#include "level/PacketGameMapData.h"
#include "level/Powerup.h"
#include "level/eGameMode.h"
#include "level/int2.h"

class MapData {
public:
    static constexpr int LEVEL_NORMAL_COUNT_PER_EPISODE = 20;
    static constexpr int MAX_STAR_COUNT = 3;
    static constexpr int MaxBlockColor = 6;
    static constexpr int MaxCollect = 4;
    static constexpr int MaxWidth = kBoardSize;
    static constexpr int MaxHeight = kBoardSize;
    static constexpr int MaxDropList = MapDataGeneratorDrop::MaxDropList;
    static constexpr int MaxDropProbList = MapDataGeneratorSpecialDrop::MaxDropProbList;
    static constexpr int MaxKindOfBringDown = 3;
    // The obstacle kinds a RescueVS opponent throws.
    static constexpr int MaxBossThrowBlockCount = 6;
    // A level may have at most this many boards; a record asking for more (or for none) gets none.
    static constexpr int MaxSubMapCount = 99;
    // The limits a level record's move count and each of its goal counts keep to.
    static constexpr int MaxMoveCount = 999;
    static constexpr int MaxGoalCount = 9999;

    static inline int MaxEpisode = 1;
    // The level being played or edited; whoever starts or opens a level sets it.
    static inline std::shared_ptr<MapData> main;
    // Level records by gid.
    static inline std::map<int, PacketGameLevelData> dicServerGameData;
    // Board records by gid: map_count slots, board mid at slot mid - 1; empty slots allowed.
    static inline std::map<int, std::vector<std::optional<PacketGameMapData>>> dicArrayServerMapData;

    template <typename T>
    using DigGrid = std::vector<std::vector<T>>;

    MapData();
    // The level of that number, read from the held tables.
    explicit MapData(int levelGid);

    // Back to a 30-move score level with one empty board; the gid, the bring-down keep-show count,
    // the digging direction and the throw weights stay.
    void Reset();
    // The editor's default level: a Crunky goal and a row of plain generators on top.
    void MapToolReset();

    // The board at currentBoardDataIndex; board 0 (made when there is none) when the index is off.
    MapBoardData& CurrentMapBoardData();
    int SubMapCount() const { return static_cast<int>(listBoardData.size()); }
    static int LevelCount() { return static_cast<int>(dicServerGameData.size()); }

    static int GetEpsidoeNoByLevel(int level) { return (level - 1) / LEVEL_NORMAL_COUNT_PER_EPISODE + 1; }
    static int MaxEpisodeStarCount() { return LEVEL_NORMAL_COUNT_PER_EPISODE * MAX_STAR_COUNT; }
    static GoalTarget GetGoalTarget(int level);
    static bool IsHardLevel(int level);
    // "[label, label]" of the record's collect goals, for analytics; "[]" for an unknown level.
    static std::string GetGameMode(int level);
    static eGameMode GetGameMode_BlockType(CollectBlockType kind);

    int GetRescueGingerManCount() const { return CollectCount("RB"); }
    int GetBringDownCount() const { return CollectCount("N0D"); }
    int GetRescueBlockCount() const { return 0; }

    // Server tables.
    // What makes a level record unplayable (a gid below 1, a board count, move count, goal or goal
    // count out of range, star scores that do not rise); nullopt for a record fit to play.
    static std::optional<std::string> RecordFault(const PacketGameLevelData& record);
    // The levels from 1 on, without a gap, whose level record and every board record are held.
    static int HeldLevelCount();
    static void ReceiveServerGameData(const std::vector<PacketGameLevelData>& records);
    static void ReceiveServerMapData(const std::vector<PacketGameMapData>& records);
    static void UpdateServerGameData(int levelGid, const std::vector<PacketGameLevelData>& records);
    static void UpdateServerMapData(int levelGid, const std::vector<PacketGameMapData>& records);
    // Reads the locally stored level table into the level table; the game tables install it, and
    // board records that arrive before any level record use it.
    static void SetLocalLevelTableLoader(std::function<bool()> loader);

    // Editor.
    void SetCurrentOneMap();
    void RemoveSubMap(int index);
    void AddNewSubMap();
    static void CopyAndPasteGameData(int toGid, int fromGid);

    // Digging layout.
    void SetWidthDigAndHeightDig();
    void InitForDiggingMode();
    bool DigCheckLastLine(int x, int y) const;
    int2 GetDiggingDirectionXYDelta() const;
    int2 TransformXYConsiderCurrentLineDataIndex(int x, int y) const;
    int2 TransformXYToBoardDataXY(int digX, int digY) const;

    // Writers of the level record's text fields.
    std::string GetCollectJsonFormat() const;
    std::string GetParamJsonFormat() const;

    // Codes of the record notation.
    static std::string GetChipJsonFormat(ChipType kind, int colour);
    static ChipType GetChipTypeFromString(std::string_view code);
    // The kind of a piece code, or nothing (quietly) for a code that is none.
    static std::optional<ChipType> FindChipType(std::string_view code);
    static int GetChipColorFromString(std::string_view code);
    static std::string GetBlockJsonFormat(IBlockType kind);
    static IBlockType GetBlockTypeFromString(std::string_view code);

    // Kinds.
    static int GetBlockLayerNo(IBlockType kind) { return IsBlockTypeIncludingChip(kind) ? 2 : 1; }
    static bool IsBlockTypeIncludingChip(IBlockType kind) {
        return kind == IBlockType::ChocolateJail || kind == IBlockType::GreenSlimeChild;
    }
    static bool IsNumberChocolate(IBlockType kind) {
        return kind >= IBlockType::NumberChocolate && kind <= IBlockType::NumberChocolate_6;
    }
    static ChipType GetChipTypeFromPower(int powerUp);
    static Powerup ChipTypeToPowerup(ChipType kind);

    int gid = 1;
    GoalTarget target = GoalTarget::Score;
    int moveCount = 30;
    int orgMoveCount = 30;
    std::array<int, MAX_STAR_COUNT> scorePoint{1000, 3000, 5000};
    std::array<MapDataCollectBlock, MaxCollect> collectBlocks{};
    int reducingMoveCount = 0;
    int keepShowBringDownObjectCount = 3;
    std::array<int, MaxKindOfBringDown> dropBringDownProb{33, 33, 34};
    std::vector<int> dropRandomBringDown;
    std::array<IBlockType, MaxBossThrowBlockCount> bossThrowObsLists{
        IBlockType::ChocolateJail, IBlockType::Crunky_HP1, IBlockType::Crunky_HP2,
        IBlockType::Crunky_HP3,    IBlockType::Crow,       IBlockType::MagicalCrow};
    std::array<int, MaxBossThrowBlockCount> bossThrowObsProbs{};
    int diggingScrollDirection = 1;
    int bonusOpenConditionStarCount = 0;
    int bonusOpenConditionLevel = 0;
    bool isNewLevel = false;
    int receivedServerMapCount = 0;
    std::vector<MapBoardData> listBoardData;
    int currentBoardDataIndex = 0;
    int currentLineDataIndex = 0;

    int widthDig = 0;
    int heightDig = 0;
    DigGrid<IBlockType> blocksDig;
    DigGrid<int> chipsDig;
    DigGrid<int> tunnelDig;
    DigGrid<int> rockCandyTileDig;
    DigGrid<Powerup> powerUpsDig;
    DigGrid<int> param1Dig;
    DigGrid<int> param2Dig;
    DigGrid<DropDirection> dropDirectionDig;
    DigGrid<bool> dropLockDig;

private:
    static std::function<bool()> localLevelTableLoader_;

    int CollectCount(std::string_view code) const;
    void ReadCollectData(std::string_view text);
    void ReadMapMode(std::string_view text);
    // Warns of a goal no board of the level can give: candies into pockets with no pocket.
    void WarnUnreachableGoals() const;
};
