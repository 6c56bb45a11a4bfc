#pragma once
// The fixture of the board scenarios: a headless engine at the play scene's 50 frames a second
// with the "GamePool" and "Game" scenes loaded, and a board built straight from a board record
// (or a shipped level) through the board owner.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "frame/SFXIndex.h"
#include "level/GoalTarget.h"
#include "level/PacketGameMapData.h"
#include "level/Side.h"
#include "tests/support/HeadlessFixture.h"

class BoardManager;
class Chip;
class GameMain;
class MapData;
class Slot;

namespace testing_support {

// A board record from rows of cell codes, top row first, separated by spaces: the rows stand on
// row 0 from column 0; every other cell is absent.
PacketGameMapData BoardRecord(const std::vector<std::string>& rowsTopDown, const std::string& drop = "");

class BoardFixture : public HeadlessFixture {
protected:
    static constexpr int FPS = 50;

    BoardFixture();
    void SetUp() override;
    void TearDown() override;
    // Loads "GamePool" and "Game" and makes the "GamePlaying" pool, as the scene switcher would.
    virtual void LoadPlayScenes();

    // A one-board level of that goal and move count, made current and built.
    MapData& BuildBoard(const PacketGameMapData& record, GoalTarget goal = GoalTarget::Score, int moves = 30);
    // Makes the level current and builds its first board.
    void Build(std::shared_ptr<MapData> level);
    // A level of the built-in level set, made current and built.
    void BuildShippedLevel(int gid);

    BoardManager& board();
    GameMain& game();
    Slot* SlotAt(int x, int y);
    Chip* ChipAt(int x, int y);
    // The colour ids of the cells of a rectangle, top row first: a digit per piece, "." for an
    // empty cell, " " for an absent one, rows joined by "/".
    std::string Colours(int x0, int y0, int x1, int y1);
    // Steps until the board has been idle for a frame, at least one frame.
    bool Settle(int maxFrames = 1500);
    // The screen point of a cell's centre, through the board camera.
    engine::Vector2 ScreenOf(int x, int y);
    // How often the clip of a sound-effect index has been played so far.
    static int SoundPlays(SFXIndex index);
    // Starts the per-frame match resolution, as the session start does.
    void StartMatchResolution();
    // A mouse drag from the centre of cell (x, y) by (dx, dy) pixels over a few frames.
    void DragFrom(int x, int y, engine::Vector2 pixels, int frames = 4);
    // A drag from cell (x, y) toward its neighbour on side (50 pixels).
    void DragToward(int x, int y, Side side);
    // A press and release of the mouse on cell (x, y), a frame apart.
    void TapOn(int x, int y);
    // The combination of the pieces of cells a and b, at once: both hidden as the swap hides them,
    // mixed into the cell of b. Gives the effect.
    Chip* MixCells(int ax, int ay, int bx, int by);
};

}  // namespace testing_support
