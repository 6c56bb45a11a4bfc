// The editor's drawn panels driven as a designer drives them: presses on the top bar's and the
// goal tab's buttons change the open level, the drawn Save uploads it to the local server, the
// drawn Play starts a test play that quits back into the editor with the edits.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "content/GameScene.h"
#include "editor/EditorCredential.h"
#include "editor/GeneratorDropList.h"
#include "editor/GeneratorSpecialDropList.h"
#include "editor/MapToolGeneratorMenu.h"
#include "editor/MapToolGeneratorSpecialMenu.h"
#include "editor/MapToolMainMenuSlotSubMenuMoving.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolMovingButton.h"
#include "editor/MapToolOptionMenu.h"
#include "editor/MapToolRotationButton.h"
#include "editor/MapToolSelectObject.h"
#include "editor/MapToolTopMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/SceneControlManager.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/NetworkManager.h"
#include "tests/editor/MapToolFixture.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {
using nlohmann::json;
using oxbrite::gt::maptool::GeneratorDropList;
using oxbrite::gt::maptool::GeneratorSpecialDropList;

class MapToolPanelsTest : public testing_support::MapToolFixture {
protected:
    void SetUp() override {
        MapToolFixture::SetUp();
        content::RegisterGameScenes();
        ::setenv(EditorCredential::kEnvironmentVariable, kEditorKey, 1);
    }
    // An object by its name, or by a path under the first object of the path's first name.
    static engine::GameObject* At(const std::string& path) {
        const auto slash = path.find('/');
        engine::GameObject* first = engine::GameObject::Find(path.substr(0, slash));
        if (!first || slash == std::string::npos) return first;
        engine::Transform* found = first->transform()->Find(path.substr(slash + 1));
        return found ? found->gameObject() : nullptr;
    }
    static engine::GameObject* Under(engine::Transform* parent, const std::string& name) {
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Transform* child = parent->GetChild(i);
            if (child->gameObject()->name() == name) return child->gameObject();
            if (engine::GameObject* found = Under(child, name)) return found;
        }
        return nullptr;
    }
    void Press(const std::string& path) {
        engine::GameObject* button = At(path);
        ASSERT_TRUE(button) << path;
        PressCentreOf(button);
        Step(2);
    }
    // A press on the object of that name anywhere under the first object of the root's name.
    void PressIn(const std::string& root, const std::string& name) {
        engine::GameObject* parent = At(root);
        ASSERT_TRUE(parent) << root;
        engine::GameObject* button = Under(parent->transform(), name);
        ASSERT_TRUE(button) << root << " / " << name;
        PressCentreOf(button);
        Step(2);
    }
    // The pointer over the middle of the object, nothing pressed.
    void Hover(engine::GameObject* object) {
        engine::Vector3 corners[4];
        static_cast<engine::RectTransform*>(object->transform())->GetWorldCorners(corners);
        engine::ScriptedInput::PointerMove({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        Step(2);
    }
    static engine::GameObject* In(const std::string& root, const std::string& name) {
        engine::GameObject* parent = At(root);
        return parent ? Under(parent->transform(), name) : nullptr;
    }
    // Types into a drawn number field and ends the edit with Return.
    void Type(const std::string& root, const std::string& name, const std::string& text) {
        PressIn(root, name);
        engine::ScriptedInput::Text(text);
        Step(2);
        engine::ScriptedInput::KeyPress(engine::KeyCode::Return);
        Step(2);
    }
    static std::string ShownIn(const std::string& root, const std::string& name) {
        engine::GameObject* field = In(root, name);
        engine::Text* text = field ? field->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    std::string Shown(const std::string& path) const {
        engine::GameObject* field = At(path);
        engine::Text* text = field ? field->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // The screen as it is now, for looking at.
    void Shoot(const std::string& name) const {
        const auto folder = std::filesystem::temp_directory_path() / "maptool_panels";
        std::filesystem::create_directories(folder);
        engine::Screenshot::Capture((folder / (name + ".png")).string());
    }
    json Held(const char* path, int gid) {
        httplib::Client client("127.0.0.1", server.port());
        const auto answer = client.Post(path, "gid=" + std::to_string(gid), "application/x-www-form-urlencoded");
        if (!answer) return json();
        return json::parse(answer->body, nullptr, false)
            .value(std::string(path) == "/load_game" ? "game" : "map", json::array());
    }
};

TEST_F(MapToolPanelsTest, ALevelEditedThroughThePanelsIsSavedPlayedAndKept) {
    OpenEditor(5);
    const MapData& data = *MapData::main;
    ASSERT_EQ(Shown("TopMenu/Level"), "LEVEL 5");
    const int moves = data.moveCount;
    ASSERT_EQ(Shown("TopMenu/Moves"), std::to_string(moves));
    Shoot("top");

    // Moves up twice and down once; the goal one step on.
    Press("TopMenu/MovesPlus");
    Press("TopMenu/MovesPlus");
    Press("TopMenu/MovesMinus");
    EXPECT_EQ(data.moveCount, moves + 1);
    EXPECT_EQ(Shown("TopMenu/Moves"), std::to_string(moves + 1));
    const GoalTarget before = data.target;
    Press("TopMenu/NextGoal");
    Press("TopMenu/NextGoal");
    Press("TopMenu/PrevGoal");
    const auto goal = static_cast<GoalTarget>(static_cast<int>(before) + 1);
    EXPECT_EQ(data.target, goal);
    EXPECT_EQ(Shown("TopMenu/Goal"), std::string(engine::EnumName(goal)));

    // The goal tab: the first slot takes jelly, then three more than it had.
    Press("MainMenu/TabGoal");
    Press("PaletteGoal/Slot0");
    Press("PaletteGoal/GoalCodes/J");
    const int count = data.collectBlocks[0].count;
    for (int i = 0; i < 3; ++i) Press("PaletteGoal/0R");
    EXPECT_EQ(data.collectBlocks[0].blockType, "J");
    EXPECT_EQ(data.collectBlocks[0].count, count + 3);
    EXPECT_EQ(Shown("PaletteGoal/Count0"), std::to_string(count + 3));
    // Goals that are no cell content (made specials, digging treasures) show the goals' icons.
    for (const char* code : {"N0B", "N0H", "N0V", "O8", "O8.1", "O8.2", "O8.3"})
        EXPECT_NE(At(std::string("PaletteGoal/GoalCodes/") + code)->GetComponent<engine::Image>()->sprite(), nullptr)
            << code;
    Shoot("goal");
    Press("MainMenu/TabDrop");
    Press("PaletteDrop/Drop0R");
    EXPECT_EQ(Shown("PaletteDrop/DropPercent0"), std::to_string(board().dropBlockProb[0]));
    // A colour that never drops shows its piece faded.
    for (int i = 0; i < MapData::MaxBlockColor; ++i)
        EXPECT_FLOAT_EQ(At("PaletteDrop/Drop" + std::to_string(i))->GetComponent<engine::Image>()->color().a,
                        board().dropBlockProb[static_cast<std::size_t>(i)] == 0 ? 0.2f : 1.0f)
            << i;
    Shoot("drop");
    Press("MainMenu/TabMode");
    Shoot("mode");

    // One cell, through the obstacle palette.
    Choose(4, "O2.1");
    ClickCell(3, 3);
    ASSERT_EQ(board().blocks[3][3], IBlockType::Crunky_HP1);

    Press("TopMenu/Save");
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupCommonYesNo);
    engine::GameObject* yes = Under(PopupManager::Instance()->CurrentPopup->transform(), "ButtonOK");
    ASSERT_TRUE(yes);
    StepSeconds(1);  // the question's window opens before its buttons take a press
    PressCentreOf(yes);
    // The question closes before the chain starts.
    ASSERT_TRUE(RunUntil([this] { return manager()->TextMessageLog.get()->text() == "MapData Saved"; }, 3000))
        << log->Dump();
    ASSERT_FALSE(manager()->topMenu.get()->ChainRunning());
    const json level = Held("/load_game", 5);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0]["move_count"], moves + 1);
    EXPECT_EQ(level[0]["game_mode"], static_cast<int>(goal));
    EXPECT_NE(level[0].dump().find("J:" + std::to_string(count + 3)), std::string::npos) << level[0].dump();
    // The editor reopened the level as read back, and shows it.
    EXPECT_EQ(Shown("TopMenu/Moves"), std::to_string(moves + 1));

    // Play, quit, and the edits are there again.
    Step(30);
    Press("TopMenu/Play");
    ASSERT_TRUE(RunUntil(
        [] {
            AutoPlayer::PutTutorialCardAway();
            return GameMain::main && AutoPlayer::ReadyForSwap();
        },
        3000));
    GameMain::main->ProcessGameQuit(false);
    ASSERT_TRUE(RunUntil(
        [] {
            return SceneControlManager::IsCurrentSceneType(SceneType::MapTool) &&
                   !SceneControlManager::Instance()->IsLoadingScene;
        },
        3000));
    PopupManager::Instance()->CloseAllPopup();
    Step(2);
    EXPECT_EQ(board().blocks[3][3], IBlockType::Crunky_HP1);
    EXPECT_EQ(MapData::main->moveCount, moves + 1);
    EXPECT_EQ(MapData::main->collectBlocks[0].blockType, "J");
    EXPECT_EQ(Shown("TopMenu/Moves"), std::to_string(moves + 1));
}

