/*
 * Draws one grid cell as a stack of child objects and keeps the flags and numbers that go with
 * them. Most pictures come from CreateChildObject, which replaces the layer's object and then
 * calls ResetSibling, so the stacking follows DrawOrder whatever the order of edits. For many
 * layers the reference doubles as the state: an object there means the layer is on, and the
 * toggles test just that. Generators and number chocolates are also registered with the manager,
 * which returns the number for their label. A cell marked IsNull refuses many edits until
 * SetNull(false) is called.
 */
#include "editor/MapToolSlot.h"

#include <fmt/format.h>

#include <algorithm>

#include "editor/MapToolManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"

namespace oxbrite::gt::maptool {
namespace {
// Alpha 0.5 lets the layers beneath the arrow show through; the red below marks a locked
// direction.
constexpr engine::Color kArrowColor{1, 1, 1, 0.5f};
constexpr engine::Color kLockedArrowColor{1, 0, 0, 0.5f};

MapToolManager* Manager() {
    return MapToolManager::Instance();
}

// Without a manager the result is a null sprite, and the picture object is still created with it.
std::shared_ptr<engine::Sprite> SpriteOf(const std::string& key) {
    MapToolManager* manager = Manager();
    return manager ? manager->GetBlockSprite(key) : nullptr;
}

engine::Image* ImageOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* go = object.get();
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

// Falls back to 100 by 100 when the cell is missing or its transform is not a RectTransform.
engine::Vector2 CellSize(engine::GameObject* cell) {
    auto* rect = cell ? dynamic_cast<engine::RectTransform*>(cell->transform()) : nullptr;
    return rect ? rect->sizeDelta() : engine::Vector2{100, 100};
}
}  // namespace

// The initialisers must set objParent before Reset runs, since Reset builds the arrow under it.
MapToolSlot::MapToolSlot(BoardPosition pos, engine::GameObject* parent) : boardPosition(pos), objParent(parent) {
    Reset();
}

// At most one of the obstacle's three entries points to it; the others are null pointers, which
// ResetSibling skips. obsLayerNo has to be 0, 1 or 2 for the obstacle to be sorted at all. The
// rescue footprint is absent because it hangs under another parent.
std::array<engine::Ref<engine::GameObject>*, MapToolSlot::kLayerCount> MapToolSlot::DrawOrder() {
    // The obstacle takes one of three places by its layer: under the chip, instead of it, over it.
    engine::Ref<engine::GameObject>* none = nullptr;
    return {&objRailImage,
            &objRailInfo,
            &objJellyTile,
            &objMilkTile,
            &objBackTile,
            obsLayerNo == 0 ? &objObstacle : none,
            &objChip,
            obsLayerNo == 1 ? &objObstacle : none,
            obsLayerNo == 2 ? &objObstacle : none,
            &objTunnel,
            &objRibbon,
            &objKnot,
            &objYarn,
            &objClothButton,
            &objDropDirection,
            &objRailNextPosition,
            &objRoadEnterOrExit,
            &objGenerator,
            &objBringDownStartOrEnd,
            &objTutorial,
            &objSafeObs,
            &objWallH,
            &objWallV};
}

// The index advances only for layers that exist, so they get consecutive places: with just a back
// tile, a chip and the arrow, these receive 0, 1 and 2.
void MapToolSlot::ResetSibling() {
    int index = 0;
    for (engine::Ref<engine::GameObject>* layer : DrawOrder())
        if (layer && layer->get()) layer->get()->transform()->SetSiblingIndex(index++);
}

// The object is destroyed at once, so it no longer counts among the cell's children when the
// siblings are renumbered. Clearing the reference is what marks the layer as off.
void MapToolSlot::RemoveObject(engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* go = object.get()) engine::Object::DestroyImmediate(go);
    object = {};
}

