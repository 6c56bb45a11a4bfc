// The editor's drawn panels driven as a designer drives them: presses on the top bar's and the
// goal tab's buttons change the open level, the drawn Save uploads it to the local server, the
// drawn Play starts a test play that quits back into the editor with the edits.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "content/GameScene.h"
#include "editor/EditorCredential.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolTopMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "frame/SceneControlManager.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "tests/editor/MapToolFixture.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {
using nlohmann::json;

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
    Shoot("goal");
    Press("MainMenu/TabDrop");
    Press("PaletteDrop/Drop0R");
    EXPECT_EQ(Shown("PaletteDrop/DropPercent0"), std::to_string(board().dropBlockProb[0]));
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

}  // namespace
