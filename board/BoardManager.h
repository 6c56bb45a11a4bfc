#pragma once
// The single owner of the board being played: builds the board of the current sub-board of the
// level from its board model as a grid of slots 68 world units apart, keeps the slot table and the
// obstacle lists the play controller drives, crushes and scores cells, makes pieces, and tears the
// board down again.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardOutlineType.h"
#include "board/SlotStore.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "level/BoardGrid.h"
#include "level/BoardPosition.h"
#include "level/IBlockType.h"
#include "level/MapDataGeneratorDrop.h"
#include "level/MapDataGeneratorSpecialDrop.h"
#include "level/Powerup.h"
#include "level/Side.h"
#include "play/ScoreType.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class BlockInterface;
class CandyFactory;
class Chip;
class Crow;
class GreenSlimeParent;
class MapBoardData;
class MapData;
class MapDataMovingSlot;
class MapDataRotationSlot;
class MilkCarton;
class NumberChocolateBlock;
class Ribbon;
class PastryBag;
class Slot;
class Wall;
class Yarn;

class BoardManager : public engine::Component {
public:
    using BoolGrid9 = std::array<std::array<bool, 9>, 9>;
    static inline engine::Ref<BoardManager> main;
    static constexpr float slotoffset = 68.0f;
    static constexpr float MOVING_SLOT_TIME = 1.0f;

