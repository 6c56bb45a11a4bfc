/*
 * Builds the board of the current map from the level's data, takes it down again and finds cells
 * by coordinates. A build removes the old board, makes and links the cells, then adds blocks,
 * walls, pieces and the goal's own parts. Each cell is recorded twice, in the ordered slots and in
 * the flat slotGrid_ that lookups read, and the two must change together. On removal pooled
 * objects return to their pools and cell objects go to slotStore_ for the next build, so both have
 * to leave the group before it is destroyed.
 */
#include "board/BoardManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/ContentAssistant.h"
#include "board/DropFrame.h"
#include "board/MatchRunGrid.h"
#include "board/Slot.h"
#include "board/SlotGenerator.h"
#include "board/SlotTeleport.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "pieces/BlockInterface.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"

namespace {
// Numbers the places column by column: (0, 0) is 0, (0, 1) is 1, and (1, 0) is MaxHeight. A key is
// unique only while y is from 0 to MaxHeight - 1.
int SlotKey(int x, int y) {
    return x * MapData::MaxHeight + y;
}

// The three pools of the play scene, looked up once for a walk over many objects.
using GamePoolRefs = std::array<engine::Ref<engine::SpawnPool>, 3>;
GamePoolRefs LookUpGamePools() {
    return {engine::PoolManager::Get(GamePools::BlocksName), engine::PoolManager::Get(GamePools::GameEffectName),
            engine::PoolManager::Get(GamePools::GamePlayingName)};
}

// The pool among the three that has the instance out, or none.
engine::SpawnPool* PoolHolding(const GamePoolRefs& pools, engine::Transform* instance) {
    for (const engine::Ref<engine::SpawnPool>& ref : pools) {
        engine::SpawnPool* pool = ref.get();
        // A pool that is being destroyed, or whose object is, is passed over, so nothing is handed
        // back to it.
        if (pool && !pool->IsDestroying() && !pool->gameObject()->IsDestroying() && pool->IsSpawned(instance))
            return pool;
    }
    return nullptr;
}
}  // namespace

// This is the largest width a map can have, not that of the current one, which is
// boardData->width. The same goes for height.
int BoardManager::width() const {
    return MapData::MaxWidth;
}
int BoardManager::height() const {
    return MapData::MaxHeight;
}

void BoardManager::Awake() {
    main = this;
    // Corner offsets one cell step along each axis: the first pair lies on the rising diagonal,
    // the M45 pair on the falling one.
    dragLineRotationVector45_1 = {slotoffset, slotoffset, 0};
    dragLineRotationVector45_2 = {-slotoffset, -slotoffset, 0};
    dragLineRotationVectorM45_1 = {-slotoffset, slotoffset, 0};
    dragLineRotationVectorM45_2 = {slotoffset, -slotoffset, 0};
}

void BoardManager::Start() {
    PrepareFirstBoard();
}

void BoardManager::OnDestroy() {
    // A board manager published later is left in place.
    if (main.get() == this) main.reset();
}

// ---- build and teardown --------------------------------------------------------------------

void BoardManager::StartBoard() {
    builtOnce_ = true;
    // Index 0 is the level's first map, which makes CreateBoard reset the whole game and not just
    // the board.
    CurrentMapIndex = 0;
    CreateBoard();
}

