#pragma once
// The level editor's manager: it loads every level and board from the editor's server, shows the
// current board of the open level (MapData::main) as 81 cell views, keeps the palette choice and
// applies it to a touched cell, writing the level model at once (no undo). It also numbers the
// generator cells and the number chocolates, and runs the message line.
// While it lives it is the level data's and the play scene's editor (LevelEditing).
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/MapToolMainMenu.h"
#include "editor/MapToolTopMenu.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "frame/MonoSingleton.h"
#include "level/BoardPosition.h"
#include "level/ChipType.h"
#include "level/IBlockType.h"
#include "level/LevelEditing.h"

class MapBoardData;
class ResPacketLoadGameData;
class ResPacketLoadMapData;

namespace engine {
class GameObject;
class Image;
class PointerEventData;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace oxbrite::gt::maptool {

class MapToolGeneratorMenu;
class MapToolGeneratorSpecialMenu;
class MapToolMainMenuCollect;
class MapToolMainMenuDrop;
class MapToolMainMenuMode;
class MapToolMainMenuSlotSubMenuMoving;
class MapToolMainMenuSlotSubMenuRotation;
class MapToolMovingButton;
class MapToolRotationButton;
class MapToolSlot;

class MapToolManager : public MonoSingleton<MapToolManager>, public LevelEditing {
public:
    using MenuType = MapToolMainMenu::MenuType;

    static inline int BOARD_MAX_ROW = 9;
    static inline int BOARD_MAX_COL = 9;
    // Read by the analytics hub; the editor leaves it false.
    static inline bool IsMapTool = false;

    // The editor's manager while the editor scene is open; none elsewhere (never made on demand).
    static MapToolManager* Instance() { return _instance.get(); }

    MapToolManager();
    ~MapToolManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // What the level data and the play scene tell the editor.
    void BoardsMissing() override { MapDataReset(); }
    void ReopenLevel(int gid) override;
    void TestPlayEnded() override { EndTestGamePlay(); }

    // Start-up load: every level, then every board, then the episode list.
    void WaitLoadData();
    void Reset();
    void ChangeLevel() { Reset(); }
    // After every Reset: the level or board shown has changed.
    engine::Event<> onReset;
    void ChangeSubMap() {}
    // The open level becomes the editor's default level.
    void MapDataReset();
    // A test play: the layers the play changes (cells, pieces, obstacles, tunnels, rescue
    // footprints) are kept for every board before it, and written back when it hands back.
    void InitTestGamePlay();
    void EndTestGamePlay();
    void ResetCurrentBoardData();
    void SetMessageLog(const std::string& text);

    // Palette choice.
    void OnSelectItem(MenuType selectMenu, const std::string& spriteKeyName);
    void OnSelectItem(MenuType selectMenu, engine::GameObject* selectObject);
    // A click on a palette item: with the left Shift key held it opens the item's search page of
    // obstacles, with the left Control key its page of drops; otherwise it chooses the item.
    void OnClickPaletteItem(MenuType selectMenu, engine::GameObject* item);
    void OnSelectMainMenuTab(engine::GameObject* objPanel);

    // Layer switches.
    void ToggleShowDirectionLayer(bool changed);
    void ToggleShowMovingLayer(bool changed);
    void ToggleShowRotationLayer(bool changed);
    void ToggleShowRescueBearLayer(bool changed);
    void OnPressOptionAllBackTile();

    // Pictures by key; null (and a warning) for a key without one.
    std::shared_ptr<engine::Sprite> GetBlockSprite(const std::string& spriteKey) const;
    std::shared_ptr<engine::Sprite> GetBlockSprite(ChipType chipType, int chipID) const;
    std::shared_ptr<engine::Sprite> GetBlockSprite(IBlockType blockType) const;

    // The cell editor: applies the palette choice (or, with the right button, erases the cell).
    void OnSelectSlot(engine::PointerEventData& eventData);

    // Number chocolates, numbered 1..n without gaps on the current board.
    int FindMaxInOrder() const;
    int AddNumberChocolateInOrder(MapToolSlot& slot);
    void DeleteNumberChocolateInOrder(MapToolSlot& slot);
    void RefreshNumberChocolateInOrder(int deletedInOrder);

    // Generator numbering.
    int AddGeneratorList(MapToolSlot& slot);
    int AddGeneratorSpecialList(MapToolSlot& slot);
    void RemoveGeneratorList(int generatorNo);
    void RemoveGeneratorSpecialList(int generatorNo);
    void RefreshGeneratorList();
    void RefreshGeneratorSpecialList();
    MapToolSlot* GetSlotFromGeneratorNo(int generatorNo) const;
    MapToolSlot* GetSlotFromGeneratorSpecialNo(int generatorNo) const;
    void OnSelectGeneratorDropListToHighlight(int generatorNo);
    void OnSelectGeneratorSpecialDropListToHighlight(int generatorNo);

    // Moving and rotating group buttons: set up from the button groups (the moving buttons one per
    // cell, row by row from the bottom; the rotating ones on the inner cells and grid points), made
    // pressable where a group of the open sub-menu's settings fits, pressed to place or remove a
    // group on the current board.
    void InitMovingButton();
    void InitRotationButton();
    void HideMovingButton();
    void HideRotationButton();
    void ShowEnableMovingButton();
    void ShowEnableRotationButton();
    void OnSelectMovingSlot(MapToolMovingButton& btn);
    void OnSelectRotationSlot(MapToolRotationButton& btn);
    // Every button deselected, then the groups of the current board selected on theirs.
    void RefreshGroupButtons();

