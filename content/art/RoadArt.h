#pragma once
// The art of moving boards and road levels: the 18 board-outline pieces, the glow of a moving or
// rotating part, the tutorial highlight and its hand cursor, rail tracks and the six portal
// colours, the road gate with its exit arrow and milk spout, the rescue friend and the buried
// figure in its four sizes.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class RoadArt {
public:
    static std::vector<std::shared_ptr<engine::Sprite>> All();

    // "outline_<kind>", kind the outline piece's name (LT, RoundLT, ... RB_Edge); the sprite's
    // centre is where the board places that piece.
    static std::shared_ptr<engine::Sprite> Outline(int kind);
    // "board_glow": a glowing bar along a cell's left side, 68 units long.
    static std::shared_ptr<engine::Sprite> BoardGlow();
    // "tutorial_bar": the highlight bar along a cell side; "hand_cursor": the guide's hand.
    static std::shared_ptr<engine::Sprite> TutorialBar();
    static std::shared_ptr<engine::Sprite> HandCursor();
    // "rail_straight" (left to right) and "rail_corner" (bottom to right), on a 68-unit bed.
    static std::shared_ptr<engine::Sprite> RailStraight();
    static std::shared_ptr<engine::Sprite> RailCorner();
    // "portal_<colour>": a swirl ring in a piece colour, its mouth to the right.
    static std::shared_ptr<engine::Sprite> Portal(int colour);
    // "road_gate": a straw mouth opening downward; "gate_arrow": an arrow pointing down;
    // "milk_spout": milk pouring downward.
    static std::shared_ptr<engine::Sprite> RoadGate();
    static std::shared_ptr<engine::Sprite> GateArrow();
    static std::shared_ptr<engine::Sprite> MilkSpout();
    // "rescue_friend": the little friend waiting on the road.
    static std::shared_ptr<engine::Sprite> RescueFriend();
    // "figure_<w><h>" for 1x2, 2x4, 3x6, 4x8 cells (upright; wide footprints turn it).
    static std::shared_ptr<engine::Sprite> Figure(int widthCells);
};

}  // namespace content
