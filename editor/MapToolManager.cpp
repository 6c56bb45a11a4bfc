/*
 * Edits the level board: presses on grid cells become changes to the current MapBoardData, and the
 * cell views, generator menus and group buttons are kept in step with it. A left press goes
 * through OnSelectSlot to the edit method of the chosen palette tab, which writes board and view
 * together; ResetCurrentBoardData goes the other way and redraws the views from the board. Awake
 * must set the board size before Start builds the grid and button maps that redrawing relies on.
 * Server data arrives in a chain, game data first and then map data.
 */
#include "editor/MapToolManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "editor/BlockSearchPage.h"
#include "editor/GroupButtonMap.h"
#include "editor/MapToolGeneratorMenu.h"
#include "editor/MapToolGeneratorSpecialMenu.h"
#include "editor/MapToolMainMenuCollect.h"
#include "editor/MapToolMainMenuDrop.h"
#include "editor/MapToolMainMenuMode.h"
#include "editor/MapToolMainMenuSlotSubMenuMoving.h"
#include "editor/MapToolMainMenuSlotSubMenuRotation.h"
#include "editor/MapToolMovingButton.h"
#include "editor/MapToolRotationButton.h"
#include "editor/MapToolSlot.h"
#include "editor/NetRequestLoadGameData.h"
#include "editor/NetRequestLoadMapData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frame/LocalizingStringManager.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "player/ResPacketLoadGameData.h"
#include "player/ResPacketLoadMapData.h"
#include "ui/UIManager.h"

namespace oxbrite::gt::maptool {
namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGeneratorLabel{0.988f, 0.729f, 0.353f, 1};

// The digit at a position of a key, 0 when there is none.
int DigitAt(std::string_view key, std::size_t index) {
    // A missing or non-digit character counts as 0, so in the key "RBN07" positions 3 and 4 give 0
    // and 7, and position 5 gives 0.
    return index < key.size() && key[index] >= '0' && key[index] <= '9' ? key[index] - '0' : 0;
}

// A whole number from text, or nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text: "12" gives 12, while "12a", an empty text and a number
    // too large for int give nothing. A leading minus is accepted, so the range has to be checked
    // afterwards.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Null until MapData::main exists, so callers test it before editing. The pointer leads into the
// current MapData; fetch it afresh rather than keep it.
MapBoardData* CurrentBoard() {
    return MapData::main ? &MapData::main->CurrentMapBoardData() : nullptr;
}

void SetLabelColor(MapToolSlot* slot, engine::Color color) {
    if (!slot) return;
    if (engine::Text* label = slot->TextGeneratorIndex.get()) label->SetColor(color);
}
}  // namespace

MapToolManager::MapToolManager() = default;
MapToolManager::~MapToolManager() = default;

void MapToolManager::Awake() {
    MonoSingleton<MapToolManager>::Awake();
    LevelEditing::Install(this);
    BOARD_MAX_ROW = MapData::MaxHeight;
    BOARD_MAX_COL = MapData::MaxWidth;
}

void MapToolManager::OnDestroy() {
    LevelEditing::Remove(this);
}

void MapToolManager::ReopenLevel(int gid) {
    if (MapToolTopMenu* top = topMenu.get()) top->ChangeLevel(gid);
}

// Builds the cell views, then the button maps, and resets last, because the redraw finds views
// through Slot and group buttons through those maps. A map already in MapData::main is kept and
// redrawn; otherwise a new one is made and cleared.
void MapToolManager::Start() {
    // One view per cell object, placed by the object's name.
    std::vector<std::unique_ptr<MapToolSlot>> slots(static_cast<std::size_t>(BOARD_MAX_COL * BOARD_MAX_ROW));
    for (const auto& ref : objBoardSlots) {
        engine::GameObject* cell = ref.get();
        if (!cell) continue;
        const std::string& name = cell->name();
        // Cell objects are named row first: "2x3" is row 2, column 3. Objects with other names or
        // a position outside the board are skipped, and a place that no object claims keeps a null
        // view.
        const auto split = name.find('x');
        if (split == std::string::npos) continue;
        const auto row = WholeNumber(std::string_view(name).substr(0, split));
        const auto column = WholeNumber(std::string_view(name).substr(split + 1));
        if (!row || !column || *row < 0 || *row >= BOARD_MAX_ROW || *column < 0 || *column >= BOARD_MAX_COL) continue;
        // The index runs row by row, as Slot reads it: with nine columns, row 2 and column 3 give
        // 3 + 9 * 2 = 21. If two objects share a name, the later view replaces the earlier.
        slots[static_cast<std::size_t>(*column + BOARD_MAX_COL * *row)] =
            std::make_unique<MapToolSlot>(BoardPosition(*column, *row), cell);
    }
    slotsInfo_ = std::move(slots);
    InitMovingButton();
    InitRotationButton();
    if (!MapData::main) {
        MapData::main = std::make_shared<MapData>();
        MapDataReset();
    } else {
        Reset();
    }
    // The option menu starts the start-up load once the grid is in place.
    WakeIfNeeded();
}

// Keeps updates running while a message fades, shown by a time of zero or more, or while a pressed
// object is remembered. Code that starts either must call this afterwards, or Update would not run
// to end it.
void MapToolManager::WakeIfNeeded() {
    if (tweenMessageTime >= 0 || prevInputDownSlot.get())
        WakeUpdates();
    else
        SleepUpdates();
}

void MapToolManager::Update() {
    // The alpha is a quarter of the time left: 4 gives 1 and 2 gives 0.5. The colour is shown
    // before the new alpha is worked out, so the first frame draws the message in full white. Once
    // the time falls below zero, WakeIfNeeded takes the message as finished.
    if (tweenMessageTime >= 0) {
        if (engine::Text* line = TextMessageLog.get()) line->SetColor(tweenMessageColor);
        tweenMessageColor.a = std::max(0.0f, tweenMessageTime * 0.25f);
        tweenMessageTime -= engine::Time::deltaTime();
    }
    // A press paints each cell once; a release of either button ends it.
    if (engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonUp(1)) prevInputDownSlot = {};
    WakeIfNeeded();
}

// ---- loading -----------------------------------------------------------------------------------------

void MapToolManager::WaitLoadData() {
    // The loading screen stays up across both requests until RecvMapData, the end of the chain,
    // takes it down. A step added in between must still lead there.
    UIManager::Instance()->ShowLoading();
    NetRequestLoadGameData::Request(NetReqCompleteHandler<ResPacketLoadGameData>(
        this, [this](ResPacketLoadGameData* res) { RecvGameData(res); }, "RecvGameData"));
}