// Whatever the layer held is destroyed first, so a layer never keeps two pictures. Without a cell
// nothing is created and the layer stays as it was, so callers that go on to use the new object
// test the reference again.
void MapToolSlot::CreateChildObject(const std::string& spriteKey, engine::Ref<engine::GameObject>& targetObject) {
    engine::GameObject* cell = objParent.get();
    if (!cell) return;
    RemoveObject(targetObject);
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(spriteKey, cell->transform());
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta(CellSize(cell));
    rect->SetLocalPosition({0, 0, 0});
    const engine::Vector3 scale = cell->transform()->localScale();
    rect->SetLocalScale({scale.x * 0.9f, scale.y * 0.9f, 1});
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(SpriteOf(spriteKey));
    // Pointer hits pass through the picture to the cell beneath.
    image->SetRaycastTarget(false);
    targetObject = go;
    // The new child has to be sorted in, since the order of creation says nothing about the order
    // of layers.
    ResetSibling();
}

void MapToolSlot::CreateMark(const std::string& spriteKey, engine::Ref<engine::GameObject>& targetObject,
                             engine::Vector2 position, engine::Vector2 size) {
    CreateChildObject(spriteKey, targetObject);
    if (engine::GameObject* go = targetObject.get()) {
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetSizeDelta(size);
        // Undoes the 0.9 shrink from CreateChildObject, so the mark has exactly the given size in
        // the cell's own units.
        rect->SetLocalScale({1, 1, 1});
        rect->SetLocalPosition({position.x, position.y, 0});
    }
}

// The key matters only when the layer is empty. On a filled layer a different key removes the
// picture instead of swapping it, so changing one tunnel for another takes two calls.
bool MapToolSlot::Toggle(const std::string& spriteKey, engine::Ref<engine::GameObject>& layer) {
    if (layer.get()) {
        RemoveObject(layer);
        return false;
    }
    CreateChildObject(spriteKey, layer);
    return true;
}

void MapToolSlot::SetArrowColor(engine::Color color) {
    if (engine::Image* arrow = ImageOf(objDropDirection)) arrow->SetColor(color);
}

// ---- construction and reset ----------------------------------------------------------------------

void MapToolSlot::Reset() {
    dropDirection = DropDirection::Down;
    isBringDownEnd = isBringDownStart = isDropLock = isGenerator = isGeneratorSpecial = isNumberChocolate = false;
    isRail = false;
    SetNumberChocolateIndex(0);
    SetNull(false);
    if (objChip.get()) {
        chipType = ChipType::None;
        chipID = 0;
    }
    RemoveAllObject();
    MapToolManager* manager = Manager();
    engine::GameObject* cell = objParent.get();
    if (!cell) return;
    // RemoveAllObject leaves the arrow alone, so it is removed here before a new one is built.
    // SetDirection later reuses this object and changes its sprite and colour.
    RemoveObject(objDropDirection);
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Direction", cell->transform());
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta(CellSize(cell));
    rect->SetLocalScale({0.6f, 0.6f, 1});
    auto* image = go->AddComponent<engine::Image>();
    if (manager) image->SetSprite(manager->SpriteDropDirection[0]);
    image->SetColor(kArrowColor);
    image->SetRaycastTarget(false);
    objDropDirection = go;
    ResetSibling();
}

// The cell is hidden by giving its own image alpha 0, so its object stays active. Going null also
// drops the layer pictures; coming back restores only the cell image and the arrow, and the
// dropped layers stay gone.
void MapToolSlot::SetNull(bool newSetValue) {
    IsNull = newSetValue;
    if (engine::Image* cell = ImageOf(objParent))
        cell->SetColor(newSetValue ? engine::Color(1, 1, 1, 0) : engine::Color(1, 1, 1, 1));
    if (newSetValue) {
        chipType = ChipType::None;
        dropDirection = DropDirection::Down;
        RemoveAllObject();
        if (engine::GameObject* arrow = objDropDirection.get()) arrow->SetActive(false);
    } else if (engine::GameObject* arrow = objDropDirection.get()) {
        arrow->SetActive(true);
    }
}

