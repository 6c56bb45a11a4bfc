/*
 * Runs the rows of the generator menu and the choice of one drop entry in them. Pressing an entry
 * passes from its row to the menu, which remembers row and index and paints the entry's frame red;
 * a block button or a digit key then writes a code to that entry, first in the row and then in the
 * current board. Rows are numbered from 1 by their place in the list, and that number is how the
 * manager finds the matching slot. Updates sleep while no row is chosen and are woken by a choice.
 */
#include "editor/MapToolGeneratorMenu.h"

#include "editor/GeneratorDropList.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolSlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"

namespace oxbrite::gt::maptool {
namespace {
// The frame of an entry: the image of its parent.
engine::Image* FrameOf(engine::Image* entry) {
    if (!entry) return nullptr;
    engine::Transform* parent = entry->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

// Asks the manager for the highlight by generator number, then lets the menu record the choice.
// Either part is skipped when its object is absent.
void GeneratorDropList::OnPressSelectDropBlockButton(int dropIndex) {
    if (MapToolManager* manager = MapToolManager::Instance())
        manager->OnSelectGeneratorDropListToHighlight(generatorNo);
    if (MapToolGeneratorMenu* owner = menu.get()) owner->OnPressSelectGeneratorDropList(this, dropIndex);
}

void GeneratorDropList::SetBlock(int index, std::shared_ptr<engine::Sprite> sprite, const std::string& block) {
    if (index < 0 || index >= static_cast<int>(ImageDropBlocks.size())) return;
    engine::Image* image = ImageDropBlocks[static_cast<std::size_t>(index)].get();
    if (!image) return;
    // This code has no picture: the image is switched off and the sprite passed in is ignored. Any
    // other code switches the image on again, so an entry can go back and forth.
    if (block == "RA") {
        image->SetEnabled(false);
        return;
    }
    image->SetEnabled(true);
    image->SetSprite(std::move(sprite));
}

void GeneratorDropList::SetGeneratorNo(int number) {
    generatorNo = number;
    if (engine::Text* label = TextGeneratorIndex.get()) label->SetText(std::to_string(number));
}

void MapToolGeneratorMenu::Start() {
    if (engine::GameObject* list = ObjBlockListContent.get())
        for (engine::Button* button : list->GetComponentsInChildren<engine::Button>(true)) {
            // The handler holds a reference and resolves it at press time; OnPressSelectBlock
            // ignores a null result.
            engine::Ref<engine::GameObject> target = button->gameObject();
            button->onClick.Subscribe([this, target] { OnPressSelectBlock(target.get()); });
        }
    // Without a chosen row there are no keys to listen for. OnPressSelectGeneratorDropList wakes
    // the updates again.
    if (!SelectedGeneratorDropList.get()) SleepUpdates();
}

void MapToolGeneratorMenu::OnEnable() {
    MapToolManager* manager = MapToolManager::Instance();
    // The choice outlives hiding the menu, so its highlight is put back when the menu is shown
    // again.
    if (GeneratorDropList* row = SelectedGeneratorDropList.get(); manager && row)
        manager->OnSelectGeneratorDropListToHighlight(row->generatorNo);
}

void MapToolGeneratorMenu::OnDisable() {
    // Rows count from 1, so 0 stands for no generator here.
    if (MapToolManager* manager = MapToolManager::Instance()) manager->OnSelectGeneratorDropListToHighlight(0);
}

void MapToolGeneratorMenu::Update() {
    // Reset and RemoveGenerator clear the choice without touching the updates; the next update
    // notices and goes to sleep.
    if (!SelectedGeneratorDropList.get()) {
        SleepUpdates();
        return;
    }
    static constexpr engine::KeyCode kDigits[] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                                  engine::KeyCode::Alpha3, engine::KeyCode::Alpha4,
                                                  engine::KeyCode::Alpha5, engine::KeyCode::Alpha6};
    // The loop index is one below the colour digit: i = 0 is key 1 and writes "N1", i = 5 is key 6
    // and writes "N6".
    for (int i = 0; i < 6; ++i)
        if (engine::Input::GetKeyDown(kDigits[i])) OnKeyPressSelectBlock("N" + std::to_string(i + 1));
}

void MapToolGeneratorMenu::OnPressSelectGeneratorDropList(GeneratorDropList* dropList, int index) {
    if (!dropList || index < 0 || index >= static_cast<int>(dropList->ImageDropBlocks.size())) return;
    engine::Image* next = FrameOf(dropList->ImageDropBlocks[static_cast<std::size_t>(index)].get());
    // Just the tint marks a choice, so the new frame's alpha is carried over to both frames; it is
    // 1 when the entry has no frame.
    const float alpha = next ? next->color().a : 1.0f;
    // The old frame turns white before the new one turns red. In the other order, choosing the
    // same entry twice would leave it white.
    if (GeneratorDropList* old = SelectedGeneratorDropList.get();
        old && SelectedGeneratorDropListIndex >= 0 &&
        SelectedGeneratorDropListIndex < static_cast<int>(old->ImageDropBlocks.size()))
        if (engine::Image* frame =
                FrameOf(old->ImageDropBlocks[static_cast<std::size_t>(SelectedGeneratorDropListIndex)].get()))
            frame->SetColor({1, 1, 1, alpha});
    if (next) next->SetColor({1, 0, 0, alpha});
    SelectedGeneratorDropList = dropList;
    SelectedGeneratorDropListIndex = index;
    WakeUpdates();
}

// Shared end of the button and key paths. The row is changed even when no slot or map is found;
// the board is written only when both exist.
void MapToolGeneratorMenu::WriteSelected(const std::string& code, std::shared_ptr<engine::Sprite> sprite) {
    GeneratorDropList* row = SelectedGeneratorDropList.get();
    MapToolManager* manager = MapToolManager::Instance();
    if (!row || !manager || SelectedGeneratorDropListIndex < 0) return;
    row->SetBlock(SelectedGeneratorDropListIndex, std::move(sprite), code);
    // The cell is looked up by the row's number at the moment of writing, so row numbers must
    // agree with the manager's numbering or the code lands on another generator.
    MapToolSlot* slot = manager->GetSlotFromGeneratorNo(row->generatorNo);
    if (slot && MapData::main)
        MapData::main->CurrentMapBoardData().SetGeneratorDropBlock(slot->boardPosition, SelectedGeneratorDropListIndex,
                                                                   code);
}

void MapToolGeneratorMenu::OnPressSelectBlock(engine::GameObject* button) {
    if (!button || !SelectedGeneratorDropList.get()) return;
    auto* image = button->GetComponent<engine::Image>();
    // The button object's name is itself the code that gets stored, so renaming a button changes
    // what it writes.
    WriteSelected(button->name(), image ? image->sprite() : nullptr);
}

void MapToolGeneratorMenu::OnKeyPressSelectBlock(const std::string& code) {
    MapToolManager* manager = MapToolManager::Instance();
    WriteSelected(code, manager ? manager->GetBlockSprite(code) : nullptr);
}

void MapToolGeneratorMenu::Reset() {
    for (auto& row : listGeneratorDropList)
        if (GeneratorDropList* r = row.get()) engine::Object::DestroyImmediate(r->gameObject());
    // The list and the choice are emptied along with the rows, so numbering starts again at 1 and
    // no later key press reaches a destroyed row.
    listGeneratorDropList.clear();
    SelectedGeneratorDropList = {};
    SelectedGeneratorDropListIndex = -1;
}

void MapToolGeneratorMenu::AddGenerator() {
    engine::GameObject* content = ObjGeneratorListContent.get();
    engine::GameObject* go = PrefabGeneratorList.empty() || !content
                                 ? nullptr
                                 : engine::TemplateRegistry::Instantiate(PrefabGeneratorList, content->transform());
    GeneratorDropList* row = go ? go->GetComponent<GeneratorDropList>() : nullptr;
    // Without a row template the numbering still counts a row.
    listGeneratorDropList.emplace_back(row);
    if (!row) return;
    row->menu = this;
    // The row is already in the list, so the size is its number: the first row gets 1.
    row->SetGeneratorNo(static_cast<int>(listGeneratorDropList.size()));
}

// Takes the generator's number, counted from 1: 3 removes the element at index 2. The rows behind
// it move up but keep their old numbers until RefreshGenerator runs.
void MapToolGeneratorMenu::RemoveGenerator(int generatorIndex) {
    const int index = generatorIndex - 1;
    if (index < 0 || index >= static_cast<int>(listGeneratorDropList.size())) return;
    GeneratorDropList* row = listGeneratorDropList[static_cast<std::size_t>(index)].get();
    // The choice is dropped before its row is destroyed; a choice in another row is kept.
    if (row && row == SelectedGeneratorDropList.get()) {
        SelectedGeneratorDropList = {};
        SelectedGeneratorDropListIndex = -1;
    }
    if (row) engine::Object::DestroyImmediate(row->gameObject());
    listGeneratorDropList.erase(listGeneratorDropList.begin() + index);
}

void MapToolGeneratorMenu::RefreshGenerator() {
    for (std::size_t i = 0; i < listGeneratorDropList.size(); ++i)
        if (GeneratorDropList* row = listGeneratorDropList[i].get()) row->SetGeneratorNo(static_cast<int>(i) + 1);
}

void MapToolGeneratorMenu::RefreshFromMapData(int slotX, int slotY, int generatorIndex) {
    // Unlike in RemoveGenerator, the index counts from 0 here, so it is used without subtracting
    // 1.
    if (generatorIndex < 0 || generatorIndex >= static_cast<int>(listGeneratorDropList.size()) || !MapData::main)
        return;
    GeneratorDropList* row = listGeneratorDropList[static_cast<std::size_t>(generatorIndex)].get();
    MapToolManager* manager = MapToolManager::Instance();
    if (!row || !manager) return;
    const MapBoardData& board = MapData::main->CurrentMapBoardData();
    const auto found = board.dicGeneratorDropBlock.find(BoardPosition(slotX, slotY));
    if (found == board.dicGeneratorDropBlock.end()) return;
    for (std::size_t i = 0; i < found->second.dropBlocks.size(); ++i) {
        const MapDataDropBlock& entry = found->second.dropBlocks[i];
        // Random entries are passed over, so their places keep what the row already shows.
        if (entry.IsRandom()) continue;
        // The entry's position in the list is also its image index, and SetBlock ignores positions
        // the row has no image for. Only the row changes; the board is just read.
        row->SetBlock(static_cast<int>(i), manager->GetBlockSprite(entry.chipType, entry.chipColor),
                      MapData::GetChipJsonFormat(entry.chipType, entry.chipColor));
    }
}

}  // namespace oxbrite::gt::maptool