void MapToolManager::RecvGameData(ResPacketLoadGameData* res) {
    engine::Debug::Log("RecvedGameData");
    // An empty answer skips the store but still sends the second request, so that the chain can
    // reach RecvMapData.
    if (res) MapData::ReceiveServerGameData(res->game);
    NetRequestLoadMapData::Request(NetReqCompleteHandler<ResPacketLoadMapData>(
        this, [this](ResPacketLoadMapData* answer) { RecvMapData(answer); }, "RecvMapData"));
}

void MapToolManager::RecvMapData(ResPacketLoadMapData* res) {
    engine::Debug::Log("RecvedMapData");
    if (res) MapData::ReceiveServerMapData(res->map);
    if (MapToolTopMenu* top = topMenu.get()) {
        // The episode list is rebuilt before a choice is made from it. The remembered index counts
        // from zero, so with 10 episodes index 9 is still selected again, while 10 selects
        // nothing.
        top->ResetEpisodeList(MapData::MaxEpisode);
        if (CurrentSelectEpisodeIndex < MapData::MaxEpisode) {
            top->OnSelectDropDownEpisode(CurrentSelectEpisodeIndex);
            top->OnSelectDropDownLevel(CurrentSelectLevelIndex);
        }
    }
    UIManager::Instance()->HideLoading();
}

// ---- reset and rebuild ---------------------------------------------------------------------------

void MapToolManager::Reset() {
    // With the sprite key cleared, left presses on cells do nothing until a palette item is
    // chosen; the right button still erases.
    if (engine::GameObject* indicator = ObjSelectedItemInfo.get()) indicator->SetActive(false);
    SelectedSpriteKey.clear();
    if (MapToolTopMenu* top = topMenu.get()) top->Reset();
    if (MapToolMainMenuCollect* menu = collectMenu.get()) menu->Reset();
    if (MapToolMainMenuDrop* menu = dropMenu.get()) menu->Reset();
    if (MapToolMainMenuMode* menu = modeMenu.get()) menu->Reset();
    ResetCurrentBoardData();
    onReset.Invoke();
}

void MapToolManager::MapDataReset() {
    if (!MapData::main) MapData::main = std::make_shared<MapData>();
    MapData::main->Reset();
    MapData::main->MapToolReset();
    Reset();
}

// ---- test play -----------------------------------------------------------------------------------

void MapToolManager::InitTestGamePlay() {
    if (!MapData::main) return;
    // Copies these grids of each board so that EndTestGamePlay can put them back. A further grid
    // to be restored after play needs a line in both methods.
    for (MapBoardData& board : MapData::main->listBoardData) {
        board.orgSlots = board.slots;
        board.orgChips = board.chips;
        board.orgBlocks = board.blocks;
        board.orgTunnel = board.tunnel;
        board.orgRescueGingerManSize = board.rescueGinerManSize;
    }
}

void MapToolManager::EndTestGamePlay() {
    if (!MapData::main) return;
    for (MapBoardData& board : MapData::main->listBoardData) {
        // A grid without a saved copy is left as it is. The copies are not dropped after the
        // restore, so a second call brings back the same state.
        if (board.orgSlots) board.slots = *board.orgSlots;
        if (board.orgChips) board.chips = *board.orgChips;
        if (board.orgBlocks) board.blocks = *board.orgBlocks;
        if (board.orgTunnel) board.tunnel = *board.orgTunnel;
        if (board.orgRescueGingerManSize) board.rescueGinerManSize = *board.orgRescueGingerManSize;
    }
    MapData::main->currentBoardDataIndex = 0;
    ResetCurrentBoardData();
}

void MapToolManager::ResetCurrentBoardData() {
    MapBoardData* board = CurrentBoard();
    if (!board) return;
    // The views are emptied first because RebuildCell adds the marks a cell has and does not take
    // away those it lacks.
    for (auto& view : slotsInfo_)
        if (view) view->Reset();
    selectedDropListGeneratorNo = 0;
    // Numbers come from the length of these lists, so emptying them makes AddGeneratorList and
    // AddGeneratorSpecialList count from 1 again.
    listGeneratorSlot.clear();
    listGeneratorSpecialSlot.clear();
    if (MapToolGeneratorMenu* menu = generatorMenu.get()) menu->Reset();
    if (MapToolGeneratorSpecialMenu* menu = generatorSpecialMenu.get()) menu->Reset();

    // A coordinate of -1 means the gate or tutorial mark is not placed. The board stores these as
    // single positions rather than per-cell grids, so they are drawn here and not in RebuildCell.
    const auto set = [](int x, int y) { return x != -1 && y != -1; };
    if (set(board->gateEnterX, board->gateEnterY))
        if (MapToolSlot* view = Slot(board->gateEnterX, board->gateEnterY)) view->SetRoadGate(true);
    if (set(board->gateExitX, board->gateExitY))
        if (MapToolSlot* view = Slot(board->gateExitX, board->gateExitY)) view->SetRoadGate(false);
    if (set(board->tutorial1X, board->tutorial1Y))
        if (MapToolSlot* view = Slot(board->tutorial1X, board->tutorial1Y)) view->SetTutorial();
    if (set(board->tutorial2X, board->tutorial2Y))
        if (MapToolSlot* view = Slot(board->tutorial2X, board->tutorial2Y)) view->SetTutorial();

    for (int x = 0; x < BOARD_MAX_COL; ++x)
        for (int y = 0; y < BOARD_MAX_ROW; ++y)
            if (MapToolSlot* view = Slot(x, y)) RebuildCell(*board, *view, x, y);
    RefreshGroupButtons();

    if (engine::GameObject* layers = ObjGroupLayerMenu.get())
        for (engine::Toggle* toggle : layers->GetComponentsInChildren<engine::Toggle>(true)) toggle->SetIsOn(true);
}

