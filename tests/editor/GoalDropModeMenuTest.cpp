// The goal, drop and mode menus on a level opened in the editor: the drop bar and its sum, the
// refusal of bad counts and percents, the goal slots' codes and counts with the count taken from
// the board, and the board list of a road level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/BlockSearchPage.h"
#include "editor/MapToolMainMenuCollect.h"
#include "editor/MapToolMainMenuDrop.h"
#include "editor/MapToolMainMenuMode.h"
#include "editor/MapToolManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "tests/editor/MapToolFixture.h"

namespace {
using namespace oxbrite::gt::maptool;

// Opens level 5 for each test and drives the goal, drop and mode menus through the handlers their
// widgets would call. The menus write straight into the shared MapData::main and its current
// board, so a test checks both the stored value and what the menu shows. Choices such as the
// selected goal slot or board last from one call to the next, which makes the order of calls
// within a test matter.
class GoalDropModeMenuTest : public testing_support::MapToolFixture {
protected:
    void SetUp() override {
        MapToolFixture::SetUp();
        OpenEditor(5);
    }
    // The accessors ask the manager on each call and dereference without a check, so they are for
    // use only once SetUp has opened the editor.
    MapToolMainMenuDrop& drop() const { return *manager()->dropMenu.get(); }
    MapToolMainMenuCollect& collect() const { return *manager()->collectMenu.get(); }
    MapToolMainMenuMode& mode() const { return *manager()->modeMenu.get(); }
};

TEST_F(GoalDropModeMenuTest, TheDropBarStacksOnlyAtAHundredAndOddSumsAreKeptAsGiven) {
    struct Case {
        std::array<int, 6> values;
        const char* total;
        bool red;
        // The expected top of each colour's bar, as a running sum of the shares. A colour at 0 has
        // no bar, and with a sum other than 100 none has.
        std::vector<std::optional<float>> bars;
    };
    // In the second case colour 1 ends at 0.5 and colour 5 at 0.5 + 0.5 = 1.0, with no bars
    // between them.
    const Case cases[] = {
        {{20, 20, 20, 20, 20, 0}, "100%", false, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, std::nullopt}},
        {{0, 50, 0, 0, 0, 50}, "100%", false, {std::nullopt, 0.5f, std::nullopt, std::nullopt, std::nullopt, 1.0f}},
        {{20, 20, 20, 20, 19, 0}, "99%", true, std::vector<std::optional<float>>(6)},
        {{60, 60, 0, 0, 0, 0}, "120%", true, std::vector<std::optional<float>>(6)},
    };
    for (const Case& c : cases) {
        // The values go in one at a time and pass through other sums on the way, so the graph is
        // checked only after the sixth. Each input is accepted even while the sum is off.
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(drop().OnChangedInputText(i, std::to_string(c.values[i])));
        EXPECT_EQ(board().dropBlockProb, c.values);
        EXPECT_EQ(drop().Graph().TotalText(), c.total);
        // Red text has no green part, which is enough to tell it from the normal colour.
        EXPECT_EQ(drop().Graph().TotalColor().g == 0, c.red) << c.total;
        EXPECT_FLOAT_EQ(drop().Graph().GroupAlpha(), c.red ? 0.2f : 1.0f);
        ASSERT_EQ(drop().Graph().Bars().size(), 6u);
        for (int i = 0; i < 6; ++i) {
            ASSERT_EQ(drop().Graph().Bars()[i].has_value(), c.bars[i].has_value()) << c.total << " bar " << i;
            if (c.bars[i]) {
                // The bars are sums of fractions, so they are compared with a small tolerance.
                EXPECT_NEAR(*drop().Graph().Bars()[i], *c.bars[i], 1e-6) << c.total << " bar " << i;
            }
        }
    }
    // A colour at 0 has its picture faded and shows "0".
    EXPECT_EQ(drop().InputTexts()[2], "0");
    EXPECT_FLOAT_EQ(drop().PictureAlphas()[2], 0.2f);
}