TEST_F(MapToolPanelsTest, MovingAndRotatingGroupsArePlacedAndRemovedThroughTheDrawnButtons) {
    using oxbrite::gt::maptool::MapToolMovingButton;
    using oxbrite::gt::maptool::MapToolRotationButton;
    OpenEditor(5);
    board().listMovingSlot.clear();
    board().listRotationSlot.clear();
    manager()->ResetCurrentBoardData();
    const auto moving = [](int x, int y) {
        return In("BoardParent", "Moving" + std::to_string(y) + "x" + std::to_string(x))
            ->GetComponent<MapToolMovingButton>();
    };
    const auto turning = [](bool grid, int x, int y) {
        return In("BoardParent", (grid ? "Grid" : "Turn") + std::to_string(y) + "x" + std::to_string(x))
            ->GetComponent<MapToolRotationButton>();
    };
    // Until the sub-menu opens no button takes a press.
    EXPECT_FALSE(moving(5, 4)->Pressable());

    // A 2 x 2 group moving two cells right.
    PressIn("PaletteSlot", "Moving");
    ASSERT_TRUE(In("PaletteSlot", "SubMenuMoving")->activeInHierarchy());
    PressIn("PaletteSlot", "WidthPlus");
    PressIn("PaletteSlot", "HeightPlus");
    EXPECT_EQ(ShownIn("PaletteSlot", "Width"), "W 2");
    EXPECT_FALSE(moving(7, 4)->Pressable());  // moved it would leave the board
    EXPECT_FALSE(moving(3, 0)->Pressable());  // it would reach below the board
    ASSERT_TRUE(moving(5, 4)->Pressable());
    PressCentreOf(moving(5, 4)->gameObject());
    Step(2);
    ASSERT_EQ(board().listMovingSlot.size(), 1u);
    const MapDataMovingSlot& group = board().listMovingSlot[0];
    EXPECT_EQ(std::tuple(group.startX, group.startY, group.targetX, group.targetY, group.width, group.height),
              std::tuple(5, 4, 7, 4, 2, 2));
    EXPECT_TRUE(moving(5, 4)->IsSelected);
    EXPECT_FALSE(moving(6, 3)->Pressable());  // inside the group
    Shoot("moving");
    // A press on a cell of the group reaches no other button, and paints nothing.
    PressCentreOf(moving(6, 3)->gameObject());
    Step(2);
    EXPECT_EQ(board().listMovingSlot.size(), 1u);
    PressCentreOf(moving(5, 4)->gameObject());
    Step(2);
    EXPECT_TRUE(board().listMovingSlot.empty());
    EXPECT_FALSE(moving(5, 4)->IsSelected);

    // Rotating: size 2 turns about grid points, size 3 about cells.
    PressIn("PaletteSlot", "Rotation");
    EXPECT_FALSE(In("PaletteSlot", "SubMenuMoving")->activeInHierarchy());
    EXPECT_FALSE(moving(5, 4)->Pressable());
    EXPECT_TRUE(turning(true, 4, 4)->Pressable());
    EXPECT_FALSE(turning(false, 4, 4)->Pressable());
    PressCentreOf(turning(true, 4, 4)->gameObject());
    Step(2);
    ASSERT_EQ(board().listRotationSlot.size(), 1u);
    EXPECT_TRUE(board().listRotationSlot[0].isGrid);
    EXPECT_EQ(board().listRotationSlot[0].size, 2);
    PressIn("PaletteSlot", "SizePlus");
    EXPECT_EQ(ShownIn("PaletteSlot", "Size"), "Size 3");
    EXPECT_FALSE(turning(true, 6, 6)->Pressable());
    EXPECT_TRUE(turning(true, 4, 4)->Pressable());    // the placed group stays removable
    EXPECT_FALSE(turning(false, 2, 2)->Pressable());  // it would share cell (3, 3)
    PressIn("PaletteSlot", "Clockwise");              // counter-clockwise
    PressCentreOf(turning(false, 6, 6)->gameObject());
    Step(2);
    ASSERT_EQ(board().listRotationSlot.size(), 2u);
    EXPECT_FALSE(board().listRotationSlot[1].isClockwork);
    Shoot("rotation");
    PressCentreOf(turning(true, 4, 4)->gameObject());
    Step(2);
    ASSERT_EQ(board().listRotationSlot.size(), 1u);

    // A cell made absent takes the group on its button with it, on the grid too.
    PressIn("PaletteSlot", "SLOT");
    EXPECT_FALSE(In("PaletteSlot", "SubMenuRotation")->activeInHierarchy());
    ClickCell(6, 6);
    EXPECT_TRUE(board().listRotationSlot.empty());
    EXPECT_FALSE(turning(false, 6, 6)->IsSelected);
}