// Draws one cell from the model onto a view that has just been reset. Marks whose value is zero or
// false are skipped, not removed, so a view that was not reset first could go on showing old ones.
void MapToolManager::RebuildCell(MapBoardData& board, MapToolSlot& view, int x, int y) {
    if (!board.slots[x][y]) {
        // An absent cell skips the marks in the other branch, but the one from rescueGinerManSize
        // comes after both branches and is drawn here too.
        view.SetNull(true);
    } else {
        view.SetNull(false);
        view.SetChip(MapData::GetChipTypeFromPower(static_cast<int>(board.powerUps[x][y])), board.chips[x][y]);
        view.SetDirection(board.dropDirection[x][y], board.dropLock[x][y]);
        if (board.blocks[x][y] != IBlockType::None) {
            // The stored number goes into the view before the obstacle. AddNumberChocolateInOrder
            // returns a number the view already has, so the saved order is not replaced by a new
            // one.
            view.SetNumberChocolateIndex(board.inOrder[x][y]);
            view.SetObs(board.blocks[x][y]);
        }
        const BoardPosition position(x, y);
        // A position found in both tables is drawn as a plain generator. Generator numbers start
        // at 1 but the menu is given a position from 0, so generator 3 is passed on as 2.
        if (board.dicGeneratorDropBlock.contains(position)) {
            view.SetGenerator();
            if (MapToolGeneratorMenu* menu = generatorMenu.get())
                menu->RefreshFromMapData(x, y, view.GeneratorIndex() - 1);
        } else if (board.dicGeneratorSpecialDropBlock.contains(position)) {
            view.SetGeneratorSpecial();
            if (MapToolGeneratorSpecialMenu* menu = generatorSpecialMenu.get())
                menu->RefreshFromMapData(x, y, view.GeneratorSpecialIndex() - 1);
        }
        if (board.rockCandyTile[x][y] > 0) view.SetRockCandyTile(board.rockCandyTile[x][y]);
        if (board.jellyTile[x][y]) view.SetJellyTile();
        if (board.milkTile[x][y]) view.SetMilkTile();
        if (board.bringDownGenerator[x][y])
            view.SetBringDown(true);
        else if (board.bringDownGoal[x][y])
            view.SetBringDown(false);
        if (board.rail[x][y]) {
            view.SetRailInfo();
            if (const auto next = board.dicRailNextPosition.find(position); next != board.dicRailNextPosition.end())
                view.SetNextRail(next->second.x, next->second.y);
        }
        // The numbered marks are turned back into palette keys for the view: 7 becomes "RI7" for a
        // rail image and "RBN07" for a ribbon, which is padded to two digits. EditDirectionTab
        // reads its numbers out of the same keys, so both places must agree on the format.
        if (board.railImage[x][y] > 0) view.SetRailImage("RI" + std::to_string(board.railImage[x][y]));
        if (board.tunnel[x][y] > 0) view.SetTunnel("TN" + std::to_string(board.tunnel[x][y]));
        if (board.ribbon[x][y] > 0) view.SetRibbon(fmt::format("RBN{0:02}", board.ribbon[x][y]));
        if (board.knot[x][y] > 0) view.SetKnot("KNOT." + std::to_string(board.knot[x][y]));
        if (board.yarn[x][y]) view.SetYarn("YARN");
        if (board.clothButton[x][y] > 0) view.SetClothButton("CBTN." + std::to_string(board.clothButton[x][y]));
        if (board.safeObsSlot[x][y]) view.SetSafeObs();
        if (board.wallsH[x][y]) view.SetWall(true);
        if (board.wallsV[x][y]) view.SetWall(false);
    }
    // Width and height become the two digits of the key: 2 wide and 3 high gives "RB23", the form
    // EditCollectTab takes apart again.
    if (const RescueGingerManSize size = board.rescueGinerManSize[x][y]; size != RescueGingerManSize::Null)
        view.SetRescueGingerMan("RB" + std::to_string(QbUtils::GetRescueGingerManSizeWidth(size)) +
                                std::to_string(QbUtils::GetRescueGingerManSizeHeight(size)));
}

// Takes ownership of the views, which must be ordered as Slot expects, by x + BOARD_MAX_COL * y.
// The old views are destroyed, so the generator lists, which hold plain pointers to them, have to
// be rebuilt afterwards.
void MapToolManager::SetSlotsInfo(std::vector<std::unique_ptr<MapToolSlot>> slots) {
    slotsInfo_ = std::move(slots);
}

MapToolSlot* MapToolManager::Slot(int x, int y) const {
    // Gives null for a position off the board and for a place without a view, so callers can pass
    // parsed coordinates unchecked. The size test also covers a grid that is not built yet.
    if (x < 0 || y < 0 || x >= BOARD_MAX_COL || y >= BOARD_MAX_ROW) return nullptr;
    const auto index = static_cast<std::size_t>(x + BOARD_MAX_COL * y);
    return index < slotsInfo_.size() ? slotsInfo_[index].get() : nullptr;
}

// ---- message line, palette choice, switches ------------------------------------------------------

void MapToolManager::SetMessageLog(const std::string& text) {
    if (engine::Text* line = TextMessageLog.get()) {
        // Texts beyond ASCII are the editor's Korean messages.
        const bool korean = std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
        if (const LocalizingStringManager* strings = LocalizingStringManager::Instance();
            korean && strings && strings->FontKorean)
            line->SetFont(strings->FontKorean);
        line->SetText(text);
        line->SetColor(kWhite);
    }
    // The time of 4 goes with the factor 0.25 in Update, so that the fade starts at an alpha of
    // exactly 1; change them together. A message that arrives during a fade starts it over.
    tweenMessageColor = kWhite;
    tweenMessageTime = 4;
    WakeIfNeeded();
}

void MapToolManager::SetIndicatorColor(engine::Color color) {
    if (engine::Image* image = ImageSelectedItemInfo.get()) image->SetColor(color);
}

void MapToolManager::OnSelectItem(MenuType selectMenu, const std::string& spriteKeyName) {
    // A key is kept only if dicSpriteBlockList has a sprite for it, so tools such as "Eraser" or
    // "Rail" need an entry there as well as a branch in an edit method. An unknown key clears the
    // choice, and OnSelectSlot then ignores left presses whatever the menu type.
    SelectedMenuType = selectMenu;
    const auto found = dicSpriteBlockList.find(spriteKeyName);
    if (found == dicSpriteBlockList.end()) {
        SelectedSpriteKey.clear();
        if (engine::GameObject* indicator = ObjSelectedItemInfo.get()) indicator->SetActive(false);
        return;
    }
    SelectedSpriteKey = spriteKeyName;
    if (engine::GameObject* indicator = ObjSelectedItemInfo.get()) indicator->SetActive(true);
    if (engine::Image* image = ImageSelectedItemInfo.get()) image->SetSprite(found->second);
    SetIndicatorColor(kWhite);
}

void MapToolManager::OnClickPaletteItem(MenuType selectMenu, engine::GameObject* item) {
    if (item && !BlockSearchPage::OpenForHeldKey(item->name())) OnSelectItem(selectMenu, item);
}

void MapToolManager::OnSelectItem(MenuType selectMenu, engine::GameObject* selectObject) {
    if (!selectObject) return;
    OnSelectItem(selectMenu, selectObject->name());
    // A direction item takes its lock from the toggle on its "GroupDirection" parent. With the
    // toggle on, "DR" becomes "DRL", which EditDirectionTab reads as right and locked. The letter
    // is added after the sprite lookup, so no sprite entry is needed for the longer key.
    if (selectMenu != MenuType::Direction || SelectedSpriteKey.empty()) return;
    engine::Transform* parent = selectObject->transform()->parent();
    if (!parent || !parent->gameObject()->name().starts_with("GroupDirection")) return;
    auto* toggle = parent->gameObject()->GetComponent<engine::Toggle>();
    if (!toggle) return;
    if (toggle->isOn()) {
        SetIndicatorColor(kRed);
        SelectedSpriteKey += "L";
    } else {
        SetIndicatorColor(kWhite);
    }
}

