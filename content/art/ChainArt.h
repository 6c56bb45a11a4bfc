#pragma once
// The chained obstacles and the digging ground. Same scale as a piece (2 texels per unit).
//
//   yarn_thread               a woollen thread over half a cell, lying along x
//   yarn_ball                 the wool knot at the centre of a yarn piece
//   cloth_button_<1..3>       a cloth button piece of 1-3 stacked buttons
//   knot_<1..3>               a ribbon knot of 1-3 loops
//   ribbon_straight, ribbon_corner, ribbon_end, ribbon_roll
//                             the ribbon's shapes (straight along x, corner bottom-left, end open
//                             at the top) and the rolled-up ribbon
//   dig_<content>_<1..3>      earth of 1-3 levels (more cracks as it wears) showing what it
//                             holds: plain, candy, s1 (blast), s2 (moves), s3 (line), g1 (gold),
//                             g2 (silver), g3 (bronze)
//   dig_item_<content>        the candy or treasure that flies from a broken block to its goal
//   dig_blank                 the rock of the ground outside the dug window
//   dig_clod                  a clod of earth, the particle of a break
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class ChainArt {
public:
    static std::vector<std::shared_ptr<engine::Sprite>> All();
    // The contents of the dig sprites, in the order of the dig groups.
    static const std::vector<std::string>& DigContents();

    static std::shared_ptr<engine::Sprite> YarnThread();
    static std::shared_ptr<engine::Sprite> YarnBall();
    static std::shared_ptr<engine::Sprite> ClothButton(int level);
    static std::shared_ptr<engine::Sprite> Knot(int level);
    static std::shared_ptr<engine::Sprite> RibbonShape(const std::string& shape);
    static std::shared_ptr<engine::Sprite> Dig(const std::string& content, int level);
    static std::shared_ptr<engine::Sprite> DigItem(const std::string& content);
    static std::shared_ptr<engine::Sprite> DigBlank();
    static std::shared_ptr<engine::Sprite> DigClod();
};

}  // namespace content