TEST_F(GoalDropModeMenuTest, BadNumbersAreRefusedWithTheValueKeptAndButtonsStayInRange) {
    // Puts the first two colours at the two ends of the range, where the buttons are tried further
    // down.
    drop().OnChangedInputText(0, "100");
    drop().OnChangedInputText(1, "0");
    // The last two start with digits, so a reader that stopped at the first odd character would
    // take them as 5 and 1.
    for (const char* text : {"", "x", "-1", "101", "5.5", "1e2"}) {
        EXPECT_FALSE(drop().OnChangedInputText(0, text)) << text;
        EXPECT_FALSE(mode().OnChangedInputText(0, text)) << text;
        EXPECT_FALSE(mode().OnChangedBossThrowProbInputText(0, text)) << text;
    }
    const int count = MapData::main->collectBlocks[0].count;
    // Counts have no limit of 100, so 101 is left out here; the long number does not fit a 32-bit
    // int.
    for (const char* text : {"", "x", "-1", "5.5", "99999999999"})
        EXPECT_FALSE(collect().OnChangedInputText(0, text)) << text;
    EXPECT_EQ(MapData::main->collectBlocks[0].count, count);
    EXPECT_EQ(board().dropBlockProb[0], 100);
    // The button name is the slot's index followed by R for one more or L for one less. At 100 and
    // at 0 the press changes nothing.
    drop().OnPressControlProbButton("0R");
    drop().OnPressControlProbButton("1L");
    EXPECT_EQ(board().dropBlockProb[0], 100);
    EXPECT_EQ(board().dropBlockProb[1], 0);
    drop().OnPressControlProbButton("0L");
    EXPECT_EQ(board().dropBlockProb[0], 99);
    // The keep-show count is the exception: an unreadable text keeps none on show.
    mode().OnValueChangeBringDownKeepShowObject("7");
    EXPECT_EQ(MapData::main->keepShowBringDownObjectCount, 7);
    mode().OnValueChangeBringDownKeepShowObject("many");
    EXPECT_EQ(MapData::main->keepShowBringDownObjectCount, 0);
    EXPECT_EQ(mode().KeepShowText(), "0");
}

TEST_F(GoalDropModeMenuTest, GoalSlotsTakeCodesAndCountsAndTheCountFromTheBoard) {
    // Drops the goals level 5 came with, so each slot starts without a code and with a count of 0.
    MapData::main->collectBlocks = {};
    // No slot chosen: a code button does nothing.
    collect().OnPressSelectBlock("O1");
    EXPECT_TRUE(MapData::main->collectBlocks[0].blockType.empty());
    // Chooses slot 1, which the code buttons write to from here on.
    collect().OnChangedToggleBlocks(1, true);
    EXPECT_TRUE(collect().CodeListShown());
    collect().OnPressSelectBlock("J");
    EXPECT_EQ(MapData::main->collectBlocks[1].blockType, "J");
    // The picture's alpha shows the slot's state: 0 without a code, 0.2 with a code but no count,
    // and 1 once there is a count.
    EXPECT_FLOAT_EQ(collect().PictureAlphas()[1], 0.2f);

    // The minus at 0 keeps 0; buttons do nothing on a slot without a code.
    collect().OnPressControlCountButton("1L");
    EXPECT_EQ(MapData::main->collectBlocks[1].count, 0);
    collect().OnPressControlCountButton("2R");
    EXPECT_EQ(MapData::main->collectBlocks[2].count, 0);
    ASSERT_TRUE(collect().OnChangedInputText(1, "12"));
    collect().OnPressControlCountButton("1R");
    EXPECT_EQ(MapData::main->collectBlocks[1].count, 13);
    EXPECT_FLOAT_EQ(collect().PictureAlphas()[1], 1.0f);

    // A jelly goal counts the present cells without jelly: 60 present, 10 of them with jelly.
    MapBoardData& b = board();
    int present = 0, jelly = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            // Leaves holes along the diagonals where x + y gives 3 modulo 4. That is 20 of the 81
            // cells, so 61 could be present and the limit of 60 drops only the last, (8, 8).
            b.slots[x][y] = present < 60 && (x + y) % 4 != 3;
            // Jelly goes only on present cells, the first ten of them, so the expected count is 60
            // - 10 = 50.
            b.jellyTile[x][y] = b.slots[x][y] && jelly < 10;
            present += b.slots[x][y];
            jelly += b.jellyTile[x][y];
        }
    // Checks the loop's own arithmetic, because the 50 below depends on it.
    ASSERT_EQ(present, 60);
    collect().OnPressCollectAutoSet(1);
    EXPECT_EQ(MapData::main->collectBlocks[1].count, 50);
    // A kind not counted on cells leaves the count.
    collect().OnPressSelectBlock("N0D");
    collect().OnPressCollectAutoSet(1);
    EXPECT_EQ(MapData::main->collectBlocks[1].count, 50);
    // "X" empties the slot.
    collect().OnPressSelectBlock("X");
    EXPECT_TRUE(MapData::main->collectBlocks[1].blockType.empty());
    EXPECT_EQ(MapData::main->collectBlocks[1].count, 0);
    EXPECT_FLOAT_EQ(collect().PictureAlphas()[1], 0.0f);
}