    float outlineRectObjectOffset = 15;
    float outlineRoundObjectOffset = 20;
    float outlineStraightHOffsetX = 34, outlineStraightHOffsetY = 34;
    float outlineStraightVOffsetX = 34, outlineStraightVOffsetY = 34;
    float arrowOffset = 68;
    // The board model being played (owned by the level model held in level_).
    MapBoardData* boardData = nullptr;
    engine::Ref<engine::GameObject> BoardOutlineGroup;
    std::vector<std::vector<bool>> bringDownGenerator;
    const std::array<std::string, 6> chipTypes{"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};
    const std::array<std::string, 6> chipTypesSimple{"R", "O", "Y", "G", "B", "P"};
    int CurrentMapIndex = 0;
    float defaultMutekiTime = 0.4f;
    std::map<BoardPosition, MapDataGeneratorDrop> dicGeneratorDrop;
    std::map<BoardPosition, MapDataGeneratorSpecialDrop> dicGeneratorSpecialDrop;
    engine::Vector3 dragLineRotationVector45_1, dragLineRotationVector45_2;
    engine::Vector3 dragLineRotationVectorM45_1, dragLineRotationVectorM45_2;
    bool enabledTutorialOutlineEffect = false;
    bool IsMovingNextLine = false;
    std::vector<engine::Ref<CandyFactory>> listCandyFactory;
    std::vector<engine::Ref<Crow>> listCrowBlock;
    std::vector<engine::Ref<PastryBag>> listPastryBag;
    std::vector<engine::Ref<Slot>> listRailStartSlot;
    std::vector<engine::Ref<GreenSlimeParent>> listSlime;
    std::vector<engine::Ref<MilkCarton>> listMilkCarton;
    std::vector<engine::Ref<engine::GameObject>> listCowBell;
    std::vector<engine::Ref<NumberChocolateBlock>> listNumberChocolate;
    std::vector<engine::Ref<Wall>> listWall;
    engine::Ref<engine::GameObject> mask;
    std::map<std::string, engine::Ref<engine::GameObject>> ObjRescueGingerMan;
    engine::Ref<engine::GameObject> objGumtrailGateEnter, objGumtrailGateExit, objGumtrailGateExitArrow;
    engine::Ref<engine::GameObject> objGumtrailSomething;
    std::vector<engine::Ref<engine::GameObject>> objTutorialEffects;
    engine::Ref<engine::GameObject> objTutorialGuideCursor;
    engine::Ref<engine::GameObject> oldSlotGroup;
    std::array<std::string, 18> PrefabBoardOutlines{};
    int remainRescueFriendInBoard = 0;
    engine::Ref<engine::GameObject> rescueGingerManGroup;
    engine::Vector3 retPosition{};
    engine::Ref<engine::GameObject> slotGroup;
    // Written through SetSlotEntry, which keeps slotGrid_ beside it for GetSlot.
    std::map<int, engine::Ref<Slot>> slots;
    // Scene data: the two slot backgrounds, by (x + y) mod 2.
    std::array<std::shared_ptr<engine::Sprite>, 2> SpritesSlotBackground{};
    bool isProcessDigBoard = false;

    // ---- board build and teardown, lookups, board-wide tiles (BoardManager.cpp) ----------------------

    // The board limits (9 by 9), not the board model's own size.
    int width() const;
    int height() const;

    // Publishes the board owner and sets the diagonal drag vectors.
    void Awake() override;
    // Prepares the first board of the current level, unless one was built already.
    void Start() override;
    void OnDestroy() override;

    void StartBoard();
    // For a level of several boards, at its start: cell objects made and kept for every later
    // board, since each next board is built while the last one still holds its cells (and those
    // go with their board), and pieces set aside in the pieces pool for the next board, half as
    // many again of each kind as this board has out.
    void PrepareNextBoards();
    // Before the first board of a level is built (the play scene's start): its cell objects made
    // and kept, and plain pieces set aside in the pieces pool, half as many again of each colour
    // the board can drop as an even share of its cells; so the first build takes them, as a later
    // one takes a removed board's, instead of making them.
    void PrepareFirstBoard();
    void CreateBoard();
    void RemoveBoard();
    // Constant time.
    Slot* GetSlot(int x, int y) const;
    // Sets (or, with null, erases) the slot of key x × 9 + y in slots.
    void SetSlotEntry(int key, Slot* slot);
    Slot* GetNearSlot(int x, int y, Side side) const;
    BlockInterface* GetBlock(int x, int y) const;
    // The world position of cell (x, y), also outside the board.
    engine::Vector3 GetSlotPosition(int x, int y);
    Slot* GetSlotFromSlotPosition(int x, int y) const;
    // True when 0 <= x < W and 0 <= y < H, whatever the name says.
    bool IsInvalidCoordi(int x, int y) const;

    // Board-wide tiles.
    void GenerateJellyFirst();
    void GenerateEmptyTile();
    void GenerateMilkTileRow(int row);
    void StartEffectGumtrailGateFillMilk(bool isEnterGate);

private:
    void GenerateSlots();
    void ShiftSlotGroup();
    void MakeSlot(int x, int y);
    // Places a mark object of the catalogue under the slot by its drop direction.
    void PlaceBringDownMark(Slot* slot, const char* name, bool isExit);
    // Despawns every pooled object under the slot group, of all three pools.
    void ReturnPooledObjectsUnder(engine::Transform* group);

    // Keeps the level whose board model is played alive while the board stands.
    std::shared_ptr<MapData> level_;
    // The cell objects of removed boards, for the next build.
    SlotStore slotStore_;
    // Keeps count cell objects of the template waiting in the store, made as a board makes them.
    void PrepareCells(const std::string& templateName, int count, engine::Transform* group);
    bool builtOnce_ = false;

public:
    // ---- slot moves and link rebuild (BoardManagerMoves.cpp) ----------------------------------------

    // Moves the slot standing on the from cell, with its model entries, to the target cell and
    // starts its tween there; gives the tween's duration (movingTime times the cube root of the
    // distance in cells), or movingTime when no slot stands on the from cell.
    float MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime, engine::Ease easeType);
    // Pulses an object to 1.2 and back, 0.24 s each way with half a second between.
    engine::Routine TweenScaleSlot(engine::Ref<engine::GameObject> obj, engine::Ease easeType);
    // Every neighbour link rebuilt from the slot table, then tunnels and walls cut them again and
    // the fall shading is recomputed; drop walls stay on their slots.
    void RefreshNearSlots();
    // Leaves out every moving or rotating part that shares a cell with an earlier one (a warning
    // each), so that no two parts ever move the same slot.
    void DropOverlappingParts();

    // ---- outline, group outlines and tutorial highlight (BoardManagerOutline.cpp) --------------------