    const std::vector<std::unique_ptr<MapToolSlot>>& SlotsInfo() const { return slotsInfo_; }
    void SetSlotsInfo(std::vector<std::unique_ptr<MapToolSlot>> slots);
    MapToolSlot* Slot(int x, int y) const;

    // A label for a number on a picture (a generator icon, a number chocolate), or a rail's next cell.
    engine::Text* MakeLabel(engine::Transform* parent, engine::Vector2 position, int fontSize) const;

    MenuType SelectedMenuType = MenuType::Drop;
    std::string SelectedSpriteKey;
    engine::Ref<engine::GameObject> prevInputDownSlot;
    bool isReadyNextRail = false;
    BoardPosition selectedRailPosition{-1, -1};
    int CurrentSelectEpisodeIndex = 0;
    int CurrentSelectLevelIndex = 0;
    std::vector<MapToolSlot*> listGeneratorSlot;
    std::vector<MapToolSlot*> listGeneratorSpecialSlot;
    int selectedDropListGeneratorNo = 0;
    int selectedDropListGeneratorSpecialNo = 0;
    std::map<std::string, std::shared_ptr<engine::Sprite>> dicSpriteBlockList;
    // Rescue-figure footprints by "RB" + width + height: the picture, drawn width by height cells.
    std::map<std::string, std::shared_ptr<engine::Sprite>> dicPrefabRescueGingerMan;
    engine::Ref<engine::Text> TextMessageLog;
    engine::Color tweenMessageColor{1, 1, 1, 1};
    float tweenMessageTime = -1;

    // Scene references.
    engine::Ref<MapToolTopMenu> topMenu;
    engine::Ref<MapToolGeneratorMenu> generatorMenu;
    engine::Ref<MapToolGeneratorSpecialMenu> generatorSpecialMenu;
    engine::Ref<MapToolMainMenuMode> modeMenu;
    engine::Ref<MapToolMainMenuCollect> collectMenu;
    engine::Ref<MapToolMainMenuDrop> dropMenu;
    engine::Ref<MapToolMainMenuSlotSubMenuMoving> slotMovingMenu;
    engine::Ref<MapToolMainMenuSlotSubMenuRotation> slotRotationMenu;
    std::map<BoardPosition, engine::Ref<MapToolMovingButton>> dicCellMovingButton;
    std::map<BoardPosition, engine::Ref<MapToolRotationButton>> dicCellRotationButton;
    std::map<BoardPosition, engine::Ref<MapToolRotationButton>> dicGridRotationButton;
    engine::Ref<engine::GameObject> BoardMovingInfoInCell;
    engine::Ref<engine::GameObject> BoardRotationInfoInCell;
    engine::Ref<engine::GameObject> BoardRotationInfoInGrid;
    engine::Ref<engine::GameObject> ObjSelectedItemInfo;
    engine::Ref<engine::Image> ImageSelectedItemInfo;
    std::array<std::shared_ptr<engine::Sprite>, 4> SpriteDropDirection;
    engine::Ref<engine::GameObject> ObjParentRescueGingerMan;
    engine::Ref<engine::GameObject> GroupMovingPoint;
    engine::Ref<engine::GameObject> GroupRotationPoint;
    // The grid's cell objects, named "<row>x<column>", under BoardParent.
    std::vector<engine::Ref<engine::GameObject>> objBoardSlots;
    engine::Ref<engine::GameObject> BoardParent;
    engine::Ref<engine::GameObject> objCurrentMainMenuTab;
    // The panel of the layer switches.
    engine::Ref<engine::GameObject> ObjGroupLayerMenu;

private:
    void RecvGameData(ResPacketLoadGameData* res);
    void RecvMapData(ResPacketLoadMapData* res);
    // The cell's picture set from the board model (one cell of the rebuild).
    void RebuildCell(MapBoardData& board, MapToolSlot& view, int x, int y);
    void EraseCell(MapBoardData& board, MapToolSlot& view, int x, int y);
    void EditSlotTab(MapBoardData& board, MapToolSlot& view, int x, int y);
    void EditDirectionTab(MapBoardData& board, MapToolSlot& view, int x, int y);
    void EditBlockTab(MapBoardData& board, MapToolSlot& view, int x, int y);
    void EditObstacleTab(MapBoardData& board, MapToolSlot& view, int x, int y);
    void EditCollectTab(MapBoardData& board, MapToolSlot& view, int x, int y);
    void EditRail(MapBoardData& board, MapToolSlot& view, int x, int y);
    void EditTutorial(MapBoardData& board, MapToolSlot& view, int x, int y);
    // The yarn, cloth button, knot and ribbon of a cell off, in view and model.
    void EraseThreads(MapBoardData& board, MapToolSlot& view, int x, int y);
    void SetIndicatorColor(engine::Color color);
    // Updates run only while the message fades or a press is being painted.
    void WakeIfNeeded();

    std::vector<std::unique_ptr<MapToolSlot>> slotsInfo_;
};

}  // namespace oxbrite::gt::maptool