TEST_F(GoalDropModeMenuTest, ShiftOnAGoalCodeOpensItsSearchPageWithTheTypeEscaped) {
    // The type is cut at the dot, so the sprite key O2.1 is searched for as O2.
    EXPECT_EQ(BlockSearchPage::Address("https://tools.example/", "obs", "O2.1"),
              "https://tools.example/Publish/Gumtrail/MapToolSearcher/blockTypeSearch.php"
              "?searchType=obs&blockType=O2&isMobile=1");
    // The part from the dot on is dropped and the rest is percent-encoded, so & and = in a type
    // cannot split the query. The & at the end of the searched text shows that nothing of ".x" is
    // left.
    EXPECT_NE(BlockSearchPage::Address("https://t", "drop", "a&b=c d.x").find("blockType=a%26b%3Dc%20d&"),
              std::string::npos);
    // A slot has to be chosen here; without one the code button would do nothing anyway and the
    // unchanged goal would prove nothing about Shift.
    collect().OnChangedToggleBlocks(0, true);
    const std::string before = MapData::main->collectBlocks[0].blockType;
    engine::ScriptedInput::KeyDown(engine::KeyCode::LeftShift);
    // The scripted key counts as held only after a frame has passed, and likewise as released
    // after the one below.
    Step();
    collect().OnPressSelectBlock("O2.1");
    engine::ScriptedInput::KeyUp(engine::KeyCode::LeftShift);
    Step();
    EXPECT_EQ(MapData::main->collectBlocks[0].blockType, before);
    EXPECT_EQ(log->Count("searchType=collect&blockType=O2&isMobile=1"), 1) << log->Dump();

    // A palette item: Shift opens its obstacle page, Control its drop page; neither chooses it.
    engine::GameObject* item = engine::GameObject::Create("O2.1");
    // Emptied first, so that it is still empty after both clicks only if neither chose the item.
    manager()->SelectedSpriteKey.clear();
    for (const auto& [key, type] :
         {std::pair{engine::KeyCode::LeftShift, "obs"}, {engine::KeyCode::LeftControl, "drop"}}) {
        engine::ScriptedInput::KeyDown(key);
        Step();
        manager()->OnClickPaletteItem(MapToolManager::MenuType::Obstacle, item);
        engine::ScriptedInput::KeyUp(key);
        Step();
        EXPECT_EQ(log->Count(std::string("searchType=") + type + "&blockType=O2&isMobile=1"), 1) << type;
    }
    EXPECT_TRUE(manager()->SelectedSpriteKey.empty());
    // The same click without a held key does choose the item.
    manager()->OnClickPaletteItem(MapToolManager::MenuType::Obstacle, item);
    EXPECT_EQ(manager()->SelectedSpriteKey, "O2.1");
}

// Follows the board index, which starts at 0, against the list, whose labels start at 1. A new
// board is added at the end and chosen, so 3 boards become 4 with index 3; removing it goes back
// to the first board.
TEST_F(GoalDropModeMenuTest, TheBoardListOfARoadLevelAddsChoosesAndRemovesBoards) {
    manager()->topMenu->ChangeLevel(41);
    ASSERT_EQ(mode().SubLevels(), (std::vector<std::string>{"41 - 1", "41 - 2", "41 - 3"}));
    mode().OnPressButtonNextSubLevel();
    EXPECT_EQ(MapData::main->currentBoardDataIndex, 1);
    mode().OnPressButtonNewSubLevel();
    EXPECT_EQ(MapData::main->SubMapCount(), 4);
    EXPECT_EQ(mode().SubLevels().back(), "41 - 4");
    EXPECT_EQ(MapData::main->currentBoardDataIndex, 3);
    mode().OnPressButtonRemoveSubLevel();
    EXPECT_EQ(MapData::main->SubMapCount(), 3);
    EXPECT_EQ(mode().SubLevels().size(), 3u);
    EXPECT_EQ(MapData::main->currentBoardDataIndex, 0);
    // The only board stays.
    manager()->topMenu->ChangeLevel(5);
    mode().ResetSubLevelList(1);
    // With a single board the removal is refused and the count stays at 1.
    mode().OnPressButtonRemoveSubLevel();
    EXPECT_EQ(MapData::main->SubMapCount(), 1);
    mode().OnValueChangedDiggingDirection(3, true);
    EXPECT_EQ(MapData::main->diggingScrollDirection, 3);
}

}  // namespace