void MapToolManager::OnSelectMainMenuTab(engine::GameObject* objPanel) {
    // Choosing the open tab again changes nothing. Just the remembered panel is hidden, so a panel
    // shown by other means stays up.
    if (!objPanel || objPanel == objCurrentMainMenuTab.get()) return;
    if (engine::GameObject* open = objCurrentMainMenuTab.get()) open->SetActive(false);
    objPanel->SetActive(true);
    objCurrentMainMenuTab = objPanel;
}

void MapToolManager::ToggleShowDirectionLayer(bool changed) {
    for (auto& view : slotsInfo_)
        if (view) view->SetActiveDirectionLayer(changed);
}

void MapToolManager::ToggleShowMovingLayer(bool changed) {
    if (engine::GameObject* group = GroupMovingPoint.get()) group->SetActive(changed);
}

void MapToolManager::ToggleShowRotationLayer(bool changed) {
    if (engine::GameObject* group = GroupRotationPoint.get()) group->SetActive(changed);
}

void MapToolManager::ToggleShowRescueBearLayer(bool changed) {
    if (engine::GameObject* group = ObjParentRescueGingerMan.get()) group->SetActive(changed);
}

void MapToolManager::OnPressOptionAllBackTile() {
    MapBoardData* board = CurrentBoard();
    if (!board) return;
    for (int x = 0; x < BOARD_MAX_COL; ++x)
        for (int y = 0; y < BOARD_MAX_ROW; ++y) {
            if (!board->slots[x][y]) continue;
            board->rockCandyTile[x][y] = 2;
            if (MapToolSlot* view = Slot(x, y)) view->SetRockCandyTile(2);
        }
}

// A key without a sprite is logged and gives null, so callers must cope with an empty result. The
// overloads for chips and blocks turn their arguments into a key and end up here.
std::shared_ptr<engine::Sprite> MapToolManager::GetBlockSprite(const std::string& spriteKey) const {
    const auto found = dicSpriteBlockList.find(spriteKey);
    if (found != dicSpriteBlockList.end()) return found->second;
    engine::Debug::LogWarning(spriteKey + " : key is not contain");
    return nullptr;
}

std::shared_ptr<engine::Sprite> MapToolManager::GetBlockSprite(ChipType chipType, int chipID) const {
    return GetBlockSprite(MapData::GetChipJsonFormat(chipType, chipID));
}

std::shared_ptr<engine::Sprite> MapToolManager::GetBlockSprite(IBlockType blockType) const {
    return GetBlockSprite(MapData::GetBlockJsonFormat(blockType));
}

engine::Text* MapToolManager::MakeLabel(engine::Transform* parent, engine::Vector2 position, int fontSize) const {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Label", parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({60, 30});
    rect->SetLocalPosition({position.x, position.y, 0});
    auto* label = go->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetColor(kGeneratorLabel);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label must not catch raycasts. OnSelectSlot reads the cell from the name of the object
    // hit, and "Label" does not parse as a position, so a press on it would be lost.
    label->SetRaycastTarget(false);
    return label;
}

// ---- the cell editor -----------------------------------------------------------------------------

void MapToolManager::OnSelectSlot(engine::PointerEventData& eventData) {
    engine::GameObject* touched = eventData.pointerCurrentRaycast.gameObject.get();
    // Staying on one object edits it once, which matters because several tools toggle. Just the
    // last object is remembered, so dragging to a second cell and back edits the first again.
    if (!touched || touched == prevInputDownSlot.get()) return;
    prevInputDownSlot = touched;
    // Update has to run to notice the button release that forgets this object; otherwise a second
    // press on the same cell would be ignored.
    WakeIfNeeded();
    const std::string& name = touched->name();
    const auto split = name.find('x');
    if (split == std::string::npos || name.find('x', split + 1) != std::string::npos) return;
    const auto row = WholeNumber(std::string_view(name).substr(0, split));
    const auto column = WholeNumber(std::string_view(name).substr(split + 1));
    if (!row || !column) return;
    const int x = *column, y = *row;
    MapToolSlot* view = Slot(x, y);
    MapBoardData* board = CurrentBoard();
    if (!view || !board) return;

    if (eventData.button == engine::PointerEventData::InputButton::Right) return EraseCell(*board, *view, x, y);
    if (SelectedSpriteKey.empty()) return;
    switch (SelectedMenuType) {
        case MenuType::Slot:
            return EditSlotTab(*board, *view, x, y);
        case MenuType::Direction:
            return EditDirectionTab(*board, *view, x, y);
        case MenuType::Block:
            return EditBlockTab(*board, *view, x, y);
        case MenuType::Obstacle:
            return EditObstacleTab(*board, *view, x, y);
        case MenuType::Collect:
            return EditCollectTab(*board, *view, x, y);
        default:
            return;
    }
}

void MapToolManager::EraseCell(MapBoardData& board, MapToolSlot& view, int x, int y) {
    const BoardPosition position(x, y);
    view.RemoveRescueGingerMan();
    board.SetChip(x, y, ChipType::None, 0);
    view.RemoveObs();
    board.RemoveRescueBear(x, y);
    board.RemoveGeneratorDropList(position);
    board.RemoveGeneratorSpecialDropList(position);
    board.tunnel[x][y] = 0;
    board.bringDownGoal[x][y] = false;
    board.bringDownGenerator[x][y] = false;
    board.ribbon[x][y] = 0;
    board.knot[x][y] = 0;
    board.yarn[x][y] = false;
    board.clothButton[x][y] = 0;
    board.RemoveRail(x, y);
    board.rockCandyTile[x][y] = 0;
    board.jellyTile[x][y] = false;
    board.wallsH[x][y] = false;
    board.wallsV[x][y] = false;
    // The number is read while the view still has it, before view.Reset(). Taking it out of the
    // list moves later generators down by one; left in, the list would go on counting a cell that
    // is no generator any more.
    if (view.isGenerator) {
        view.isGenerator = false;
        RemoveGeneratorList(view.GeneratorIndex());
    } else if (view.isGeneratorSpecial) {
        view.isGeneratorSpecial = false;
        RemoveGeneratorSpecialList(view.GeneratorSpecialIndex());
    }
    view.Reset();
    // An absent cell stays absent in the view, as it is in the model.
    if (!board.slots[x][y]) view.SetNull(true);
}