TEST_F(MapToolPanelsTest, PaletteItemsOpenTheirSearchPagesAndSubListsAndChooseWhatTheCellsTake) {
    OpenEditor(5);
    // The page's opener takes https addresses only; the server is not asked.
    NetworkManager::Instance()->MapToolURL = "https://tools.example";
    Press("MainMenu/TabObs");
    manager()->SelectedSpriteKey.clear();
    // Shift opens the obstacle page of the item's type, Control its drop page; neither chooses.
    for (const auto& [key, type] :
         {std::pair{engine::KeyCode::LeftShift, "obs"}, {engine::KeyCode::LeftControl, "drop"}}) {
        engine::ScriptedInput::KeyDown(key);
        Step();
        PressIn("PaletteObstacle", "O2.1");
        engine::ScriptedInput::KeyUp(key);
        Step();
        EXPECT_EQ(log->Count(std::string("OpenURL : https://tools.example/Publish/Gumtrail/MapToolSearcher/"
                                         "blockTypeSearch.php?searchType=") +
                             type + "&blockType=O2&isMobile=1"),
                  1)
            << type;
    }
    EXPECT_TRUE(manager()->SelectedSpriteKey.empty());

    // The number chocolate opens its list; a kind from it goes on a cell; a second press closes it.
    PressIn("PaletteObstacle", "O13");
    ASSERT_TRUE(In("PaletteObstacle", "ListNumberChocolate")->activeInHierarchy());
    PressIn("PaletteObstacle", "O13.2");
    EXPECT_EQ(manager()->SelectedSpriteKey, "O13.2");
    Shoot("obstacles");
    ClickCell(3, 3);
    EXPECT_EQ(board().blocks[3][3], IBlockType::NumberChocolate_2);
    PressIn("PaletteObstacle", "O13");
    EXPECT_FALSE(In("PaletteObstacle", "ListNumberChocolate")->activeInHierarchy());
    // The digging list closes when another item is chosen; the frame goes to that item.
    PressIn("PaletteObstacle", "O8");
    EXPECT_TRUE(In("PaletteObstacle", "ListCement")->activeInHierarchy());
    PressIn("PaletteObstacle", "O2.1");
    EXPECT_FALSE(In("PaletteObstacle", "ListCement")->activeInHierarchy());
    EXPECT_EQ(manager()->SelectedSpriteKey, "O2.1");
    // The pastry bag's parameters open with their titles.
    PressIn("PaletteObstacle", "O6");
    EXPECT_EQ(ShownIn("PaletteObstacle", "Title0"), "Turn Count");
    // The frame stays on the chosen item while the palette is away and back.
    const auto frameShown = [] {
        const auto* list = At("PaletteObstacle")->GetComponent<oxbrite::gt::maptool::MapToolSelectObject>();
        return list->ObjSelectedObject->activeInHierarchy() &&
               list->ObjSelectedObject->transform()->parent() == In("PaletteObstacle", "O6")->transform();
    };
    EXPECT_TRUE(frameShown());
    Press("MainMenu/TabBlock");
    Press("MainMenu/TabObs");
    EXPECT_TRUE(frameShown());

    // The tunnel list of the direction tab.
    Press("MainMenu/TabDir");
    PressIn("PaletteDirection", "ImgTunnel");
    ASSERT_TRUE(In("PaletteDirection", "ListImgTunnel")->activeInHierarchy());
    PressIn("PaletteDirection", "TN3");
    Shoot("direction");
    ClickCell(4, 4);
    EXPECT_EQ(board().tunnel[4][4], 3);
    // The lock switch turns the chosen arrow into its locked kind.
    PressIn("PaletteDirection", "DR");
    ASSERT_EQ(manager()->SelectedSpriteKey, "DR");
    PressIn("PaletteDirection", "Lock");
    EXPECT_EQ(manager()->SelectedSpriteKey, "DRL");
    ClickCell(5, 5);
    EXPECT_EQ(board().dropDirection[5][5], DropDirection::Right);
    EXPECT_TRUE(board().dropLock[5][5]);

    // A footprint keeps its size in the choice while the indicator shows the general figure.
    Press("MainMenu/TabFoot");
    PressIn("PaletteCollect", "RB24");
    EXPECT_EQ(manager()->SelectedSpriteKey, "RB24");
    EXPECT_EQ(manager()->ImageSelectedItemInfo->sprite(), manager()->GetBlockSprite("RB"));
    Shoot("footprints");
    // Another tab's choice takes the frame off when the palette comes back.
    Press("MainMenu/TabObs");
    EXPECT_FALSE(At("PaletteObstacle")
                     ->GetComponent<oxbrite::gt::maptool::MapToolSelectObject>()
                     ->ObjSelectedObject->activeInHierarchy());
}

