/*
 * Checks how the board builder turns record codes into obstacles and layers. One table pairs the
 * codes with the expected kind number, template, object name, component and board list; its rows
 * are laid out cell by cell on a 9 x 9 board, built once with the templates present and once with
 * them erased. The remaining tests cover what the table cannot: blocks made directly by kind,
 * effect copies kept in a pool, the reset on return to a pool, and the milk and jelly layers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/GamePools.h"
#include "level/MapBoardData.h"
#include "pieces/CandyFactory.h"
#include "pieces/Chip.h"
#include "pieces/ChocolateJail.h"
#include "pieces/Crow.h"
#include "pieces/Crunky.h"
#include "pieces/Dig.h"
#include "pieces/DigBlank.h"
#include "pieces/GreenSlimeParent.h"
#include "pieces/MagicalCrow.h"
#include "pieces/MilkCarton.h"
#include "pieces/NumberChocolateBlock.h"
#include "pieces/PastryBag.h"
#include "pieces/Pocket.h"
#include "pieces/RescueFriend.h"
#include "pieces/SpriteDrink.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

// Names the board list that an obstacle is registered in. None stands for kinds that are in none
// of the lists checked here.
enum class List { None, Crow, CandyFactory, PastryBag, Slime, MilkCarton, NumberChocolate };

// One expected result for one code. The code is a plain pointer, so its text must outlive the row;
// generated codes are kept in a static vector for that reason.
struct KindRow {
    const char* code;
    int kind;
    std::string templateName;
    std::string prefix;
    std::function<bool(BlockInterface*)> component;
    List list;
};

// The test is a dynamic_cast, so a derived class passes as well. The plain crow therefore has its
// own check that rules out MagicalCrow.
template <typename T>
std::function<bool(BlockInterface*)> Is() {
    return [](BlockInterface* b) { return dynamic_cast<T*>(b) != nullptr; };
}

// Every obstacle code of the record format with what the builder makes for it.
std::vector<KindRow> EveryCode() {
    const char* letters = "ROYGBP";
    std::vector<KindRow> rows{{"O1", 1, "ChocolateJail", "ChocolateJail_", Is<ChocolateJail>(), List::None}};
    static std::vector<std::string> codes;  // keeps the generated codes alive
    codes.clear();
    // The reserve is needed for correctness. Short strings keep their characters inside the string
    // object, so growing the vector would leave the pointers already handed out dangling. The
    // table generates 58 codes; raise the 80 before adding more than that. Another call to
    // EveryCode clears the vector, so a table from an earlier call must no longer be used.
    codes.reserve(80);
    auto code = [&](std::string text) { return codes.emplace_back(std::move(text)).c_str(); };
    // Colours 1 to 6 give kinds 3 to 8, and the template ends in the colour's letter: O3.2 is kind
    // 4 with Eff_jam_O.
    for (int c = 1; c <= 6; ++c)
        rows.push_back({code("O3." + std::to_string(c)), 2 + c, std::string("Eff_jam_") + letters[c - 1], "JamBottle_",
                        Is<CandyFactory>(), List::CandyFactory});
    for (int n = 1; n <= 3; ++n)
        rows.push_back({code("O2." + std::to_string(n)), 8 + n, "Obstacle_Crunky_lv" + std::to_string(n), "Block_",
                        Is<Crunky>(), List::None});
    rows.push_back({"O5", 15, "Obstacle_gingerman_idle", "RescueFriend", Is<RescueFriend>(), List::None});
    rows.push_back({"O4", 16, "Eff_Crow_idle", "Block_",
                    [](BlockInterface* b) { return dynamic_cast<Crow*>(b) && !dynamic_cast<MagicalCrow*>(b); },
                    List::Crow});
    rows.push_back({"O7", 17, "Eff_MC_idle", "Block_", Is<MagicalCrow>(), List::Crow});
    rows.push_back({"O6.3.2", 18, "Obstacle_pastrybag_idle", "PastryBag_", Is<PastryBag>(), List::PastryBag});
    const char* groups[] = {"", ".C1", ".B1", ".B2", ".B3"};
    const char* groupTemplates[] = {"Obstacle_D_normal_lv", "Obstacle_D_normal_Candy_lv", "Obstacle_D_Question_b1_lv",
                                    "Obstacle_D_Question_b2_lv", "Obstacle_D_Question_b3_lv"};
    // Each group takes three consecutive kinds, one per hit level, so the range is 21 to 35.
    // O8.H3.B1 has g 2 and n 3, which gives 21 + 6 + 2 = 29 and the template
    // Obstacle_D_Question_b1_lv3.
    for (int g = 0; g < 5; ++g)
        for (int n = 1; n <= 3; ++n)
            rows.push_back({code("O8.H" + std::to_string(n) + groups[g]), 21 + 3 * g + n - 1,
                            groupTemplates[g] + std::to_string(n), "Block_", Is<Dig>(), List::None});
    const char* grades = "GSX";
    // Same layout for the treasure codes, from 42 to 50. O8.S1.T1 has g 2 and n 1, so it is kind
    // 42 + 3 + 0 = 45, and the grade letter S becomes G2 in the template name.
    for (int g = 1; g <= 3; ++g)
        for (int n = 1; n <= 3; ++n)
            rows.push_back({code(std::string("O8.") + grades[g - 1] + std::to_string(n) + ".T1"),
                            42 + 3 * (g - 1) + n - 1,
                            "Obstacle_D_normal_Treasure_G" + std::to_string(g) + "_lv" + std::to_string(n), "Block_",
                            Is<Dig>(), List::None});
    rows.push_back({"O9", 36, "Obstacle_Slime_body_idle", "Slime_", Is<GreenSlimeParent>(), List::Slime});
    rows.push_back({"O10", 39, "Obstacle_MilkCarton", "MilkCorton_", Is<MilkCarton>(), List::MilkCarton});
    rows.push_back({"O12", 40, "Obstacle_Pocket", "Pocket_", Is<Pocket>(), List::None});
    // Kinds run from 51 to 68, three levels per colour: O11.3.H2 gives 51 + 6 + 1 = 58. The
    // template depends on the colour alone, so the three levels share one.
    for (int c = 1; c <= 6; ++c)
        for (int n = 1; n <= 3; ++n)
            rows.push_back({code("O11." + std::to_string(c) + ".H" + std::to_string(n)), 51 + 3 * (c - 1) + n - 1,
                            std::string("Obstacle_Sprite_Drink_") + letters[c - 1], "SpriteDrink_", Is<SpriteDrink>(),
                            List::None});
    // The first number is the colour and the second the order. Colour 0 is kind 69, which the
    // builder replaces with one of the kinds 70 to 75, so it cannot be compared exactly later on.
    for (int c = 0; c <= 6; ++c)
        rows.push_back({code("O13." + std::to_string(c) + ":" + std::to_string(c + 1)), 69 + c,
                        "Obstacle_Number_Chocolate", "NumberChocolate_", Is<NumberChocolateBlock>(),
                        List::NumberChocolate});
    return rows;
}

// Row i of the table stands on cell (i mod 9, i div 9); the rest of the 9 x 9 board is plain.
int CellX(std::size_t i) {
    // The table has 66 rows, which fill the board from the bottom left up to (2,7). The pastry
    // bag, at index 13, stands on (4,1).
    return static_cast<int>(i % 9);
}
int CellY(std::size_t i) {
    return static_cast<int>(i / 9);
}

PacketGameMapData RecordOf(const std::vector<KindRow>& table) {
    // A table of more than 81 rows would write past this vector, so its size has to be checked
    // before the call.
    std::vector<std::string> cells(81, "N1");
    for (std::size_t i = 0; i < table.size(); ++i) cells[i] = table[i].code;
    std::vector<std::string> rowsTopDown;
    // Cells are numbered from the bottom row, but a record begins with the top one, hence the loop
    // from y 8 down to 0.
    for (int y = 8; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < 9; ++x) row += (x ? " " : "") + cells[static_cast<std::size_t>(y * 9 + x)];
        rowsTopDown.push_back(row);
    }
    return BoardRecord(rowsTopDown);
}

class ObstaclePlacement : public testing_support::BoardFixture {
protected:
    template <typename T>
    static bool Holds(const std::vector<engine::Ref<T>>& list, const BlockInterface* block) {
        // The entries are compared by address, so a different obstacle of the same kind does not
        // count as found.
        for (const engine::Ref<T>& entry : list)
            if (entry.get() == block) return true;
        return false;
    }

    bool InList(List list, const BlockInterface* block) {
        BoardManager& b = board();
        switch (list) {
            case List::Crow:
                return Holds(b.listCrowBlock, block);
            case List::CandyFactory:
                return Holds(b.listCandyFactory, block);
            case List::PastryBag:
                return Holds(b.listPastryBag, block);
            case List::Slime:
                return Holds(b.listSlime, block);
            case List::MilkCarton:
                return Holds(b.listMilkCarton, block);
            case List::NumberChocolate:
                return Holds(b.listNumberChocolate, block);
            case List::None:
                break;
        }
        // Reached only for None: an obstacle without a list is never reported as listed.
        return false;
    }
};

TEST_F(ObstaclePlacement, EveryCodeMakesItsObstacleNamedLinkedAndListed) {
    const std::vector<KindRow> table = EveryCode();
    ASSERT_LE(table.size(), 81u);
    BuildBoard(RecordOf(table));
    const MapBoardData& model = *board().boardData;
    // Counts the table rows that expect a list, 18 in all: two crows, six candy factories, seven
    // number chocolates and one each of the others.
    std::size_t listed = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const KindRow& row = table[i];
        const int x = CellX(i), y = CellY(i);
        SCOPED_TRACE(row.code);
        Slot* slot = SlotAt(x, y);
        ASSERT_NE(slot, nullptr);
        BlockInterface* block = slot->GetBlock();
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(row.component(block));
        // The name is the prefix followed by the cell as x, the letter x and y, for example
        // PastryBag_4x1.
        EXPECT_EQ(block->gameObject()->name(), row.prefix + std::to_string(x) + "x" + std::to_string(y));
        EXPECT_EQ(block->transform()->parent(), slot->transform());
        // A pastry bag stands a little off its cell's centre.
        const engine::Vector3 offset = row.kind == 18 ? engine::Vector3(1.7f, 10, 0) : engine::Vector3::zero();
        EXPECT_EQ(block->transform()->position(), slot->transform()->position() + offset);
        EXPECT_EQ(block->slot.get(), slot);
        EXPECT_FALSE(slot->gravity) << "an obstacle stops its slot's fall";
        // Code O13.0 leaves the colour open, so any of the six coloured kinds is accepted. The
        // block's own type still has to equal the one written to the model.
        if (row.kind == 69) {
            EXPECT_GE(static_cast<int>(model.blocks[x][y]), 70);
            EXPECT_LE(static_cast<int>(model.blocks[x][y]), 75);
        } else {
            EXPECT_EQ(static_cast<int>(model.blocks[x][y]), row.kind);
        }
        EXPECT_EQ(static_cast<int>(block->blockType), static_cast<int>(model.blocks[x][y]));
        EXPECT_EQ(ChipAt(x, y) != nullptr, row.kind == 1) << "only the jail holds a piece";
        if (row.list != List::None) {
            EXPECT_TRUE(InList(row.list, block));
            ++listed;
        }
    }
    // InList proves that each obstacle is in its own list. The sum of the sizes proves the
    // reverse, that no list holds an extra or repeated entry.
    EXPECT_EQ(board().listCrowBlock.size() + board().listCandyFactory.size() + board().listPastryBag.size() +
                  board().listSlime.size() + board().listMilkCarton.size() + board().listNumberChocolate.size(),
              listed);
    EXPECT_EQ(board().remainRescueFriendInBoard, 1);

    // The set-ups the table hands over.
    const auto at = [&](const char* code) {
        // The codes are compared as strings because equal text may live at different addresses. A
        // code that is not in the table gives null, which the assertions on the casts catch.
        for (std::size_t i = 0; i < table.size(); ++i)
            if (std::string(table[i].code) == code) return board().GetBlock(CellX(i), CellY(i));
        return static_cast<BlockInterface*>(nullptr);
    };
    auto* bag = dynamic_cast<PastryBag*>(at("O6.3.2"));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->makeTurnCount, 3);
    EXPECT_EQ(bag->makeChocolateCount, 2);
    auto* drink = dynamic_cast<SpriteDrink*>(at("O11.3.H2"));
    ASSERT_NE(drink, nullptr);
    // The drink and number codes count colours from 1, while the ids start at 0: colour 3 becomes
    // DrinkID 2, and colour 4 becomes colorID 3. Level and order are taken over unchanged.
    EXPECT_EQ(drink->DrinkID, 2);
    EXPECT_EQ(drink->Level, 2);
    auto* number = dynamic_cast<NumberChocolateBlock*>(at("O13.4:5"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->colorID, 3);
    EXPECT_EQ(number->inOrder, 5);
    // Crows and magical crows share one list, in cell order.
    ASSERT_EQ(board().listCrowBlock.size(), 2u);
    EXPECT_EQ(board().listCrowBlock[0].get(), at("O4"));
    EXPECT_EQ(board().listCrowBlock[1].get(), at("O7"));
}

TEST_F(ObstaclePlacement, AKindWhoseTemplateIsMissingWarnsAndLeavesTheCellFree) {
    const std::vector<KindRow> table = EveryCode();
    // Several rows share a template, such as the seven number chocolates. Erasing a name that is
    // already gone does nothing, so the loop needs no check for repeats.
    for (const KindRow& row : table) ContentAssistant::main->content.erase(row.templateName);
    engine::LogCapture log;
    BuildBoard(RecordOf(table));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int x = CellX(i), y = CellY(i);
        const std::string cell = std::to_string(x) + "x" + std::to_string(y);
        SCOPED_TRACE(table[i].code);
        // The message names the cell, so exactly one warning per obstacle is expected even where
        // several cells lack the same template.
        EXPECT_EQ(log.Count("no obstacle template " + table[i].templateName + " for the cell " + cell,
                            engine::LogType::Warning),
                  1);
        EXPECT_EQ(SlotAt(x, y)->GetBlock(), nullptr);
        // The model entry is reset too. If it kept the kind, the model would claim an obstacle on
        // a cell that holds an ordinary piece.
        EXPECT_EQ(board().boardData->blocks[x][y], IBlockType::None);
        EXPECT_NE(ChipAt(x, y), nullptr) << "a free cell gets its piece";
    }
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 0) << log.Dump();
    EXPECT_EQ(board().remainRescueFriendInBoard, 0);
    EXPECT_TRUE(board().listCrowBlock.empty());
    EXPECT_TRUE(board().listNumberChocolate.empty());
}

TEST_F(ObstaclePlacement, ADiggingBlankWallsItsCellAndTakesNoCrushOrControl) {
    BuildBoard(BoardRecord({"N1 N2 N3", "N2 N3 N1", "N3 N1 N2"}));
    // The blank is made directly by kind on a finished board, so the links to its neighbours
    // already exist and have to be cut.
    board().CompatibleCreateBlock(1, 1, IBlockType::DiggingBlank, 0, 0);
    Slot* slot = SlotAt(1, 1);
    ASSERT_TRUE(dynamic_cast<DigBlank*>(slot->GetBlock()));
    EXPECT_EQ(slot->GetBlock()->gameObject()->name(), "DigBlank_1x1");
    EXPECT_FALSE(slot->canBeCrush);
    EXPECT_FALSE(slot->canBeControl);
    // The wall closes the four straight sides from within, and the links from the neighbours back
    // to this cell must go as well. Diagonal links are left alone.
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
        EXPECT_TRUE(slot->wallMask[side]) << engine::EnumName(side);
        EXPECT_EQ(slot->Item(side), nullptr) << engine::EnumName(side);
    }
    EXPECT_EQ(SlotAt(1, 2)->Item(Side::Bottom), nullptr);
    EXPECT_EQ(SlotAt(0, 1)->Item(Side::Right), nullptr);
    EXPECT_EQ(slot->Item(Side::TopRight), SlotAt(2, 2)) << "the diagonals stay";
}

// The copies are counted through the pool: two jails park two, taking one for an effect leaves
// one, and giving it back restores two.
TEST_F(ObstaclePlacement, TheJailCrushTemplateIsParkedOnTheFirstBoardOnly) {
    engine::SpawnPool* pool = GamePools::PoolGamePlaying();
    ASSERT_NE(pool, nullptr);
    BuildBoard(BoardRecord({"O1 O1 N2"}));
    auto* jail = dynamic_cast<ChocolateJail*>(board().GetBlock(0, 0));
    ASSERT_NE(jail, nullptr);
    // The effect's name is read from the jail itself, so the test does not depend on a fixed
    // template name.
    const std::string crush = jail->PrefabCrushPoolObject;
    ASSERT_FALSE(crush.empty());
    EXPECT_EQ(pool->waitingCount(crush), 2) << "one copy per jail made";
    engine::GameObject* effect = jail->GetCrushPoolObject();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(pool->waitingCount(crush), 1);
    jail->DespawnCrushPoolObject(effect, 0);
    EXPECT_EQ(pool->waitingCount(crush), 2);

    // With a map index other than 0 the same creation call still makes the jail, but the waiting
    // count must stay at 2.
    board().CurrentMapIndex = 1;
    board().CompatibleCreateBlock(2, 0, IBlockType::ChocolateJail, 0, 0);
    ASSERT_NE(dynamic_cast<ChocolateJail*>(board().GetBlock(2, 0)), nullptr);
    EXPECT_EQ(pool->waitingCount(crush), 2) << "later boards add no copy";
}

// An obstacle returned to its pool can be used again, so traces of its last use must not survive.
// Despawn has to clear the destroying mark and restore the half-transparent red to opaque white.
TEST_F(ObstaclePlacement, AnObstacleBackInAPoolIsNoLongerLeavingAndOpaqueWhite) {
    BuildBoard(BoardRecord({"N1"}));
    engine::SpawnPool* pool = GamePools::PoolGameBlocks();
    ASSERT_NE(pool, nullptr);
    auto* go = engine::GameObject::Create("Box");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* box = go->AddComponent<Pocket>();
    pool->Add(go->transform(), "Box", false);
    box->destroying = true;
    renderer->SetColor(engine::Color(1, 0, 0, 0.5f));
    pool->Despawn(go->transform());
    EXPECT_FALSE(box->destroying);
    EXPECT_EQ(renderer->color(), engine::Color::white());
}

TEST_F(ObstaclePlacement, MilkTilesSetTheMilkHeightToTheirHighestRow) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int height;
    };
    // Rows are written from the top, so in the second case the milk tiles are (1,2), (0,0) and
    // (1,0), and the highest row index is 2. A height of 0 is also the result without any tile, so
    // the height alone cannot tell that from milk on row 0 only.
    const Case cases[] = {
        {"no milk tile", {"N1 N2", "N2 N1"}, 0},
        {"tiles on rows 0 and 2", {"N1 N2:MK", "N2 N1", "N1:MK N2:MK"}, 2},
    };
    for (const Case& c : cases) {
        BuildBoard(BoardRecord(c.rows), GoalTarget::CollectCracker);
        EXPECT_EQ(game().curOreoMilkHeight, c.height) << c.what;
        const MapBoardData& model = *board().boardData;
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < static_cast<int>(c.rows.size()); ++y) {
                const engine::SpriteRenderer* layer = SlotAt(x, y)->MilkLayer.get();
                // Under this goal each slot has a milk layer object, with or without milk. Only
                // its enabled state follows the model.
                ASSERT_NE(layer, nullptr);
                EXPECT_EQ(layer->enabled(), model.milkTile[x][y]) << c.what << " " << x << "," << y;
            }
    }
}

TEST_F(ObstaclePlacement, ALineTouchingJellyPaintsItsCellsAndCountsThem) {
    BuildBoard(BoardRecord({"N2 N3 N2", "N1:J N1 N1"}), GoalTarget::Jelly);
    EXPECT_FALSE(Slot::isFirstJellyComplete) << "no swap until the first paint has run";
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) ASSERT_NE(SlotAt(x, y)->JellyLayer.get(), nullptr);
    board().GenerateJellyFirst();
    // The first paint has to finish before the line is resolved; it is what marks the source cell
    // (0,0) as painted.
    ASSERT_TRUE(RunUntil([] { return Slot::isFirstJellyComplete; }, 200));
    ASSERT_TRUE(SlotAt(0, 0)->IsPaintedJelly);
    game().countOfEachTargetCount[static_cast<std::size_t>(CollectBlockType::Jelly)] = 5;
    // Both counters start at 5 so that they agree before the match. The line then paints the two
    // cells that were still bare, (1,0) and (2,0), and the target falls to 5 - 2 = 3; (0,0) is not
    // counted again.
    game().countOfEachTargetCountPreValue[static_cast<std::size_t>(CollectBlockType::Jelly)] = 5;
    StartMatchResolution();
    Step();
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(SlotAt(x, 0)->IsPaintedJelly) << x;
    // The row above touches the line but is not part of it, so it must stay unpainted.
    for (int x = 0; x < 3; ++x) EXPECT_FALSE(SlotAt(x, 1)->IsPaintedJelly) << x;
    EXPECT_EQ(game().countOfEachTargetCount[static_cast<std::size_t>(CollectBlockType::Jelly)], 3);
    // The layer shows once the paint effect has run.
    Step(static_cast<int>(SlotAt(1, 0)->delayPaintJellyTime * FPS) + 1);
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(SlotAt(x, 0)->JellyLayer->enabled()) << x;
}

}  // namespace
