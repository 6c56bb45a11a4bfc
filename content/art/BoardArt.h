#pragma once
// The board's own art and its effects: the play background, the two slot tiles (a checkerboard
// at 68 units a cell), the tile layers under a piece (jelly, milk, rock candy), the bring-down
// object and the marks of its entry and exit cells, the cow bell, the score digits of each piece
// colour, and the sprites of the crush, line-blast, bomb-blast and rainbow effects.
#include <memory>
#include <string>
#include <vector>

#include "content/art/Paint.h"
#include "engine/render/Sprite.h"

namespace content {

class BoardArt {
public:
    // 2 texels per unit, like the pieces.
    static constexpr float kPixelsPerUnit = 2.0f;

    // Every sprite of the board art, named as docs/ARCHITECTURE.md lists them.
    static std::vector<std::shared_ptr<engine::Sprite>> All();

    static std::shared_ptr<engine::Sprite> Background();
    static std::shared_ptr<engine::Sprite> SlotTile(bool dark);
    static std::shared_ptr<engine::Sprite> JellyTile();
    static std::shared_ptr<engine::Sprite> MilkTile(bool filled);
    static std::shared_ptr<engine::Sprite> RockCandy(int level);
    static std::shared_ptr<engine::Sprite> BringDownBag();
    static std::shared_ptr<engine::Sprite> BringDownMark(bool exit);
    static std::shared_ptr<engine::Sprite> CowBell();
    // "digit_<colour>_<d>": one digit of a floating score, about 30 units tall.
    static std::shared_ptr<engine::Sprite> Digit(const std::string& colour, Rgb base, int digit);
    // A four-pointed glint for the particles of a crush.
    static std::shared_ptr<engine::Sprite> Spark();
    // A bright bar with soft ends, stretched along a blasted line.
    static std::shared_ptr<engine::Sprite> Beam();
    // A shock ring, scaled out over a bomb's area.
    static std::shared_ptr<engine::Sprite> Ring();
    // The shock ring in the six piece colours, for the rainbow combinations.
    static std::shared_ptr<engine::Sprite> RainbowRing();
    // A glow that swells round a special piece when it is made.
    static std::shared_ptr<engine::Sprite> Glow();
};

}  // namespace content
