#pragma once
// One cell of the editor's 9 x 9 grid: a stack of pictures, one per layer of the board cell, drawn
// as children of the cell's object in a fixed order. Most setters toggle a layer and report its
// new state, so that the caller writes the same state into the level model; the few that write the
// model themselves say so.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/BoardPosition.h"
#include "level/ChipType.h"
#include "level/DropDirection.h"
#include "level/IBlockType.h"

namespace engine {
class GameObject;
class Text;
class Sprite;
}  // namespace engine

namespace oxbrite::gt::maptool {

class MapToolSlot {
public:
    MapToolSlot(BoardPosition pos, engine::GameObject* objParent);

    // Construction and reset.
    void Reset();
    void SetNull(bool newSetValue);
    void ChangeNull() { SetNull(!IsNull); }
    void RemoveAllObject();
    void SetActiveDirectionLayer(bool isActive);

    // Layers.
    void SetRockCandyTile(int level);
    void RemoveRockCandyTile();
    void SetJellyTile();
    void SetMilkTile();
    void RemoveJellyTile();
    void RemoveMilkTile();
    void RemoveTunnel();
    bool SetTunnel(const std::string& tunnelImageKey);
    bool SetRibbon(const std::string& ribbonImageKey);
    bool SetYarn(const std::string& yarnImageKey);
    void RemoveRibbon();
    void RemoveKnot();
    void RemoveYarn();
    void RemoveClothButton();
    bool SetKnot(const std::string& knotImageKey);
    bool SetClothButton(const std::string& buttonImageKey);
    std::string GetRibbonName() const;
    bool SetRailImage(const std::string& railImageKey);
    bool SetRailInfo();
    void SetNextRail(int x, int y);
    void SetObs(IBlockType blockType);
    // Also clears the model's obstacle.
    void RemoveObs();
    void RemoveNumberChocolate();
    void SetChip(ChipType newChipType, int newChipID);
    void NewSetChip();
    void SetEraseChip();
    void SetBlock(ChipType _chipType, int _chipID, IBlockType _iblockType);
    int GetChipIdByColorName(const std::string& name) const;
    void SetWall(bool isH);
    void RemoveWall(bool isH);
    void SetDirection(DropDirection dir, bool isLock);
    bool SetGenerator();
    bool SetGeneratorSpecial();
    bool SetBringDown(bool isStart);
    bool SetTutorial();
    bool SetSafeObs();
    void SetRoadGate(bool isGateEnter);
    void RemoveRoadGate();
    void SetRescueGingerMan(const std::string& sizeName);
    void RemoveRescueGingerMan();

    int GeneratorIndex() const { return generatorIndex; }
    void SetGeneratorIndex(int value);
    int GeneratorSpecialIndex() const { return generatorSpecialIndex; }
    void SetGeneratorSpecialIndex(int value);
    int NumberChocolateIndex() const { return numberChocolateIndex; }
    void SetNumberChocolateIndex(int value);

    // The cell's layer pictures, bottom to top, as ResetSibling orders them.
    static constexpr int kLayerCount = 23;
    std::array<engine::Ref<engine::GameObject>*, kLayerCount> DrawOrder();

    BoardPosition boardPosition;
    std::array<std::string, 6> chipColors{"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};
    int chipID = 0;
    ChipType chipType = ChipType::None;
    DropDirection dropDirection = DropDirection::Down;
    int generatorIndex = 0;
    int generatorSpecialIndex = 0;
    int numberChocolateIndex = 0;
    IBlockType iBlockType = IBlockType::None;
    bool isBringDownEnd = false;
    bool isBringDownStart = false;
    bool isDropLock = false;
    bool isGenerator = false;
    bool isGeneratorSpecial = false;
    bool isNumberChocolate = false;
    bool IsNull = false;
    bool isRail = false;
    int obsLayerNo = 0;
    int railNextX = -1;
    int railNextY = -1;

    engine::Ref<engine::GameObject> objParent;
    engine::Ref<engine::GameObject> objBackTile, objJellyTile, objMilkTile, objChip, objObstacle, objTunnel, objRibbon,
        objKnot, objYarn, objClothButton, objDropDirection, objRailInfo, objRailImage, objRailNextPosition,
        objRoadEnterOrExit, objGenerator, objBringDownStartOrEnd, objTutorial, objSafeObs, objWallH, objWallV,
        objRescueGingerMan;
    engine::Ref<engine::Text> TextGeneratorIndex;
    engine::Ref<engine::Text> TextNumberChocolateIndex;

private:
    // A picture of the layer: a child of the cell at its centre, at 0.9 of the cell's scale.
    void CreateChildObject(const std::string& spriteKey, engine::Ref<engine::GameObject>& targetObject);
    // A small mark of size at a place in the cell.
    void CreateMark(const std::string& spriteKey, engine::Ref<engine::GameObject>& targetObject,
                    engine::Vector2 position, engine::Vector2 size = {37, 37});
    void ResetSibling();
    static void RemoveObject(engine::Ref<engine::GameObject>& object);
    // Toggles the picture of the key in the layer; the new state.
    bool Toggle(const std::string& spriteKey, engine::Ref<engine::GameObject>& layer);
    void RemoveGeneratorIcon();
    // A ribbon, knot, yarn or cloth button goes, and the cell's obstacle with it.
    void RemoveThread(engine::Ref<engine::GameObject>& layer);
    // Marks the cell as a generator of the kind, or takes away the generator it has.
    bool ToggleGenerator(bool special);
    void SetArrowColor(engine::Color color);
};

}  // namespace oxbrite::gt::maptool