void MapToolManager::EditSlotTab(MapBoardData& board, MapToolSlot& view, int x, int y) {
    const std::string& key = SelectedSpriteKey;
    if (key == "SLOT") {
        // The view flips first and the model copies its state. A removed cell cannot stay in a
        // moving or rotating group, so those are dropped from the model and the buttons redrawn
        // from what is left.
        view.ChangeNull();
        board.slots[x][y] = !view.IsNull;
        if (view.IsNull) {
            board.RemoveMovingSlot(x, y);
            board.RemoveRotationSlot(x, y);
            board.rockCandyTile[x][y] = 0;
            RefreshGroupButtons();
        }
    } else if (key == "B1" || key == "B2") {
        // The digit in the key is the level, so "B2" gives 2. Pressing the level a cell already
        // has clears it, while the other level replaces it directly: 1 becomes 2 in one press.
        const int level = key[1] - '0';
        if (board.rockCandyTile[x][y] == level) {
            board.rockCandyTile[x][y] = 0;
            view.RemoveRockCandyTile();
        } else {
            board.rockCandyTile[x][y] = level;
            view.SetRockCandyTile(level);
        }
    } else if (key == "J") {
        // What the view shows decides between adding and removing, and the model is written from
        // that same answer, so the two agree after the press.
        const bool add = !view.objJellyTile.get();
        if (add)
            view.SetJellyTile();
        else
            view.RemoveJellyTile();
        board.jellyTile[x][y] = add;
    } else if (key == "MK") {
        const bool add = !view.objMilkTile.get();
        if (add)
            view.SetMilkTile();
        else
            view.RemoveMilkTile();
        board.milkTile[x][y] = add;
    }
}

// Clears these four marks in model and view together. Besides the eraser of the direction tab,
// EditObstacleTab calls this before it looks at its key, so placing an obstacle or a wall clears
// them as well.
void MapToolManager::EraseThreads(MapBoardData& board, MapToolSlot& view, int x, int y) {
    board.ribbon[x][y] = 0;
    board.knot[x][y] = 0;
    board.clothButton[x][y] = 0;
    board.yarn[x][y] = false;
    view.RemoveYarn();
    view.RemoveClothButton();
    view.RemoveKnot();
    view.RemoveRibbon();
}

void MapToolManager::EditDirectionTab(MapBoardData& board, MapToolSlot& view, int x, int y) {
    const std::string& key = SelectedSpriteKey;
    const BoardPosition position(x, y);
    if (key == "Eraser") {
        EraseThreads(board, view, x, y);
    } else if (key == "G" || key == "GS") {
        const bool plain = key == "G";
        // A false result ends the press with the model unchanged. After a true one, the view's
        // flag tells whether the cell became a generator or stopped being one. The drop list of
        // the other kind is removed either way, so that a cell does not hold both.
        if (!(plain ? view.SetGenerator() : view.SetGeneratorSpecial())) return;
        if (plain) {
            if (view.isGenerator)
                board.AddGeneratorDropList(position);
            else
                board.RemoveGeneratorDropList(position);
            board.RemoveGeneratorSpecialDropList(position);
        } else {
            if (view.isGeneratorSpecial)
                board.AddGeneratorSpecialDropList(position);
            else
                board.RemoveGeneratorSpecialDropList(position);
            board.RemoveGeneratorDropList(position);
        }
    } else if (key == "GateEnter" || key == "GateExit") {
        const bool enter = key == "GateEnter";
        int& gx = enter ? board.gateEnterX : board.gateExitX;
        int& gy = enter ? board.gateEnterY : board.gateExitY;
        // Pressing the gate's own cell leaves the gate in place. On another cell the old mark
        // comes off first, because the board stores one position for each gate.
        if (gx == x && gy == y) return;
        if (gx != -1 && gy != -1)
            if (MapToolSlot* old = Slot(gx, gy)) old->RemoveRoadGate();
        gx = x;
        gy = y;
        view.SetRoadGate(enter);
    } else if ((key.size() == 2 || (key.size() == 3 && key[2] == 'L')) && key[0] == 'D' &&
               std::string_view("DRLU").find(key[1]) != std::string_view::npos) {
        // The array follows the letters in "DRLU", so a letter's index there picks its direction;
        // reorder both or neither. "DL" is left and not locked, "DLL" is left and locked.
        static constexpr DropDirection kDirections[] = {DropDirection::Down, DropDirection::Right, DropDirection::Left,
                                                        DropDirection::Up};
        const DropDirection direction = kDirections[std::string_view("DRLU").find(key[1])];
        const bool locked = key.size() == 3;
        board.dropDirection[x][y] = direction;
        board.dropLock[x][y] = locked;
        view.SetDirection(direction, locked);
    } else if (key == "BDS" || key == "BDE") {
        if (!view.SetBringDown(key == "BDS")) return;
        // The model keeps the one mark the view shows.
        board.bringDownGenerator[x][y] = view.isBringDownStart;
        board.bringDownGoal[x][y] = view.isBringDownEnd;
    } else if (key.starts_with("RBN")) {
        // The result tells whether the press put the ribbon on; if not, 0 is stored. "RBN12" gives
        // 1 * 10 + 2 = 12. The other numbered marks below work the same way with their own digit
        // positions, such as "KNOT.3", where the sixth character gives 3.
        const bool added = view.SetRibbon(key);
        if (added) view.RemoveObs();
        board.ribbon[x][y] = added && key.size() == 5 ? DigitAt(key, 3) * 10 + DigitAt(key, 4) : 0;
    } else if (key.starts_with("KNOT") && key.size() > 3) {
        const bool added = view.SetKnot(key);
        board.knot[x][y] = added && key.size() == 6 ? DigitAt(key, 5) : 0;
    } else if (key == "YARN") {
        const bool added = view.SetYarn(key);
        if (added) view.RemoveObs();
        board.yarn[x][y] = added;
    } else if (key.starts_with("CBTN") && key.size() > 3) {
        const bool added = view.SetClothButton(key);
        board.clothButton[x][y] = added && key.size() == 6 ? DigitAt(key, 5) : 0;
    } else if (key.starts_with("RI") && key.size() > 2) {
        const bool added = view.SetRailImage(key);
        // The number may have one or two digits: "RI7" gives 7 and "RI12" gives 12. The key "Rail"
        // does not land in this branch, because its second letter is lower case.
        board.railImage[x][y] = !added ? 0 : key.size() == 3 ? DigitAt(key, 2) : DigitAt(key, 2) * 10 + DigitAt(key, 3);
    } else if (key == "Rail") {
        EditRail(board, view, x, y);
    } else if (key.starts_with("TN") && key.size() > 2) {
        const bool added = view.SetTunnel(key);
        board.tunnel[x][y] = added && key.size() == 3 ? DigitAt(key, 2) : 0;
    } else if (key == "Tutorial") {
        EditTutorial(board, view, x, y);
    } else if (key == "Safe") {
        board.safeObsSlot[x][y] = view.SetSafeObs();
    }
}