    void DrawBoardOutline();
    // The outline piece of corner point (x, y) (the lower-left corner of cell (x, y)).
    BoardOutlineType GetOutlineType(int x, int y) const;
    void DrawMovingSlotOutlineEffect(MapDataMovingSlot& movingSlot);
    void DrawRotationSlotOutlineEffect(MapDataRotationSlot& rotationSlot);
    // The sides of cell (x, y) that face outside the group: 1 left, 2 right, 4 top, 8 bottom.
    static int GetOutlineSideType(const BoolGrid9& baseSlots, int x, int y);
    void DrawOutlineEffect(std::vector<engine::Ref<engine::GameObject>>& addLists, engine::Transform* parentSlot,
                           int sideData);
    engine::GameObject* CreateMovableBoardEffect(engine::Transform* parent);
    // The outline made transparent at once, or faded in or out over 0.42 s.
    void OffBoardOutline();
    void FadeBoardOutline(bool isFadeIn);
    void DrawTutorialOutlineEffect();
    void createTutorialOutlineEffect(int x, int y, Side side);
    void RemoveTutorialOutlineEffect();
    engine::Routine doTutorialCursorAnimation(int startX, int startY, int endX, int endY);

private:
    engine::Routine FadeBoardOutlineRoutine(bool isFadeIn);
    void SetOutlineAlpha(float alpha);
    void DrawGroupOutline(std::vector<engine::Ref<engine::GameObject>>& effects, int left, int top, int width,
                          int height);
    engine::RoutineHandle fadeOutlineRoutine_;

public:
    // ---- the change to the next board (BoardManagerNextBoard.cpp) ------------------------------------

    // Raises CurrentMapIndex; when a board is left, builds it beyond the exit gate and slides over.
    engine::Routine GoNextMapOrClear();
    engine::Routine MoveNextMap();

private:
    // The outline of the board being left, kept until the camera has arrived at the next one.
    engine::Ref<engine::GameObject> oldBoardOutlineGroup_;

public:
    // ---- rails, road gates and rescue figures (BoardManagerRoad.cpp) ---------------------------------

    void SetRailSlot();
    void GenerateGumtrailGate();
    // The board edge of a gate cell: Bottom on row 0, else Top on the top row, else Left on column 0,
    // else Right.
    Side GetGateDirection(int gateX, int gateY) const;
    void GenerateRescueGingerMan();

private:
    // Lays a track under every rail cell, straight or turning by the cells before and after it.
    void LayRailTracks();
    // Places a gate object at its cell's slot, outside the board edge it lies on.
    void PlaceGate(engine::GameObject* gate, int gateX, int gateY);

public:
    // ---- yarn paths and ribbon chains (BoardManagerYarn.cpp) ------------------------------------------

    // The yarn lines of the board model between cloth buttons: a yarn piece per cell (an obstacle
    // already there is kept), threads toward both ends, buttons, and links along each line.
    void SetYarnBlocks();
    // From (x, y) in side: the distance to the first button cell, or -1 when the line leaves the
    // board or the yarn first.
    int FindYarnPath(Side side, int x, int y, int distance);
    // The yarn pieces of the distance cells from (x, y) in side, each with a thread toward side.
    void CreateYarnAndClothButton(Side side, int x, int y, int distance);
    // Links the yarns after (x, y) in side, in the walking direction only, up to the next button.
    void LinkYarns(Yarn* curYarn, Side side, int x, int y);
    // Nothing places ribbons; the board record's ribbon cells are only warned about.
    void SetRibbonBlocks();
    // Whether no other ribbon of the start ribbon's chain holds a knot; false without a start.
    // The cell is not read.
    bool CheckCanRemoveRibbonBlock(int sx, int sy, Ribbon* startRibbonData);
    // Re-orients the chain so that following the next links leads from the far end of the
    // previous side through the start ribbon; a closed loop is cut opposite the start.
    void ReplaceRibbonLink(int sx, int sy, Ribbon* startRibbonData);

    // ---- digging scroll (BoardManagerDig.cpp) --------------------------------------------------------

    // The scroll driver: a line at a time while the play controller's digging check holds.
    engine::Routine ProcessDigMoveNextLine();
    // One scroll step of the whole window.
    engine::Routine ProcessDigBoard();
    bool IsDigBlock(int x, int y) const;
    // The distance, in lines from the entry edge, of the dig block furthest from it; 0 for none.
    int SearchHighestDigBlock() const;
    // Whether the layout's lines have run out.
    bool DigCheckLineDataIndexEnd() const;
    void DigAddUpLineDataIndex();
    void DigExecuteForLoopContents(int x, int y);
    bool DigCheckRangeOut(int x, int y) const;
    engine::Routine ProcessDigDestroySlot(int x, int y);
    void DigDestroySlotData(int x, int y);
    void DigDestroySlot(Slot* fromSlot, Slot* toSlot);
    Slot* DigCreateSlot(int x, int y);
    void DigCreateBlock(int x, int y);
    void DigCreateChip(int x, int y);
    void DigCreatePowerups(int x, int y);

public:
    // ---- pieces (BoardManagerPieces.cpp) -------------------------------------------------------------