void BoardManager::CreateBoard() {
    // Comes before the level check, so without a level the old board is gone as well and nothing
    // replaces it.
    RemoveBoard();
    // Holding the level here keeps it alive as long as boardData, a plain pointer into it, is in
    // use.
    level_ = MapData::main;
    if (!level_) {
        engine::Debug::LogError("CreateBoard without a level");
        return;
    }
    boardData = &level_->CurrentMapBoardData();
    boardData->InitForGamePlay();
    DropOverlappingParts();
    GameMain::ResetBoard();
    // Later maps of the same level skip this, so what the full reset clears carries over from map
    // to map.
    if (CurrentMapIndex == 0) GameMain::Reset();
    // Cells come before everything else, because the steps below place things on them or between
    // them.
    GenerateSlots();
    GenerateBlocks();
    SetYarnBlocks();
    SetRibbonBlocks();
    RefreshTunnelWall();
    GenerateWalls();
    GenerateDropWalls();
    GenerateChips();
    GeneratePowerups();
    SetRailSlot();
    // Only these goals need parts of their own at this point; bring-down marks and cow bells were
    // already placed with the cells in MakeSlot.
    switch (level_->target) {
        case GoalTarget::Gumtrail:
            GenerateGumtrailGate();
            break;
        case GoalTarget::Jelly:
            GenerateJelly();
            break;
        case GoalTarget::CollectCracker:
            GenerateMilkTileFirst();
            break;
        default:
            break;
    }
    if (level_->GetRescueGingerManCount() > 0) GenerateRescueGingerMan();
    if (level_->target == GoalTarget::Digging) {
        // A direction out of range is only reported; the board is still built.
        if (level_->diggingScrollDirection < 1 || level_->diggingScrollDirection > 4)
            engine::Debug::LogWarning(engine::Format("digging direction {0} is not 1 to 4, the board does not scroll",
                                                     level_->diggingScrollDirection));
        if (CPanelGameUI* panel = CPanelGameUI::Instance())
            panel->InitGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Digging);
    }
    DrawTutorialOutlineEffect();
    if (GameMain* game = GameMain::main.get()) {
        // The game is switched on last, when the board is complete.
        game->SetEnabled(true);
        game->EventCounter();
    }
}

// May be called with no board standing: the lists are cleared and the missing group is skipped, as
// happens before a first build.
void BoardManager::RemoveBoard() {
    RemoveTutorialOutlineEffect();
    listRailStartSlot.clear();
    listMilkCarton.clear();
    listNumberChocolate.clear();
    listCowBell.clear();
    if (engine::GameObject* group = slotGroup.get()) {
        // Pooled objects must leave the group first, or they would be destroyed with it. The
        // DespawnAll calls then collect effects and blocks that are out but sit elsewhere.
        ReturnPooledObjectsUnder(group->transform());
        if (engine::SpawnPool* effects = engine::PoolManager::Get(GamePools::GameEffectName)) effects->DespawnAll();
        if (engine::SpawnPool* blocks = engine::PoolManager::Get(GamePools::BlocksName)) blocks->DespawnAll();
        // Off at once: the group goes at the end of the frame, and until then none of its
        // generators or cells may act on the board built in its place.
        group->SetActive(false);
        // The cells' objects wait for the next build; what the board put on them goes with it.
        for (const auto& [key, slot] : slots) slotStore_.Keep(slot.get(), group->transform());
        // Comes after the store has taken its cells, so that they are not destroyed with the
        // group.
        engine::Object::Destroy(group);
    }
    slotGroup.reset();
    slots.clear();
    // The grid is emptied together with slots, or GetSlot could still hand out cells of the old
    // board. RoadChanged has to follow each such change.
    slotGrid_.fill(nullptr);
    Slot::RoadChanged();
    if (engine::GameObject* rescue = rescueGingerManGroup.get()) engine::Object::Destroy(rescue);
    rescueGingerManGroup.reset();
}

void BoardManager::ReturnPooledObjectsUnder(engine::Transform* group) {
    // Deepest first, so that a pooled object carried by another is taken out before its carrier.
    const GamePoolRefs pools = LookUpGamePools();
    const std::vector<engine::Transform*> under = group->GetComponentsInChildren<engine::Transform>(true);
    // The walk lists parents before children, so reading it backwards gives the deepest first.
    // Refs are used because returning one object may take others on the list with it.
    std::vector<engine::Ref<engine::Transform>> refs(under.rbegin(), under.rend());
    for (const engine::Ref<engine::Transform>& t : refs) {
        if (!t || t.get() == group) continue;
        if (engine::SpawnPool* pool = PoolHolding(pools, t.get())) pool->Despawn(t.get());
    }
}

void BoardManager::GenerateSlots() {
    engine::GameObject* group = engine::GameObject::Create("Slots", transform());
    slotGroup = group;
    CPanelGameUI* panel = CPanelGameUI::Instance();
    // Without the game panel the board is centred on the origin.
    group->transform()->SetPosition(panel ? panel->GetBoardPosition() : engine::Vector3::zero());
    ShiftSlotGroup();

    // Both tables must be filled before the loop, since MakeSlot looks up each cell in them to
    // decide whether it gets a generator.
    dicGeneratorDrop = boardData->dicGeneratorDropBlock;
    dicGeneratorSpecialDrop = boardData->dicGeneratorSpecialDropBlock;
    bringDownGenerator.assign(static_cast<std::size_t>(boardData->width),
                              std::vector<bool>(static_cast<std::size_t>(boardData->height), false));
    slots.clear();
    slotGrid_.fill(nullptr);
    Slot::RoadChanged();
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y) MakeSlot(x, y);

    DrawBoardOutline();
    // Links need every cell in place. The cells in the order they were made (the board's entries
    // run column by column, as the loop above), without a walk of everything under the group.
    std::vector<Slot*> cells;
    cells.reserve(slots.size());
    // Only cells sitting directly under the new group are linked.
    for (const auto& [key, ref] : slots)
        if (Slot* slot = ref.get(); slot && slot->transform()->parent() == group->transform()) cells.push_back(slot);
    for (Slot* slot : cells) slot->Initialize();
}