// Links rails in two presses. The first marks a cell and waits, with the indicator red; the next
// press on another cell becomes the first one's next position and ends the wait. Pressing (2, 3)
// and then (3, 3) makes (3, 3) the next of (2, 3).
void MapToolManager::EditRail(MapBoardData& board, MapToolSlot& view, int x, int y) {
    const auto toggle = [&] {
        if (view.SetRailInfo()) {
            SetIndicatorColor(kRed);
            isReadyNextRail = true;
            selectedRailPosition = BoardPosition(x, y);
        } else {
            board.RemoveRail(x, y);
        }
    };
    if (!isReadyNextRail) return toggle();
    if (selectedRailPosition.x == x && selectedRailPosition.y == y) {
        // Pressing the waiting cell again ends the wait. The flag is cleared before the toggle,
        // because the toggle sets it again if the cell comes out as a rail.
        isReadyNextRail = false;
        SetIndicatorColor(kWhite);
        return toggle();
    }
    if (selectedRailPosition.x == -1 || selectedRailPosition.y == -1) return;
    board.SetRailNextPosition(selectedRailPosition.x, selectedRailPosition.y, x, y);
    if (MapToolSlot* waiting = Slot(selectedRailPosition.x, selectedRailPosition.y)) waiting->SetNextRail(x, y);
    isReadyNextRail = false;
    SetIndicatorColor(kWhite);
}

void MapToolManager::EditTutorial(MapBoardData& board, MapToolSlot& view, int x, int y) {
    const bool firstFree = board.tutorial1X == -1 && board.tutorial1Y == -1;
    const bool secondFree = board.tutorial2X == -1 && board.tutorial2Y == -1;
    const bool isFirst = board.tutorial1X == x && board.tutorial1Y == y;
    const bool isSecond = board.tutorial2X == x && board.tutorial2Y == y;
    // At most two cells are marked, and a press on a third stops here, before SetTutorial changes
    // the view. A new mark takes the first place if that is free, otherwise the second. So if the
    // first of two marks is removed, the next one becomes the first and the second stays where it
    // is.
    if (!firstFree && !secondFree && !isFirst && !isSecond) return;
    if (view.SetTutorial()) {
        if (firstFree) {
            board.tutorial1X = x;
            board.tutorial1Y = y;
        } else {
            board.tutorial2X = x;
            board.tutorial2Y = y;
        }
    } else if (isFirst) {
        board.tutorial1X = board.tutorial1Y = -1;
    } else {
        board.tutorial2X = board.tutorial2Y = -1;
    }
}

void MapToolManager::EditBlockTab(MapBoardData& board, MapToolSlot& view, int x, int y) {
    const std::string& key = SelectedSpriteKey;
    if (key == "Eraser") {
        view.SetEraseChip();
        board.SetChip(x, y, ChipType::None, 0);
        return;
    }
    // An obstacle on layer 2 can share the cell with a chip and stays; otherwise the view's
    // obstacle goes before the chip is set. The eraser returns before this test and leaves
    // obstacles alone.
    if (MapData::GetBlockLayerNo(board.blocks[x][y]) != 2) view.RemoveObs();
    const ChipType kind = MapData::GetChipTypeFromString(key);
    const int colour = MapData::GetChipColorFromString(key);
    view.SetChip(kind, colour);
    board.SetChip(x, y, kind, colour);
}

void MapToolManager::EditObstacleTab(MapBoardData& board, MapToolSlot& view, int x, int y) {
    const std::string& key = SelectedSpriteKey;
    EraseThreads(board, view, x, y);
    if (key == "Eraser") {
        view.RemoveObs();
    } else if (key == "WH" || key == "WV") {
        const bool horizontal = key == "WH";
        // The view changes the wall, and the model then stores whether the wall object exists, so
        // it follows the view whichever way the press went.
        view.SetWall(horizontal);
        (horizontal ? board.wallsH : board.wallsV)[x][y] = (horizontal ? view.objWallH : view.objWallV).get();
    } else {
        const IBlockType kind = MapData::GetBlockTypeFromString(key);
        board.SetBlock(x, y, kind);
        view.SetObs(kind);
    }
}

void MapToolManager::EditCollectTab(MapBoardData& board, MapToolSlot& view, int x, int y) {
    const std::string& key = SelectedSpriteKey;
    if (key == "Eraser") {
        view.RemoveRescueGingerMan();
        board.RemoveRescueBear(x, y);
    } else if (key.starts_with("RB")) {
        // The two digits after "RB" go to the board as separate numbers: "RB23" is passed on as 2
        // and 3, and a missing digit as 0.
        view.SetRescueGingerMan(key);
        board.SetRescueBear(x, y, DigitAt(key, 2), DigitAt(key, 3));
    }
}

// ---- number chocolates ------------------------------------------------------------------------

int MapToolManager::FindMaxInOrder() const {
    const MapBoardData* board = CurrentBoard();
    if (!board) return 0;
    // Cells without a number hold 0, so a board with none gives 0 and the first number handed out
    // is 1.
    int highest = 0;
    for (const auto& column : board->inOrder)
        for (int order : column) highest = std::max(highest, order);
    return highest;
}

int MapToolManager::AddNumberChocolateInOrder(MapToolSlot& slot) {
    // A view that already has a number keeps it, so a repeated call uses up no new one. A new
    // number is one past the highest: with 1, 2 and 3 in use it is 4. Just the board is written
    // here; the caller has to pass the result to the view.
    if (slot.NumberChocolateIndex() != 0) return slot.NumberChocolateIndex();
    MapBoardData* board = CurrentBoard();
    if (!board) return 0;
    const int order = FindMaxInOrder() + 1;
    board->inOrder[slot.boardPosition.x][slot.boardPosition.y] = order;
    return order;
}

void MapToolManager::DeleteNumberChocolateInOrder(MapToolSlot& slot) {
    MapBoardData* board = CurrentBoard();
    if (!board) return;
    const int old = board->inOrder[slot.boardPosition.x][slot.boardPosition.y];
    board->inOrder[slot.boardPosition.x][slot.boardPosition.y] = 0;
    slot.SetNumberChocolateIndex(0);
    RefreshNumberChocolateInOrder(old);
}

