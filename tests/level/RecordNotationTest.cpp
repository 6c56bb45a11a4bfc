// Every token and code of the record notation read and written back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/EnableEpisodeBlockType.h"
#include "level/EnableEpisodeChip.h"
#include "level/EnableEpisodeCollect.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/MapDataCollectBlock.h"
#include "tests/level/LevelTestSupport.h"

using namespace level_test;

namespace {

// The two coordinates differ, so code that swaps x and y would look at cell (3, 4) and the cases
// would fail.
constexpr int kX = 4, kY = 3;

// A case pairs a cell text with a check on the board read from it. The check looks at the fields
// its token sets, and the comparison of the rewritten text covers the rest. Tokens after the first
// must stand in the writer's order, or the text comes back rearranged and the case fails.
struct CellCase {
    std::string text;
    std::function<bool(const MapBoardData&)> read;
};

// Each cell text is one the writer produces, so it must come back unchanged.
const std::vector<CellCase> kCellCases = {
    {"R", [](const auto& b) { return b.slots[kX][kY] && b.chips[kX][kY] == 0; }},
    {"E", [](const auto& b) { return b.chips[kX][kY] == -1; }},
    {"0", [](const auto& b) { return !b.slots[kX][kY]; }},
    {"N3", [](const auto& b) { return b.chips[kX][kY] == 3 && b.powerUps[kX][kY] == Powerup::None; }},
    {"N2H", [](const auto& b) { return b.chips[kX][kY] == 2 && b.powerUps[kX][kY] == Powerup::ColorHBomb; }},
    {"N4V", [](const auto& b) { return b.chips[kX][kY] == 4 && b.powerUps[kX][kY] == Powerup::ColorVBomb; }},
    {"N6B", [](const auto& b) { return b.chips[kX][kY] == 6 && b.powerUps[kX][kY] == Powerup::SimpleBomb; }},
    {"N0W", [](const auto& b) { return b.powerUps[kX][kY] == Powerup::RainbowBomb; }},
    {"N0L", [](const auto& b) { return b.powerUps[kX][kY] == Powerup::CandyChip; }},
    {"N0D", [](const auto& b) { return b.powerUps[kX][kY] == Powerup::BringDownObject; }},
    {"N0R", [](const auto& b) { return b.powerUps[kX][kY] == Powerup::Chameleon; }},
    {"N0O", [](const auto& b) { return b.powerUps[kX][kY] == Powerup::OreoCracker; }},
    {"O4", [](const auto& b) { return b.blocks[kX][kY] == IBlockType::Crow; }},
    {"O2.3", [](const auto& b) { return b.blocks[kX][kY] == IBlockType::Crunky_HP3; }},
    {"O3.5", [](const auto& b) { return b.blocks[kX][kY] == IBlockType::CandyFactory_5; }},
    {"O11.4.H2", [](const auto& b) { return b.blocks[kX][kY] == IBlockType::SpriteDrink_4_HP2; }},
    {"O8.S2.T1", [](const auto& b) { return b.blocks[kX][kY] == IBlockType::Digging_HP2_Treasure_G2; }},
    {"O13.2:1",
     [](const auto& b) { return b.blocks[kX][kY] == IBlockType::NumberChocolate_2 && b.inOrder[kX][kY] == 1; }},
    {"R:G", [](const auto& b) { return b.dicGeneratorDropBlock.contains(BoardPosition(kX, kY)); }},
    {"R:GS", [](const auto& b) { return b.dicGeneratorSpecialDropBlock.contains(BoardPosition(kX, kY)); }},
    {"R:DR", [](const auto& b) { return b.dropDirection[kX][kY] == DropDirection::Right && !b.dropLock[kX][kY]; }},
    {"R:DL", [](const auto& b) { return b.dropDirection[kX][kY] == DropDirection::Left; }},
    {"R:DU", [](const auto& b) { return b.dropDirection[kX][kY] == DropDirection::Up; }},
    {"R:DDL", [](const auto& b) { return b.dropDirection[kX][kY] == DropDirection::Down && b.dropLock[kX][kY]; }},
    {"R:DRL", [](const auto& b) { return b.dropDirection[kX][kY] == DropDirection::Right && b.dropLock[kX][kY]; }},
    {"E:O1", [](const auto& b) { return b.chips[kX][kY] == -1 && b.blocks[kX][kY] == IBlockType::ChocolateJail; }},
    {"R:RB24", [](const auto& b) { return b.rescueGinerManSize[kX][kY] == RescueGingerManSize::Size2x4; }},
    {"R:B2", [](const auto& b) { return b.rockCandyTile[kX][kY] == 2; }},
    {"R:J", [](const auto& b) { return b.jellyTile[kX][kY]; }},
    {"R:MK", [](const auto& b) { return b.milkTile[kX][kY]; }},
    {"R:BDS", [](const auto& b) { return b.bringDownGenerator[kX][kY]; }},
    {"R:BDE", [](const auto& b) { return b.bringDownGoal[kX][kY]; }},
    {"R:RAIL45",
     [](const auto& b) {
         // The first two digits are the x and y of the next cell on the rail, here (4, 5). Two
         // more digits, where present, are the rail image, so RAIL4507 is the same next cell with
         // image 7. The rail flag is tested first, so at() is not reached for a cell without a
         // rail.
         return b.rail[kX][kY] && b.dicRailNextPosition.at(BoardPosition(kX, kY)) == BoardPosition(4, 5);
     }},
    {"R:RAIL4507:SAFE", [](const auto& b) { return b.railImage[kX][kY] == 7 && b.safeObsSlot[kX][kY]; }},
    {"R:TN3", [](const auto& b) { return b.tunnel[kX][kY] == 3; }},
    {"R:RBN05", [](const auto& b) { return b.ribbon[kX][kY] == 5 && b.knot[kX][kY] == 0; }},
    {"R:RBN12.3", [](const auto& b) { return b.ribbon[kX][kY] == 12 && b.knot[kX][kY] == 3; }},
    {"R:YARN", [](const auto& b) { return b.yarn[kX][kY] && b.clothButton[kX][kY] == 0; }},
    {"R:YARN.2", [](const auto& b) { return b.yarn[kX][kY] && b.clothButton[kX][kY] == 2; }},
    {"R:WH:WV", [](const auto& b) { return b.wallsH[kX][kY] && b.wallsV[kX][kY]; }},
    {"N5:GS:DUL:O1:RB12:B1:J:MK:BDS:RAIL4412:SAFE:TN2:RBN07.1:YARN.3:WH:WV",
     [](const auto& b) {
         // The checks take a sample of the parts, and the text comparison covers the others. The
         // long text also puts tokens with a common beginning into one cell, such as RB12 beside
         // RBN07.1 and B1 beside BDS, so the reader has to tell them apart by more than their
         // first letters.
         return b.chips[kX][kY] == 5 && b.dropLock[kX][kY] && b.tunnel[kX][kY] == 2 && b.ribbon[kX][kY] == 7 &&
                b.clothButton[kX][kY] == 3 && b.rockCandyTile[kX][kY] == 1;
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CellCase. Without it a failing case would be shown as raw bytes instead of its cell text.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.text;
}

class CellTokenRoundTrip : public LevelFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellTokenRoundTrip, ReadsAndWritesBackTheSameCell) {
    const CellCase& cell = GetParam();
    // Just one cell is given a text, so what the check sees at (kX, kY) comes from the token under
    // test.
    MapBoardData board(BoardRecord(1, 1, BoardText({{{kX, kY}, cell.text}})));
    EXPECT_TRUE(cell.read(board)) << cell.text;
    // The bring-down goal is used for every case because the BDS and BDE tokens would be left out
    // under a goal such as Score. The other tokens come back unchanged under it too.
    EXPECT_EQ(board.GetSlotInfoJsonFormat(kX, kY, GoalTarget::BringDown), cell.text);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0) << log->Dump();
}

// Each entry of the table becomes a test of its own, so a new token needs just a new entry, and
// one failing token does not hide the others.
INSTANTIATE_TEST_SUITE_P(EveryToken, CellTokenRoundTrip, ::testing::ValuesIn(kCellCases));

TEST(ChipCodes, EveryKindAndColourComesBackFromItsCode) {
    // The loop goes over the numeric values of the enum. A kind numbered above 15 is not reached
    // until this bound is raised, and a kind that has a code must also be added to one of the
    // groups below, or the default branch passes over it.
    for (int k = 0; k <= 15; ++k) {
        const auto kind = static_cast<ChipType>(k);
        for (int colour = 1; colour <= 6; ++colour) {
            const std::string code = MapData::GetChipJsonFormat(kind, colour);
            switch (kind) {
                // These kinds carry their colour in the code: a horizontal bomb of colour 2 is
                // N2H, and reading it gives back both the kind and the 2. In a cell text the same
                // N2H is read as a colour and a power-up.
                case ChipType::SimpleChip:
                case ChipType::SimpleBomb:
                case ChipType::HBomb:
                case ChipType::VBomb:
                    EXPECT_EQ(MapData::GetChipTypeFromString(code), kind) << code;
                    EXPECT_EQ(MapData::GetChipColorFromString(code), colour) << code;
                    break;
                // The colour is dropped for these kinds. A rainbow bomb is N0W whichever of the
                // six colours was passed in, so the colour read back is 0.
                case ChipType::RainbowBomb:
                case ChipType::CandyChip:
                case ChipType::BringDown:
                case ChipType::ChamelonChip:
                case ChipType::OreoCracker:
                case ChipType::Empty:
                    EXPECT_EQ(MapData::GetChipTypeFromString(code), kind) << code;
                    EXPECT_EQ(MapData::GetChipColorFromString(code), 0) << code;
                    break;
                default:
                    break;  // kinds without a code of their own
            }
        }
    }
    // The colour argument has no effect for these two either: None gives 0 and Empty gives E with
    // a colour of 3.
    EXPECT_EQ(MapData::GetChipJsonFormat(ChipType::None, 3), "0");
    EXPECT_EQ(MapData::GetChipJsonFormat(ChipType::Empty, 3), "E");
}

TEST(ChipCodes, AnUnknownCodeWarnsAndReadsAsNone) {
    engine::LogCapture log;
    // The codes fail in different ways: a colour above 6, a colour of 0 without a letter for the
    // kind, an unknown letter after a valid colour, an unknown first letter, and no text. The
    // exact warning is checked for N1X alone, and it must come once.
    for (const char* code : {"N7", "N0", "N1X", "X", ""})
        EXPECT_EQ(MapData::GetChipTypeFromString(code), ChipType::None);
    EXPECT_EQ(log.Count("not yet supported block name : N1X", engine::LogType::Warning), 1);
}

TEST(ObstacleCodes, EveryKindWithACodeComesBackFromIt) {
    // Kinds that the writer gives no text. A new kind without a code has to be listed here: its
    // empty text would be read as None, which is not the kind that was written, and the check
    // below would fail.
    const std::vector<IBlockType> codeless{
        IBlockType::None,         IBlockType::FruitsBox, IBlockType::Mouse,        IBlockType::MouseBlockEnd,
        IBlockType::Weed,         IBlockType::Ribbon,    IBlockType::DiggingBlock, IBlockType::GreenSlimeChild,
        IBlockType::DiggingBlank, IBlockType::Yarn};
    for (int v = 0; v <= 75; ++v) {
        const auto kind = static_cast<IBlockType>(v);
        const std::string code = MapData::GetBlockJsonFormat(kind);
        if (std::find(codeless.begin(), codeless.end(), kind) != codeless.end()) {
            EXPECT_EQ(code, "") << v;
            continue;
        }
        // This also shows that no two kinds share a code, since a shared code could be read back
        // as just one of them. Kinds numbered above 75 are outside the loop.
        EXPECT_EQ(MapData::GetBlockTypeFromString(code), kind) << v << " " << code;
    }
}

TEST(ObstacleCodes, ReadingRulesOfTheSubFields) {
    // In an O8 code the digit of the second field is the hit points, and its letter matters when a
    // treasure follows: G gives grade 1, S grade 2 and others grade 3. So O8.G1.T1 has one hit
    // point and a grade 1 treasure. An unknown third field, as in O8.H2.X9, is passed over, but a
    // missing or out-of-range second field, as in O8 or O8.H4, makes the whole code None.
    const std::vector<std::pair<std::string, IBlockType>> cases{
        {"O8.H2", IBlockType::Digging_HP2},
        {"O8.H1.C1", IBlockType::Digging_HP1_Collect},
        {"O8.H3.B2", IBlockType::Digging_HP3_Bomb2},
        {"O8.G1.T1", IBlockType::Digging_HP1_Treasure_G1},
        {"O8.H2.T1", IBlockType::Digging_HP2_Treasure_G3},  // any other grade letter is G3
        {"O8.H2.X9", IBlockType::Digging_HP2},
        {"O11.1.H1", IBlockType::SpriteDrink_1_HP1},
        {"O11.6.H3", IBlockType::SpriteDrink_6_HP3},
        {"O13.0", IBlockType::NumberChocolate},
        {"O6.3.4", IBlockType::PastryBag},
        {"O2", IBlockType::None},
        {"O2.4", IBlockType::None},
        {"O2.x", IBlockType::None},
        {"O3.7", IBlockType::None},
        {"O8", IBlockType::None},
        {"O8.H4", IBlockType::None},
        {"O11.7.H1", IBlockType::None},
        {"O13.7", IBlockType::None},
        {"O99", IBlockType::None},
        {"", IBlockType::None},
    };
    for (const auto& [code, kind] : cases) EXPECT_EQ(MapData::GetBlockTypeFromString(code), kind) << code;
}

TEST(CollectCodes, CodesNameTheirGoalKinds) {
    // Several codes lead to one goal kind: B and B2 are both rock candy, and O2 and O2.2 are both
    // Crunky. The sub-number is still checked, so O2.4 gives Null. For O8 it chooses the kind
    // instead: none is candy, and 1 or 3 is a treasure of that grade. Letters are case-sensitive,
    // as n1 shows.
    const std::vector<std::pair<std::string, CollectBlockType>> cases{
        {"N1", CollectBlockType::NormalRed},
        {"N6", CollectBlockType::NormalPurple},
        {"RB", CollectBlockType::RescueGingerMan},
        {"N0D", CollectBlockType::BringDown},
        {"B", CollectBlockType::RockCandy},
        {"B2", CollectBlockType::RockCandy},
        {"O2", CollectBlockType::Crunky},
        {"O2.2", CollectBlockType::Crunky},
        {"O2.4", CollectBlockType::Null},
        {"O8", CollectBlockType::DiggingCandy},
        {"O8.1", CollectBlockType::DiggingTreasure_G1},
        {"O8.3", CollectBlockType::DiggingTreasure_G3},
        {"N0W", CollectBlockType::MakeRainbowChip},
        {"O11.6", CollectBlockType::CarbonatedDrink},
        {"N0P", CollectBlockType::PocketCandy},
        {"O13.0", CollectBlockType::NumberChocolate},
        {"n1", CollectBlockType::Null},
        {"", CollectBlockType::Null},
    };
    for (const auto& [code, kind] : cases)
        EXPECT_EQ(MapDataCollectBlock::GetCollectBlockTypeFromString(code), kind) << code;
    EXPECT_EQ(MapDataCollectBlock("N3", 0).GetJsonFormat(), "");
    // The goal is written with its full code, so the .1 is kept even though reading the kind from
    // O2.1 or O2.2 makes no difference between them.
    EXPECT_EQ(MapDataCollectBlock("O2.1", 12).GetJsonFormat(), "O2.1:12");
}

struct FieldCase {
    // Points at the string of the record that the case fills, which lets one loop serve all the
    // text fields.
    std::string PacketGameMapData::*field;
    std::string text;
    // Must call the writer that belongs to the same field, since its result is compared with the
    // text that was read.
    std::function<std::string(const MapBoardData&)> write;
};

// Board fields other than board_data, each one the writer's own output, on a board with plain
// generators at (1, 8) and (7, 8) and a special-drop generator at (5, 8).
TEST(BoardFields, EveryFieldComesBackUnchanged) {
    // In the plain drop text, 18 is the cell (1, 8) and the seven places after it are pieces, with
    // 0 for random. In the special text, 58 is the cell (5, 8) and each piece is followed by its
    // weight, so N3V-5 is a vertical bomb of colour 3 with weight 5.
    const std::vector<FieldCase> cases{
        {&PacketGameMapData::road, "04:88", [](const auto& b) { return b.GetRoadJsonFormat(); }},
        {&PacketGameMapData::road, "-1-1:-1-1", [](const auto& b) { return b.GetRoadJsonFormat(); }},
        {&PacketGameMapData::drop, "18=N1:N2H:0:0:N0W:0:N6",
         [](const auto& b) { return b.GetGeneratorDropJsonFormat(); }},
        {&PacketGameMapData::drop, "GS|58=N1-10:N3V-5:N0R-1",
         [](const auto& b) { return b.GetGeneratorSpecialDropJsonFormat(); }},
        {&PacketGameMapData::drop_block_prob, "10,20,0,40,5,0",
         [](const auto& b) { return b.GetDropBlockProbJsonFormat(); }},
        {&PacketGameMapData::moving, "2555:22,0103:11", [](const auto& b) { return b.GetMovingJsonFormat(); }},
        {&PacketGameMapData::rotation, "44:3C,22:2R", [](const auto& b) { return b.GetRotaitonJsonFormat(); }},
        {&PacketGameMapData::map_param, "Tutorial:3,4,3,5", [](const auto& b) { return b.GetMapParamJsonFormat(); }},
    };
    for (const auto& field : cases) {
        // A new capture for each case keeps a warning from one field out of the count of the next.
        engine::LogCapture log;
        // Drop text is matched with cells that carry a generator mark, so the marks have to be on
        // the board first. The generator at (7, 8) gets no entry and stays all random, and a list
        // of that kind is not written, which is why the result names (1, 8) alone.
        PacketGameMapData record = BoardRecord(1, 1, BoardText({{{1, 8}, "R:G"}, {{5, 8}, "R:GS"}, {{7, 8}, "R:G"}}));
        // Member access binds tighter than the pointer-to-member operator, so this reads as
        // record.*(field.field) and needs no brackets.
        record.*field.field = field.text;
        const MapBoardData board(record);
        EXPECT_EQ(field.write(board), field.text);
        EXPECT_EQ(log.CountOf(engine::LogType::Warning), 0) << field.text << log.Dump();
    }
}

using LevelFields = LevelFixture;

TEST_F(LevelFields, CollectGoalsAndModeParametersComeBackUnchanged) {
    struct Case {
        GoalTarget goal;
        std::string collect;
        std::string mode;
    };
    // The reducing count is written first with a comma behind it, and the goal's own parameters
    // follow. For a goal without parameters that comma ends the text, so the Score case has to
    // include it to match. Digging writes a direction, and the bring-down and cracker goals write
    // KeepShow and Prob.
    const std::vector<Case> cases{
        {GoalTarget::Score, "N1:20,N4:15", ""},
        {GoalTarget::Score, "O2.1:12,RB:2,N0D:3,N0B:4", "ReducingMoveCount:2,"},
        {GoalTarget::BringDown, "N0D:6", "KeepShow:2,Prob:50/30/20"},
        {GoalTarget::CollectCracker, "N0O:5", "ReducingMoveCount:1,KeepShow:3,Prob:33/33/34"},
        {GoalTarget::RescueVS, "", "ThrowProb:10/0/5/0/20/1"},
        {GoalTarget::Digging, "O8:10", "Direction:3"},
    };
    for (const auto& c : cases) {
        // The cases all use level 7, and the records are held by the class, so what the last case
        // received has to go first.
        Clear();
        auto record = LevelRecord(7, 1, c.goal);
        record.collect_data = c.collect;
        record.map_mode = c.mode;
        MapData::ReceiveServerGameData({record});
        // The board record has the same level number as the level record before it. It comes in
        // before MapData(7) is built, because the object is filled from what has been received by
        // then.
        MapData::ReceiveServerMapData({BoardRecord(7, 1, BoardText())});
        const MapData level(7);
        EXPECT_EQ(level.GetCollectJsonFormat(), c.collect);
        EXPECT_EQ(level.GetParamJsonFormat(), c.mode);
        // The level packet must carry the same texts as the single writers, so a saved level does
        // not depend on which of the two ways was used.
        const PacketGameLevelData written(level);
        EXPECT_EQ(written.collect_data, c.collect);
        EXPECT_EQ(written.map_mode, c.mode);
        // The packet holds the goal as a plain number, so the enum values are part of the stored
        // format and renumbering them would change what saved levels mean.
        EXPECT_EQ(written.game_mode, engine::ToUnderlying(c.goal));
    }
}

}  // namespace

namespace {

TEST(FirstEpisodeTables, EveryListedKindIsAllowedFromTheFirstEpisode) {
    // A refusal alone does not say whether a kind is locked for the episode or has no entry in the
    // table. The captured message settles it: the kinds refused below have no entry.
    engine::LogCapture log;
    EXPECT_TRUE(EnableEpisodeChip::IsEnable(ChipType::OreoCracker, 1));
    EXPECT_FALSE(EnableEpisodeChip::IsEnable(ChipType::Empty, 1));
    EXPECT_TRUE(log.Contains("dictEnableEpisode(ChipType) Empty key is null"));
    // Null is an entry of the table and is allowed even for episode 0, so a level with an unused
    // goal place is not refused because of it.
    EXPECT_TRUE(EnableEpisodeCollect::IsEnable(CollectBlockType::Null, 0));
    EXPECT_FALSE(EnableEpisodeCollect::IsEnable(CollectBlockType::Max, 3));
    EXPECT_TRUE(log.Contains("dictEnableEpisode(Collect) Max key is null"));
    EXPECT_TRUE(EnableEpisodeBlockType::IsEnable(IBlockType::Digging_HP1_Treasure_G1, 1));
}

}  // namespace