// Adjusts the group by half a cell according to which places hold cells. It runs before MakeSlot,
// so the blanks added for a digging level are not counted.
void BoardManager::ShiftSlotGroup() {
    const int w = boardData->width, h = boardData->height;
    int present = 0;
    std::vector<bool> columnHasCell(static_cast<std::size_t>(w), false);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (boardData->slots[x][y]) {
                ++present;
                columnHasCell[static_cast<std::size_t>(x)] = true;
            }
    engine::Transform* t = slotGroup->transform();
    // The number of cells on the whole board decides this: 80 cells move the group half a cell
    // down, 81 leave it.
    if (present % 2 == 0) t->SetPosition(t->position() + engine::Vector3(0, -slotoffset / 2, 0));
    int b = w;
    for (int x = 0; x < w; ++x)
        if (columnHasCell[static_cast<std::size_t>(x)]) {
            b = x;
            break;
        }
    // Here r counts the empty columns at the right edge, as b counts those at the left; both are w
    // on a board without cells.
    int r = w;
    for (int i = 0; i < w; ++i)
        if (columnHasCell[static_cast<std::size_t>(w - 1 - i)]) {
            r = i;
            break;
        }
    // With 9 columns and only the last one empty, b is 0 and r is 1, so x becomes half a cell and
    // the 8 used columns are centred. Unlike y above, x is set outright, replacing the panel's
    // value.
    if (std::abs(r - b) % 2 == 1) {
        engine::Vector3 p = t->position();
        p.x = slotoffset / 2;
        t->SetPosition(p);
    }
}