TEST_F(MapToolPanelsTest, TheOptionPanelCopiesALevelAndPastesItOntoTheNext) {
    using oxbrite::gt::maptool::MapToolOptionMenu;
    OpenEditor(5);
    const int moves = MapData::main->moveCount;
    // Nothing to paste before a copy.
    PressIn("OptionMenu", "Paste");
    EXPECT_TRUE(manager()->TextMessageLog->text().empty());
    PressIn("OptionMenu", "Copy");
    EXPECT_EQ(manager()->TextMessageLog->text(), "5 레벨을 클립보드에 복사하였습니다.");
    Shoot("options");
    Press("TopMenu/NextLevel");
    ASSERT_EQ(MapData::main->gid, 6);
    ASSERT_NE(MapData::main->moveCount, moves);
    PressIn("OptionMenu", "Paste");
    EXPECT_EQ(MapData::main->gid, 6);
    EXPECT_EQ(MapData::main->moveCount, moves);
    EXPECT_EQ(Shown("TopMenu/Moves"), std::to_string(moves));
    EXPECT_EQ(manager()->TextMessageLog->text(), "5 레벨의 맵을 현재 맵에 복사하였습니다.");

    // The switch slides the panel off the screen and back.
    engine::Transform* panel = In("OptionMenu", "ViewPanel")->transform();
    EXPECT_FLOAT_EQ(panel->localPosition().x, MapToolOptionMenu::kOpenX);
    Press("OptionSwitch/ShowOptions");
    StepSeconds(MapToolOptionMenu::kSlideSeconds + 0.2f);
    EXPECT_FLOAT_EQ(panel->localPosition().x, MapToolOptionMenu::kClosedX);
    Press("OptionSwitch/ShowOptions");
    StepSeconds(MapToolOptionMenu::kSlideSeconds + 0.2f);
    EXPECT_FLOAT_EQ(panel->localPosition().x, MapToolOptionMenu::kOpenX);
}