void MapToolManager::RefreshNumberChocolateInOrder(int deletedInOrder) {
    MapBoardData* board = CurrentBoard();
    // A number of 0 or less means the cell had none. Going on would lower each number on the board
    // by one and turn 1 into 0.
    if (!board || deletedInOrder <= 0) return;
    for (int x = 0; x < BOARD_MAX_COL; ++x)
        for (int y = 0; y < BOARD_MAX_ROW; ++y) {
            int& order = board->inOrder[x][y];
            // Closes the gap: after 2 is deleted from 1, 2, 3, 4, the old 3 becomes 2 and the old
            // 4 becomes 3, so the numbers stay consecutive and in the same order.
            if (order <= deletedInOrder) continue;
            --order;
            if (MapToolSlot* view = Slot(x, y)) view->SetNumberChocolateIndex(order);
        }
}

// ---- generator numbering ------------------------------------------------------------------------

int MapToolManager::AddGeneratorList(MapToolSlot& slot) {
    // The list holds plain pointers; slotsInfo_ owns the views. A generator's number is its place
    // in the list counted from 1, so the size after adding is the number of the new one.
    listGeneratorSlot.push_back(&slot);
    if (MapToolGeneratorMenu* menu = generatorMenu.get()) menu->AddGenerator();
    return static_cast<int>(listGeneratorSlot.size());
}

int MapToolManager::AddGeneratorSpecialList(MapToolSlot& slot) {
    listGeneratorSpecialSlot.push_back(&slot);
    if (MapToolGeneratorSpecialMenu* menu = generatorSpecialMenu.get()) menu->AddGenerator();
    return static_cast<int>(listGeneratorSpecialSlot.size());
}

namespace {
// Takes number generatorNo out of a numbering; the highlighted number follows the shift. False
// when the numbering has no such number.
bool TakeOutOfNumbering(std::vector<MapToolSlot*>& list, int& highlight, int generatorNo) {
    // With 4 highlighted, taking out 2 moves the highlight to 3, so it stays on the same cell.
    // Taking out 4 itself leaves 0, which means none.
    if (highlight == generatorNo)
        highlight = 0;
    else if (highlight > generatorNo)
        --highlight;
    if (generatorNo < 1 || generatorNo > static_cast<int>(list.size())) return false;
    list.erase(list.begin() + (generatorNo - 1));
    return true;
}

MapToolSlot* NumberedSlot(const std::vector<MapToolSlot*>& list, int generatorNo) {
    if (generatorNo < 1 || generatorNo > static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(generatorNo - 1)];
}

void Highlight(const std::vector<MapToolSlot*>& list, int& highlight, int generatorNo) {
    // The old label gets its colour back before the new one turns red, so choosing the same number
    // twice leaves it red.
    SetLabelColor(NumberedSlot(list, highlight), kGeneratorLabel);
    if (generatorNo != 0) SetLabelColor(NumberedSlot(list, generatorNo), kRed);
    highlight = generatorNo;
}
}  // namespace

void MapToolManager::RemoveGeneratorList(int generatorNo) {
    // The menu is told the old number before RefreshGeneratorList gives the remaining cells new
    // ones. After removing 2 of 3, the cell that was 3 becomes 2. A number not in the list stops
    // here and leaves the menu alone.
    if (!TakeOutOfNumbering(listGeneratorSlot, selectedDropListGeneratorNo, generatorNo)) return;
    if (MapToolGeneratorMenu* menu = generatorMenu.get()) menu->RemoveGenerator(generatorNo);
    RefreshGeneratorList();
}

void MapToolManager::RemoveGeneratorSpecialList(int generatorNo) {
    if (!TakeOutOfNumbering(listGeneratorSpecialSlot, selectedDropListGeneratorSpecialNo, generatorNo)) return;
    if (MapToolGeneratorSpecialMenu* menu = generatorSpecialMenu.get()) menu->RemoveGenerator(generatorNo);
    RefreshGeneratorSpecialList();
}

void MapToolManager::RefreshGeneratorList() {
    for (std::size_t i = 0; i < listGeneratorSlot.size(); ++i)
        listGeneratorSlot[i]->SetGeneratorIndex(static_cast<int>(i) + 1);
    if (MapToolGeneratorMenu* menu = generatorMenu.get()) menu->RefreshGenerator();
}

void MapToolManager::RefreshGeneratorSpecialList() {
    for (std::size_t i = 0; i < listGeneratorSpecialSlot.size(); ++i)
        listGeneratorSpecialSlot[i]->SetGeneratorSpecialIndex(static_cast<int>(i) + 1);
    if (MapToolGeneratorSpecialMenu* menu = generatorSpecialMenu.get()) menu->RefreshGenerator();
}

MapToolSlot* MapToolManager::GetSlotFromGeneratorNo(int generatorNo) const {
    return NumberedSlot(listGeneratorSlot, generatorNo);
}

MapToolSlot* MapToolManager::GetSlotFromGeneratorSpecialNo(int generatorNo) const {
    return NumberedSlot(listGeneratorSpecialSlot, generatorNo);
}

void MapToolManager::OnSelectGeneratorDropListToHighlight(int generatorNo) {
    Highlight(listGeneratorSlot, selectedDropListGeneratorNo, generatorNo);
}

void MapToolManager::OnSelectGeneratorSpecialDropListToHighlight(int generatorNo) {
    Highlight(listGeneratorSpecialSlot, selectedDropListGeneratorSpecialNo, generatorNo);
}

// ---- moving and rotating groups -----------------------------------------------------------------

namespace {
// Looks at direct children in child order, and that order decides which position a button gets in
// the Init methods. Children without the component are left out and take up no place in the count.
template <typename Button>
std::vector<Button*> ButtonsUnder(engine::GameObject* group) {
    std::vector<Button*> buttons;
    if (!group) return buttons;
    engine::Transform* parent = group->transform();
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* button = parent->GetChild(i)->gameObject()->GetComponent<Button>()) buttons.push_back(button);
    return buttons;
}

GroupButtonMap::Moving MovingSettings(const MapToolMainMenuSlotSubMenuMoving* menu) {
    if (!menu) return {};
    return {menu->direction, menu->sizeWidth, menu->sizeHeight, menu->movingCount};
}
}  // namespace

void MapToolManager::InitMovingButton() {
    dicCellMovingButton.clear();
    int i = 0;
    for (MapToolMovingButton* button : ButtonsUnder<MapToolMovingButton>(BoardMovingInfoInCell.get())) {
        // Buttons fill the board row by row: with nine columns, i = 11 gives column 2 and row 1.
        button->posX = i % BOARD_MAX_COL;
        button->posY = i / BOARD_MAX_COL;
        dicCellMovingButton[BoardPosition(button->posX, button->posY)] = button;
        ++i;
    }
    HideMovingButton();
}

