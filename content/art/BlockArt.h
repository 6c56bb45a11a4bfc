#pragma once
// The obstacles that stand still and react to hits, with their hit states, and the pieces and
// particles that go with them. Same size as a piece (128 texels, 2 per unit).
//
//   jail_bars                 chocolate bars over the held piece (transparent between the bars)
//   jail_chip                 a chip of chocolate, the particle of the jail's break
//   crunky_1 ... crunky_3     a cracker of 1-3 biscuit layers; each lost level cracks one off
//   crunky_crumb              a biscuit crumb, the particle of a lost layer
//   drink_<colour>_<1..3>     a soda glass of the colour, filled by its remaining hit points
//   number_block_<1..9>       a sleeping chocolate block showing its number
//   number_piece_<colour>_<n> the woken piece: a chocolate of the colour with its number
//   milk_carton               the milk carton
//   pocket                    the pocket's mouth
//   pocket_candy              the candy that flies from a pocket to its goal
//   oreo_cracker              the milk level's cracker piece
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class BlockArt {
public:
    static std::vector<std::shared_ptr<engine::Sprite>> All();

    static std::shared_ptr<engine::Sprite> JailBars();
    static std::shared_ptr<engine::Sprite> JailChip();
    static std::shared_ptr<engine::Sprite> Crunky(int layers);
    static std::shared_ptr<engine::Sprite> CrunkyCrumb();
    static std::shared_ptr<engine::Sprite> Drink(int colour, int fill);
    static std::shared_ptr<engine::Sprite> NumberBlock(int number);
    static std::shared_ptr<engine::Sprite> NumberPiece(int colour, int number);
    static std::shared_ptr<engine::Sprite> MilkCarton();
    static std::shared_ptr<engine::Sprite> Pocket();
    static std::shared_ptr<engine::Sprite> PocketCandy();
    static std::shared_ptr<engine::Sprite> OreoCracker();
};

}  // namespace content