TEST_F(MapToolPanelsTest, ObstacleThrowWeightsTakeWholeNumbersAndKeepTheirValueOtherwise) {
    OpenEditor(5);
    Press("MainMenu/TabMode");
    Type("PaletteMode", "BossThrowPercent1", "25");
    ASSERT_EQ(MapData::main->bossThrowObsProbs[1], 25);
    EXPECT_EQ(Shown("PaletteMode/BossThrowPercent1"), "25");
    // No sum is asked of them: one weight alone is kept as given.
    for (const char* bad : {"-3", "x", ""}) {
        Type("PaletteMode", "BossThrowPercent1", bad);
        EXPECT_EQ(MapData::main->bossThrowObsProbs[1], 25) << bad;
        EXPECT_EQ(Shown("PaletteMode/BossThrowPercent1"), "25") << bad;
    }
    // A weight of 0 shows its obstacle faded.
    EXPECT_FLOAT_EQ(In("PaletteMode", "BossThrow0")->GetComponent<engine::Image>()->color().a, 0.2f);
    EXPECT_FLOAT_EQ(In("PaletteMode", "BossThrow1")->GetComponent<engine::Image>()->color().a, 1.0f);
    // The bring-down bars stack to 100 and fade with any other sum.
    Press("PaletteMode/BringDown0R");
    EXPECT_EQ(Shown("PaletteMode/BringDownSum"), "101%");
    EXPECT_FLOAT_EQ(In("PaletteMode", "BringDownBars")->GetComponent<engine::CanvasGroup>()->alpha(), 0.2f);
    Press("PaletteMode/BringDown0L");
    EXPECT_FLOAT_EQ(In("PaletteMode", "BringDownBars")->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(In("PaletteMode", "BringDownBars2")->GetComponent<engine::Image>()->fillAmount(), 1.0f);
    Shoot("mode");
}

TEST_F(MapToolPanelsTest, TheGeneratorItemsOfTheDirectionTabOpenTheirMenusOverItsLowerLists) {
    OpenEditor(21);
    engine::GameObject* plain = manager()->generatorMenu->gameObject();
    engine::GameObject* special = manager()->generatorSpecialMenu->gameObject();
    // Which of the plain and the special menu are shown.
    const auto shown = [&] { return std::pair(plain->activeInHierarchy(), special->activeInHierarchy()); };
    const auto lowerItemShown = [] { return In("PaletteDirection", "Tutorial")->activeSelf(); };
    Press("MainMenu/TabDir");
    EXPECT_EQ(shown(), std::pair(false, false));
    PressIn("PaletteDirection", "ImgRail");
    ASSERT_TRUE(In("PaletteDirection", "ListImgRail")->activeInHierarchy());

    PressIn("PaletteDirection", "G");
    EXPECT_EQ(manager()->SelectedSpriteKey, "G");
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_FALSE(In("PaletteDirection", "ListImgRail")->activeInHierarchy());
    Shoot("generators");
    // An item under the menu takes no press; the menu's own buttons do.
    PressIn("PaletteDirection", "Tutorial");
    EXPECT_EQ(manager()->SelectedSpriteKey, "G");
    auto* menu = manager()->generatorMenu.get();
    PressCentreOf(menu->listGeneratorDropList[1]->ImageDropBlocks[0]->transform()->parent()->gameObject());
    Step(1);
    PressIn("GeneratorMenu", "N5B");
    EXPECT_EQ(manager()->SelectedSpriteKey, "G");
    EXPECT_EQ(board().dicGeneratorDropBlock.at(BoardPosition(1, 8)).dropBlocks[0].chipType, ChipType::SimpleBomb);
    EXPECT_EQ(manager()->selectedDropListGeneratorNo, 2);

    // Another tab puts the menu away with its highlight; coming back on the same choice brings both.
    Press("MainMenu/TabBlock");
    EXPECT_EQ(manager()->selectedDropListGeneratorNo, 0);
    Press("MainMenu/TabDir");
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_EQ(manager()->selectedDropListGeneratorNo, 2);

    PressIn("PaletteDirection", "GS");
    EXPECT_EQ(manager()->SelectedSpriteKey, "GS");
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_FALSE(lowerItemShown());
    Shoot("generators_special");
    // From one menu to the other the items under them stay hidden.
    PressIn("PaletteDirection", "G");
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_FALSE(lowerItemShown());
    // A second choice of the item closes its menu; the items under it come back and take presses.
    PressIn("PaletteDirection", "G");
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_TRUE(lowerItemShown());
    PressIn("PaletteDirection", "Tutorial");
    EXPECT_EQ(manager()->SelectedSpriteKey, "Tutorial");
}

TEST_F(MapToolPanelsTest, EveryGeneratorRowIsReachedByScrollingItsMenu) {
    OpenEditor(21);
    // Two special generators besides the nine plain ones of the top row.
    Choose(2, "GS");
    ClickCell(3, 0);
    ClickCell(5, 0);
    Press("MainMenu/TabDir");
    PressIn("PaletteDirection", "G");
    auto* menu = manager()->generatorMenu.get();
    ASSERT_EQ(menu->listGeneratorDropList.size(), 9u);
    engine::GameObject* viewport = In("GeneratorMenu", "Viewport");
    // Whether the object lies wholly within the list's visible part.
    const auto inView = [](engine::GameObject* object, engine::GameObject* view) {
        engine::Vector3 o[4], v[4];
        static_cast<engine::RectTransform*>(object->transform())->GetWorldCorners(o);
        static_cast<engine::RectTransform*>(view->transform())->GetWorldCorners(v);
        return o[0].y >= v[0].y - 0.5f && o[2].y <= v[2].y + 0.5f;
    };
    GeneratorDropList* first = menu->listGeneratorDropList.front().get();
    GeneratorDropList* last = menu->listGeneratorDropList.back().get();
    ASSERT_TRUE(inView(first->gameObject(), viewport));
    ASSERT_FALSE(inView(last->gameObject(), viewport));
    engine::GameObject* lastEntry = last->ImageDropBlocks[3]->transform()->parent()->gameObject();
    // Out of sight the row takes no press.
    PressCentreOf(lastEntry);
    EXPECT_EQ(manager()->selectedDropListGeneratorNo, 0);

    // The wheel over the rows brings the last one into sight; it takes an entry and a piece.
    Hover(viewport);
    for (int notch = 0; notch < 12 && !inView(last->gameObject(), viewport); ++notch) {
        engine::ScriptedInput::Scroll({0, -1});
        Step(2);
    }
    ASSERT_TRUE(inView(last->gameObject(), viewport));
    EXPECT_FALSE(inView(first->gameObject(), viewport));
    Shoot("generators_last");
    PressCentreOf(lastEntry);
    EXPECT_EQ(manager()->selectedDropListGeneratorNo, 9);
    PressIn("GeneratorMenu", "N3H");
    const auto& drops = board().dicGeneratorDropBlock.at(BoardPosition(8, 8)).dropBlocks;
    EXPECT_EQ(drops[3].chipType, ChipType::HBomb);
    EXPECT_EQ(drops[3].chipColor, 3);
    EXPECT_TRUE(last->ImageDropBlocks[3]->enabled());
    // A generator marked while the menu is open gets a row at the end, reached as well.
    ClickCell(0, 0);
    ASSERT_EQ(menu->listGeneratorDropList.size(), 10u);
    GeneratorDropList* added = menu->listGeneratorDropList.back().get();
    Hover(viewport);
    for (int notch = 0; notch < 4 && !inView(added->gameObject(), viewport); ++notch) {
        engine::ScriptedInput::Scroll({0, -1});
        Step(2);
    }
    EXPECT_TRUE(inView(added->gameObject(), viewport));
    // A drag down the rows goes back to the first.
    engine::Vector3 v[4];
    static_cast<engine::RectTransform*>(viewport->transform())->GetWorldCorners(v);
    const float x = (v[0].x + v[2].x) / 2;
    engine::ScriptedInput::Drag({x, v[0].y + 10}, {x, v[0].y + 10 - 2 * (v[2].y - v[0].y)}, 10);
    RunUntil([] { return engine::ScriptedInput::idle(); }, 100);
    StepSeconds(0.5f);
    EXPECT_TRUE(inView(first->gameObject(), viewport));

    // The special menu's second row, below the first, takes a weight once scrolled to.
    PressIn("PaletteDirection", "GS");
    auto* special = manager()->generatorSpecialMenu.get();
    ASSERT_EQ(special->listGeneratorSpecialDropList.size(), 2u);
    engine::GameObject* specialView = In("GeneratorSpecialMenu", "Viewport");
    GeneratorSpecialDropList* second = special->listGeneratorSpecialDropList[1].get();
    engine::GameObject* weight = Under(second->transform(), "N0W");
    ASSERT_FALSE(inView(weight, specialView));
    Hover(specialView);
    for (int notch = 0; notch < 6 && !inView(weight, specialView); ++notch) {
        engine::ScriptedInput::Scroll({0, -1});
        Step(2);
    }
    ASSERT_TRUE(inView(weight, specialView));
    Shoot("generators_special_rows");
    PressCentreOf(weight);
    engine::ScriptedInput::Text("35");
    Step(2);
    engine::ScriptedInput::KeyPress(engine::KeyCode::Return);
    Step(2);
    EXPECT_EQ(board().dicGeneratorSpecialDropBlock.at(BoardPosition(5, 0)).dropBlocks[24].prob, 35);
    EXPECT_EQ(second->TextTotalProb->text(), "35");
}

}  // namespace
