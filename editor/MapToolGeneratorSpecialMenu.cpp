/*
 * Lets the weights of special generators be edited and keeps the board and the shown totals in
 * step. A finished input goes from the item to its row, from there to the menu, and into the
 * current board under the slot that has the row's number. The other way, RefreshFromMapData fills
 * a row's inputs from the board. Both ways end by adding up the row's inputs again, so the total
 * reflects the texts on screen rather than the stored weights.
 */
#include "editor/MapToolGeneratorSpecialMenu.h"

#include <charconv>

#include "editor/GeneratorSpecialDropItems.h"
#include "editor/GeneratorSpecialDropList.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolSlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"

namespace oxbrite::gt::maptool {
namespace {
// The text as a whole number; 0 when it is not one.
int NumberOr0(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "25" gives 25, while "25%", " 25", an empty text and
    // a value too large for int all give 0. A minus sign is accepted, so "-5" gives -5.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
}  // namespace

void GeneratorSpecialDropItems::Start() {
    if (engine::InputField* field = input.get())
        field->onEndEdit.Subscribe([this](const std::string& text) { OnEndEdit(text); });
}

void GeneratorSpecialDropItems::OnEndEdit(const std::string& text) {
    // The row is expected exactly two levels above the item. With another nesting the lookup finds
    // no list and the edit is not passed on.
    engine::Transform* parent = transform()->parent();
    engine::Transform* row = parent ? parent->parent() : nullptr;
    if (auto* list = row ? row->gameObject()->GetComponent<GeneratorSpecialDropList>() : nullptr)
        list->OnChangeItemsProb(gameObject()->name(), text);
}

void GeneratorSpecialDropList::OnChangeItemsProb(const std::string& objName, const std::string& strProb) {
    // The item's object name serves as the block code. The total below is refreshed even when
    // there is no menu to store the weight.
    if (MapToolGeneratorSpecialMenu* owner = menu.get()) owner->SetProb(generatorNo, objName, NumberOr0(strProb));
    RefreshTotalProb();
}

void GeneratorSpecialDropList::CheckValidDicItems() {
    // The items are collected once, on first need; items added to the row after that are not
    // picked up. If two share a name, the first one found is kept.
    if (!dicItems.empty()) return;
    for (GeneratorSpecialDropItems* item : gameObject()->GetComponentsInChildren<GeneratorSpecialDropItems>(true))
        dicItems.try_emplace(item->gameObject()->name(), item);
}

void GeneratorSpecialDropList::RefreshTotalProb() {
    CheckValidDicItems();
    int total = 0;
    for (const auto& [name, item] : dicItems) {
        GeneratorSpecialDropItems* entry = item.get();
        engine::InputField* field = entry ? entry->input.get() : nullptr;
        if (!field || field->text().empty()) continue;
        total += NumberOr0(field->text());
    }
    if (engine::Text* label = TextTotalProb.get()) {
        label->SetText(std::to_string(total));
        // Weights of 60 and 40 give 100 and show white; 60 and 30 give 90 and show red. The total
        // is only displayed, and nothing is refused because of it.
        label->SetColor(total == 100 ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
    }
}

void GeneratorSpecialDropList::SetBlock(const std::string& block, int prob) {
    CheckValidDicItems();
    // A code without an item in this row changes no input. The text is set without notifying
    // because the value is being shown, not edited.
    if (const auto found = dicItems.find(block); found != dicItems.end())
        if (GeneratorSpecialDropItems* item = found->second.get())
            if (engine::InputField* field = item->input.get()) field->SetTextWithoutNotify(std::to_string(prob));
    RefreshTotalProb();
}

void GeneratorSpecialDropList::SetGeneratorNo(int number) {
    generatorNo = number;
    if (engine::Text* label = TextGeneratorIndex.get()) label->SetText(std::to_string(number));
}

// Despite its name, generatorIndex is the row's number counted from 1, as SetGeneratorNo stored
// it. An unknown code, or a number with no slot, leaves the board as it was.
void MapToolGeneratorSpecialMenu::SetProb(int generatorIndex, const std::string& blockName, int prob) {
    const int row = GetGeneratorSpecialBlockIndex(blockName);
    MapToolManager* manager = MapToolManager::Instance();
    if (row < 0 || !manager || !MapData::main) return;
    MapToolSlot* slot = manager->GetSlotFromGeneratorSpecialNo(generatorIndex);
    if (!slot) return;
    MapData::main->CurrentMapBoardData().SetGeneratorSpecialDropBlock(slot->boardPosition, row, blockName, prob);
}

void MapToolGeneratorSpecialMenu::Reset() {
    for (auto& row : listGeneratorSpecialDropList)
        if (GeneratorSpecialDropList* r = row.get()) engine::Object::DestroyImmediate(r->gameObject());
    listGeneratorSpecialDropList.clear();
}

void MapToolGeneratorSpecialMenu::AddGenerator() {
    engine::GameObject* content = ObjGeneratorListContent.get();
    engine::GameObject* go = PrefabGeneratorList.empty() || !content
                                 ? nullptr
                                 : engine::TemplateRegistry::Instantiate(PrefabGeneratorList, content->transform());
    GeneratorSpecialDropList* row = go ? go->GetComponent<GeneratorSpecialDropList>() : nullptr;
    // A null row is stored too, so the later rows still get numbers that count it.
    listGeneratorSpecialDropList.emplace_back(row);
    if (!row) return;
    row->menu = this;
    row->SetGeneratorNo(static_cast<int>(listGeneratorSpecialDropList.size()));
}

void MapToolGeneratorSpecialMenu::RemoveGenerator(int generatorIndex) {
    // Turns the number, counted from 1, into a list index. Later rows need RefreshGenerator
    // afterwards, or SetProb would look up slots by their old numbers.
    const int index = generatorIndex - 1;
    if (index < 0 || index >= static_cast<int>(listGeneratorSpecialDropList.size())) return;
    if (GeneratorSpecialDropList* row = listGeneratorSpecialDropList[static_cast<std::size_t>(index)].get())
        engine::Object::DestroyImmediate(row->gameObject());
    listGeneratorSpecialDropList.erase(listGeneratorSpecialDropList.begin() + index);
}

void MapToolGeneratorSpecialMenu::RefreshGenerator() {
    for (std::size_t i = 0; i < listGeneratorSpecialDropList.size(); ++i)
        if (GeneratorSpecialDropList* row = listGeneratorSpecialDropList[i].get())
            row->SetGeneratorNo(static_cast<int>(i) + 1);
}

// Here generatorIndex counts from 0. When the board holds no entry for the cell, the row keeps its
// present inputs.
void MapToolGeneratorSpecialMenu::RefreshFromMapData(int slotX, int slotY, int generatorIndex) {
    if (generatorIndex < 0 || generatorIndex >= static_cast<int>(listGeneratorSpecialDropList.size()) || !MapData::main)
        return;
    GeneratorSpecialDropList* row = listGeneratorSpecialDropList[static_cast<std::size_t>(generatorIndex)].get();
    if (!row) return;
    const MapBoardData& board = MapData::main->CurrentMapBoardData();
    const auto found = board.dicGeneratorSpecialDropBlock.find(BoardPosition(slotX, slotY));
    if (found == board.dicGeneratorSpecialDropBlock.end()) return;
    // Names and stored weights are paired by position, so the order of blockListNames must match
    // that of dropBlocks, which needs at least as many entries. SetBlock adds up the row each
    // time, so the total is right after the last name.
    for (std::size_t i = 0; i < blockListNames.size(); ++i)
        row->SetBlock(std::string(blockListNames[i]), found->second.dropBlocks[i].prob);
}

}  // namespace oxbrite::gt::maptool