// Makes one cell, or nothing where the map has a hole, and gives it what the map says about that
// place. The cell is entered in the lookup at the end; links to neighbours wait for Initialize,
// once all cells exist.
void BoardManager::MakeSlot(int x, int y) {
    const GoalTarget goal = level_->target;
    // A digging level has no holes: an empty place becomes a cell with a blank block. This is
    // written into the board data, so the block step and GetSlot see it too.
    if (goal == GoalTarget::Digging && !boardData->slots[x][y]) {
        boardData->slots[x][y] = true;
        boardData->blocks[x][y] = IBlockType::DiggingBlank;
    }
    if (!boardData->slots[x][y]) return;
    ContentAssistant* catalogue = ContentAssistant::main.get();
    const bool rail = boardData->rail[x][y];
    const std::string templateName = rail ? "SlotEmptyRail" : "SlotEmpty";
    // A kept cell of the same template is reused if there is one; otherwise the catalogue makes
    // one and the store is told its template. Rail and plain cells are kept apart by that name.
    Slot* slot = slotStore_.Take(templateName, slotGroup->transform());
    if (!slot) {
        engine::GameObject* made = catalogue ? catalogue->GetItem(templateName, slotGroup->transform()) : nullptr;
        slot = made ? made->GetComponent<Slot>() : nullptr;
        if (!slot) return;
        slotStore_.Made(templateName, slot);
    }
    engine::GameObject* go = slot->gameObject();
    // A kept cell back at its old place already has its name.
    std::string name = "Slot_" + std::to_string(x) + "x" + std::to_string(y);
    if (go->name() != name) go->SetName(std::move(name));
    const float w = static_cast<float>(boardData->width), h = static_cast<float>(boardData->height);
    // Centres the board on the group: with 9 columns x = 0 lies at -4 cell steps and x = 4 at 0,
    // while with 8 columns x = 0 lies at -3.5.
    go->transform()->SetLocalPosition(
        {(static_cast<float>(x) - (w - 1) / 2) * slotoffset, (static_cast<float>(y) - (h - 1) / 2) * slotoffset, 0});
    slot->x = x;
    slot->y = y;
    // Rail cells get neither the two-tone background nor rock candy. The sum x + y alternates the
    // tone between neighbours.
    if (!rail) {
        slot->SetSlotBackground((x + y) % 2);
        slot->GenerateRockCandy(boardData->rockCandyTile[x][y]);
    }
    slot->SetDropDirection(boardData->dropDirection[x][y]);
    slot->SetDropLock(boardData->dropLock[x][y]);
    const BoardPosition key(x, y);
    const auto special = dicGeneratorSpecialDrop.find(key);
    // A cell listed in both tables still gets one generator.
    if (dicGeneratorDrop.count(key) || special != dicGeneratorSpecialDrop.end()) go->AddComponent<SlotGenerator>();
    if (special != dicGeneratorSpecialDrop.end()) {
        // The row weights are summed once here: rows of 30 and 50 give a total of 80.
        int total = 0;
        for (const MapDataDropProbBlock& row : special->second.dropBlocks) total += row.prob;
        special->second.totalProb = total;
    }
    bringDownGenerator[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = boardData->bringDownGenerator[x][y];
    if (boardData->teleport[x][y] > 0) go->AddComponent<SlotTeleport>()->targetID = boardData->teleport[x][y];
    if (goal == GoalTarget::BringDown && boardData->bringDownGoal[x][y]) {
        slot->bringDownEndSlot = true;
        PlaceBringDownMark(slot, "BringDownEndInfo", true);
    }
    // The entry mark serves both goals, but the exit differs: a mark for bring-down, a cow bell
    // for crackers.
    if ((goal == GoalTarget::BringDown || goal == GoalTarget::CollectCracker) && boardData->bringDownGenerator[x][y])
        PlaceBringDownMark(slot, "BringDownStartInfo", false);
    if (goal == GoalTarget::CollectCracker && boardData->bringDownGoal[x][y]) {
        slot->bringDownEndSlot = true;
        // Ends up as the highest row that holds a goal cell, whatever order the cells are made in.
        if (GameMain* game = GameMain::main.get()) game->targetOreoMilkHeight = std::max(game->targetOreoMilkHeight, y);
        if (engine::GameObject* bell = catalogue->GetItem("CowBell", slot->transform())) {
            bell->transform()->SetLocalPosition({0, 23, 0});
            listCowBell.push_back(bell);
        }
    }
    slot->isSafeObs = boardData->safeObsSlot[x][y];
    SetSlotEntry(SlotKey(x, y), slot);
}

// The one place that changes a single entry, keeping slots and the grid in step; a null slot
// removes the entry. Both notifications follow the change, so that what depends on the cells is
// worked out again. Keys outside the grid are ignored.
void BoardManager::SetSlotEntry(int key, Slot* slot) {
    if (key < 0 || key >= static_cast<int>(slotGrid_.size())) return;
    if (slot)
        slots[key] = slot;
    else
        slots.erase(key);
    slotGrid_[static_cast<std::size_t>(key)] = slot;
    Slot::RoadChanged();
    MatchRunGrid::PiecesChanged();
}

void BoardManager::PlaceBringDownMark(Slot* slot, const char* name, bool isExit) {
    ContentAssistant* catalogue = ContentAssistant::main.get();
    engine::GameObject* mark = catalogue ? catalogue->GetItem(name, slot->transform()) : nullptr;
    if (!mark) return;
    mark->SetName(name);
    // The exit mark sits past the cell's down side, the entry mark past its up side.
    const DropDirection dir = slot->DropDir();
    mark->transform()->SetLocalPosition(isExit ? DropFrame::DownStep(dir, 48) : DropFrame::UpStep(dir, 48));
    // The mark needs no turn for a downward drop; the other directions rotate it to match.
    float angle = 0;
    switch (dir) {
        case DropDirection::Down:
            break;
        case DropDirection::Right:
            angle = 90;
            break;
        case DropDirection::Left:
            angle = -90;
            break;
        case DropDirection::Up:
            angle = 180;
            break;
    }
    mark->transform()->SetLocalRotationZ(angle);
}

// ---- lookups -------------------------------------------------------------------------------

Slot* BoardManager::GetSlot(int x, int y) const {
    // The board's own check must come first, because a key cannot show a bad coordinate: x = 0
    // with y = MaxHeight has the same key as (1, 0).
    if (!boardData || !boardData->GetSlot(x, y)) return nullptr;
    return slotGrid_[static_cast<std::size_t>(SlotKey(x, y))].get();
}

// A neighbour beyond the edge or in a hole comes back as null from GetSlot.
Slot* BoardManager::GetNearSlot(int x, int y, Side side) const {
    return GetSlot(x + QbUtils::SideOffsetX(side), y + QbUtils::SideOffsetY(side));
}

BlockInterface* BoardManager::GetBlock(int x, int y) const {
    const Slot* slot = GetSlot(x, y);
    return slot ? slot->GetBlock() : nullptr;
}

// Uses the formula of MakeSlot plus the group's position, so it also answers for places without a
// cell. The result stays in retPosition until the next call.
engine::Vector3 BoardManager::GetSlotPosition(int x, int y) {
    const float w = boardData ? static_cast<float>(boardData->width) : static_cast<float>(MapData::MaxWidth);
    const float h = boardData ? static_cast<float>(boardData->height) : static_cast<float>(MapData::MaxHeight);
    const engine::Vector3 origin = slotGroup ? slotGroup->transform()->position() : engine::Vector3::zero();
    retPosition = origin + engine::Vector3((static_cast<float>(x) - (w - 1) / 2) * slotoffset,
                                           (static_cast<float>(y) - (h - 1) / 2) * slotoffset, 0);
    return retPosition;
}

// Compares the coordinates stored in the cells themselves instead of using the key, so it may scan
// the whole grid.
Slot* BoardManager::GetSlotFromSlotPosition(int x, int y) const {
    for (int cx = 0; cx < MapData::MaxWidth; ++cx)
        for (int cy = 0; cy < MapData::MaxHeight; ++cy)
            if (Slot* slot = GetSlot(cx, cy); slot && slot->x == x && slot->y == y) return slot;
    return nullptr;
}

// Returns true when the coordinates are inside the current board, and false outside it or when
// there is no board.
bool BoardManager::IsInvalidCoordi(int x, int y) const {
    return boardData && x >= 0 && x < boardData->width && y >= 0 && y < boardData->height;
}

// ---- board-wide tiles ----------------------------------------------------------------------

void BoardManager::GenerateJellyFirst() {
    if (!boardData) return;
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y)
            if (boardData->jellyTile[x][y])
                if (Slot* slot = GetSlot(x, y)) slot->PaintJellyFirst();
}