void MapToolSlot::RemoveAllObject() {
    // This runs while isNumberChocolate may still be set, so that the manager's order loses the
    // cell before the obstacle picture goes.
    RemoveNumberChocolate();
    for (auto* layer : {&objBackTile,
                        &objJellyTile,
                        &objMilkTile,
                        &objChip,
                        &objObstacle,
                        &objTunnel,
                        &objRibbon,
                        &objKnot,
                        &objYarn,
                        &objClothButton,
                        &objRailInfo,
                        &objRailImage,
                        &objRailNextPosition,
                        &objRoadEnterOrExit,
                        &objGenerator,
                        &objBringDownStartOrEnd,
                        &objTutorial,
                        &objSafeObs,
                        &objWallH,
                        &objWallV,
                        &objRescueGingerMan})
        RemoveObject(*layer);
    // Both labels hang on objects destroyed above, the generator icon and the obstacle, so their
    // references are dropped too.
    TextGeneratorIndex = {};
    TextNumberChocolateIndex = {};
}

void MapToolSlot::SetActiveDirectionLayer(bool isActive) {
    // A null cell keeps its arrow hidden even when the direction layer is switched on.
    if (engine::GameObject* arrow = objDropDirection.get()) arrow->SetActive(isActive && !IsNull);
}

// ---- tiles ------------------------------------------------------------------------------------------

void MapToolSlot::SetRockCandyTile(int level) {
    if (IsNull) return;
    const std::string key = "B" + std::to_string(level);
    // An existing tile is repainted and renamed in place: going from level 1 to level 2 turns B1
    // into B2 on the same object, with no new sorting.
    if (engine::Image* tile = ImageOf(objBackTile)) {
        tile->SetSprite(SpriteOf(key));
        objBackTile.get()->SetName(key);
        return;
    }
    CreateChildObject(key, objBackTile);
    // The tile fills the cell.
    if (engine::GameObject* go = objBackTile.get())
        go->transform()->SetLocalScale(objParent.get()->transform()->localScale());
}

void MapToolSlot::RemoveRockCandyTile() {
    if (!IsNull) RemoveObject(objBackTile);
}

// This adds and never toggles: a second call finds the tile and changes nothing. SetMilkTile works
// the same way.
void MapToolSlot::SetJellyTile() {
    if (!objJellyTile.get()) CreateChildObject("J", objJellyTile);
}

void MapToolSlot::SetMilkTile() {
    if (!objMilkTile.get()) CreateChildObject("MK", objMilkTile);
}

void MapToolSlot::RemoveJellyTile() {
    RemoveObject(objJellyTile);
}

void MapToolSlot::RemoveMilkTile() {
    RemoveObject(objMilkTile);
}

void MapToolSlot::RemoveTunnel() {
    RemoveObject(objTunnel);
}

// ---- threads, tunnels and rails ----------------------------------------------------------------------

bool MapToolSlot::SetTunnel(const std::string& tunnelImageKey) {
    return Toggle(tunnelImageKey, objTunnel);
}

bool MapToolSlot::SetRibbon(const std::string& ribbonImageKey) {
    return Toggle(ribbonImageKey, objRibbon);
}

bool MapToolSlot::SetYarn(const std::string& yarnImageKey) {
    return Toggle(yarnImageKey, objYarn);
}

// When the layer is empty the obstacle is left alone. Otherwise RemoveObs also clears the obstacle
// in the level model, which the toggling setters do not do when they take the same picture away.
void MapToolSlot::RemoveThread(engine::Ref<engine::GameObject>& layer) {
    if (!layer.get()) return;
    RemoveObject(layer);
    RemoveObs();
}

void MapToolSlot::RemoveRibbon() {
    RemoveThread(objRibbon);
}

void MapToolSlot::RemoveKnot() {
    RemoveThread(objKnot);
}

void MapToolSlot::RemoveYarn() {
    RemoveThread(objYarn);
}

void MapToolSlot::RemoveClothButton() {
    RemoveThread(objClothButton);
}