    // The first pieces of a new board: the colours of the board model, then its special pieces.
    void GenerateChips();
    void GeneratePowerups();

    // Makers of every piece kind.
    Chip* GetNewSimpleChip(int x, int y, engine::Vector3 position, int id);
    Chip* GetNewSimpleChip(int x, int y, engine::Vector3 position);
    Chip* GetNewPlusMoveChip(int x, int y, engine::Vector3 position, int id);
    Chip* GetNewBomb(int x, int y, engine::Vector3 position, int id, bool isCombination);
    Chip* GetNewColorHBomb(int x, int y, engine::Vector3 position, int id, bool isCombination);
    Chip* GetNewColorVBomb(int x, int y, engine::Vector3 position, int id, bool isCombination);
    Chip* GetNewRainbowBomb(int x, int y, engine::Vector3 position, bool isCombination);
    Chip* GetNewCandyChip(int x, int y, engine::Vector3 position, bool isCombination);
    Chip* GetBringDownChip(int x, int y, engine::Vector3 position);
    Chip* GetOreoCrackerChip(int x, int y, engine::Vector3 position);
    Chip* GetNewStone(int, int, engine::Vector3) { return nullptr; }
    static bool IsInvalidChipID(int id) { return id >= 0 && id <= 5; }
    Chip* AddPowerup(int x, int y, Powerup p, int setChipId);
    Chip* AddPowerup(Powerup p);
    void SetChipPositionNextDownChip(int x, int y);

private:
    // Spawns a piece of the block kind at the position, names it and puts it into the cell.
    Chip* SpawnChip(int kind, int x, int y, engine::Vector3 position, const std::string& objectName);
    // The special-piece creators' common end: creation effect and, from a combination, the
    // short invulnerability.
    Chip* FinishSpecial(Chip* chip, bool isCombination);

public:
    // ---- obstacles and tile layers (BoardManagerBlocks.cpp) ------------------------------------------

    // The obstacle of a kind in the slot of (x, y): a new copy of the kind's template, named by
    // its prefix and cell, linked to the slot and set up. The two parameters are not read.
    void CompatibleCreateBlock(int x, int y, IBlockType type, int param1, int param2);
    // The obstacle step of a board build: the obstacle of every present cell.
    void GenerateBlocks();
    // The first jelly layer of a jelly level.
    void GenerateJelly();
    // The milk tiles of a milk level; the milk height starts at the highest row holding one. A milk
    // level without a carton, or whose milk starts at or above its highest cow bell, warns and
    // lets the crackers come at once.
    void GenerateMilkTileFirst();

private:
    // Warns when the numbers of the board's number chocolates leave a gap.
    void WarnNumberOrderGap() const;
    // Places a new obstacle object of the template in the slot; none (and a warning) when the
    // catalogue lacks the template or the template lacks the component.
    template <typename T>
    T* MakeBlock(Slot* slot, const std::string& templateName, const std::string& prefix);

public:
    // ---- walls, drop walls and tunnels (BoardManagerWalls.cpp) ---------------------------------------

    // The wall segments of the board model, applied to the slots beside them.
    void GenerateWalls();
    void GenerateDropWalls();
    // Every tunnel cell walled on its diagonals and on the straight sides its kind closes.
    void RefreshTunnelWall();
    // Every wall segment applied again, in list order.
    void RefreshWall();

public:
    // ---- crush and score (BoardManagerCrush.cpp) -----------------------------------------------------

    bool SlotCrush(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip, int addScoreBlockCount,
                   int fromCrushId, Side crushDir, bool doPaintJelly, int subId);
    void DelaySlotCrush(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip, int addScoreBlockCount,
                        int fromCrushId, float delay, Side crushDir, bool doPaintJelly, int subId);
    bool BlockCrush(int x, int y, bool radius, int fromCrushId, int subId);
    void SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount);

private:
    engine::Routine DelaySlotCrushRoutine(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip,
                                          int addScoreBlockCount, int fromCrushId, float delay, Side crushDir,
                                          bool doPaintJelly, int subId);

    // slots by key, for GetSlot.
    std::array<engine::Ref<Slot>, kBoardSize * kBoardSize> slotGrid_{};
};