void MapToolManager::InitRotationButton() {
    dicCellRotationButton.clear();
    dicGridRotationButton.clear();
    // Inner cells 1..7 and inner grid points 1..8, row by row.
    const auto place = [](auto& map, engine::GameObject* group, int last,
                          MapToolRotationButton::ButtonPositionType type) {
        int i = 0;
        for (MapToolRotationButton* button : ButtonsUnder<MapToolRotationButton>(group)) {
            // Positions start at 1 because the edge has no buttons. With seven cells to a row, i =
            // 8 gives column 2, row 2; with eight grid points to a row, the same i gives column 1,
            // row 2.
            button->posX = 1 + i % last;
            button->posY = 1 + i / last;
            button->positionType = type;
            map[BoardPosition(button->posX, button->posY)] = button;
            ++i;
        }
    };
    place(dicCellRotationButton, BoardRotationInfoInCell.get(), BOARD_MAX_COL - 2,
          MapToolRotationButton::ButtonPositionType::Cell);
    place(dicGridRotationButton, BoardRotationInfoInGrid.get(), BOARD_MAX_COL - 1,
          MapToolRotationButton::ButtonPositionType::Grid);
    HideRotationButton();
}

void MapToolManager::HideMovingButton() {
    for (auto& [position, button] : dicCellMovingButton)
        if (button) button->SetPressable(false);
}

void MapToolManager::HideRotationButton() {
    for (auto* map : {&dicCellRotationButton, &dicGridRotationButton})
        for (auto& [position, button] : *map)
            if (button) button->SetPressable(false);
}

void MapToolManager::ShowEnableMovingButton() {
    MapBoardData* board = CurrentBoard();
    if (!board) return;
    ToggleShowMovingLayer(true);
    // Shows where a group with the menu's settings would fit. A button that is already selected
    // stays pressable even if nothing new fits there, so its group can still be reached.
    const BoardGrid<bool> pressable = GroupButtonMap::MovingPressable(*board, MovingSettings(slotMovingMenu.get()));
    for (auto& [position, button] : dicCellMovingButton)
        if (button) button->SetPressable(button->IsSelected || pressable[position.x][position.y]);
}

void MapToolManager::ShowEnableRotationButton() {
    MapBoardData* board = CurrentBoard();
    if (!board) return;
    ToggleShowRotationLayer(true);
    const MapToolMainMenuSlotSubMenuRotation* menu = slotRotationMenu.get();
    // Without a rotation menu the size falls back to 2, as it does in OnSelectRotationSlot, so the
    // buttons offered match what a press will try.
    const auto pressable = GroupButtonMap::RotationPressable(*board, menu ? menu->size : 2);
    for (auto& [position, button] : dicCellRotationButton)
        if (button) button->SetPressable(button->IsSelected || pressable.cells[position.x][position.y]);
    for (auto& [position, button] : dicGridRotationButton)
        if (button) button->SetPressable(button->IsSelected || pressable.grid[position.x][position.y]);
}

void MapToolManager::OnSelectMovingSlot(MapToolMovingButton& btn) {
    MapBoardData* board = CurrentBoard();
    if (!board) return;
    // A group that does not fit is not placed.
    if (GroupButtonMap::PressMoving(*board, btn.posX, btn.posY, MovingSettings(slotMovingMenu.get())))
        RefreshGroupButtons();
    // Runs after a refused press too, so the pressable buttons are worked out again from the board
    // whatever the outcome.
    ShowEnableMovingButton();
}

void MapToolManager::OnSelectRotationSlot(MapToolRotationButton& btn) {
    MapBoardData* board = CurrentBoard();
    if (!board) return;
    const MapToolMainMenuSlotSubMenuRotation* menu = slotRotationMenu.get();
    const GroupButtonMap::Rotating settings{menu ? menu->size : 2, menu ? menu->isClockwise : true};
    const bool grid = btn.positionType == MapToolRotationButton::ButtonPositionType::Grid;
    if (GroupButtonMap::PressRotation(*board, grid, btn.posX, btn.posY, settings)) RefreshGroupButtons();
    ShowEnableRotationButton();
}

// Rebuilds the button selection from the board's group lists. Buttons are deselected first, even
// when there is no board, so nothing stays selected for a group that is gone; a leftover selection
// would also keep its button pressable.
void MapToolManager::RefreshGroupButtons() {
    for (auto& [position, button] : dicCellMovingButton)
        if (button && button->IsSelected) button->Deselect();
    for (auto* map : {&dicCellRotationButton, &dicGridRotationButton})
        for (auto& [position, button] : *map)
            if (button && button->IsSelected) button->Deselect();
    const MapBoardData* board = CurrentBoard();
    if (!board) return;
    for (const MapDataMovingSlot& group : board->listMovingSlot) {
        const auto found = dicCellMovingButton.find(BoardPosition(group.startX, group.startY));
        if (found == dicCellMovingButton.end() || !found->second) continue;
        // The board stores start and target, so direction and step count are worked out here. From
        // startX 2 to targetX 5 is Right with 3 steps; from startY 4 to targetY 1 is Down with 3,
        // as y grows upwards. X is compared first, so a group with both offsets is shown as
        // horizontal, and one with neither is not shown.
        MovingDirection direction = MovingDirection::None;
        int count = 0;
        if (group.targetX < group.startX) {
            direction = MovingDirection::Left;
            count = group.startX - group.targetX;
        } else if (group.targetX > group.startX) {
            direction = MovingDirection::Right;
            count = group.targetX - group.startX;
        } else if (group.targetY < group.startY) {
            direction = MovingDirection::Down;
            count = group.startY - group.targetY;
        } else if (group.targetY > group.startY) {
            direction = MovingDirection::Up;
            count = group.targetY - group.startY;
        }
        if (direction != MovingDirection::None)
            found->second->Select(static_cast<int>(direction), group.width, group.height, count);
    }
    for (const MapDataRotationSlot& group : board->listRotationSlot) {
        // A cell and a grid point can have the same coordinates, so each kind has its own map. A
        // group whose centre has no button is passed over here but stays on the board.
        auto& map = group.isGrid ? dicGridRotationButton : dicCellRotationButton;
        const auto found = map.find(BoardPosition(group.centerX, group.centerY));
        if (found != map.end() && found->second) found->second->Select(group.size, group.isClockwork);
    }
    // An open sub-menu shows where the groups now fit.
    if (const auto* menu = slotMovingMenu.get(); menu && menu->gameObject()->activeInHierarchy())
        ShowEnableMovingButton();
    if (const auto* menu = slotRotationMenu.get(); menu && menu->gameObject()->activeInHierarchy())
        ShowEnableRotationButton();
}

}  // namespace oxbrite::gt::maptool