// A knot is placed only on a ribbon whose sprite is named H or V. False covers both a knot taken
// away and one refused, so it says only that the cell has no knot now.
bool MapToolSlot::SetKnot(const std::string& knotImageKey) {
    if (objKnot.get()) {
        RemoveObject(objKnot);
        return false;
    }
    const std::string ribbon = GetRibbonName();
    if (ribbon != "H" && ribbon != "V") return false;
    CreateChildObject(knotImageKey, objKnot);
    return true;
}

bool MapToolSlot::SetClothButton(const std::string& buttonImageKey) {
    if (objClothButton.get()) {
        RemoveObject(objClothButton);
        return false;
    }
    // The sprite's name is compared, not the object's, and it must be exactly yarn; any other yarn
    // picture refuses the button.
    engine::Image* yarn = ImageOf(objYarn);
    if (!yarn || !yarn->sprite() || yarn->sprite()->name() != "yarn") return false;
    CreateChildObject(buttonImageKey, objClothButton);
    return true;
}

// The result is empty both when there is no ribbon and when its image has no sprite.
std::string MapToolSlot::GetRibbonName() const {
    engine::Image* ribbon = ImageOf(objRibbon);
    return ribbon && ribbon->sprite() ? ribbon->sprite()->name() : std::string();
}

bool MapToolSlot::SetRailImage(const std::string& railImageKey) {
    // The mark is only disabled, not removed, so it can reappear when the picture is toggled off.
    const bool added = Toggle(railImageKey, objRailImage);
    // The mark shows only while the cell has no rail picture.
    if (engine::Image* mark = ImageOf(objRailInfo)) mark->SetEnabled(!added);
    return added;
}

bool MapToolSlot::SetRailInfo() {
    if (IsNull) return false;
    // isRail decides the direction of this toggle, not the presence of a picture. Switching off
    // takes the mark, the rail picture and the next-position label together.
    if (!isRail) {
        CreateChildObject("Rail", objRailInfo);
        if (engine::Image* mark = ImageOf(objRailInfo)) mark->SetEnabled(!objRailImage.get());
        isRail = true;
        railNextX = railNextY = -1;
        return true;
    }
    RemoveObject(objRailInfo);
    RemoveObject(objRailImage);
    RemoveObject(objRailNextPosition);
    isRail = false;
    return false;
}

void MapToolSlot::SetNextRail(int x, int y) {
    railNextX = x;
    railNextY = y;
    // The coordinates are stored even when the cell has no rail mark; only the label depends on
    // it.
    if (!objRailInfo.get()) return;
    MapToolManager* manager = Manager();
    engine::GameObject* cell = objParent.get();
    // The label is made once, and later calls rewrite its text, such as (3,4) for x 3 and y 4.
    // MakeLabel bypasses CreateChildObject, so the sorting has to be asked for here.
    if (!objRailNextPosition.get() && manager && cell) {
        engine::Text* label = manager->MakeLabel(cell->transform(), {0, -34}, 22);
        objRailNextPosition = label->gameObject();
        ResetSibling();
    }
    if (engine::GameObject* go = objRailNextPosition.get())
        if (auto* label = go->GetComponent<engine::Text>()) label->SetText(fmt::format("({0},{1})", x, y));
}

// ---- obstacles and chips ----------------------------------------------------------------------------

