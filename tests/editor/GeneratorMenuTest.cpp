// The generator numbering on the cells and in the menu rows, the drop entries chosen in the
// plain menu (by button or digit key) and the weights of the special menu.
#include <gtest/gtest.h>

#include "editor/GeneratorDropList.h"
#include "editor/GeneratorSpecialDropItems.h"
#include "editor/GeneratorSpecialDropList.h"
#include "editor/MapToolGeneratorMenu.h"
#include "editor/MapToolGeneratorSpecialMenu.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolSlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "level/MapData.h"
#include "tests/editor/MapToolFixture.h"

namespace {
using oxbrite::gt::maptool::GeneratorDropList;
using oxbrite::gt::maptool::GeneratorSpecialDropList;

// Opens level 21 for each test, then clicks cells or calls the menu handlers and compares the
// places that have to agree: the board model, the cell views and the menu rows. The model stores a
// generator under its cell position, while its number belongs to the views and rows and changes as
// generators come and go.
class GeneratorMenuTest : public testing_support::MapToolFixture {
protected:
    void SetUp() override {
        MapToolFixture::SetUp();
        OpenEditor(21);
    }
    // Rows are indexed from 0 and generators numbered from 1, so row 0 normally shows number 1.
    // The index must lie within the list.
    int RowNumber(int index) const {
        return manager()
            ->generatorMenu.get()
            ->listGeneratorDropList[static_cast<std::size_t>(index)]
            .get()
            ->generatorNo;
    }
};

TEST_F(GeneratorMenuTest, RemovingAGeneratorRenumbersTheLaterOnesAndTheHighlight) {
    // Level 21's top row: nine generators numbered by column.
    ASSERT_EQ(manager()->generatorMenu.get()->listGeneratorDropList.size(), 9u);
    // Number 3 is the generator at cell (2, 8), one column after the one removed below.
    manager()->OnSelectGeneratorDropListToHighlight(3);
    Choose(2, "G");
    ClickCell(1, 8);  // number 2
    EXPECT_FALSE(board().dicGeneratorDropBlock.contains(BoardPosition(1, 8)));
    EXPECT_EQ(view(2, 8).GeneratorIndex(), 2);
    EXPECT_EQ(view(2, 8).TextGeneratorIndex.get()->text(), "2");
    // The highlight follows the generator, not the number: the cell that was 3 is now 2.
    EXPECT_EQ(manager()->selectedDropListGeneratorNo, 2);
    ASSERT_EQ(manager()->generatorMenu.get()->listGeneratorDropList.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(RowNumber(i), i + 1);
    // A highlighted generator that goes leaves no highlight.
    ClickCell(2, 8);
    EXPECT_EQ(manager()->selectedDropListGeneratorNo, 0);

    // Marking one appends it; the rebuild numbers column by column again.
    ClickCell(1, 8);
    // Two of the nine are gone, so the newly marked cell becomes number 8 although it stands in
    // column 1.
    EXPECT_EQ(view(1, 8).GeneratorIndex(), 8);
    Choose(2, "G");
    ClickCell(0, 0);
    EXPECT_EQ(view(0, 0).GeneratorIndex(), 9);
    manager()->ResetCurrentBoardData();
    // Within a column the lower row counts first: (0, 0) is 1, (0, 8) is 2, and (1, 8) in the next
    // column is 3.
    EXPECT_EQ(view(0, 0).GeneratorIndex(), 1);
    EXPECT_EQ(view(0, 8).GeneratorIndex(), 2);
    EXPECT_EQ(view(1, 8).GeneratorIndex(), 3);
    EXPECT_EQ(manager()->generatorMenu.get()->listGeneratorDropList.size(), 9u);
}

TEST_F(GeneratorMenuTest, AChosenEntryTakesAButtonsCodeOrADigitKey) {
    auto* menu = manager()->generatorMenu.get();
    // The menu opens over the direction palette.
    manager()->OnSelectMainMenuTab(menu->transform()->parent()->gameObject());
    menu->gameObject()->SetActive(true);
    // Row 2 belongs to generator 3, whose cell is (2, 8); the model is read at that position
    // below.
    GeneratorDropList* row = menu->listGeneratorDropList[2].get();
    // Chooses entry 4 of the row and highlights its generator. The digit key and the code button
    // both write to the entry chosen here.
    row->OnPressSelectDropBlockButton(4);
    EXPECT_EQ(manager()->selectedDropListGeneratorNo, 3);
    EXPECT_EQ(view(2, 8).TextGeneratorIndex.get()->color(), engine::Color(1, 0, 0, 1));

    engine::ScriptedInput::KeyPress(engine::KeyCode::Alpha4);
    // The key press is played over several frames, so the model is read only once the script has
    // run out and two more steps have passed.
    RunUntil([] { return engine::ScriptedInput::idle(); }, 60);
    Step(2);
    const auto& list = board().dicGeneratorDropBlock.at(BoardPosition(2, 8));
    EXPECT_EQ(list.dropBlocks[4].chipType, ChipType::SimpleChip);
    EXPECT_EQ(list.dropBlocks[4].chipColor, 4);
    EXPECT_TRUE(row->ImageDropBlocks[4].get()->enabled());

    // Entry 4 is still chosen after the key press, so this code replaces the simple chip.
    menu->OnPressSelectBlock(engine::GameObject::Find("N2V"));
    EXPECT_EQ(board().dicGeneratorDropBlock.at(BoardPosition(2, 8)).dropBlocks[4].chipType, ChipType::VBomb);
    // The rebuild shows the entry from the model.
    manager()->ResetCurrentBoardData();
    // The row is fetched from the list again, since the rebuild may have replaced the earlier one.
    // Entry 3 was not set and stays hidden.
    EXPECT_TRUE(menu->listGeneratorDropList[2].get()->ImageDropBlocks[4].get()->enabled());
    EXPECT_FALSE(menu->listGeneratorDropList[2].get()->ImageDropBlocks[3].get()->enabled());
}

TEST_F(GeneratorMenuTest, SpecialWeightsGoToTheModelAndTheTotalIsWhiteAtAHundred) {
    Choose(2, "GS");
    ClickCell(4, 0);
    ASSERT_EQ(manager()->generatorSpecialMenu.get()->listGeneratorSpecialDropList.size(), 1u);
    GeneratorSpecialDropList* row = manager()->generatorSpecialMenu.get()->listGeneratorSpecialDropList[0].get();
    row->OnChangeItemsProb("N1", "60");
    row->SetBlock("N1", 60);
    row->OnChangeItemsProb("N0W", "40");
    row->SetBlock("N0W", 40);
    // A reference into the model, so the changes made further down are seen through it. N1 is row
    // 0 and N0W is row 24.
    const auto& rows = board().dicGeneratorSpecialDropBlock.at(BoardPosition(4, 0)).dropBlocks;
    EXPECT_EQ(rows[0].prob, 60);
    EXPECT_EQ(rows[24].prob, 40);
    EXPECT_EQ(row->TextTotalProb.get()->text(), "100");
    EXPECT_EQ(row->TextTotalProb.get()->color(), engine::Color(1, 1, 1, 1));
    // 60 + 40 + 1 makes 101, which turns the total red.
    row->SetBlock("N2", 1);
    EXPECT_EQ(row->TextTotalProb.get()->color(), engine::Color(1, 0, 0, 1));
    // An unreadable weight writes 0; a name outside the table changes nothing.
    row->OnChangeItemsProb("N1", "lots");
    EXPECT_EQ(rows[0].prob, 0);
    row->OnChangeItemsProb("X9", "5");
    // No other weight in this test is 5, so a row holding it could only have come from the unknown
    // name.
    for (const auto& r : rows) EXPECT_NE(r.prob, 5);
}

}  // namespace