void BoardManager::GenerateEmptyTile() {
    if (Slot::jellyModeTileTestLogicIndex == 0 || !boardData) return;
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y) {
            Slot* slot = GetSlot(x, y);
            if (!slot) continue;
            // Each cell gets the layer, but it is switched on only under the block kinds tested
            // below.
            slot->GenerateEmptyLayer();
            const int kind = static_cast<int>(boardData->blocks[x][y]);
            if ((kind >= 3 && kind <= 8) || kind == static_cast<int>(IBlockType::PastryBag)) slot->EnableEmptyLayer();
        }
}

void BoardManager::GenerateMilkTileRow(int row) {
    // A row outside the board is ignored, and holes within the row are skipped.
    if (!boardData || row < 0 || row >= boardData->height) return;
    for (int x = 0; x < boardData->width; ++x)
        if (Slot* slot = GetSlot(x, row)) slot->FillMilkTile();
}

void BoardManager::StartEffectGumtrailGateFillMilk(bool isEnterGate) {
    engine::GameObject* gate = isEnterGate ? objGumtrailGateEnter.get() : objGumtrailGateExit.get();
    // The exit's arrow goes even when the effect itself cannot be shown.
    if (!isEnterGate)
        if (engine::GameObject* arrow = objGumtrailGateExitArrow.get()) engine::Object::Destroy(arrow);
    ContentAssistant* catalogue = ContentAssistant::main.get();
    if (!gate || !catalogue || !catalogue->Contains("Eff_GTmode_fillmilk")) return;
    engine::GameObject* effect = catalogue->GetItem("Eff_GTmode_fillmilk", gate->transform());
    if (!effect) return;
    effect->transform()->SetLocalPosition(engine::Vector3::zero());
    effect->transform()->SetLocalScale(engine::Vector3::one());
    // The same effect serves both gates, turned half round at the exit.
    effect->transform()->SetLocalRotationZ(isEnterGate ? 0 : 180);
}