void MapToolSlot::SetObs(IBlockType blockType) {
    if (IsNull) return;
    const std::string code = MapData::GetBlockJsonFormat(blockType);
    // An occupied cell gets no new obstacle in this call: the same code leaves the present one,
    // and a different code only removes it. Placing the other kind takes a second call.
    if (engine::GameObject* shown = objObstacle.get()) {
        if (shown->name() != code) RemoveObs();
        return;
    }
    // The layer number must be set before the picture is created, because CreateChildObject sorts
    // through DrawOrder, which reads it.
    obsLayerNo = MapData::GetBlockLayerNo(blockType);
    iBlockType = blockType;
    CreateChildObject(code, objObstacle);
    // An obstacle in layer 1 takes the chip's place, so the chip's type, id and picture go
    // together. In the other layers the chip stays.
    if (obsLayerNo == 1) {
        chipType = ChipType::None;
        chipID = 0;
        RemoveObject(objChip);
    }
    if (MapData::IsNumberChocolate(blockType)) {
        MapToolManager* manager = Manager();
        if (manager && objObstacle.get()) {
            // The label has to exist before the index is set, since SetNumberChocolateIndex writes
            // the manager's number through it.
            TextNumberChocolateIndex = manager->MakeLabel(objObstacle.get()->transform(), {-32, -32}, 26);
            isNumberChocolate = true;
            SetNumberChocolateIndex(manager->AddNumberChocolateInOrder(*this));
        }
    }
    ResetSibling();
}

void MapToolSlot::RemoveObs() {
    if (IsNull || !objObstacle.get()) return;
    RemoveObject(objObstacle);
    iBlockType = IBlockType::None;
    // The label was a child of the obstacle picture just destroyed.
    TextNumberChocolateIndex = {};
    // The board data is written along with the picture so the two agree; with no map loaded only
    // the cell changes.
    if (MapData::main)
        MapData::main->CurrentMapBoardData().SetBlock(boardPosition.x, boardPosition.y, IBlockType::None);
    RemoveNumberChocolate();
}

// The flag keeps the manager's order from being asked to drop a cell that is not in it, so this
// can be called on a cell without a number chocolate.
void MapToolSlot::RemoveNumberChocolate() {
    if (!isNumberChocolate) return;
    if (MapToolManager* manager = Manager()) manager->DeleteNumberChocolateInOrder(*this);
    isNumberChocolate = false;
}

void MapToolSlot::SetChip(ChipType newChipType, int newChipID) {
    if (IsNull || (newChipType == chipType && newChipID == chipID)) return;
    // A simple chip with id -1 is stored as type Empty, while chipID keeps the -1.
    chipType = newChipType == ChipType::SimpleChip && newChipID == -1 ? ChipType::Empty : newChipType;
    chipID = newChipID;
    NewSetChip();
}

// Redraws the chip from chipType and chipID, which the caller sets first. None, Empty and a simple
// chip with id 0 or -1 get no picture; for others the chip's JSON code serves as both sprite key
// and object name.
void MapToolSlot::NewSetChip() {
    RemoveObject(objChip);
    iBlockType = IBlockType::None;
    const bool random = chipType == ChipType::SimpleChip && (chipID == 0 || chipID == -1);
    if (chipType == ChipType::None || chipType == ChipType::Empty || random) return;
    CreateChildObject(MapData::GetChipJsonFormat(chipType, chipID), objChip);
}

void MapToolSlot::SetEraseChip() {
    chipType = ChipType::None;
    chipID = 0;
    NewSetChip();
}

// This writes the fields and draws nothing. An obstacle wins over a chip: with a block type other
// than None the chip type ends as None, while chipID keeps the value passed in.
void MapToolSlot::SetBlock(ChipType _chipType, int _chipID, IBlockType _iblockType) {
    chipType = _chipType;
    chipID = _chipID;
    iBlockType = _iblockType;
    if (_iblockType != IBlockType::None) chipType = ChipType::None;
}

// The id is the zero-based place in chipColors, so Yellow gives 2. An unknown name gives 0, as Red
// does.
int MapToolSlot::GetChipIdByColorName(const std::string& name) const {
    const auto found = std::find(chipColors.begin(), chipColors.end(), name);
    return found == chipColors.end() ? 0 : static_cast<int>(found - chipColors.begin());
}

// ---- walls, arrows, marks ---------------------------------------------------------------------------

void MapToolSlot::SetWall(bool isH) {
    engine::Ref<engine::GameObject>& wall = isH ? objWallH : objWallV;
    if (wall.get()) {
        RemoveObject(wall);
        return;
    }
    const engine::Vector2 size = CellSize(objParent.get());
    // The bar is centred on the cell's edge, 50 being half of a 100-unit cell, and is 14 thick and
    // as long as the cell. On a 100 by 100 cell the horizontal wall is 100 by 14 at (0, 50).
    CreateMark(isH ? "WH" : "WV", wall, isH ? engine::Vector2{0, 50} : engine::Vector2{50, 0},
               isH ? engine::Vector2{size.x, 14} : engine::Vector2{14, size.y});
}

void MapToolSlot::RemoveWall(bool isH) {
    RemoveObject(isH ? objWallH : objWallV);
}

void MapToolSlot::SetDirection(DropDirection dir, bool isLock) {
    if (IsNull) return;
    // This comes before the early return, so a hidden arrow reappears even when direction and lock
    // are unchanged.
    if (engine::GameObject* arrow = objDropDirection.get()) arrow->SetActive(true);
    if (dir == dropDirection && isLock == isDropLock) return;
    dropDirection = dir;
    isDropLock = isLock;
    if (engine::Image* arrow = ImageOf(objDropDirection)) {
        // The enum value is the index, so the manager's sprites must stand in the order of
        // DropDirection.
        if (MapToolManager* manager = Manager())
            arrow->SetSprite(manager->SpriteDropDirection[static_cast<std::size_t>(dir)]);
        arrow->SetColor(isLock ? kLockedArrowColor : kArrowColor);
    }
}

void MapToolSlot::RemoveGeneratorIcon() {
    RemoveObject(objGenerator);
    TextGeneratorIndex = {};
}

bool MapToolSlot::SetGenerator() {
    return ToggleGenerator(false);
}

bool MapToolSlot::SetGeneratorSpecial() {
    return ToggleGenerator(true);
}

// True means the cell changed, whether a generator was added or taken away; false means the cell
// is null.
bool MapToolSlot::ToggleGenerator(bool special) {
    if (IsNull) return false;
    MapToolManager* manager = Manager();
    // A generator of either kind on the cell goes, whichever kind was asked for.
    if (isGenerator || isGeneratorSpecial) {
        // The kind is saved before the flags are cleared, because it picks which of the manager's
        // two lists loses its entry.
        const bool wasSpecial = isGeneratorSpecial;
        RemoveGeneratorIcon();
        isGenerator = isGeneratorSpecial = false;
        if (manager && wasSpecial) manager->RemoveGeneratorSpecialList(generatorSpecialIndex);
        if (manager && !wasSpecial) manager->RemoveGeneratorList(generatorIndex);
        return true;
    }
    CreateMark(special ? "GS" : "G", objGenerator, {-32, 32});
    if (manager && objGenerator.get())
        TextGeneratorIndex = manager->MakeLabel(objGenerator.get()->transform(), {21, -9}, 22);
    (special ? isGeneratorSpecial : isGenerator) = true;
    // The label and the kind's flag are both in place by now; the index setters write the number
    // only when they find the two.
    if (manager && special) SetGeneratorSpecialIndex(manager->AddGeneratorSpecialList(*this));
    if (manager && !special) SetGeneratorIndex(manager->AddGeneratorList(*this));
    return true;
}

bool MapToolSlot::SetBringDown(bool isStart) {
    if (IsNull) return false;
    // Both marks share one layer. Asking for the mark that is on removes it, and asking for the
    // other replaces it: with the start on, SetBringDown(false) leaves just BDE.
    if ((isStart && isBringDownStart) || (!isStart && isBringDownEnd)) {
        RemoveObject(objBringDownStartOrEnd);
        isBringDownStart = isBringDownEnd = false;
        return true;
    }
    CreateMark(isStart ? "BDS" : "BDE", objBringDownStartOrEnd, {32, 32});
    isBringDownStart = isStart;
    isBringDownEnd = !isStart;
    return true;
}

bool MapToolSlot::SetTutorial() {
    if (objTutorial.get()) {
        RemoveObject(objTutorial);
        return false;
    }
    // The small marks share out the corners: tutorial lower right, safe lower left, generator
    // upper left, bring-down upper right.
    CreateMark("Tutorial", objTutorial, {32, -32});
    return true;
}

bool MapToolSlot::SetSafeObs() {
    if (objSafeObs.get()) {
        RemoveObject(objSafeObs);
        return false;
    }
    CreateMark("Safe", objSafeObs, {-32, -32});
    return true;
}

void MapToolSlot::SetRoadGate(bool isGateEnter) {
    if (IsNull) return;
    // A repeated call replaces the gate and never removes it; that is left to RemoveRoadGate.
    CreateMark(isGateEnter ? "GateEnter" : "GateExit", objRoadEnterOrExit, {0, 32});
}

void MapToolSlot::RemoveRoadGate() {
    RemoveObject(objRoadEnterOrExit);
}

void MapToolSlot::SetRescueGingerMan(const std::string& sizeName) {
    MapToolManager* manager = Manager();
    // The name is looked up before the old footprint is removed, so an unknown name logs a warning
    // and leaves the present picture standing. A missing manager takes the same way out.
    const auto found = manager ? manager->dicPrefabRescueGingerMan.find(sizeName)
                               : decltype(manager->dicPrefabRescueGingerMan)::iterator{};
    if (!manager || found == manager->dicPrefabRescueGingerMan.end()) {
        engine::Debug::LogWarning(sizeName + " : key not contains");
        return;
    }
    RemoveRescueGingerMan();
    // The picture hangs under the manager's parent object, not under the cell, so it can span
    // several cells and takes no part in DrawOrder.
    engine::GameObject* parent = manager->ObjParentRescueGingerMan.get();
    engine::GameObject* cell = objParent.get();
    if (!parent || !cell) return;
    // A footprint of width by height cells whose top-left corner is this cell's.
    const int w = sizeName.size() > 2 ? sizeName[2] - '0' : 1;
    // The sizes are single digits at the third and fourth places of the name: RB24 gives w 2 and h
    // 4, which on 100-unit cells makes 200 by 400. A missing digit counts as 1.
    const int h = sizeName.size() > 3 ? sizeName[3] - '0' : 1;
    const engine::Vector2 size = CellSize(cell);
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(sizeName, parent->transform());
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({size.x * static_cast<float>(w), size.y * static_cast<float>(h)});
    // With its pivot at the top left the picture grows right and down. The offsets of 50 lead from
    // the cell's centre to its corner: a cell at (100, 200) puts the picture at (50, 250).
    rect->SetPivot({0, 1});
    const engine::Vector3 at = cell->transform()->localPosition();
    rect->SetLocalPosition({at.x - 50, at.y + 50, 0});
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(found->second);
    image->SetColor({1, 1, 1, 0.8f});
    image->SetRaycastTarget(false);
    objRescueGingerMan = go;
}

void MapToolSlot::RemoveRescueGingerMan() {
    RemoveObject(objRescueGingerMan);
}

// ---- numbers ----------------------------------------------------------------------------------------

void MapToolSlot::SetGeneratorIndex(int value) {
    // The number is kept even when no label shows it. Both generator kinds share one label, so the
    // flag check stops a plain index from overwriting a special one.
    generatorIndex = value;
    if (engine::Text* label = TextGeneratorIndex.get(); label && isGenerator) label->SetText(std::to_string(value));
}

void MapToolSlot::SetGeneratorSpecialIndex(int value) {
    generatorSpecialIndex = value;
    if (engine::Text* label = TextGeneratorIndex.get(); label && isGeneratorSpecial)
        label->SetText(std::to_string(value));
}

void MapToolSlot::SetNumberChocolateIndex(int value) {
    numberChocolateIndex = value;
    // No flag check is needed here, since this label belongs to number chocolates alone; without a
    // label only the number is stored.
    if (engine::Text* label = TextNumberChocolateIndex.get()) label->SetText(std::to_string(value));
}

}  // namespace oxbrite::gt::maptool
